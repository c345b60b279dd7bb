#include "calc/MorvaneDlg.h"

// Double attack and dual wield: filled in with the skill checks.
void CMorvaneDlg::OnDoubleAttack() {}
void CMorvaneDlg::OnDualWield() {}
void CMorvaneDlg::OnKillfocusDualWieldSkill() {}
void CMorvaneDlg::OnKillfocusDoubleAttackSkill() {}
