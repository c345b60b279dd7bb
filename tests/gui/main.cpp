#include <gtest/gtest.h>

#include <QApplication>

#include "gui/GuiTest.h"

GuiTestPlatform& TestPlatform() {
    static GuiTestPlatform platform;
    return platform;
}

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The offscreen platform cannot raise windows or grab the keyboard and says so for every
// window and menu shown; the rest of Qt's messages still come through.
void QuietOffscreenHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    g_defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    // The tests need no screen; an explicit choice of platform is still honoured.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    g_defaultHandler = qInstallMessageHandler(QuietOffscreenHandler);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    SetPlatform(&TestPlatform());
    const int result = RUN_ALL_TESTS();
    SetPlatform(nullptr);
    return result;
}
