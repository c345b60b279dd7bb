#include "app/CommandLine.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "app/MorvaneApp.h"
#include "forms/ProgramWeaponFile.h"
#include "ui/Dialog.h"
#include "views/qt/QtDialogView.h"

namespace {

// The exit code of a failed answer or check.
constexpr int kExitFailure = 1;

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
    "Qt's own options, such as -platform NAME or -style NAME, are accepted as well.\n"
    "More in the manual page: man Morvane. Contact: " MORVANE_CONTACT_ADDRESS "\n";

constexpr const char kVersionText[] = "Morvane " MORVANE_VERSION "\n";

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

// The options that QApplication takes out of the command line, as Qt documents them for
// every platform and for X11; Qt takes each with one dash or two. The list is this
// program's, so a command line is judged the same way whether a window system starts or not.
constexpr std::string_view kQtOptionsWithValue[] = {"-platform",        "-platformpluginpath",
                                                    "-platformtheme",   "-plugin",
                                                    "-style",           "-stylesheet",
                                                    "-qwindowgeometry", "-qwindowicon",
                                                    "-qwindowtitle",    "-session",
                                                    "-display",         "-geometry"};
constexpr std::string_view kQtOptionsJoinedToValue[] = {
    "-style=", "-stylesheet=", "-qmljsdebugger="};
constexpr std::string_view kQtFlags[] = {"-reverse", "-widgetcount"};

template <std::size_t N>
bool IsOneOf(std::string_view option, const std::string_view (&names)[N]) {
    return std::ranges::find(names, option) != std::end(names);
}

template <std::size_t N>
bool StartsWithOneOf(std::string_view option, const std::string_view (&prefixes)[N]) {
    return std::ranges::any_of(
        prefixes, [option](std::string_view prefix) { return option.starts_with(prefix); });
}

std::nullopt_t RefuseCommandLine(const std::string& why) {
    std::fprintf(stderr, "Morvane: %s\nTry 'Morvane --help' for more information.\n", why.c_str());
    return std::nullopt;
}

constexpr int kPollMilliseconds = 10;
constexpr qint64 kOpenMilliseconds = 10000;
constexpr qint64 kCloseMilliseconds = 5000;

// The check cannot go on, and a window that does not close cannot be left to a user who is
// not there: the program ends at once.
[[noreturn]] void FailStartCheck(const char* what) {
    std::fflush(stdout);
    std::fprintf(stderr, "Morvane: --check-start: %s\n", what);
    std::fflush(stderr);
    std::_Exit(kExitFailure);
}

}  // namespace

std::optional<int> AnswerHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            return PrintAnswer(kHelpText);
        }
        if (arg == "-v" || arg == "--version") {
            return PrintAnswer(kVersionText);
        }
    }
    return std::nullopt;
}

std::optional<ProgramOptions> ReadProgramOptions(int argc, char* argv[]) {
    ProgramOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--check-start") {
            options.checkStart = true;
            continue;
        }
        // Qt reads "--style" as "-style".
        const std::string_view qtOption = arg.starts_with("--") ? arg.substr(1) : arg;
        if (IsOneOf(qtOption, kQtOptionsWithValue)) {
            if (i + 1 == argc) {
                return RefuseCommandLine("option '" + std::string(arg) + "' needs a value");
            }
            ++i;
            continue;
        }
        if (IsOneOf(qtOption, kQtFlags) || StartsWithOneOf(qtOption, kQtOptionsJoinedToValue)) {
            continue;
        }
        return RefuseCommandLine(
            std::string(arg.starts_with('-') ? "unknown option" : "unexpected argument") + " '" +
            std::string(arg) + "'");
    }
    return options;
}

StartCheck::StartCheck() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start(kPollMilliseconds);
    m_clock.start();
}

void StartCheck::Poll() {
    if (m_closing) {
        if (m_clock.hasExpired(kCloseMilliseconds)) {
            FailStartCheck("the main window did not close");
        }
        return;
    }
    QWidget* window = MainFormWindow();
    const QWindow* handle = window != nullptr ? window->windowHandle() : nullptr;
    if (window == nullptr || !window->isVisible() || handle == nullptr || !handle->isExposed()) {
        if (m_clock.hasExpired(kOpenMilliseconds)) {
            FailStartCheck("the main window did not open within 10 seconds");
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
