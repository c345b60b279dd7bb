// A list whose double-click acts on a row, on the real Qt windows: in the Fight Statistics
// window's ranking, Enter and the list's context menu put the selected weapon into the right
// hand, as a double-click does.

#include <QLabel>
#include <QMenu>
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

// Compares the weapon a ranking row shows with the one the main form holds after a key or menu
// action on that row. The set-up goes from form to simulation to statistics window and finishes a
// ranking, so each test starts with three rows. ClickRow and RightHand give their text in the same
// damage/delay form, which lets the tests compare the two directly.
class RowActionsView : public GuiTest {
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
        // 12/30 matches none of the three weapons, 10/30, 5/20 and 40/50, so a test cannot pass
        // with the form left unchanged.
        form.TypeText(IDC_RIGHT_DAMAGE, "12");
        form.TypeText(IDC_RIGHT_DELAY, "30");
        form.Click(IDC_SIMULATE);
        ASSERT_NE(form.m_pSimDlg, nullptr);
        form.m_pSimDlg->Click(IDC_STATISTICS);
        ASSERT_NE(form.m_pStatsDlg, nullptr);
        stats = form.m_pStatsDlg;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(*stats)->Window()));
        stats->TypeText(IDC_FIGHTS, "10");
        QTest::mouseClick(WidgetOf(*stats, IDC_RANK_WEAPONS), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !stats->IsWorking(); }, 30'000));
        list = qobject_cast<QTableView*>(WidgetOf(*stats, IDC_RANKING));
        ASSERT_NE(list, nullptr);
        // The Qt model may fill after the work has ended, so its row count is waited for
        // separately: one row for each weapon.
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount() == 3; }, 5'000));
    }

    // Clicks a row of the ranking, and gives the "damage/delay" it shows.
    std::string ClickRow(int row) {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        EXPECT_EQ(stats->FindControl(IDC_RANKING)->curSel, row);
        const std::string text = stats->FindControl(IDC_RANKING)->RowText(row);
        // Finds the start of the third tab-separated field. For the fields a, b, 10/30 and c the
        // tabs are at 1, 3 and 9, so the field starts at 4 and is 9 - 4 = 5 characters long.
        const auto third = text.find('\t', text.find('\t') + 1) + 1;
        return text.substr(third, text.find('\t', third) - third);
    }
    std::string RightHand() const {
        return form.GetDlgItemText(IDC_RIGHT_DAMAGE) + "/" + form.GetDlgItemText(IDC_RIGHT_DELAY);
    }

    TempFolder folder;
    CWinApp app;
    CMorvaneDlg form;
    CStatisticsDlg* stats = nullptr;
    QTableView* list = nullptr;
};

// Enter takes the weapon, and the status line shows what went into which hand.
TEST_F(RowActionsView, EnterInTheRankingTakesTheSelectedWeapon) {
    const std::string weapon = ClickRow(1);
    ASSERT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(RightHand(), weapon);
    // Enter must be used up by the list and not also press a button of the window.
    EXPECT_FALSE(stats->IsWorking()) << "Enter started a run";
    const std::string status = stats->GetDlgItemText(IDC_STATISTICS_STATUS);
    EXPECT_TRUE(status.starts_with("Took ")) << status;
    EXPECT_TRUE(status.ends_with(" (" + weapon + ") into the right hand.")) << status;
    auto* shown = qobject_cast<QLabel*>(WidgetOf(*stats, IDC_STATISTICS_STATUS));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text().toStdString(), status);
}

TEST_F(RowActionsView, TheRankingsMenuOffersToUseTheSelectedWeaponInTheRightHand) {
    const std::string weapon = ClickRow(2);
    QStringList entries;
    // Set up before the right-click, because the menu has to be answered while it is open.
    const PopupWatch watch([&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            entries.append(QStringLiteral("%1%2").arg(action->text(),
                                                      action->isEnabled() ? "" : " (disabled)"));
        }
        // R is the mnemonic marked by the ampersand in the entry's text, so the key triggers that
        // entry.
        QTest::keyClick(&menu, Qt::Key_R);
    });
    RightClick(list, list->visualRect(list->model()->index(2, 0)).center());
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(entries.join(u'|').toStdString(), "Use in &Right Hand");
    EXPECT_EQ(RightHand(), weapon);
}

}  // namespace
