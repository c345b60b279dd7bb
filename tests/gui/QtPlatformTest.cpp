// The parts of the Qt platform the dialogs do not show: message boxes and the program's name.

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <string_view>

#include "gui/GuiTest.h"
#include "views/qt/QtPlatform.h"

namespace {

// Checks what the Qt platform object reports and shows when called directly, without a dialog of
// the program around it. The folder test derives its expected paths from the running executable's
// folder. The message box call blocks until the box is closed, so a timer queued beforehand
// inspects the open box and clicks it shut.
class QtPlatformTest : public GuiTest {};

TEST_F(QtPlatformTest, NamesTheProgramAfterItsFile) {
    EXPECT_EQ(QtPlatform().ProgramName(), "morvane_gui_tests");
}

// Installed under any prefix, the program finds weapons.dat in share/morvane beside bin.
TEST_F(QtPlatformTest, LooksForDataBesideTheProgramsFolder) {
    const QtPlatform platform;
    const QString programFolder = QCoreApplication::applicationDirPath();
    EXPECT_EQ(platform.ProgramDirectory(), programFolder.toStdString());
    QDir share(programFolder);
    // From a program in /opt/game/bin, cdUp() gives /opt/game, so the expected data folder is
    // /opt/game/share/morvane.
    share.cdUp();
    EXPECT_EQ(platform.DataDirectory(),
              share.filePath(QStringLiteral("share/morvane")).toStdString());
}

TEST_F(QtPlatformTest, MessageBoxHasTheCaptionTextIconAndOneOkButton) {
    struct Row {
        std::string_view name;
        MessageIcon icon;
        QMessageBox::Icon expected;
    };
    const Row rows[] = {
        {"stop", MessageIcon::Stop, QMessageBox::Critical},
        {"exclamation", MessageIcon::Exclamation, QMessageBox::Warning},
        {"information", MessageIcon::Information, QMessageBox::Information},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An ASSERT inside the lambda leaves only the lambda, so this flag lets the test body
        // check that the box was really found.
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Morvane"));
            EXPECT_EQ(box->text(), QStringLiteral("Two lines\nof <b>plain</b> text"));
            // As plain text, the b tags stay visible as characters and the newline still breaks
            // the line.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->icon(), row.expected);
            ASSERT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
            QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
        });
        QtPlatform platform;
        platform.ShowMessageBox(nullptr, "Morvane", "Two lines\nof <b>plain</b> text", row.icon);
        EXPECT_TRUE(seen);
    }
}

}  // namespace
