#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <optional>

// The Linux program's command line, read before anything of the window system starts, so
// that what it answers and what it refuses does not hang on a display: --help and
// --version, the program's own --check-start, and Qt's own options, which QApplication
// takes later.

// The exit code of a command line the program does not understand.
inline constexpr int kExitUsage = 2;

// The answer to --help or --version, printed, and the program's exit code; nothing when the
// command line asks for neither. The first of them on the command line wins, whatever else
// it holds, so they work without a display.
std::optional<int> AnswerHelpOrVersion(int argc, char* argv[]);

// The program's own options.
struct ProgramOptions {
    bool checkStart = false;
};
// The program's own options from the whole command line, whose other arguments must be Qt's
// documented options with their values. Nothing, after saying why on standard error, when an
// argument is neither or an option lacks its value.
std::optional<ProgramOptions> ReadProgramOptions(int argc, char* argv[]);

// --check-start: waits for the main form's window to be on the screen, prints its title, the
// desktop entry it belongs to and where weapons.dat is, and closes the window as its close
// box does; the program then ends the way it always does. It never touches what the window
// shows. Made after the application object and before the main form's run.
class StartCheck {
  public:
    StartCheck();

    int ExitCode() const { return m_exitCode; }

  private:
    void Poll();

    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_closing = false;
    int m_exitCode = 0;
};
