/*
 * Holds the one picked weapon, which OnUpdateRightHand resets to a default-made value.
 */
#include "weapons/PickedWeapon.h"

PickedWeapon g_pickedWeapon;
