/*
 * Describes the window in which a weapon is picked from a list. MakeWeaponPicker places the list
 * under its column heads, with jump buttons in two columns around Cancel, and WeaponPickerTemplate
 * builds the result once and returns the same object to every caller. There is no OK button: the
 * text under the list tells the user to double-click a weapon.
 */
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"

namespace {

using K = ControlKind;

DialogTemplate MakeWeaponPicker() {
    // Cancel stands between the jump columns: the left one ends at 15 + 45 = 60, Cancel spans 80
    // to 130, and the right one starts at 150.
    std::vector<ControlTemplate> c = {
        {IDCANCEL, K::PushButton, "Cancel", kTabStop, 80, 125, 50, 14, "Cancel"},
        {IDC_WEAPON_LIST, K::ListBox, "",
         kBorder | kVerticalScroll | kTabStop | kNotify | kUseTabStops, 5, 15, 200, 83,
         "Weapon list"},
        {IDC_STATIC, K::Static, " Dmg / Del / Hands", kNoStyle, 5, 5, 65, 8},
        {IDC_STATIC, K::Static, "Weapon", kNoStyle, 80, 5, 28, 8},
        {IDC_STATIC, K::Static, "Double-click on the weapon selection", kNoStyle, 45, 100, 120, 8},
        {IDC_JUMP_1H_SLASH, K::PushButton, "1h Slash", kTabStop, 15, 110, 45, 11,
         "Jump to 1h Slash"},
        {IDC_JUMP_2H_SLASH, K::PushButton, "2h Slash", kTabStop, 15, 120, 45, 11,
         "Jump to 2h Slash"},
        {IDC_JUMP_PIERCING, K::PushButton, "Piercing", kTabStop, 15, 130, 45, 11,
         "Jump to Piercing"},
        {IDC_JUMP_1H_BLUNT, K::PushButton, "1h Blunt", kTabStop, 150, 110, 45, 11,
         "Jump to 1h Blunt"},
        {IDC_JUMP_2H_BLUNT, K::PushButton, "2h Blunt", kTabStop, 150, 120, 45, 11,
         "Jump to 2h Blunt"},
        {IDC_JUMP_BOWS, K::PushButton, "Bows/Misc", kTabStop, 150, 130, 45, 11,
         "Jump to Bows/Misc"},
        {IDC_STATIC, K::Static, "<- Quick Jump Buttons ->", kNoStyle, 65, 110, 83, 8},
    };
    return DialogTemplate{IDD_WEAPON_PICKER,
                          "Weapons",
                          kDialogToolCaption | kDialogCentered,
                          0,
                          0,
                          212,
                          143,
                          "MS Sans Serif",
                          8,
                          std::move(c),
                          {}};
}

}  // namespace

const DialogTemplate& WeaponPickerTemplate() {
    // The first call builds it; later calls skip MakeWeaponPicker.
    static const DialogTemplate picker = MakeWeaponPicker();
    return picker;
}
