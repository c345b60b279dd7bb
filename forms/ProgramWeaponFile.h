#pragma once

#include "rules/WeaponFile.h"

class CDialog;

// The weapons.dat this program reads, read once: the one in the current folder, or, only
// when there is nothing of that name there, the one in the program's own folder, and then
// the one in the installed data folder.
WeaponFile ReadProgramWeaponFile();

// When the file gave no list (absent, or there but unreadable), tells the user why in a stop
// message over `asking` and returns true; returns false for a list that was read.
bool ShowWhyNoWeaponList(CDialog& asking, const WeaponFile& file);
