/*
 * Checks how the main form reacts when the user steps the level spin or chooses a class: skill
 * caps, check boxes, enable states and the five mana columns. Each test creates its own form,
 * which starts at level 25 with no class, then moves the spin and compares what the controls show.
 * A step reads the form into its members, clears the skills, recomputes and writes the form again,
 * so a value under test has to be in its control before the step. A step down from level 1 is the
 * exception and does none of this.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/Levels.h"
#include "support/SpinSteps.h"
#include "support/TestPlatform.h"

namespace {

// The class list and the level spin, driven as the user drives them.
class LevelStepTest : public ::testing::Test {
  protected:
    // A failed Create ends the test here, before its body runs.
    void SetUp() override { ASSERT_TRUE(dlg.Create()); }

    // Reads what the controls show, not the members behind them, so a value that was computed but
    // never written to the screen fails the comparison.
    std::vector<std::string> Row(const std::vector<int>& ids) {
        std::vector<std::string> texts;
        for (int id : ids) {
            texts.push_back(dlg.GetDlgItemText(id));
        }
        return texts;
    }
    std::vector<std::string> Levels() {
        return Row({IDC_LEVEL_MINUS2, IDC_LEVEL_MINUS1, IDC_LEVEL_CURRENT, IDC_LEVEL_PLUS1,
                    IDC_LEVEL_PLUS2});
    }
    std::vector<std::string> Mana() {
        return Row(
            {IDC_MANA_MINUS2, IDC_MANA_MINUS1, IDC_MANA_CURRENT, IDC_MANA_PLUS1, IDC_MANA_PLUS2});
    }
    using Texts = std::vector<std::string>;

    // Declared before the form so that it is built first and destroyed last: the form has its
    // platform for its whole life.
    TestPlatform platform;
    CMorvaneDlg dlg;
};

// The first cap follows 5 * level + 5: 80 at level 15, 85 at 16, 10 at level 1. The second is four
// fifths of it, so 64 and 8.
TEST_F(LevelStepTest, SteppingUpdatesLevelCapsAndClassRules) {
    dlg.SelectEntry(IDC_CLASS, kRogue);
    StepSpinTo(dlg, IDC_LEVEL_SPIN, 15);  // the rogue's first dual wield level
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEVEL), "15");
    EXPECT_EQ(dlg.m_strLevel, "15");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CAP5), "80");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CAP4), "64");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DUAL_WIELD_CAP), "Cap: 80");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DOUBLE_ATTACK_CAP), "N/A");
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_DOUBLE_ATTACK));

    // This one step crosses the rogue's first double attack level, 16, so the cap replaces N/A and
    // the check box opens.
    dlg.StepSpin(IDC_LEVEL_SPIN, +1);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DUAL_WIELD_CAP), "Cap: 85");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DOUBLE_ATTACK_CAP), "Cap: 85");
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_DOUBLE_ATTACK));

    StepSpinTo(dlg, IDC_LEVEL_SPIN, kLowestLevel);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CAP5), "10");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CAP4), "8");
}

// A read or a write would leave a trace here: reading "typed" as minutes raises a message, and
// writing puts the old number over it. The tick shows that the skills are not cleared either.
TEST_F(LevelStepTest, LevelOneStepDownChangesNothing) {
    dlg.SelectEntry(IDC_CLASS, kMonk);
    StepSpinTo(dlg, IDC_LEVEL_SPIN, kLowestLevel);
    dlg.Click(IDC_DUAL_WIELD);  // ticked on screen, not yet read
    dlg.PasteText(IDC_MINUTES, "typed");
    dlg.StepSpin(IDC_LEVEL_SPIN, -1);
    EXPECT_EQ(dlg.FindControl(IDC_DUAL_WIELD)->check, 1);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MINUTES), "typed");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEVEL), "1");
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

// The level cannot rise past 50, yet the step still does the rest of its work. With a stat of 100
// the factor is 2 + 100 / 5 = 22, and a ranger's mana counts from level 9, so level 50 gives 22 *
// (50 - 8) = 924. The columns for 51 and 52 stay blank.
TEST_F(LevelStepTest, LevelFiftyStepUpKeepsCapsButClearsSkillsAndRefillsMana) {
    dlg.SelectEntry(IDC_CLASS, kRanger);
    StepSpinTo(dlg, IDC_LEVEL_SPIN, kHighestLevel);
    dlg.PasteText(IDC_TOTAL_STAT, "100");
    dlg.Click(IDC_DOUBLE_ATTACK);
    dlg.Click(IDC_CALCULATE_MANA);
    dlg.m_strManaCurrent = "stale";  // a refill must write it again
    dlg.StepSpin(IDC_LEVEL_SPIN, +1);

    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEVEL), "50");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CAP5), "255");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CAP4), "204");
    EXPECT_EQ(dlg.FindControl(IDC_DOUBLE_ATTACK)->check, 0);
    EXPECT_EQ(dlg.m_bDoubleAttack, 0);
    EXPECT_EQ(Levels(), (Texts{"48", "49", "50", "", ""}));
    EXPECT_EQ(Mana(), (Texts{"880", "902", "924", "", ""}));
}

TEST_F(LevelStepTest, SteppingWithoutAClassChangesNoEnableState) {
    std::vector<bool> before;
    for (const Control& c : dlg.Controls()) {
        before.push_back(c.enabled);
    }
    dlg.m_nDualWieldSkill = 120;
    dlg.m_strManaPlus1 = "9";
    // The skill has to reach its edit because the step reads the edits first. Set in the member
    // alone, it would be replaced by the 0 on screen, and the check below would pass without any
    // clearing.
    dlg.UpdateData(FALSE);
    dlg.StepSpin(IDC_LEVEL_SPIN, -1);

    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEVEL), "24");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CAP5), "125");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CAP4), "100");
    EXPECT_EQ(dlg.m_nDualWieldSkill, 0);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MANA_PLUS1), "");
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(dlg.Controls()[i].enabled, before[i]) << dlg.Controls()[i].id;
    }
}

// A paladin has no mana below level 9, so at 9 the two left columns are blank and the middle one
// is 22 * (9 - 8) = 22.
TEST_F(LevelStepTest, HybridOpensManaAtNineAndRefillsOnlyFromThere) {
    dlg.SelectEntry(IDC_CLASS, kPaladin);
    StepSpinTo(dlg, IDC_LEVEL_SPIN, kHybridManaLevel);
    dlg.PasteText(IDC_TOTAL_STAT, "100");
    dlg.Click(IDC_CALCULATE_MANA);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_STAT_LABEL), "Total WIS");
    EXPECT_EQ(Mana(), (Texts{"", "", "22", "44", "66"}));

    // Level 8 closes the stat and blanks the level row as well as the mana row.
    dlg.StepSpin(IDC_LEVEL_SPIN, -1);
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_TOTAL_STAT));
    EXPECT_EQ(Levels(), (Texts{"", "", "", "", ""}));
    EXPECT_EQ(Mana(), (Texts{"", "", "", "", ""}));

    dlg.StepSpin(IDC_LEVEL_SPIN, +1);  // the stat entered before is still there
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_TOTAL_STAT));
    EXPECT_EQ(Levels(), (Texts{"7", "8", "9", "10", "11"}));
    EXPECT_EQ(Mana(), (Texts{"", "", "22", "44", "66"}));
    dlg.StepSpin(IDC_LEVEL_SPIN, +1);
    EXPECT_EQ(Mana(), (Texts{"", "22", "44", "66", "88"}));
}

// Calculate accepts a stat of 0 and gives 2 * level, 50 at level 25. A step does not, and blanks
// the table instead. Once 100 is typed, the next step reads it and fills the table without
// Calculate: 22 * 25 = 550.
TEST_F(LevelStepTest, LevelStepRefillsTheTableOnlyWithAStatAboveZero) {
    dlg.SelectEntry(IDC_CLASS, kEnchanter);
    dlg.Click(IDC_CALCULATE_MANA);  // total stat 0: the factor is 2
    EXPECT_EQ(Mana(), (Texts{"46", "48", "50", "52", "54"}));
    dlg.StepSpin(IDC_LEVEL_SPIN, +1);
    EXPECT_EQ(Mana(), (Texts{"", "", "", "", ""}));

    dlg.PasteText(IDC_TOTAL_STAT, "100");
    dlg.StepSpin(IDC_LEVEL_SPIN, -1);
    EXPECT_EQ(Levels(), (Texts{"23", "24", "25", "26", "27"}));
    EXPECT_EQ(Mana(), (Texts{"506", "528", "550", "572", "594"}));
}

// Choosing the warrior leaves the label the cleric set, and a later step must not bring the
// cleric's table back.
TEST_F(LevelStepTest, ClassWithoutManaKeepsTheCasterLabelAndAnEmptyTable) {
    dlg.SelectEntry(IDC_CLASS, kCleric);
    dlg.PasteText(IDC_TOTAL_STAT, "120");
    dlg.Click(IDC_CALCULATE_MANA);
    dlg.SelectEntry(IDC_CLASS, kWarrior);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_STAT_LABEL), "Total WIS");
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_CALCULATE_MANA));
    dlg.StepSpin(IDC_LEVEL_SPIN, +1);
    EXPECT_EQ(Mana(), (Texts{"", "", "", "", ""}));
    EXPECT_EQ(Levels(), (Texts{"", "", "", "", ""}));
}

// Nothing read the 80, so the member still holds 55 and the write puts that over the typed text.
TEST_F(LevelStepTest, ClassChoiceWritesWithoutReadingSoTypedTextGoesBack) {
    dlg.PasteText(IDC_CHANCE_TO_HIT, "80");
    dlg.SelectEntry(IDC_CLASS, kWizard);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CHANCE_TO_HIT), "55");
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

// A failed read does not stop the step: the level still goes from 25 to 26.
TEST_F(LevelStepTest, BadFieldDuringAStepIsReportedAndTheStepGoesOn) {
    dlg.SelectEntry(IDC_CLASS, kWizard);
    dlg.PasteText(IDC_DAMAGE1, "abc");
    dlg.StepSpin(IDC_LEVEL_SPIN, +1);
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Please enter an integer.");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEVEL), "26");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DAMAGE1), "0");  // the write put the field back
}

}  // namespace
