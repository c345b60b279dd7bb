#include "calc/MorvaneDlg.h"

// The mana table: filled in with the mana calculation.
void CMorvaneDlg::OnCalculateMana() {}
