#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/Levels.h"
#include "support/SpinSteps.h"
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

}  // namespace
