#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "numbers/NumberText.h"
#include "rules/ClassRules.h"

namespace {

// The text under a skill box: "Cap: 75", or how the class's row says there is none. The
// dual wield and double attack boxes, ticked, read the cap back from it (CapFromLabel).
std::string CapLabel(const SkillCapRule& skill) {
    if (skill.cap) {
        return "Cap: " + FormatInt(*skill.cap);
    }
    switch (skill.none) {
        case NoCap::NA:
            return "N/A";
        case NoCap::CapNA:
            return "Cap: N/A";
        case NoCap::Blank:
            break;
    }
    return "";
}

}  // namespace

void CMorvaneDlg::SetSkillAvailability(int dualWield, int doubleAttack, int mana) {
    EnableControl(IDC_DUAL_WIELD_SKILL, false);
    EnableControl(IDC_DOUBLE_ATTACK_SKILL, false);
    EnableControl(IDC_RIGHT_DAMAGE, true);
    EnableControl(IDC_RIGHT_DELAY, true);

    for (int id : {IDC_TOTAL_STAT, IDC_MANA_ITEMS, IDC_CALCULATE_MANA}) {
        EnableControl(id, mana != 0);
    }
    if (dualWield != 0) {
        EnableControl(IDC_DUAL_WIELD, true);  // the left hand keeps its state
    } else {
        EnableControl(IDC_DUAL_WIELD, false);
        EnableControl(IDC_LEFT_DAMAGE, false);
        EnableControl(IDC_LEFT_DELAY, false);
    }
    EnableControl(IDC_DOUBLE_ATTACK, doubleAttack != 0);
}

void CMorvaneDlg::EmptyManaTable() {
    for (const auto& row : {LevelCells(), ManaCells()}) {
        for (std::string* cell : row) {
            cell->clear();
        }
    }
}

// Writes without reading first: anything typed since the last read goes back to its field.
void CMorvaneDlg::OnSelchangeClass() {
    m_nDoubleAttackSkill = 0;
    m_nDualWieldSkill = 0;
    m_bDoubleAttack = 0;
    m_bDualWield = 0;

    const int classIndex = m_comboClass.GetCurSel();
    if (classIndex >= kBard && classIndex <= kWizard) {
        const ClassRule rule = ClassRuleFor(classIndex, TextToInt(m_strLevel));
        SetSkillAvailability(rule.dualWield, rule.doubleAttack, rule.mana);
        m_strDualWieldCap = CapLabel(rule.dualWieldCap);
        m_strDoubleAttackCap = CapLabel(rule.doubleAttackCap);
        if (rule.statLabel) {
            m_strStatLabel = *rule.statLabel;
        }
    }
    EmptyManaTable();
    UpdateData(FALSE);
}

// Runs before the spin moves. Which level each step uses matters: the bounds and the hybrid
// test look at the requested level, the class rules and the mana table at m_strLevel.
void CMorvaneDlg::OnDeltaposLevel(NMUPDOWN* pNMUpDown, LRESULT* pResult) {
    const long long requested = static_cast<long long>(pNMUpDown->iPos) + pNMUpDown->iDelta;
    *pResult = 0;
    if (requested <= 0) {
        return;
    }
    UpdateData(TRUE);
    if (requested <= 50) {
        const int level = static_cast<int>(requested);
        m_strCap5 = FormatInt(GeneralCap5(level));
        m_strCap4 = FormatInt(GeneralCap4(level));
        m_strLevel = FormatInt(level);
    }
    OnSelchangeClass();
    const bool hybridBelowMana = IsHybridClass(m_comboClass.GetCurSel()) && requested < 9;
    if (!hybridBelowMana && m_nTotalStat > 0) {
        ShowManaTable();
    }
}
