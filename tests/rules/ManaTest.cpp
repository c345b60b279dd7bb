// The mana table: maximum mana at a level from the total stat and the mana items, and the
// five columns around a level.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Mana.h"

namespace {

using Texts = std::vector<std::string>;

// Each row pins a whole table: the chosen level sits in the middle column with two levels either
// side. The expected mana is level x (2 + stat / 5) + items, cut to a whole number: at level 25
// with a stat of 100, 25 x 22 = 550.
TEST(ManaTableTest, FillsTheFiveColumnsAroundTheLevel) {
    struct Row {
        std::string_view name;
        int level;
        // A hybrid's mana is that of a level eight lower: level 25 counts as 17, and 17 x 22 =
        // 374.
        bool hybrid;
        int totalStat;
        int items;
        // Always five texts, in column order; a column outside levels 1 to 50 is an empty text,
        // not left out.
        Texts levels;
        // Empty where the level is, and also where a hybrid's level less eight falls below 1.
        Texts mana;
    };
    // clang-format off
    const Row rows[] = {
        {"a level in the middle", 25, false, 100, 0,
         {"23", "24", "25", "26", "27"}, {"506", "528", "550", "572", "594"}},
        {"no columns below level 1", 1, false, 100, 0,
         {"", "", "1", "2", "3"}, {"", "", "22", "44", "66"}},
        {"no column past level 50", 49, false, 100, 0,
         {"47", "48", "49", "50", ""}, {"1034", "1056", "1078", "1100", ""}},
        {"level 50 has two empty columns", 50, false, 100, 0,
         {"48", "49", "50", "", ""}, {"1056", "1078", "1100", "", ""}},
        {"a hybrid counts eight levels less", 25, true, 100, 0,
         {"23", "24", "25", "26", "27"}, {"330", "352", "374", "396", "418"}},
        {"a hybrid shows levels but no mana below 9", 9, true, 100, 0,
         {"7", "8", "9", "10", "11"}, {"", "", "22", "44", "66"}},
        {"a hybrid at 10: only level 8 has none", 10, true, 100, 0,
         {"8", "9", "10", "11", "12"}, {"", "22", "44", "66", "88"}},
        {"a hybrid at level 50", 50, true, 100, 0,
         {"48", "49", "50", "", ""}, {"880", "902", "924", "", ""}},
        // The factor of 61 is 14.1999998 in single precision: 70, not 71.
        {"the factor rounds once to single precision", 5, false, 61, 0,
         {"3", "4", "5", "6", "7"}, {"42", "56", "70", "85", "99"}},
        {"items add to every column", 5, false, 61, 10,
         {"3", "4", "5", "6", "7"}, {"52", "66", "80", "95", "109"}},
        {"a small stat truncates", 5, false, 3, 0,
         {"3", "4", "5", "6", "7"}, {"7", "10", "12", "15", "18"}},
        {"stat and items", 25, false, 150, 20,
         {"23", "24", "25", "26", "27"}, {"756", "788", "820", "852", "884"}},
        {"a hybrid with the largest stat", 30, true, 255, 0,
         {"28", "29", "30", "31", "32"}, {"1060", "1113", "1166", "1219", "1272"}},
        {"no stat: the factor is 2", 25, false, 0, 0,
         {"23", "24", "25", "26", "27"}, {"46", "48", "50", "52", "54"}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Texts levels;
        Texts mana;
        for (const ManaColumn& column :
             ManaTable(row.level, row.hybrid, row.totalStat, row.items)) {
            levels.push_back(column.level);
            mana.push_back(column.mana);
        }
        // Comparing whole vectors checks the number of columns and their order as well as the
        // texts.
        EXPECT_EQ(levels, row.levels);
        EXPECT_EQ(mana, row.mana);
    }
}

// Results past either end of int must clamp, not wrap: a stat of INT_MAX gives a factor near 429
// million, which times 50 is far past INT_MAX.
TEST(ManaAtTest, StaysWithinThe32BitRange) {
    struct Row {
        std::string_view name;
        int totalStat;
        // INT_MIN items at level 1 with no stat must give exactly INT_MIN + 2. A sum in single
        // precision would lose the 2, since floats of that size lie 128 apart.
        int items;
        bool hybrid;
        int level;
        int mana;
    };
    const Row rows[] = {
        {"the largest stat shows the largest mana", INT_MAX, 0, false, 50, INT_MAX},
        {"the smallest stat shows the smallest mana", INT_MIN, 0, false, 50, INT_MIN},
        {"the largest items", 0, INT_MAX, false, 50, INT_MAX},
        {"the smallest items still add the level's mana", 0, INT_MIN, false, 1, INT_MIN + 2},
        {"a negative result truncates toward zero", -100, 0, false, 1, -18},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // For the stat of -100 the factor is 2 - 20 = -18, so level 1 has -18: a negative result
        // is returned as it is, not raised to 0.
        EXPECT_EQ(ManaAt(row.totalStat, row.items, row.hybrid, row.level), row.mana);
    }
}

}  // namespace
