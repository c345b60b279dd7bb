// Lists that are read, not chosen from, on Qt: the simulation log and the Read Me. The keys
// move a current row through them that shows the style's focus mark and stays in sight, and
// Ctrl+C in the log copies the log.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QtTest/QTest>
#include <string>

#include "forms/MorvaneDlg.h"
#include "forms/ReadMeDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "ui/WinApp.h"

namespace {

// Walks two lists by keyboard. The log test opens a simulation from the form, then sends keys to
// the Qt list and compares its current row with the kit control's caretRow, and checks the drawn
// pixels and the clipboard. The Read Me test works while a modal dialog is open, so its checks run
// in a callback that ends the dialog with a key.
class ReadingLists : public GuiTest {
  protected:
    void SetUp() override {
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        form.ShowWindow(true);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ViewOf(form)->Window()));
        form.SelectEntry(IDC_CLASS, kWarrior);
    }

    // The row at the list's top edge, as the user sees it.
    static int TopRowShown(const QAbstractItemView& list) {
        return list.indexAt(QPoint(1, 1)).row();
    }

    CWinApp app;
    CMorvaneDlg form;
};

TEST_F(ReadingLists, TheLogsKeysMoveAMarkedRowAndCtrlCCopiesTheLog) {
    form.TypeText(IDC_RIGHT_DAMAGE, "20");
    form.TypeText(IDC_RIGHT_DELAY, "30");
    form.TypeText(IDC_MINUTES, "2");
    form.Click(IDC_SIMULATE);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    CSimulationDlg& simulation = *form.m_pSimDlg;
    QWidget* window = ViewOf(simulation)->Window();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Activation is asked for again at each poll, since the window system grants it in its own
        // time.
        simulation.SetActiveWindow();
        return window->isActiveWindow();
    }));
    auto* log = qobject_cast<QAbstractItemView*>(WidgetOf(simulation, IDC_LOG));
    ASSERT_NE(log, nullptr);
    const Control& kit = *simulation.FindControl(IDC_LOG);
    const int shown = kit.VisibleRows();
    // More than three pages of rows guarantee that the two PageDown presses below cannot run into
    // the end of the list.
    ASSERT_GT(kit.RowCount(), 3 * shown);
    simulation.MoveFocus(IDC_LOG);
    ASSERT_EQ(QApplication::focusWidget(), log);

    QTest::keyClick(log, Qt::Key_Down);
    // Lets pending events run so that the view has caught up with the kit before it is read.
    QTest::qWait(0);
    EXPECT_EQ(kit.caretRow, 0);
    const QRect second = log->visualRect(log->model()->index(1, 0));
    // Taken while row 0 is current, so this picture of row 1 has no focus mark; the same area is
    // grabbed again once row 1 is current.
    const QImage unmarked = log->viewport()->grab(second).toImage();
    QTest::keyClick(log, Qt::Key_Down);
    QTest::qWait(0);
    EXPECT_EQ(kit.caretRow, 1);
    EXPECT_EQ(log->currentIndex().row(), 1);
    EXPECT_NE(log->viewport()->grab(second).toImage(), unmarked) << "no focus mark on the row";

    QTest::keyClick(log, Qt::Key_PageDown);
    QTest::keyClick(log, Qt::Key_PageDown);
    QTest::qWait(0);
    // A page moves one row less than is visible. With 10 rows shown, two pages from row 1 reach 1
    // + 2 * 9 = 19, and the top row is then 19 - 10 + 1 = 10.
    const int paged = 1 + 2 * (shown - 1);
    EXPECT_EQ(kit.caretRow, paged);
    EXPECT_EQ(log->currentIndex().row(), paged);
    EXPECT_EQ(TopRowShown(*log), paged - shown + 1) << "the current row is out of sight";
    QTest::keyClick(log, Qt::Key_Up);
    QTest::qWait(0);
    EXPECT_EQ(log->currentIndex().row(), paged - 1);
    EXPECT_EQ(kit.curSel, -1) << "the log selects no row";

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
    std::string expected;
    for (int row = 0; row < kit.RowCount(); ++row) {
        expected += kit.RowText(row) + "\n";
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected);
}

TEST_F(ReadingLists, TheReadMeTextIsReachedWithTabAndReadToItsEnd) {
    CReadMeDlg readMe;
    RunModal(readMe, [&](QtDialogView&) {
        auto* text = qobject_cast<QAbstractItemView*>(WidgetOf(readMe, IDC_README_LIST));
        ASSERT_NE(text, nullptr);
        QWidget* ok = WidgetOf(readMe, IDOK);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ok; }));
        QTest::keyClick(ok, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), text);
        const int rows = readMe.FindControl(IDC_README_LIST)->RowCount();
        QTest::keyClick(text, Qt::Key_PageDown);
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::qWait(0);
        EXPECT_EQ(text->currentIndex().row(), rows - 1);
        // At the end the last page fills the view: 50 rows with 20 visible put row 30 on top.
        EXPECT_EQ(TopRowShown(*text), rows - readMe.FindControl(IDC_README_LIST)->VisibleRows());
        QTest::keyClick(text, Qt::Key_Return);  // the OK button's
    });
    EXPECT_EQ(readMe.ModalResult(), IDOK);
}

}  // namespace
