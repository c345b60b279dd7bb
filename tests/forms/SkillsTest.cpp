/*
 * Drives the form through its own controls (class list, level spin, check boxes, typed text, focus
 * and activation changes) and checks the two skill fields, the controls they enable and the
 * warnings shown. Class and level are chosen before a skill box is ticked, because the tick fills
 * in the cap that follows from both. Message boxes collect in the platform until a test takes
 * them, so an empty or single-box expectation covers everything since the last take.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "forms/MorvaneDlg.h"
#include "forms/PickedWeapon.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/SpinSteps.h"
#include "support/TestPlatform.h"

namespace {

class SkillsTest : public ::testing::Test {
  protected:
    // The picked weapon is a global that outlives the fixture, so it is reset here and again in
    // TearDown: no pick leaks in from an earlier test or out to a later one. If the form can't be
    // created, the fatal assertion keeps the test body from running.
    void SetUp() override {
        g_pickedWeapon = PickedWeapon{};
        ASSERT_TRUE(dlg.Create());
    }
    void TearDown() override { g_pickedWeapon = PickedWeapon{}; }

    // Call this while the skill boxes are clear, so that the next tick takes its cap from the new
    // class and level.
    void Choose(int classIndex, int level) {
        dlg.SelectEntry(IDC_CLASS, classIndex);
        StepSpinTo(dlg, IDC_LEVEL_SPIN, level);
    }

    // Declared before the form, so it is constructed first and destroyed last: the form never
    // outlives the platform.
    TestPlatform platform;
    CMorvaneDlg dlg;
};

TEST_F(SkillsTest, TickingFillsInTheCapAndClearingEmpties) {
    struct Row {
        std::string_view name;
        int classIndex;
        int level;
        int box;
        const char* skill;
    };
    // Below a limit the expected figures fit 5 x (level + 1): level 20 gives 105, 15 gives 80 and
    // 17 gives 90. At level 50 that would be 255, so the monk's rows show the limits of 250 and
    // 200 taking over.
    const Row rows[] = {
        {"double attack at the level's cap", kWarrior, 20, IDC_DOUBLE_ATTACK, "105"},
        {"dual wield at the monk's limit", kMonk, 50, IDC_DUAL_WIELD, "250"},
        {"double attack at its limit", kMonk, 50, IDC_DOUBLE_ATTACK, "200"},
        {"the rogue's first dual wield level", kRogue, 15, IDC_DUAL_WIELD, "80"},
        {"the bard's first dual wield level", kBard, 17, IDC_DUAL_WIELD, "90"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Choose(row.classIndex, row.level);
        const int edit = row.box == IDC_DUAL_WIELD ? IDC_DUAL_WIELD_SKILL : IDC_DOUBLE_ATTACK_SKILL;
        dlg.Click(row.box);
        EXPECT_TRUE(dlg.IsControlEnabled(edit));
        EXPECT_EQ(dlg.GetDlgItemText(edit), row.skill);
        // The second click clears the box, which also leaves it ready to be ticked by a later row.
        dlg.Click(row.box);
        EXPECT_FALSE(dlg.IsControlEnabled(edit));
        EXPECT_EQ(dlg.GetDlgItemText(edit), "0");
    }
    // Taken once after the loop, so a warning from any row's tick or clear would show up here.
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

TEST_F(SkillsTest, ClearingDualWieldKeepsTheLeftHand) {
    Choose(kWarrior, 30);
    dlg.Click(IDC_DUAL_WIELD);
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_LEFT_DAMAGE));
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_LEFT_DELAY));
    // Typed only after the tick has enabled both edits; the values must then outlast the clearing
    // below.
    dlg.TypeText(IDC_LEFT_DAMAGE, "9");
    dlg.TypeText(IDC_LEFT_DELAY, "24");
    dlg.Click(IDC_DUAL_WIELD);
    for (int id : {IDC_DUAL_WIELD_SKILL, IDC_LEFT_DAMAGE, IDC_LEFT_DELAY}) {
        EXPECT_FALSE(dlg.IsControlEnabled(id)) << id;
    }
    // All three edits are disabled, but only the skill goes back to 0.
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DUAL_WIELD_SKILL), "0");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DAMAGE), "9");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DELAY), "24");
}

TEST_F(SkillsTest, TwoHandedWarningOnlyForTheRightHandAndBeforeTheWrite) {
    Choose(kWarrior, 30);
    dlg.m_nRightHandHands = 2;  // as a two-handed pick for the right hand leaves it
    std::string skillWhileWarning;
    // Runs while the warning is up and records the field at that moment. Reading "0" here and 155,
    // or 5 x (30 + 1), afterwards proves that the warning comes before the cap is written.
    platform.onMessageBox = [&](const TestPlatform::Box&) {
        skillWhileWarning = dlg.GetDlgItemText(IDC_DUAL_WIELD_SKILL);
    };
    dlg.Click(IDC_DUAL_WIELD);
    auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Warning: You are enabling Dual Wield with\na known 2h weapon in your right hand.");
    EXPECT_EQ(boxes[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(skillWhileWarning, "0");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DUAL_WIELD_SKILL), "155");
    // The warning only informs: the tick stands and the left hand opens as usual.
    EXPECT_EQ(dlg.FindControl(IDC_DUAL_WIELD)->check, 1);
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_LEFT_DAMAGE));

    // The record of the last pick alone says nothing about the right hand.
    dlg.Click(IDC_DUAL_WIELD);
    // The click above cleared the box, so the next one is a tick again, the direction that warned
    // before.
    dlg.m_nRightHandHands = 0;
    g_pickedWeapon = PickedWeapon{14, 45, 2};
    dlg.Click(IDC_DUAL_WIELD);
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

TEST_F(SkillsTest, EditingTheRightHandForgetsItsTwoHandedWeapon) {
    Choose(kWarrior, 30);
    dlg.m_nRightHandHands = 2;
    // Typing a new delay is enough to drop the two hands set above; without it the same tick
    // warns, as the test before this one shows.
    dlg.TypeText(IDC_RIGHT_DELAY, "31");
    dlg.Click(IDC_DUAL_WIELD);
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

// The form warns with the class and level it shows; where each cap lies is tested in
// tests/rules.
TEST_F(SkillsTest, LeavingASkillAboveItsCapWarnsAndKeepsTheValue) {
    struct Row {
        std::string_view name;
        int classIndex;
        int level;
        int edit;
        const char* skill;
        bool warns;
    };
    // The comparison is strict: 105 is the warrior's cap at level 20, so 106 warns, while a skill
    // equal to its limit, such as 250 or 200, passes.
    const Row rows[] = {
        {"dual wield past the rogue's limit", kRogue, 50, IDC_DUAL_WIELD_SKILL, "211", true},
        {"dual wield at the monk's limit", kMonk, 50, IDC_DUAL_WIELD_SKILL, "250", false},
        {"dual wield past the level's cap", kWarrior, 20, IDC_DUAL_WIELD_SKILL, "106", true},
        {"double attack at its limit", kMonk, 50, IDC_DOUBLE_ATTACK_SKILL, "200", false},
        {"double attack past the level's cap", kWarrior, 20, IDC_DOUBLE_ATTACK_SKILL, "106", true},
        {"a negative skill", kWarrior, 20, IDC_DOUBLE_ATTACK_SKILL, "-50", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Choose(row.classIndex, row.level);
        const bool dualWield = row.edit == IDC_DUAL_WIELD_SKILL;
        const int box = dualWield ? IDC_DUAL_WIELD : IDC_DOUBLE_ATTACK;
        dlg.Click(box);
        dlg.TypeText(row.edit, row.skill);
        // Moving the focus elsewhere is what makes the form check the skill edit.
        dlg.MoveFocus(IDC_MINUTES);
        const auto boxes = platform.TakeMessageBoxes();
        // Fatal on a mismatch, so that boxes[0] below is never read from an empty list.
        ASSERT_EQ(boxes.size(), row.warns ? 1u : 0u);
        if (row.warns) {
            EXPECT_EQ(boxes[0].text, dualWield ? "Warning: Dual Wield Skill is greater than the "
                                                 "current cap for your level."
                                               : "Warning: Double Attack Skill is greater than the "
                                                 "current cap for your level.");
            EXPECT_EQ(boxes[0].icon, MessageIcon::Exclamation);
        }
        // Neither the text nor the member is clamped to the cap, whether or not the row warns;
        // even -50 is stored as typed.
        EXPECT_EQ(dlg.GetDlgItemText(row.edit), row.skill);
        EXPECT_EQ(dualWield ? dlg.m_nDualWieldSkill : dlg.m_nDoubleAttackSkill,
                  std::stoi(row.skill));
        dlg.Click(box);  // clear for the next row
    }
}

// Leaving the form for another window is leaving the skill edit: the check runs once per
// loss of the activation, and the warning box's own taking of it is no second loss.
TEST_F(SkillsTest, LosingTheActivationChecksTheFocusedSkillOnce) {
    struct Row {
        std::string_view name;
        int box;
        int edit;
        const char* warning;
    };
    const Row rows[] = {
        {"double attack", IDC_DOUBLE_ATTACK, IDC_DOUBLE_ATTACK_SKILL,
         "Warning: Double Attack Skill is greater than the current cap for your level."},
        {"dual wield", IDC_DUAL_WIELD, IDC_DUAL_WIELD_SKILL,
         "Warning: Dual Wield Skill is greater than the current cap for your level."},
    };
    Choose(kWarrior, 20);  // both caps 105
    // Stands in for the warning box taking the activation: it calls back into the form while the
    // check is still running. If that counted as another loss, more than one box would be
    // collected below.
    platform.onMessageBox = [&](const TestPlatform::Box&) { dlg.WindowDeactivated(); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dlg.Click(row.box);
        dlg.TypeText(row.edit, "106");
        // The second round shows that regaining the activation arms the check again, as the skill
        // is still 106.
        for (int round = 0; round < 2; ++round) {
            dlg.WindowDeactivated();
            // A repeated loss with no activation in between must add no second warning.
            dlg.WindowDeactivated();
            const auto boxes = platform.TakeMessageBoxes();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, row.warning);
            dlg.WindowActivated();
            EXPECT_TRUE(platform.TakeMessageBoxes().empty());
        }
        EXPECT_EQ(dlg.GetDlgItemText(row.edit), "106");
        dlg.TypeText(row.edit, "0");  // within the cap: leaving it says nothing
        dlg.Click(row.box);
    }
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

TEST_F(SkillsTest, ReadFailingBeforeTheCheckBoxesKeepsTheOldState) {
    Choose(kWarrior, 30);
    dlg.PasteText(IDC_DAMAGE1, "oops");  // before the check boxes in the exchange order
    dlg.Click(IDC_DUAL_WIELD);           // ticked on screen, but the read stops first
    ASSERT_EQ(platform.TakeMessageBoxes().size(), 1u);
    // The read stopped before it reached this member, so it keeps 0, and the mark and the skill
    // edit follow the member rather than the click.
    EXPECT_EQ(dlg.m_bDualWield, 0);
    EXPECT_EQ(dlg.FindControl(IDC_DUAL_WIELD)->check, 0);  // the write puts the mark back
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_DUAL_WIELD_SKILL));
}

}  // namespace
