#include "calc/MorvaneDlg.h"

// The weapon compare: filled in with the ratio and verdict.
void CMorvaneDlg::OnCalculateCompare() {}
