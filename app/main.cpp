// Morvane on Linux: the Qt platform and the application. The command line is
// CommandLine.cpp's.
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/MorvaneApp.h"
#include "ui/Platform.h"
#include "views/qt/QtPlatform.h"
#include "views/qt/ResourceIcon.h"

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

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 0 && argv[0] != nullptr) {
        g_programPath = argv[0];
    }
    if (const std::optional<int> answered = AnswerHelpOrVersion(argc, argv)) {
        return *answered;
    }
    const std::optional<ProgramOptions> options = ReadProgramOptions(argc, argv);
    if (!options) {
        return kExitUsage;
    }

    g_defaultHandler = qInstallMessageHandler(StartupMessageHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(g_defaultHandler);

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
    if (options->checkStart) {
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
