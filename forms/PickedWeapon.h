#pragma once

// The weapon picked last. The weapon picker leaves the chosen row's numbers here when it
// closes with OK, and the Pick command that opened it (CMorvaneDlg::PickWeaponInto) is the
// one reader: it copies them into its target's fields. A weapon the Fight Statistics window's
// ranking puts into the right hand is kept here as well, and editing the right hand's numbers
// clears it. The dual wield check does not read it: it asks the form's m_nRightHandHands.
struct PickedWeapon {
    int damage = 0;
    int delay = 0;
    int hands = 0;  // 1 one-handed, 2 two-handed, 0 unknown
};

extern PickedWeapon g_pickedWeapon;
