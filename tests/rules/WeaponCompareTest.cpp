// The weapon compare: each weapon's damage over delay with four decimals, and the verdict.

#include <gtest/gtest.h>

#include <climits>
#include <string_view>

#include "rules/WeaponCompare.h"

namespace {

// An empty expected text means the compare shows nothing there. In these rows a ratio is blank
// when its damage or its delay is zero, and the verdict is blank unless both ratios exist and at
// least one is above zero.
TEST(CompareWeaponsTest, ShowsRatiosAndVerdict) {
    struct Row {
        std::string_view name;
        int damage1;
        int delay1;
        int damage2;
        int delay2;
        // Ratios are rounded with ties away from zero: 5 / 32 is exactly 0.15625 and shows as
        // 0.1563, where rounding half to even would give 0.1562.
        const char* ratio1;
        const char* ratio2;
        // The verdict follows the unrounded ratios: 106 / 107 and 107 / 108 both show 0.9907, yet
        // the second is larger and wins. On true equality, as with 10 / 30 and 20 / 60, the first
        // wins.
        const char* verdict;
    };
    const char* const kFirst = kFirstWeaponVerdict;
    const char* const kSecond = kSecondWeaponVerdict;
    // clang-format off
    const Row rows[] = {
        {"nothing entered",                        0, 0, 0, 0,          "", "", ""},
        {"equal ratios: the first wins",           10, 30, 20, 60,      "0.3333", "0.3333", kFirst},
        {"the second is better",                   29, 40, 16, 22,      "0.7250", "0.7273", kSecond},
        {"the first is better",                    20, 21, 19, 20,      "0.9524", "0.9500", kFirst},
        {"equal to four decimals, unequal beyond", 106, 107, 107, 108,  "0.9907", "0.9907", kSecond},
        {"an exact tie rounds away from zero",     5, 32, 9, 30,        "0.1563", "0.3000", kSecond},
        {"a whole ratio",                          7, 32, 1, 1,         "0.2188", "1.0000", kSecond},
        {"no damage: that weapon is incomplete",   12, 30, 0, 25,       "0.4000", "", ""},
        {"one without damage, one without delay", 0, 30, 12, 0,        "", "", ""},
        {"negative damage first",                  -10, 20, 10, 40,     "-0.5000", "0.2500", kSecond},
        {"negative damage second",                 10, 20, -10, 40,     "0.5000", "-0.2500", kFirst},
        {"negative delay",                         10, -20, 10, 20,     "-0.5000", "0.5000", kSecond},
        {"a negative tie rounds away from zero",   -5, 32, 1, 1,        "-0.1563", "1.0000", kSecond},
        {"neither ratio above zero: no verdict",   -10, 20, -5, 40,     "-0.5000", "-0.1250", ""},
        {"the 32-bit extremes",                    INT_MAX, 1, INT_MIN, -1, "2147483647.0000", "2147483648.0000", kSecond},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // In the last row INT_MIN over -1 is 2147483648, one more than an int holds, so the
        // division must be done in a wider type.
        const CompareTexts texts = CompareWeapons(row.damage1, row.delay1, row.damage2, row.delay2);
        EXPECT_EQ(texts.ratio1, row.ratio1);
        EXPECT_EQ(texts.ratio2, row.ratio2);
        EXPECT_EQ(texts.verdict, row.verdict);
    }
}

}  // namespace
