/*
 * Checks what choosing a class does to the main form, for class indexes 0 to 13 at levels picked
 * around the points where a rule changes. Each row of the table puts stale values, a class and a
 * level into a new form, runs the class handler, and then reads the controls and members back. Two
 * further tests call the functions that write the cap texts directly, without a form, to pin down
 * their arithmetic and upper limits.
 */
#include <gtest/gtest.h>

#include <string>

#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/TestPlatform.h"

namespace {

// Put in the stat caption before the handler runs; a row that expects it back says that the class
// leaves the caption alone.
constexpr const char* kUnchanged = "(unchanged)";

// The table fills these fields by position, so their order must match its rows. The level is text,
// as the form holds it, which allows a row with a level that is no number.
struct RuleCase {
    int classIndex;
    const char* level;
    bool dualWield;
    bool doubleAttack;
    bool mana;
    const char* dualWieldCap;
    const char* doubleAttackCap;
    const char* statLabel;
};

// gtest uses this to name the row in a failure, for example: class 5 level "15". Without it, the
// raw bytes of the struct would be printed.
std::ostream& operator<<(std::ostream& os, const RuleCase& c) {
    return os << "class " << c.classIndex << " level \"" << c.level << '"';
}

// gtest builds a new fixture for each row, so nothing carries over from one class to the next.
class ClassRuleTableTest : public ::testing::TestWithParam<RuleCase> {
  protected:
    TestPlatform platform;
    CMorvaneDlg dlg;
};

// Each row goes through the class handler of a live form, so the enable states are those
// the user sees.
TEST_P(ClassRuleTableTest, SetsInputsCapsAndLabel) {
    const RuleCase& c = GetParam();
    ASSERT_TRUE(dlg.Create());
    // These starting values differ from the expected results, so a handler that forgot to clear a
    // skill or the mana table would be noticed.
    dlg.m_strStatLabel = kUnchanged;
    dlg.m_bDualWield = 1;
    dlg.m_nDoubleAttackSkill = 77;
    dlg.m_strManaCurrent = "550";
    dlg.m_comboClass.SetCurSel(c.classIndex);
    dlg.m_strLevel = c.level;
    // Called once both class and level are in place, since the rule depends on the two together.
    dlg.OnSelchangeClass();

    EXPECT_EQ(dlg.IsControlEnabled(IDC_DUAL_WIELD), c.dualWield);
    EXPECT_EQ(dlg.IsControlEnabled(IDC_DOUBLE_ATTACK), c.doubleAttack);
    // The three mana controls open and close as one.
    for (int id : {IDC_TOTAL_STAT, IDC_MANA_ITEMS, IDC_CALCULATE_MANA}) {
        EXPECT_EQ(dlg.IsControlEnabled(id), c.mana) << "control " << id;
    }
    // Closed even where the class has the skill: its box must be ticked first, and the handler has
    // just cleared the tick set above.
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_DUAL_WIELD_SKILL));
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_DOUBLE_ATTACK_SKILL));
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_RIGHT_DAMAGE));
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_RIGHT_DELAY));
    // With dual wield closed, the left hand's fields must be closed too. For the other rows
    // nothing is claimed about them here.
    if (!c.dualWield) {
        EXPECT_FALSE(dlg.IsControlEnabled(IDC_LEFT_DAMAGE));
        EXPECT_FALSE(dlg.IsControlEnabled(IDC_LEFT_DELAY));
    }
    // Read from the controls rather than the members, which proves that the new texts have reached
    // the window.
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DUAL_WIELD_CAP), c.dualWieldCap);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DOUBLE_ATTACK_CAP), c.doubleAttackCap);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_STAT_LABEL), c.statLabel);
    // Every class change clears both skills and the mana table.
    EXPECT_EQ(dlg.m_bDualWield, 0);
    EXPECT_EQ(dlg.m_nDoubleAttackSkill, 0);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MANA_CURRENT), "");
}

// Short names keep the table's columns narrow. NA and CNA are different texts and not
// interchangeable: for class 12 the double attack cap reads CNA at level 12 but NA at level 13.
const char* const U = kUnchanged;
const char* const NA = "N/A";
const char* const CNA = "Cap: N/A";
const char* const WIS = "Total WIS";
const char* const INT = "Total INT";

// clang-format off
INSTANTIATE_TEST_SUITE_P(AllClassesAtTheirBoundaries, ClassRuleTableTest, ::testing::Values(
    RuleCase{0, "1", false, false, false, CNA, CNA, U},
    RuleCase{0, "16", false, false, false, CNA, CNA, U},
    RuleCase{0, "17", true, false, false, "Cap: 90", CNA, U},
    RuleCase{0, "50", true, false, false, "Cap: 200", CNA, U},
    RuleCase{1, "1", false, false, true, CNA, CNA, WIS},
    RuleCase{1, "50", false, false, true, CNA, CNA, WIS},
    RuleCase{2, "25", false, false, true, CNA, CNA, INT},
    RuleCase{3, "25", false, false, true, CNA, CNA, INT},
    RuleCase{4, "25", false, false, true, CNA, CNA, INT},
    RuleCase{5, "1", true, false, false, "Cap: 10", CNA, U},
    RuleCase{5, "14", true, false, false, "Cap: 75", CNA, U},
    RuleCase{5, "15", true, true, false, "Cap: 80", "Cap: 80", U},
    RuleCase{5, "50", true, true, false, "Cap: 250", "Cap: 200", U},
    RuleCase{6, "25", false, false, true, CNA, CNA, INT},
    RuleCase{7, "8", false, false, false, CNA, CNA, U},
    RuleCase{7, "9", false, false, true, CNA, CNA, WIS},
    RuleCase{7, "19", false, false, true, CNA, CNA, WIS},
    RuleCase{7, "20", false, true, true, CNA, "Cap: 105", WIS},
    RuleCase{7, "50", false, true, true, CNA, "Cap: 200", WIS},
    RuleCase{8, "8", false, false, false, NA, NA, U},
    RuleCase{8, "9", false, false, true, NA, NA, WIS},
    RuleCase{8, "16", false, false, true, NA, NA, WIS},
    RuleCase{8, "17", true, false, true, "Cap: 90", NA, WIS},
    RuleCase{8, "19", true, false, true, "Cap: 100", NA, WIS},
    RuleCase{8, "20", true, true, true, "Cap: 105", "Cap: 105", WIS},
    RuleCase{8, "50", true, true, true, "Cap: 200", "Cap: 200", WIS},
    RuleCase{9, "14", false, false, false, NA, NA, U},
    RuleCase{9, "15", true, false, false, "Cap: 80", NA, U},
    RuleCase{9, "16", true, true, false, "Cap: 85", "Cap: 85", U},
    RuleCase{9, "42", true, true, false, "Cap: 210", "Cap: 200", U},
    RuleCase{9, "nothing", false, false, false, NA, NA, U},
    RuleCase{10, "8", false, false, false, NA, NA, U},
    RuleCase{10, "9", false, false, true, NA, NA, INT},
    RuleCase{10, "19", false, false, true, NA, NA, INT},
    RuleCase{10, "20", false, true, true, CNA, "Cap: 105", INT},
    RuleCase{11, "25", false, false, true, CNA, CNA, WIS},
    RuleCase{12, "12", false, false, false, CNA, CNA, U},
    RuleCase{12, "13", true, false, false, "Cap: 70", NA, U},
    RuleCase{12, "14", true, false, false, "Cap: 75", NA, U},
    RuleCase{12, "15", true, true, false, "Cap: 80", "Cap: 80", U},
    RuleCase{12, "50", true, true, false, "Cap: 200", "Cap: 200", U},
    RuleCase{13, "25", false, false, true, CNA, CNA, INT}));
// clang-format on

TEST(GeneralCapsTest, FiveAndFourPerLevelUpTo255) {
    // The values follow 5 or 4 times (level + 1): level 25 gives 5 * 26 = 130 and 4 * 26 = 104. At
    // level 50 the first reaches 255 exactly; at 51 it would be 260 and is held at 255. The second
    // is held only later: 4 * 71 = 284 at level 70.
    const struct {
        int level;
        const char* cap5;
        const char* cap4;
    } cases[] = {{1, "10", "8"},
                 {25, "130", "104"},
                 {50, "255", "204"},
                 {51, "255", "208"},
                 {70, "255", "255"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GeneralCap5Text(c.level), c.cap5) << c.level;
        EXPECT_EQ(GeneralCap4Text(c.level), c.cap4) << c.level;
    }
}

TEST(SkillCapTextTest, CapsAtTheLimit) {
    // Below the limit the cap is 5 * (15 + 1) = 80. The next three levels are those where the
    // product lands exactly on the limit, such as 5 * 42 = 210.
    EXPECT_EQ(SkillCapText(15, 210), "Cap: 80");
    EXPECT_EQ(SkillCapText(41, 210), "Cap: 210");
    EXPECT_EQ(SkillCapText(39, 200), "Cap: 200");
    EXPECT_EQ(SkillCapText(49, 250), "Cap: 250");
    // The largest 32-bit int: adding 1 to it or multiplying it by 5 in that type would overflow,
    // yet the limit must still come out.
    EXPECT_EQ(SkillCapText(2147483647, 200), "Cap: 200");
}

}  // namespace
