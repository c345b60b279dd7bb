#include <gtest/gtest.h>

#include <string>

#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "rules/WeaponCompare.h"
#include "support/TestPlatform.h"

namespace {

struct CompareCase {
    int damage1, delay1, damage2, delay2;
    const char* ratio1;
    const char* ratio2;
    const char* verdict;
};

const char* const kFirst = "The best weapon is the first one.";
const char* const kSecond = "The best weapon is the second one.";

class WeaponCompareTableTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(WeaponCompareTableTest, ShowsRatiosAndVerdict) {
    const CompareCase& c = GetParam();
    const CompareTexts texts = CompareWeapons(c.damage1, c.delay1, c.damage2, c.delay2);
    EXPECT_EQ(texts.ratio1, c.ratio1);
    EXPECT_EQ(texts.ratio2, c.ratio2);
    EXPECT_EQ(texts.verdict, c.verdict);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, WeaponCompareTableTest, ::testing::Values(
    CompareCase{0, 0, 0, 0, "", "", ""},
    CompareCase{10, 30, 20, 60, "0.3333", "0.3333", kFirst},
    CompareCase{29, 40, 16, 22, "0.7250", "0.7273", kSecond},
    CompareCase{20, 21, 19, 20, "0.9524", "0.9500", kFirst},
    CompareCase{106, 107, 107, 108, "0.9907", "0.9907", kSecond},
    CompareCase{5, 32, 9, 30, "0.1563", "0.3000", kSecond},
    CompareCase{7, 32, 1, 1, "0.2188", "1.0000", kSecond},
    CompareCase{12, 30, 0, 25, "0.4000", "", ""},
    CompareCase{0, 30, 12, 0, "", "", ""},
    CompareCase{-10, 20, 10, 40, "-0.5000", "0.2500", kSecond},
    CompareCase{10, 20, -10, 40, "0.5000", "-0.2500", kFirst},
    CompareCase{10, -20, 10, 20, "-0.5000", "0.5000", kSecond},
    CompareCase{-5, 32, 1, 1, "-0.1563", "1.0000", kSecond},
    // Neither ratio above zero: no winner, no verdict.
    CompareCase{-10, 20, -5, 40, "-0.5000", "-0.1250", ""},
    CompareCase{2147483647, 1, -2147483647 - 1, -1, "2147483647.0000", "2147483648.0000", kSecond}));
// clang-format on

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
    EXPECT_EQ(dlg.GetDlgItemText(IDC_VERDICT), kSecond);

    dlg.TypeText(IDC_DAMAGE2, "0");
    dlg.Click(IDC_CALCULATE_COMPARE);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RATIO1), "0.7250");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RATIO2), "");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_VERDICT), "");
}

}  // namespace
