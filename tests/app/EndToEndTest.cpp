#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "app/MorvaneApp.h"
#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/FightFixtures.h"
#include "support/Levels.h"
#include "support/SpinSteps.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"

namespace {

constexpr std::string_view kHit = "You hit an enemy for ";

// A warrior of level 50 with a weapon in each hand and both skills, as a user sets it up.
TEST(EndToEndTest, WarriorFiftyDualWieldsAndDoubleAttacksForTwoMinutes) {
    TestPlatform platform;
    CMorvaneDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.SelectEntry(IDC_CLASS, kWarrior);
    StepSpinTo(dlg, IDC_LEVEL_SPIN, kHighestLevel);
    dlg.TypeText(IDC_RIGHT_DAMAGE, "11");
    dlg.TypeText(IDC_RIGHT_DELAY, "24");
    dlg.Click(IDC_DOUBLE_ATTACK);
    dlg.Click(IDC_DUAL_WIELD);
    dlg.TypeText(IDC_LEFT_DAMAGE, "7");
    dlg.TypeText(IDC_LEFT_DELAY, "19");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DOUBLE_ATTACK_SKILL), "200");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DUAL_WIELD_SKILL), "200");
    dlg.PressEnter();  // Enter in an edit runs the simulation

    ASSERT_NE(dlg.m_pSimDlg, nullptr);
    const CSimulationDlg& window = *dlg.m_pSimDlg;
    const auto value = [&](int id) { return std::stoi(window.GetDlgItemText(id)); };
    const int primary = value(IDC_PRIMARY_DAMAGE);
    const int primaryDouble = value(IDC_PRIMARY_DA_DAMAGE);
    const int secondary = value(IDC_SECONDARY_DAMAGE);
    const int secondaryDouble = value(IDC_SECONDARY_DA_DAMAGE);
    EXPECT_EQ(value(IDC_TOTAL_DAMAGE), primary + primaryDouble + secondary + secondaryDouble);
    EXPECT_GT(primary, 0);
    EXPECT_GT(primaryDouble, 0);  // 50 per cent double attack
    EXPECT_GT(secondary, 0);      // 41 per cent dual wield
    EXPECT_GT(secondaryDouble, 0);

    // The log's hits add up to the same totals.
    const Control& log = *window.FindControl(IDC_LOG);
    int sums[4] = {};
    int steps = 0;
    for (int i = 0; i < log.RowCount(); ++i) {
        const std::string row = log.RowText(i);
        if (row.empty()) {
            ++steps;
            continue;
        }
        if (row.rfind(kHit, 0) != 0) {
            continue;
        }
        const int damage = std::stoi(row.substr(kHit.size()));
        const std::string tag = row.substr(row.rfind('('));
        const int kind = tag == "(P)" ? 0 : tag == "(PDA)" ? 1 : tag == "(S)" ? 2 : 3;
        sums[kind] += damage;
    }
    EXPECT_EQ(sums[0], primary);
    EXPECT_EQ(sums[1], primaryDouble);
    EXPECT_EQ(sums[2], secondary);
    EXPECT_EQ(sums[3], secondaryDouble);
    EXPECT_EQ(value(IDC_NUMBER_OF_ATTACKS), steps - 1);  // every swinging step, and the last line
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

// The program ends while the Fight Statistics window ranks the weapons: the form's modal run
// ends, its windows go with it, and the work stops with them, in no time.
TEST(EndToEndTest, TheProgramEndsCleanlyDuringARanking) {
    using namespace std::chrono_literals;
    TempFolder folder;
    folder.Write("weapons.dat", "Bronze Mace, 6, 30, 1\nIron Greatsword, 14, 45, 2\n");
    TestPlatform platform;
    CMorvaneApp app;
    bool ranking = false;
    std::chrono::steady_clock::duration closing{};
    platform.WhenModal(IDD_MORVANE_DIALOG, [&](CDialog& dialog) {
        auto& form = static_cast<CMorvaneDlg&>(dialog);
        form.SelectEntry(IDC_CLASS, kWarrior);
        form.TypeText(IDC_RIGHT_DAMAGE, "12");
        form.TypeText(IDC_RIGHT_DELAY, "30");
        form.Click(IDC_SIMULATE);
        form.m_pSimDlg->Click(IDC_STATISTICS);
        CStatisticsDlg& window = *form.m_pStatsDlg;
        window.TypeText(IDC_FIGHTS, "1000000");
        window.Click(IDC_RANK_WEAPONS);
        std::this_thread::sleep_for(20ms);
        window.TimerFired(WorkFollower::kWorkTimer);
        ranking = window.IsWorking();
        const auto start = std::chrono::steady_clock::now();
        form.ChooseSystemCommand(SC_CLOSE);
        closing = std::chrono::steady_clock::now() - start;
    });
    const int threadsBefore = ProcessThreadCount();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(app.InitInstance(), FALSE);
    const auto ending = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(ranking);
    if (threadsBefore > 0) {
        EXPECT_EQ(ProcessThreadCount(), threadsBefore) << "a thread of the work is left";
    }
    // The ranking would take most of a minute; the window's end cancels it at once.
    EXPECT_LT(closing + ending, 5s);
}

}  // namespace
