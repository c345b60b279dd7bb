// The mana table on the form: "Calculate" reads the stat and items and fills the five
// columns for the chosen class and level. The arithmetic is tested in tests/rules.

#include <gtest/gtest.h>

#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/Levels.h"
#include "support/TestPlatform.h"

namespace {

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
    EXPECT_EQ(dlg.ManaAtLevel(kOpeningLevel), 820);
}

TEST_F(ManaFormTest, DisabledStatInputOrLevelOutsideTheRangeComputesNothing) {
    dlg.m_nTotalStat = 100;
    dlg.OnCalculateMana();  // no class yet: the inputs are closed
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MANA_CURRENT), "");

    dlg.SelectEntry(IDC_CLASS, kWizard);
    dlg.PasteText(IDC_TOTAL_STAT, "100");
    dlg.m_strLevel = "51";  // one past the highest level
    dlg.UpdateData(FALSE);
    dlg.Click(IDC_CALCULATE_MANA);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MANA_CURRENT), "");
}

}  // namespace
