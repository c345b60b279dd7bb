// The skill caps: the number a cap label shows, and whether a skill lies above the cap for a
// class and level.

#include <gtest/gtest.h>

#include <climits>
#include <string_view>

#include "rules/ClassRules.h"
#include "rules/SkillCap.h"

namespace {

// Each label goes through CapFromLabel whole: the first word is skipped whatever it says, and the
// number is read from what follows. A result of 0 therefore covers an empty label, a lone word and
// text that is no number, so callers can't tell these apart by the result.
TEST(CapFromLabelTest, ReadsTheNumberAfterTheFirstWord) {
    struct Row {
        std::string_view name;
        const char* label;
        int cap;
    };
    // Blanks before the first word must not count as its end: in "  Cap:  90" the word would
    // otherwise be empty and "Cap:" would be read as the number, giving 0 instead of 90.
    const Row rows[] = {
        {"a cap", "Cap: 200", 200},
        {"a small cap", "Cap: 75", 75},
        {"no cap", "Cap: N/A", 0},
        {"a single word", "N/A", 0},
        {"an empty label", "", 0},
        {"blanks before the word and the number", "  Cap:  90", 90},
        {"nothing after the word", "Cap:", 0},
        {"a negative number", "Cap: -5", -5},
        {"the number ends at the first other character", "Cap: 12abc", 12},
        {"a TAB ends the word", "Cap:\t30", 30},
    };
    for (const Row& row : rows) {
        // The trace adds the row's name to a failure, and EXPECT_EQ lets the remaining rows still
        // run.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CapFromLabel(row.label), row.cap);
    }
}

// The lower of two limits decides, and a skill equal to it is not above.
TEST(AboveCapTest, DualWieldAboveTheClassLimitOrTheLevelCap) {
    struct Row {
        std::string_view name;
        int skill;
        int classIndex;
        int level;
        bool above;
    };
    // The level 50 rows test the class limit, as the monk's 250 passes there. At level 20 the cap
    // is 105, so 106 is above even for a monk, far below 250.
    const Row rows[] = {
        {"rogue at its limit 210", 210, kRogue, 50, false},
        {"rogue past its limit", 211, kRogue, 50, true},
        {"monk at its limit 250", 250, kMonk, 50, false},
        {"monk past its limit", 251, kMonk, 50, true},
        {"warrior at the usual limit 200", 200, kWarrior, 50, false},
        {"warrior past the usual limit", 201, kWarrior, 50, true},
        {"at the level's cap", 105, kWarrior, 20, false},
        {"past the level's cap", 106, kWarrior, 20, true},
        {"the level's cap binds a monk too", 106, kMonk, 20, true},
        {"a negative skill", -50, kWarrior, 20, false},
        {"the largest level does not overflow the level's cap", 201, kWarrior, INT_MAX, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DualWieldAboveCap(row.skill, row.classIndex, row.level), row.above);
    }
}

// No class is passed here, so 200 holds for every class, and the level's cap can only lower it.
TEST(AboveCapTest, DoubleAttackAboveTwoHundredOrTheLevelCap) {
    struct Row {
        std::string_view name;
        int skill;
        int level;
        bool above;
    };
    const Row rows[] = {
        {"at the limit 200", 200, 50, false},
        {"past the limit", 201, 50, true},
        {"at the level's cap", 105, 20, false},
        {"past the level's cap", 106, 20, true},
        {"no skill", 0, 20, false},
        {"a negative skill", -50, 20, false},
        {"the largest level does not overflow the level's cap", 201, INT_MAX, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DoubleAttackAboveCap(row.skill, row.level), row.above);
    }
}

}  // namespace
