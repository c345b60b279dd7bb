/*
 * Holds the one shared picked weapon, all zeros at start.
 */
#include "forms/PickedWeapon.h"

PickedWeapon g_pickedWeapon;
