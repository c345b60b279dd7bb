#include "calc/MorvaneDlg.h"

// Class and level rules: filled in with the class rule table.
void CMorvaneDlg::OnSelchangeClass() {}

void CMorvaneDlg::OnDeltaposLevel(NMUPDOWN*, LRESULT* pResult) {
    *pResult = 0;
}
