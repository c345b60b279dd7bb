/*
 * Keeps the double attack and dual wield boxes in step with their skill fields and, for dual
 * wield, the left hand's inputs. Each tick handler reads the form, changes controls and members,
 * then writes the form back. A ticked box takes its skill from the cap label that OnSelchangeClass
 * filled, while the focus-loss checks ask the rules.
 */
#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "numbers/NumberText.h"
#include "rules/SkillCap.h"

void CMorvaneDlg::OnDoubleAttack() {
    UpdateData(TRUE);
    if (m_bDoubleAttack) {
        EnableControl(IDC_DOUBLE_ATTACK_SKILL, true);
        // Replaces whatever skill was there: a label of "Cap: 75" gives 75.
        m_nDoubleAttackSkill = CapFromLabel(m_strDoubleAttackCap);
    } else {
        EnableControl(IDC_DOUBLE_ATTACK_SKILL, false);
        m_nDoubleAttackSkill = 0;
    }
    UpdateData(FALSE);
}

void CMorvaneDlg::OnDualWield() {
    UpdateData(TRUE);
    if (m_bDualWield) {
        for (int id : {IDC_DUAL_WIELD_SKILL, IDC_LEFT_DAMAGE, IDC_LEFT_DELAY}) {
            EnableControl(id, true);
        }
        m_nDualWieldSkill = CapFromLabel(m_strDualWieldCap);
        // Shown before the write: it only informs, and the box stays ticked.
        if (m_nRightHandHands == 2) {
            MessageBox(
                "Warning: You are enabling Dual Wield with\na known 2h weapon in your "
                "right hand.",
                MessageIcon::Exclamation);
        }
    } else {
        DualWieldOff();
    }
    UpdateData(FALSE);
}

// Leaves m_bDualWield and the write to the caller: OnDualWield and PutWeaponsInHands both call
// UpdateData(FALSE) afterwards.
void CMorvaneDlg::DualWieldOff() {
    for (int id : {IDC_DUAL_WIELD_SKILL, IDC_LEFT_DAMAGE, IDC_LEFT_DELAY}) {
        EnableControl(id, false);
    }
    m_nDualWieldSkill = 0;  // the left hand keeps its numbers
}

// The two focus-loss checks only read and warn: a skill above the cap stays as entered.
void CMorvaneDlg::OnKillfocusDualWieldSkill() {
    UpdateData(TRUE);
    if (DualWieldAboveCap(m_nDualWieldSkill, m_comboClass.GetCurSel(), TextToInt(m_strLevel))) {
        MessageBox("Warning: Dual Wield Skill is greater than the current cap for your level.",
                   MessageIcon::Exclamation);
    }
}

void CMorvaneDlg::OnKillfocusDoubleAttackSkill() {
    UpdateData(TRUE);
    // Unlike the dual wield check, this one passes only the level, not the class.
    if (DoubleAttackAboveCap(m_nDoubleAttackSkill, TextToInt(m_strLevel))) {
        MessageBox("Warning: Double Attack Skill is greater than the current cap for your level.",
                   MessageIcon::Exclamation);
    }
}
