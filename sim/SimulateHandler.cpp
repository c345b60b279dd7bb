#include "calc/MorvaneDlg.h"

// The combat simulation: filled in with the engine and its window.
void CMorvaneDlg::OnSimulate() {}
