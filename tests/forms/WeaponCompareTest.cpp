// The weapon compare on the form: "Calculate" reads both weapons and writes the ratios and
// the verdict. The ratios and verdicts themselves are tested in tests/rules.

#include <gtest/gtest.h>

#include <utility>

#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "rules/WeaponCompare.h"
#include "support/TestPlatform.h"

namespace {

TEST(WeaponCompareFormTest, IncompleteWeaponEmptiesAnEarlierVerdict) {
    TestPlatform platform;
    CMorvaneDlg dlg;
    ASSERT_TRUE(dlg.Create());
    for (const auto& [id, text] : {std::pair{IDC_DAMAGE1, "29"},
                                   {IDC_DELAY1, "40"},
                                   {IDC_DAMAGE2, "16"},
                                   {IDC_DELAY2, "22"}}) {
        dlg.TypeText(id, text);
    }
    dlg.Click(IDC_CALCULATE_COMPARE);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RATIO1), "0.7250");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RATIO2), "0.7273");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_VERDICT), kSecondWeaponVerdict);

    dlg.TypeText(IDC_DAMAGE2, "0");
    dlg.Click(IDC_CALCULATE_COMPARE);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RATIO1), "0.7250");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RATIO2), "");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_VERDICT), "");
}

}  // namespace
