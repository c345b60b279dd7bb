// Choosing a class applies its rules to the live form: which inputs open, the texts under
// the skill boxes, the caption over the stat input, and a fresh start for both skills and
// the mana table. The rules themselves are tested in tests/rules.

#include <gtest/gtest.h>

#include <string_view>

#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/TestPlatform.h"

namespace {

constexpr const char* kCaption = "(caption before the choice)";
constexpr const char* kNA = "N/A";
constexpr const char* kCapNA = "Cap: N/A";

TEST(ClassChoiceTest, OpensTheInputsAndWritesTheTextsTheRuleGives) {
    struct Row {
        std::string_view name;
        int classIndex;
        const char* level;  // the level text the form holds
        bool dualWield;
        bool doubleAttack;
        bool mana;
        const char* dualWieldCap;
        const char* doubleAttackCap;
        const char* statLabel;
    };
    // clang-format off
    const Row rows[] = {
        {"nothing to open; the caption stays", kBard, "1", false, false, false, kCapNA, kCapNA, kCaption},
        {"dual wield alone",                   kBard, "17", true, false, false, "Cap: 90", kCapNA, kCaption},
        {"mana with WIS",                      kCleric, "50", false, false, true, kCapNA, kCapNA, "Total WIS"},
        {"mana with INT",                      kWizard, "25", false, false, true, kCapNA, kCapNA, "Total INT"},
        {"both skills",                        kMonk, "15", true, true, false, "Cap: 80", "Cap: 80", kCaption},
        {"double attack and mana",             kPaladin, "20", false, true, true, kCapNA, "Cap: 105", "Total WIS"},
        {"everything",                         kRanger, "50", true, true, true, "Cap: 200", "Cap: 200", "Total WIS"},
        {"a level text that is no number reads as 0", kRogue, "nothing", false, false, false, kNA, kNA, kCaption},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestPlatform platform;
        CMorvaneDlg dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.m_strStatLabel = kCaption;
        dlg.m_bDualWield = 1;
        dlg.m_nDoubleAttackSkill = 77;
        dlg.m_strManaCurrent = "550";
        dlg.m_comboClass.SetCurSel(row.classIndex);
        dlg.m_strLevel = row.level;
        dlg.OnSelchangeClass();

        EXPECT_EQ(dlg.IsControlEnabled(IDC_DUAL_WIELD), row.dualWield);
        EXPECT_EQ(dlg.IsControlEnabled(IDC_DOUBLE_ATTACK), row.doubleAttack);
        for (int id : {IDC_TOTAL_STAT, IDC_MANA_ITEMS, IDC_CALCULATE_MANA}) {
            EXPECT_EQ(dlg.IsControlEnabled(id), row.mana) << "control " << id;
        }
        // The skill edits open only when their box is ticked; the right hand is always open.
        EXPECT_FALSE(dlg.IsControlEnabled(IDC_DUAL_WIELD_SKILL));
        EXPECT_FALSE(dlg.IsControlEnabled(IDC_DOUBLE_ATTACK_SKILL));
        EXPECT_TRUE(dlg.IsControlEnabled(IDC_RIGHT_DAMAGE));
        EXPECT_TRUE(dlg.IsControlEnabled(IDC_RIGHT_DELAY));
        if (!row.dualWield) {
            EXPECT_FALSE(dlg.IsControlEnabled(IDC_LEFT_DAMAGE));
            EXPECT_FALSE(dlg.IsControlEnabled(IDC_LEFT_DELAY));
        }
        EXPECT_EQ(dlg.GetDlgItemText(IDC_DUAL_WIELD_CAP), row.dualWieldCap);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_DOUBLE_ATTACK_CAP), row.doubleAttackCap);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_STAT_LABEL), row.statLabel);
        // Every class change clears both skills and the mana table.
        EXPECT_EQ(dlg.m_bDualWield, 0);
        EXPECT_EQ(dlg.m_nDoubleAttackSkill, 0);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_MANA_CURRENT), "");
    }
}

}  // namespace
