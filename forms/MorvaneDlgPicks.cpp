#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "forms/MorvaneDlg.h"
#include "forms/PickedWeapon.h"
#include "forms/ProgramWeaponFile.h"
#include "forms/WeaponPickerDlg.h"
#include "forms/templates/Resource.h"

namespace {

// The full path, so the user sees which folder's weapons.dat is meant; its bytes as UTF-8.
std::string ShownPath(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(file, error);
    const std::u8string text = (error ? file : full).u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

// A Pick command: the file is read once, the picker shows those rows, the chosen weapon goes
// into the target's pair of fields, and in every case the form is written (it is not read
// first). A weapons.dat that is there but cannot be read is reported as such: looking
// elsewhere would show another list, and the user's own edits would seem lost.
void CMorvaneDlg::PickWeaponInto(PickTarget target) {
    WeaponFile file = ReadProgramWeaponFile();
    if (file.state == WeaponFile::State::Absent) {
        MessageBox("Error: weapons.dat file not found in the\nsame directory with Morvane.exe",
                   MessageIcon::Stop);
    } else if (file.state == WeaponFile::State::Unreadable) {
        MessageBox("Error: the weapon list cannot be read.\n" + ShownPath(file.path) + " " +
                       file.problem + ".",
                   MessageIcon::Stop);
    } else {
        CWeaponPickerDlg picker(std::move(file.rows));
        if (picker.DoModal() == IDOK) {
            const PickedWeapon& weapon = g_pickedWeapon;
            switch (target) {
                case PickTarget::RightHand:
                    m_nRightDamage = weapon.damage;
                    m_nRightDelay = weapon.delay;
                    m_nRightHandHands = weapon.hands;
                    if (weapon.hands == 2) {
                        // No left hand beside a two-handed weapon.
                        m_bDualWield = FALSE;
                        EnableControl(IDC_LEFT_DAMAGE, false);
                        EnableControl(IDC_LEFT_DELAY, false);
                    }
                    break;
                case PickTarget::LeftHand:
                    if (weapon.hands == 2) {
                        MessageBox("You cannot hold a 2h weapon in your left hand.",
                                   MessageIcon::Information);
                    } else {
                        m_nLeftDamage = weapon.damage;
                        m_nLeftDelay = weapon.delay;
                    }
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
