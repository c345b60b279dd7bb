/*
 * Describes the About box as data: an icon, the program's version, the credits, a contact line and
 * an OK button. MakeAbout builds the template and AboutTemplate keeps the one copy that callers
 * share.
 */
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"

namespace {

using K = ControlKind;

DialogTemplate MakeAbout() {
    std::vector<ControlTemplate> c = {
        {IDC_STATIC, K::IconStatic, "", kNoStyle, 11, 17, 20, 20},
        {IDC_STATIC, K::Static, "Morvane Version " + ProgramVersion(), kNoPrefix, 40, 10, 119, 8},
        {IDOK, K::PushButton, "OK", kTabStop | kDefaultButton, 178, 7, 50, 14, "OK"},
        {IDC_STATIC, K::Static, "By Harvel - Kestrin Server", kNoStyle, 40, 20, 106, 8},
        {IDC_STATIC, K::Static, "Credits:", kNoStyle, 40, 40, 24, 8},
        {IDC_STATIC, K::Static,
         "Tobren Ashvale gave most of the combat formulas. He wrote the first melee attack "
         "odds charts (on Ironleaf Tavern and Crimson Ledger) and made the simulator possible.",
         kWordWrap, 40, 50, 195, 25},
        {IDC_STATIC, K::Static,
         "If you notice any errors in this program, please mail me at " + ContactAddress(),
         kCenter | kWordWrap, 0, 80, 235, 16},
    };
    // The size must hold the rows above: the contact line ends at 80 + 16 = 96 of 101, and OK at
    // 178 + 50 = 228 of 235.
    return DialogTemplate{IDD_ABOUTBOX,
                          "About Morvane",
                          kDialogCentered,
                          0,
                          0,
                          235,
                          101,
                          "MS Sans Serif",
                          8,
                          std::move(c),
                          {}};
}

}  // namespace

const DialogTemplate& AboutTemplate() {
    // Built on the first call, so the version and address are read then and stay as they were.
    static const DialogTemplate about = MakeAbout();
    return about;
}
