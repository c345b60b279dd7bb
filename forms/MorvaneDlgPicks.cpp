#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "forms/MorvaneDlg.h"
#include "forms/PickedWeapon.h"
#include "forms/ProgramWeaponFile.h"
#include "forms/WeaponPickerDlg.h"
#include "forms/templates/Resource.h"
#include "rules/WeaponList.h"

namespace {

// The picker's menu entry for a row: where the Pick puts the weapon.
const char* UseEntry(CMorvaneDlg::PickTarget target) {
    switch (target) {
        case CMorvaneDlg::PickTarget::RightHand:
            return "Use in &Right Hand";
        case CMorvaneDlg::PickTarget::LeftHand:
            return "Use in &Left Hand";
        case CMorvaneDlg::PickTarget::Weapon1:
            return "Compare as &First Weapon";
        case CMorvaneDlg::PickTarget::Weapon2:
            return "Compare as &Second Weapon";
    }
    return "&Use This Weapon";
}

// A list that was read but names no weapon (an empty file, comments or headers only) would
// open a picker with nothing to pick: the user hears which file it is instead.
bool ShowWhyNoWeaponToPick(CDialog& asking, const WeaponFile& file) {
    if (!std::all_of(file.rows.begin(), file.rows.end(), IsSectionRow)) {
        return false;
    }
    asking.MessageBox("The weapon list holds no weapon.\n" + ShownFilePath(file.path) +
                          " has no weapon rows: a weapon is a line of its name, damage, delay "
                          "and hands, such as \"Bronze Mace, 6, 30, 1\".",
                      MessageIcon::Exclamation);
    return true;
}

}  // namespace

// A Pick command: the file is read once, the picker shows those rows, the chosen weapon goes
// into the target's pair of fields, and in every case the form is written (it is not read
// first); only a reading the user cancelled leaves the form as it was.
void CMorvaneDlg::PickWeaponInto(PickTarget target) {
    std::optional<WeaponFile> read = ReadProgramWeaponFileFollowed();
    if (!read) {
        return;
    }
    WeaponFile& file = *read;
    if (!ShowWhyNoWeaponList(*this, file) && !ShowWhyNoWeaponToPick(*this, file)) {
        CWeaponPickerDlg picker(std::move(file.rows), UseEntry(target));
        if (picker.DoModal() == IDOK) {
            const PickedWeapon& weapon = g_pickedWeapon;
            switch (target) {
                case PickTarget::RightHand:
                    TakeIntoRightHand(weapon);
                    break;
                case PickTarget::LeftHand:
                    TakeIntoLeftHand(weapon);
                    break;
                case PickTarget::Weapon1:
                    m_nDamage1 = weapon.damage;
                    m_nDelay1 = weapon.delay;
                    break;
                case PickTarget::Weapon2:
                    m_nDamage2 = weapon.damage;
                    m_nDelay2 = weapon.delay;
                    break;
            }
        }
    }
    UpdateData(FALSE);
}

void CMorvaneDlg::TakeIntoRightHand(const PickedWeapon& weapon) {
    m_nRightDamage = weapon.damage;
    m_nRightDelay = weapon.delay;
    m_nRightHandHands = weapon.hands;
    if (weapon.hands == 2) {
        // No left hand beside a two-handed weapon.
        m_bDualWield = FALSE;
        EnableControl(IDC_LEFT_DAMAGE, false);
        EnableControl(IDC_LEFT_DELAY, false);
    }
}

void CMorvaneDlg::TakeIntoLeftHand(const PickedWeapon& weapon) {
    if (weapon.hands == 2) {
        MessageBox("You cannot hold a 2h weapon in your left hand.", MessageIcon::Information);
        return;
    }
    m_nLeftDamage = weapon.damage;
    m_nLeftDelay = weapon.delay;
}

// Weapons chosen elsewhere (the Fight Statistics window's ranking) go into the hands as the
// Picks put them there; the record keeps the last one, as after two Picks. A two-handed
// weapon turns Dual Wield off as unticking the box does, its skill greyed and 0 included:
// the user does not see the form change, so it is left as the user would have left it.
bool CMorvaneDlg::PutWeaponsInHands(const std::optional<PickedWeapon>& right,
                                    const std::optional<PickedWeapon>& left) {
    if (!AcceptsInput()) {
        return false;  // a modal window of the form's own is open and will write the form itself
    }
    if (right) {
        g_pickedWeapon = *right;
        TakeIntoRightHand(*right);
        if (right->hands == 2) {
            DualWieldOff();
        }
    }
    if (left) {
        g_pickedWeapon = *left;
        TakeIntoLeftHand(*left);
    }
    UpdateData(FALSE);
    return true;
}

void CMorvaneDlg::OnPickRightHand() {
    PickWeaponInto(PickTarget::RightHand);
}
void CMorvaneDlg::OnPickLeftHand() {
    PickWeaponInto(PickTarget::LeftHand);
}
void CMorvaneDlg::OnPickWeapon1() {
    PickWeaponInto(PickTarget::Weapon1);
}
void CMorvaneDlg::OnPickWeapon2() {
    PickWeaponInto(PickTarget::Weapon2);
}

// The user changed the right hand's numbers: the picked weapon no longer describes it.
void CMorvaneDlg::OnUpdateRightHand() {
    g_pickedWeapon = PickedWeapon{};
    m_nRightHandHands = 0;
}
