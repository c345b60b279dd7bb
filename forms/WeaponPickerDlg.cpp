#include "forms/WeaponPickerDlg.h"

#include <utility>

#include "forms/PickedWeapon.h"
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"
#include "rules/WeaponList.h"
#include "ui/DataExchange.h"
#include "ui/Menu.h"
#include "ui/MessageMap.h"

namespace {

using Map = MessageMapEntry<CWeaponPickerDlg>;
using N = Notification;

const Map kMessageMap[] = {
    {IDC_WEAPON_LIST, N::DoubleClicked, &CWeaponPickerDlg::OnDblclkWeaponList},
    {IDC_WEAPON_LIST, N::ContextMenu, &CWeaponPickerDlg::OnContextMenuWeaponList},
    {IDC_JUMP_1H_BLUNT, N::Clicked, &CWeaponPickerDlg::OnJump1hBlunt},
    {IDC_JUMP_1H_SLASH, N::Clicked, &CWeaponPickerDlg::OnJump1hSlash},
    {IDC_JUMP_2H_BLUNT, N::Clicked, &CWeaponPickerDlg::OnJump2hBlunt},
    {IDC_JUMP_2H_SLASH, N::Clicked, &CWeaponPickerDlg::OnJump2hSlash},
    {IDC_JUMP_BOWS, N::Clicked, &CWeaponPickerDlg::OnJumpBows},
    {IDC_JUMP_PIERCING, N::Clicked, &CWeaponPickerDlg::OnJumpPiercing},
};

}  // namespace

CWeaponPickerDlg::CWeaponPickerDlg(std::vector<std::string> rows, std::string useEntry)
    : CDialog(WeaponPickerTemplate(), nullptr),
      m_rows(std::move(rows)),
      m_useEntry(std::move(useEntry)) {}

CWeaponPickerDlg::~CWeaponPickerDlg() = default;

bool CWeaponPickerDlg::OnMessage(Message& message) {
    return DispatchMessageMap(*this, kMessageMap, message);
}

void CWeaponPickerDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WEAPON_LIST, m_listWeapons);
}

BOOL CWeaponPickerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_listWeapons.SetTabStops({25, 45, 75});
    for (const std::string& row : m_rows) {
        m_listWeapons.AddString(DisplayText(row));
    }
    std::vector<std::string>().swap(m_rows);  // the list holds them now: no second copy
    return TRUE;
}

// The numbers of a row are plain ASCII digits, signs, spaces and tabs, which the display
// text keeps byte for byte, so reading them back from the shown row reads the file's bytes.
void CWeaponPickerDlg::OnDblclkWeaponList() {
    const int index = m_listWeapons.GetCurSel();
    if (index < 0) {
        return;  // nothing chosen, as in an empty list
    }
    const std::string row = m_listWeapons.GetText(index);
    if (IsSectionRow(row)) {
        g_pickedWeapon = PickedWeapon{};
    } else {
        const PickedNumbers numbers = NumbersOfRow(row);
        g_pickedWeapon = PickedWeapon{numbers.damage, numbers.delay, numbers.hands};
    }
    EndDialog(IDOK);
}

// OK (Enter where neither the list nor a button takes it) picks as a double-click does:
// without a selected row nothing, and the picker stays open.
void CWeaponPickerDlg::OnOK() {
    OnDblclkWeaponList();
}

void CWeaponPickerDlg::OnContextMenuWeaponList() {
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING | (m_listWeapons.GetCurSel() >= 0 ? 0 : MF_GRAYED), ID_PICKER_USE,
                    m_useEntry);
    if (GetPlatform().TrackPopupMenu(*this, menu) == ID_PICKER_USE) {
        OnDblclkWeaponList();
    }
}

void CWeaponPickerDlg::JumpTo(const std::string& header) {
    const int count = m_listWeapons.GetCount();
    for (int row = 0; row < count; ++row) {
        if (m_listWeapons.GetText(row) == header) {
            m_listWeapons.SetTopIndex(row > 0 ? row - 1 : 0);
            return;
        }
    }
}

void CWeaponPickerDlg::OnJump1hBlunt() {
    JumpTo("* 1-Handed Blunt Weapons");
}
void CWeaponPickerDlg::OnJump1hSlash() {
    JumpTo("* 1-Handed Slashing Weapons");
}
void CWeaponPickerDlg::OnJump2hBlunt() {
    JumpTo("* 2-Handed Blunt Weapons");
}
void CWeaponPickerDlg::OnJump2hSlash() {
    JumpTo("* 2-Handed Slashing Weapons");
}
void CWeaponPickerDlg::OnJumpBows() {
    JumpTo("* Bows");
}
void CWeaponPickerDlg::OnJumpPiercing() {
    JumpTo("* Piercing Weapons");
}
