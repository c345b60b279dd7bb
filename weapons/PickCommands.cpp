#include "calc/MorvaneDlg.h"
#include "weapons/PickedWeapon.h"

// The four Pick commands: filled in with the weapon picker.
void CMorvaneDlg::OnPickRightHand() {}
void CMorvaneDlg::OnPickLeftHand() {}
void CMorvaneDlg::OnPickWeapon1() {}
void CMorvaneDlg::OnPickWeapon2() {}

// The user changed the right hand's numbers: the picked weapon no longer describes it.
void CMorvaneDlg::OnUpdateRightHand() {
    g_pickedWeapon = PickedWeapon{};
}
