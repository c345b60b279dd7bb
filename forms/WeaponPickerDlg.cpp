#include "forms/WeaponPickerDlg.h"

#include <algorithm>
#include <cstddef>
#include <limits>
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

// The list's rows, each made into its text only when the list shows or reads it: a list of
// millions of rows is shown at once, and holds no second copy of them.
class WeaponRows : public ListRows {
  public:
    explicit WeaponRows(std::shared_ptr<const std::vector<std::string>> rows)
        : m_rows(std::move(rows)) {}
    // A list shows at most INT_MAX rows (a file of tens of gigabytes would have more).
    int Count() const override {
        return static_cast<int>(
            std::min<std::size_t>(m_rows->size(), std::numeric_limits<int>::max()));
    }
    std::string Row(int index) const override { return DisplayText((*m_rows)[index]); }

  private:
    std::shared_ptr<const std::vector<std::string>> m_rows;
};

}  // namespace

CWeaponPickerDlg::CWeaponPickerDlg(std::vector<std::string> rows, std::string useEntry)
    : CDialog(WeaponPickerTemplate(), nullptr),
      m_rows(std::make_shared<const std::vector<std::string>>(std::move(rows))),
      m_useEntry(std::move(useEntry)) {}

CWeaponPickerDlg::~CWeaponPickerDlg() = default;

bool CWeaponPickerDlg::OnMessage(Message& message) {
    return DispatchMessageMap(*this, kMessageMap, message);
}

void CWeaponPickerDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WEAPON_LIST, m_listWeapons);
}

// The keyboard starts in the list, on the first row that names a weapon, so Enter or the
// arrows pick at once.
BOOL CWeaponPickerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_listWeapons.SetTabStops({25, 45, 75});
    m_listWeapons.SetRows(std::make_shared<WeaponRows>(m_rows));
    const auto weapon = std::find_if_not(m_rows->begin(), m_rows->end(), IsSectionRow);
    if (weapon != m_rows->end()) {
        m_listWeapons.SetCurSel(static_cast<int>(weapon - m_rows->begin()));
    }
    GotoDlgCtrl(IDC_WEAPON_LIST);
    return FALSE;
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
        if (IsEnterOnRow()) {
            return;  // Enter passes over a section's row; a Quick Jump leaves the keys there
        }
        g_pickedWeapon = PickedWeapon{};
    } else {
        const PickedNumbers numbers = NumbersOfRow(row);
        g_pickedWeapon = PickedWeapon{numbers.damage, numbers.delay, numbers.hands};
    }
    EndDialog(IDOK);
}

// OK (Enter where neither the list nor a button takes it) picks as Enter in the list does:
// without a selected weapon row nothing, and the picker stays open.
void CWeaponPickerDlg::OnOK() {
    const int index = m_listWeapons.GetCurSel();
    if (index >= 0 && !IsSectionRow(m_listWeapons.GetText(index))) {
        OnDblclkWeaponList();
    }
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

// The file's rows are searched as read: a header is ASCII, and a row shows as that header
// exactly when its bytes are the header's (a row that is not UTF-8 shows with letters beyond
// ASCII), so nothing needs to be made into text on the way.
void CWeaponPickerDlg::JumpTo(const std::string& header) {
    const auto found = std::find(m_rows->begin(), m_rows->end(), header);
    if (found != m_rows->end()) {
        const auto row = static_cast<int>(found - m_rows->begin());
        // The header becomes the current row, so the next Down goes to its first weapon.
        m_listWeapons.SetCurSel(row);
        m_listWeapons.SetTopIndex(row > 0 ? row - 1 : 0);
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
