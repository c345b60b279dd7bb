#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEvent>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/MorvaneApp.h"
#include "forms/ProgramWeaponFile.h"
#include "ui/Dialog.h"
#include "ui/Platform.h"
#include "ui/qt/QtDialogView.h"
#include "ui/qt/QtPlatform.h"
#include "ui/qt/ResourceIcon.h"

namespace {

std::string g_programPath = "Morvane";
QtMessageHandler g_defaultHandler = nullptr;

// Why no window can open, in the user's words rather than Qt's.
std::string NoDisplayReason() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
        return "the window system \"" + platform.toStdString() +
               "\" named by QT_QPA_PLATFORM could not be started";
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return "no display is reachable (DISPLAY is not set)";
    }
    if (display.isEmpty()) {
        return "no display is reachable (WAYLAND_DISPLAY=" +
               qgetenv("WAYLAND_DISPLAY").toStdString() + " cannot be opened)";
    }
    return "no display is reachable (DISPLAY=" + display.toStdString() + " cannot be opened)";
}

// Only while the application object is being made: without a display Qt prints several
// lines about plugins and then aborts. The user gets one line saying what to do instead.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    const bool platformMessage =
        context.category != nullptr && QByteArray(context.category).startsWith("qt.qpa");
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr,
                     "Morvane: cannot open a window: %s. To run without a screen, use: "
                     "xvfb-run -a %s\n",
                     NoDisplayReason().c_str(), g_programPath.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (platformMessage && type != QtFatalMsg) {
        return;
    }
    if (g_defaultHandler != nullptr) {
        g_defaultHandler(type, context, message);
    }
}

// ---- The command line ----

// Exit codes: 2 is a command line the program does not understand.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr const char kHelpText[] =
    "Usage: Morvane [OPTION]\n"
    "A calculator for players of a fantasy online role-playing game: skill caps, a mana\n"
    "table, a weapon compare and a melee combat simulator, in one window.\n"
    "\n"
    "  -h, --help         print this help and exit\n"
    "  -v, --version      print the version and exit\n"
    "      --check-start  open the main window, print its title, its desktop entry and\n"
    "                     the weapons.dat it would read, close it and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME, are accepted as well.\n"
    "More in the manual page: man Morvane. Contact: " MORVANE_CONTACT_ADDRESS "\n";

constexpr const char kVersionText[] = "Morvane " MORVANE_VERSION "\n";

enum class Request { Run, Help, Version };

// Help and version are answered before anything of the window system starts, so they work
// without a display. The first of them on the command line wins.
Request RequestOf(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            return Request::Help;
        }
        if (arg == "-v" || arg == "--version") {
            return Request::Version;
        }
    }
    return Request::Run;
}

// Prints a text that is the whole answer; a full disk or a closed pipe is an error, not a
// silent success.
int PrintAnswer(const char* text) {
    std::fputs(text, stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const int error = errno;
        std::fprintf(stderr, "Morvane: cannot write the answer: %s\n", std::strerror(error));
        return kExitFailure;
    }
    return 0;
}

// ---- --check-start ----

QWidget* MainFormWindow() {
    CDialog* form = theApp.m_pMainWnd;
    auto* view = form != nullptr ? dynamic_cast<qt::QtDialogView*>(form->View()) : nullptr;
    return view != nullptr ? view->Window() : nullptr;
}

// Prints the weapons.dat the weapon picker would read; anything but a readable list there is
// a failed check, since the picker would have nothing to show.
int ReportWeaponFile() {
    const WeaponFile file = ReadProgramWeaponFile();
    std::error_code error;
    const std::filesystem::path where = std::filesystem::absolute(file.path, error);
    const std::string shown = error ? file.path.string() : where.string();
    switch (file.state) {
        case WeaponFile::State::Read:
            std::printf("weapons.dat: %s, %zu rows\n", shown.c_str(), file.rows.size());
            return 0;
        case WeaponFile::State::Unreadable:
            std::printf("weapons.dat: %s %s\n", shown.c_str(), file.problem.c_str());
            return kExitFailure;
        case WeaponFile::State::Absent:
            break;
    }
    std::printf("weapons.dat: not found\n");
    return kExitFailure;
}

// Waits for the main form's window to be on the screen, prints its title, the desktop entry it
// belongs to and where weapons.dat is, and closes the window as its close box does; the program
// then ends the way it always does. It never touches what the window shows.
class StartCheck {
  public:
    StartCheck() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(kPollMilliseconds);
        m_clock.start();
    }

    int ExitCode() const { return m_exitCode; }

  private:
    static constexpr int kPollMilliseconds = 10;
    static constexpr qint64 kOpenMilliseconds = 10000;
    static constexpr qint64 kCloseMilliseconds = 5000;

    void Poll() {
        if (m_closing) {
            if (m_clock.hasExpired(kCloseMilliseconds)) {
                Fail("the main window did not close");
            }
            return;
        }
        QWidget* window = MainFormWindow();
        const QWindow* handle = window != nullptr ? window->windowHandle() : nullptr;
        if (window == nullptr || !window->isVisible() || handle == nullptr ||
            !handle->isExposed()) {
            if (m_clock.hasExpired(kOpenMilliseconds)) {
                Fail("the main window did not open within 10 seconds");
            }
            return;
        }
        std::printf("Morvane: the main window \"%s\" is open\n",
                    window->windowTitle().toStdString().c_str());
        std::printf("desktop entry: %s.desktop\n",
                    QGuiApplication::desktopFileName().toStdString().c_str());
        m_exitCode = ReportWeaponFile();
        std::fflush(stdout);
        m_closing = true;
        m_clock.restart();
        window->close();
    }

    // The check cannot go on, and a window that does not close cannot be left to a user
    // who is not there: the program ends at once.
    [[noreturn]] static void Fail(const char* what) {
        std::fflush(stdout);
        std::fprintf(stderr, "Morvane: --check-start: %s\n", what);
        std::fflush(stderr);
        std::_Exit(kExitFailure);
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_closing = false;
    int m_exitCode = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 0 && argv[0] != nullptr) {
        g_programPath = argv[0];
    }
    switch (RequestOf(argc, argv)) {
        case Request::Help:
            return PrintAnswer(kHelpText);
        case Request::Version:
            return PrintAnswer(kVersionText);
        case Request::Run:
            break;
    }

    g_defaultHandler = qInstallMessageHandler(StartupMessageHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(g_defaultHandler);

    // Qt has taken its own options out of argv; what is left is this program's.
    bool checkStart = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--check-start") {
            checkStart = true;
            continue;
        }
        std::fprintf(stderr, "Morvane: %s '%s'\nTry 'Morvane --help' for more information.\n",
                     arg.starts_with('-') ? "unknown option" : "unexpected argument", argv[i]);
        return kExitUsage;
    }

    // A desktop shows a window with its desktop entry's name and icon when it can match the
    // two: Wayland by the desktop file name, X11 by the window class, which Qt makes of the
    // application name and the entry names as StartupWMClass.
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setApplicationVersion(QStringLiteral(MORVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(MORVANE_APP_ID));
    QApplication::setWindowIcon(qt::ResourceIcon(qt::kApplicationIcon));

    qt::QtPlatform platform;
    SetPlatform(&platform);
    std::optional<StartCheck> check;
    if (checkStart) {
        check.emplace();
    }
    // The whole life of the program is the main form's modal run inside InitInstance; its
    // FALSE means that no message loop follows.
    theApp.InitInstance();
    // Windows the kit has closed are deleted once their last event is over; that is now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetPlatform(nullptr);
    return check ? check->ExitCode() : 0;
}
