#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "rules/Mana.h"
#include "support/TestPlatform.h"

namespace {

struct TableCase {
    int level;
    bool hybrid;
    int totalStat;
    int items;
    std::vector<std::string> levels;
    std::vector<std::string> mana;
};

class ManaTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(ManaTableTest, FillsTheFiveColumns) {
    const TableCase& c = GetParam();
    const auto columns = ManaTable(c.level, c.hybrid, c.totalStat, c.items);
    std::vector<std::string> levels, mana;
    for (const ManaColumn& column : columns) {
        levels.push_back(column.level);
        mana.push_back(column.mana);
    }
    EXPECT_EQ(levels, c.levels);
    EXPECT_EQ(mana, c.mana);
}

using S = std::vector<std::string>;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ManaTableTest, ::testing::Values(
    TableCase{25, false, 100, 0, S{"23", "24", "25", "26", "27"}, S{"506", "528", "550", "572", "594"}},
    TableCase{1, false, 100, 0, S{"", "", "1", "2", "3"}, S{"", "", "22", "44", "66"}},
    TableCase{49, false, 100, 0, S{"47", "48", "49", "50", ""}, S{"1034", "1056", "1078", "1100", ""}},
    TableCase{50, false, 100, 0, S{"48", "49", "50", "", ""}, S{"1056", "1078", "1100", "", ""}},
    TableCase{25, true, 100, 0, S{"23", "24", "25", "26", "27"}, S{"330", "352", "374", "396", "418"}},
    TableCase{9, true, 100, 0, S{"7", "8", "9", "10", "11"}, S{"", "", "22", "44", "66"}},
    TableCase{10, true, 100, 0, S{"8", "9", "10", "11", "12"}, S{"", "22", "44", "66", "88"}},
    TableCase{50, true, 100, 0, S{"48", "49", "50", "", ""}, S{"880", "902", "924", "", ""}},
    // The factor of 61 is 14.1999998 in single precision: 70, not 71.
    TableCase{5, false, 61, 0, S{"3", "4", "5", "6", "7"}, S{"42", "56", "70", "85", "99"}},
    TableCase{5, false, 61, 10, S{"3", "4", "5", "6", "7"}, S{"52", "66", "80", "95", "109"}},
    TableCase{5, false, 3, 0, S{"3", "4", "5", "6", "7"}, S{"7", "10", "12", "15", "18"}},
    TableCase{25, false, 150, 20, S{"23", "24", "25", "26", "27"}, S{"756", "788", "820", "852", "884"}},
    TableCase{30, true, 255, 0, S{"28", "29", "30", "31", "32"}, S{"1060", "1113", "1166", "1219", "1272"}},
    TableCase{25, false, 0, 0, S{"23", "24", "25", "26", "27"}, S{"46", "48", "50", "52", "54"}}));
// clang-format on

TEST(ManaAtTest, StaysWithinThe32BitRange) {
    EXPECT_EQ(ManaAt(INT_MAX, 0, false, 50), INT_MAX);
    EXPECT_EQ(ManaAt(INT_MIN, 0, false, 50), INT_MIN);
    EXPECT_EQ(ManaAt(0, INT_MAX, false, 50), INT_MAX);
    EXPECT_EQ(ManaAt(0, INT_MIN, false, 1), INT_MIN + 2);
    EXPECT_EQ(ManaAt(-100, 0, false, 1), -18);  // truncated toward zero
}

class ManaFormTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dlg.Create()); }
    TestPlatform platform;
    CMorvaneDlg dlg;
};

TEST_F(ManaFormTest, CalculateFillsTheTableForTheChosenClass) {
    dlg.SelectEntry(IDC_CLASS, kEnchanter);
    dlg.PasteText(IDC_TOTAL_STAT, "150");
    dlg.PasteText(IDC_MANA_ITEMS, "20");
    dlg.Click(IDC_CALCULATE_MANA);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MANA_MINUS2), "756");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MANA_CURRENT), "820");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MANA_PLUS2), "884");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEVEL_CURRENT), "25");
    EXPECT_EQ(dlg.ManaAtLevel(25), 820);
}

TEST_F(ManaFormTest, DisabledStatInputOrLevelOutsideTheRangeComputesNothing) {
    dlg.m_nTotalStat = 100;
    dlg.OnCalculateMana();  // no class yet: the inputs are closed
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MANA_CURRENT), "");

    dlg.SelectEntry(IDC_CLASS, kWizard);
    dlg.PasteText(IDC_TOTAL_STAT, "100");
    dlg.m_strLevel = "51";
    dlg.UpdateData(FALSE);
    dlg.Click(IDC_CALCULATE_MANA);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MANA_CURRENT), "");
}

}  // namespace
