#pragma once

// The weapon picked last, by any of the four Pick commands: what the picker hands back and
// what the dual wield check later asks about.
struct PickedWeapon {
    int damage = 0;
    int delay = 0;
    int hands = 0;  // 1 one-handed, 2 two-handed, 0 unknown
};

extern PickedWeapon g_pickedWeapon;
