// A message box hands the keyboard back to the window it was shown over once it closes, also
// where no window manager does it (the offscreen platform, a bare X server).

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <string_view>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "ui/WinApp.h"
#include "views/qt/QtPlatform.h"

namespace {

// Shows a message box over one of two windows, closes it by mouse or key, and checks that the same
// window is active again. Each row first makes its owner window active, then queues a callback
// that will find and dismiss the box, and only then opens it. The callback runs inside the box's
// own event loop, so the queueing must come before the call that shows the box.
class MessageBoxFocusTest : public GuiTest {
  protected:
    void SetUp() override {
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        form.ShowWindow(true);
        ASSERT_NE(ViewOf(form), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ViewOf(form)->Window()));
    }

    CWinApp app;
    CMorvaneDlg form;
};

TEST_F(MessageBoxFocusTest, TheOwnerHasTheKeyboardBackAfterTheBox) {
    enum class Owner { MainForm, SimulationWindow };
    enum class Close { ClickOk, Enter, Escape };
    struct Row {
        std::string_view name;
        Owner owner;
        Close close;
    };
    const Row rows[] = {
        {"over the main form, OK clicked", Owner::MainForm, Close::ClickOk},
        {"over the main form, Escape", Owner::MainForm, Close::Escape},
        {"over the simulation window, Enter", Owner::SimulationWindow, Close::Enter},
    };
    form.SelectEntry(IDC_CLASS, kWarrior);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* owner = ViewOf(form)->Window();
        // The only row that needs this window comes last, so the main form rows run before it is
        // opened.
        if (row.owner == Owner::SimulationWindow) {
            form.Click(IDC_SIMULATE);  // opens the window, in front
            ASSERT_NE(form.m_pSimDlg, nullptr);
            owner = ViewOf(*form.m_pSimDlg)->Window();
        }
        owner->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([owner] { return QApplication::activeWindow() == owner; }));

        bool shown = false;
        // The zero delay timer fires once the box is running its events. A failed ASSERT in here
        // leaves only the lambda, so `shown` carries the result out to the test body.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = true;
            EXPECT_EQ(box->parentWidget(), owner);
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            switch (row.close) {
                case Close::ClickOk:
                    QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
                    break;
                case Close::Enter:
                    QTest::keyClick(box, Qt::Key_Return);
                    break;
                case Close::Escape:
                    QTest::keyClick(box, Qt::Key_Escape);
                    break;
            }
        });
        // The cast gives both branches of the conditional a common pointer type.
        CDialog* asking =
            row.owner == Owner::MainForm ? static_cast<CDialog*>(&form) : form.m_pSimDlg;
        QtPlatform().ShowMessageBox(MessageBoxOwner(asking), "Morvane", "A message",
                                    MessageIcon::Information);
        ASSERT_TRUE(shown);
        // Delivers activation events still queued after the box closed, before the active window
        // is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), owner);
    }
    // Still null if no row opened the simulation window.
    if (form.m_pSimDlg != nullptr) {
        form.m_pSimDlg->PressEscape();
    }
}

}  // namespace
