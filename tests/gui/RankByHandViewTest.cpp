// Ranking by hand on the real Qt windows: the "Rank:" drop-down reached and used by keys, a
// "Both hands" ranking shown as the kit holds it, and a double-click on a pair that puts both
// weapons into the main form.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>
#include <string>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
#include "ui/WinApp.h"

namespace {

// Drives a ranking from the main form to the statistics window and back. The set-up fills in a
// two-weapon fight, simulates it and opens the statistics window from the simulation window, since
// each dialog is reached through the one before. The tests then send keys and clicks to the Qt
// widgets and compare the result with the kit's controls, ending with a pair written into the
// form.
class RankByHandView : public GuiTest {
  protected:
    void SetUp() override {
        folder.Write("weapons.dat",
                     "Plain Sword, 10, 30, 1\n"
                     "Quick Dagger, 5, 20, 1\n"
                     "* 2-Handed Blunt Weapons\n"
                     "Great Maul, 40, 50, 2\n");
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        form.ShowWindow(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(form)->Window()));
        form.SelectEntry(IDC_CLASS, kWarrior);
        form.TypeText(IDC_RIGHT_DAMAGE, "12");
        form.TypeText(IDC_RIGHT_DELAY, "30");
        form.Click(IDC_DUAL_WIELD);
        form.TypeText(IDC_DUAL_WIELD_SKILL, "50");
        form.Click(IDC_SIMULATE);
        // The next line goes through this pointer, so the click must have opened the simulation
        // window. A failed ASSERT here also keeps the test body from running.
        ASSERT_NE(form.m_pSimDlg, nullptr);
        form.m_pSimDlg->Click(IDC_STATISTICS);
        ASSERT_NE(form.m_pStatsDlg, nullptr);
        stats = form.m_pStatsDlg;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(*stats)->Window()));
        hands = qobject_cast<QComboBox*>(WidgetOf(*stats, IDC_RANK_HANDS));
        ASSERT_NE(hands, nullptr);
    }

    // Members are destroyed in reverse order, so the form goes before the app whose m_pMainWnd
    // points to it, and the folder goes last.
    TempFolder folder;
    CWinApp app;
    CMorvaneDlg form;
    CStatisticsDlg* stats = nullptr;
    QComboBox* hands = nullptr;
};

TEST_F(RankByHandView, TheDropDownIsReachedByTabAndChosenByKeys) {
    ASSERT_EQ(hands->count(), 3);
    EXPECT_EQ(hands->itemText(0), QStringLiteral("Right hand"));
    EXPECT_EQ(hands->itemText(1), QStringLiteral("Left hand"));
    EXPECT_EQ(hands->itemText(2), QStringLiteral("Both hands"));
    EXPECT_EQ(hands->currentIndex(), 0);
    EXPECT_EQ(hands->accessibleName(), QStringLiteral("Hands to rank"));

    // Tab from Rank Weapons reaches it; the arrow keys choose, and the kit follows.
    stats->GotoDlgCtrl(IDC_RANK_WEAPONS);
    // The key goes to whichever widget holds the focus, so this step depends on GotoDlgCtrl having
    // moved it to Rank Weapons first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), hands);
    EXPECT_EQ(stats->FocusId(), IDC_RANK_HANDS);
    QTest::keyClick(hands, Qt::Key_Down);
    EXPECT_EQ(stats->m_comboRankHands.GetCurSel(), 1);
    EXPECT_EQ(hands->currentIndex(), 1);
    auto* head = qobject_cast<QLabel*>(WidgetOf(*stats, IDC_RANKING_WEAPONS_HEAD));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->text(), QStringLiteral("Left-hand weapon"));
    QTest::keyClick(hands, Qt::Key_Down);
    EXPECT_EQ(stats->m_comboRankHands.GetCurSel(), 2);
    EXPECT_EQ(head->text(), QStringLiteral("Weapons, right + left"));
    ExpectViewMirrorsKit(*stats);
}

TEST_F(RankByHandView, ABothHandsRankingAndADoubleClickOnAPair) {
    hands->setFocus();
    QTest::keyClick(hands, Qt::Key_End);
    ASSERT_EQ(stats->m_comboRankHands.GetCurSel(), 2);
    stats->TypeText(IDC_FIGHTS, "10");
    QTest::mouseClick(WidgetOf(*stats, IDC_RANK_WEAPONS), Qt::LeftButton);
    // The ranking goes on after the click, so the test waits up to 30 seconds for it to finish
    // before reading rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stats->IsWorking(); }, 30'000));
    auto* list = qobject_cast<QTableView*>(WidgetOf(*stats, IDC_RANKING));
    ASSERT_NE(list, nullptr);
    // The Maul alone and four pairs of the two one-handers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount() == 5; }, 5'000));
    ExpectViewMirrorsKit(*stats);

    const Control& ranking = *stats->FindControl(IDC_RANKING);
    int pair = -1;
    for (int row = 0; row < ranking.RowCount(); ++row) {
        // Both orders of the two weapons are ranked, and the order in the name decides the hands:
        // right first, then left. This row must therefore give 5 and 20 on the right, 10 and 30 on
        // the left.
        if (ranking.RowText(row).ends_with("Quick Dagger + Plain Sword")) {
            pair = row;
        }
    }
    ASSERT_GE(pair, 0);
    // visualRect() is in viewport coordinates, which is why the clicks go to the viewport and not
    // to the table.
    const QRect rect = list->visualRect(list->model()->index(pair, 0));
    // A double-click arrives as a click and then a second press that is the double-click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(form.GetDlgItemText(IDC_RIGHT_DAMAGE), "5");
    EXPECT_EQ(form.GetDlgItemText(IDC_RIGHT_DELAY), "20");
    EXPECT_EQ(form.GetDlgItemText(IDC_LEFT_DAMAGE), "10");
    EXPECT_EQ(form.GetDlgItemText(IDC_LEFT_DELAY), "30");
    ExpectViewMirrorsKit(form);
}

}  // namespace
