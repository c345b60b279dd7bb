#include <gtest/gtest.h>

#include <string>

#include "forms/MorvaneDlg.h"
#include "forms/PickedWeapon.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "rules/SkillCap.h"
#include "support/TestPlatform.h"

namespace {

TEST(CapFromLabelTest, ReadsTheNumberAfterTheFirstWord) {
    const struct {
        const char* label;
        int cap;
    } cases[] = {
        {"Cap: 200", 200},  {"Cap: 75", 75}, {"Cap: N/A", 0}, {"N/A", 0},         {"", 0},
        {"  Cap:  90", 90}, {"Cap:", 0},     {"Cap: -5", -5}, {"Cap: 12abc", 12}, {"Cap:\t30", 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(CapFromLabel(c.label), c.cap) << '"' << c.label << '"';
    }
}

class SkillsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_pickedWeapon = PickedWeapon{};
        ASSERT_TRUE(dlg.Create());
    }
    void TearDown() override { g_pickedWeapon = PickedWeapon{}; }

    void Choose(int classIndex, int level) {
        dlg.SelectEntry(IDC_CLASS, classIndex);
        while (dlg.m_spinLevel.GetPos() < level) {
            dlg.StepSpin(IDC_LEVEL_SPIN, +1);
        }
        while (dlg.m_spinLevel.GetPos() > level) {
            dlg.StepSpin(IDC_LEVEL_SPIN, -1);
        }
    }

    TestPlatform platform;
    CMorvaneDlg dlg;
};

TEST_F(SkillsTest, TickingFillsInTheCapAndClearingEmpties) {
    const struct {
        int classIndex, level, box;
        const char* skill;
    } cases[] = {
        {kWarrior, 20, IDC_DOUBLE_ATTACK, "105"}, {kMonk, 50, IDC_DUAL_WIELD, "250"},
        {kMonk, 50, IDC_DOUBLE_ATTACK, "200"},    {kRogue, 15, IDC_DUAL_WIELD, "80"},
        {kBard, 17, IDC_DUAL_WIELD, "90"},
    };
    for (const auto& c : cases) {
        Choose(c.classIndex, c.level);
        const int edit = c.box == IDC_DUAL_WIELD ? IDC_DUAL_WIELD_SKILL : IDC_DOUBLE_ATTACK_SKILL;
        dlg.Click(c.box);
        EXPECT_TRUE(dlg.IsControlEnabled(edit)) << c.classIndex;
        EXPECT_EQ(dlg.GetDlgItemText(edit), c.skill) << c.classIndex;
        dlg.Click(c.box);
        EXPECT_FALSE(dlg.IsControlEnabled(edit)) << c.classIndex;
        EXPECT_EQ(dlg.GetDlgItemText(edit), "0") << c.classIndex;
    }
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

TEST_F(SkillsTest, ClearingDualWieldKeepsTheLeftHand) {
    Choose(kWarrior, 30);
    dlg.Click(IDC_DUAL_WIELD);
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_LEFT_DAMAGE));
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_LEFT_DELAY));
    dlg.TypeText(IDC_LEFT_DAMAGE, "9");
    dlg.TypeText(IDC_LEFT_DELAY, "24");
    dlg.Click(IDC_DUAL_WIELD);
    for (int id : {IDC_DUAL_WIELD_SKILL, IDC_LEFT_DAMAGE, IDC_LEFT_DELAY}) {
        EXPECT_FALSE(dlg.IsControlEnabled(id)) << id;
    }
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DUAL_WIELD_SKILL), "0");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DAMAGE), "9");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DELAY), "24");
}

TEST_F(SkillsTest, TwoHandedWarningOnlyForTheRightHandAndBeforeTheWrite) {
    Choose(kWarrior, 30);
    dlg.m_nRightHandHands = 2;  // as a two-handed pick for the right hand leaves it
    std::string skillWhileWarning;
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
    EXPECT_EQ(dlg.FindControl(IDC_DUAL_WIELD)->check, 1);
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_LEFT_DAMAGE));

    // The record of the last pick alone says nothing about the right hand.
    dlg.Click(IDC_DUAL_WIELD);
    dlg.m_nRightHandHands = 0;
    g_pickedWeapon = PickedWeapon{14, 45, 2};
    dlg.Click(IDC_DUAL_WIELD);
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

TEST_F(SkillsTest, EditingTheRightHandForgetsItsTwoHandedWeapon) {
    Choose(kWarrior, 30);
    dlg.m_nRightHandHands = 2;
    dlg.TypeText(IDC_RIGHT_DELAY, "31");
    dlg.Click(IDC_DUAL_WIELD);
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

TEST_F(SkillsTest, LeavingASkillAboveItsCapWarnsAndKeepsTheValue) {
    const struct {
        int classIndex, level, edit;
        const char* skill;
        bool warns;
    } cases[] = {
        {kRogue, 50, IDC_DUAL_WIELD_SKILL, "210", false},
        {kRogue, 50, IDC_DUAL_WIELD_SKILL, "211", true},
        {kMonk, 50, IDC_DUAL_WIELD_SKILL, "250", false},
        {kMonk, 50, IDC_DUAL_WIELD_SKILL, "251", true},
        {kWarrior, 50, IDC_DUAL_WIELD_SKILL, "201", true},
        {kWarrior, 20, IDC_DUAL_WIELD_SKILL, "105", false},
        {kWarrior, 20, IDC_DUAL_WIELD_SKILL, "106", true},
        {kMonk, 20, IDC_DUAL_WIELD_SKILL, "106", true},
        {kMonk, 50, IDC_DOUBLE_ATTACK_SKILL, "200", false},
        {kMonk, 50, IDC_DOUBLE_ATTACK_SKILL, "201", true},
        {kWarrior, 20, IDC_DOUBLE_ATTACK_SKILL, "106", true},
        {kWarrior, 20, IDC_DOUBLE_ATTACK_SKILL, "-50", false},
        {kWarrior, 20, IDC_DOUBLE_ATTACK_SKILL, "0", false},
    };
    for (const auto& c : cases) {
        Choose(c.classIndex, c.level);
        const int box = c.edit == IDC_DUAL_WIELD_SKILL ? IDC_DUAL_WIELD : IDC_DOUBLE_ATTACK;
        dlg.Click(box);
        dlg.TypeText(c.edit, c.skill);
        dlg.MoveFocus(IDC_MINUTES);
        const auto boxes = platform.TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), c.warns ? 1u : 0u)
            << c.classIndex << " " << c.level << " " << c.skill;
        if (c.warns) {
            EXPECT_EQ(boxes[0].text, c.edit == IDC_DUAL_WIELD_SKILL
                                         ? "Warning: Dual Wield Skill is greater than the "
                                           "current cap for your level."
                                         : "Warning: Double Attack Skill is greater than the "
                                           "current cap for your level.");
            EXPECT_EQ(boxes[0].icon, MessageIcon::Exclamation);
        }
        EXPECT_EQ(dlg.GetDlgItemText(c.edit), c.skill);
        EXPECT_EQ(std::to_string(c.edit == IDC_DUAL_WIELD_SKILL ? dlg.m_nDualWieldSkill
                                                                : dlg.m_nDoubleAttackSkill),
                  c.skill);
        dlg.Click(box);  // clear for the next case
    }
}

TEST_F(SkillsTest, ReadFailingBeforeTheCheckBoxesKeepsTheOldState) {
    Choose(kWarrior, 30);
    dlg.PasteText(IDC_DAMAGE1, "oops");  // before the check boxes in the exchange order
    dlg.Click(IDC_DUAL_WIELD);           // ticked on screen, but the read stops first
    ASSERT_EQ(platform.TakeMessageBoxes().size(), 1u);
    EXPECT_EQ(dlg.m_bDualWield, 0);
    EXPECT_EQ(dlg.FindControl(IDC_DUAL_WIELD)->check, 0);  // the write puts the mark back
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_DUAL_WIELD_SKILL));
}

}  // namespace
