/*
 * Describes the window that shows one simulated fight: a log, the damage totals with their labels,
 * and two buttons. MakeSimulation lists the controls and moves them into a DialogTemplate, which
 * SimulationTemplate builds once and hands out by reference. A label that belongs to a figure ends
 * with the id of the box beside it, so the two entries must change together.
 */
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"

namespace {

using K = ControlKind;

// The button reading "OK" carries IDCANCEL; the dialog has no control with IDOK.
DialogTemplate MakeSimulation() {
    // Fits boxes 58 wide: one starts at 120 and ends at 178, just inside the group box, whose
    // right edge is 20 + 160 = 180.
    constexpr std::uint32_t kValue = kCenter | kCenterVertically | kSunken;
    // The labels of the total damage and of the number of attacks take kRightAlign alone, so a
    // change here does not reach them.
    constexpr std::uint32_t kLabel = kRightAlign | kCenterVertically;
    // The value boxes hold the largest total a fight with its log can deal, 13 digits.
    std::vector<ControlTemplate> c = {
        {IDCANCEL, K::PushButton, "OK", kTabStop | kDefaultButton, 79, 220, 50, 14, "OK"},
        {IDC_LOG, K::ListBox, "",
         kBorder | kTabStop | kVerticalScroll | kAlwaysShowScroll | kNoSelection | kNotify, 6, 5,
         195, 110, "Simulation log"},
        {IDC_STATIC, K::Static, "Total Damage:", kRightAlign, 35, 200, 80, 8, "", IDC_TOTAL_DAMAGE},
        {IDC_STATIC, K::Static, "Primary Damage:", kLabel, 35, 145, 80, 8, "", IDC_PRIMARY_DAMAGE},
        {IDC_TOTAL_DAMAGE, K::Static, "", kValue, 120, 200, 58, 8, "Total damage of the fight"},
        {IDC_PRIMARY_DAMAGE, K::Static, "", kValue, 120, 145, 58, 8, "Primary damage total"},
        {IDC_STATIC, K::GroupBox, "Total Damage (Complete Simulation)", kNoStyle, 20, 135, 160, 80},
        {IDC_STATIC, K::Static, "P = Primary Attack, PDA = Primary Double Attack", kCenter, 28, 115,
         160, 10},
        {IDC_STATIC, K::Static, "S = Secondary Attack, SDA = Secondary Double Attack", kCenter, 13,
         124, 180, 10},
        {IDC_STATIC, K::Static, "Primary DA Damage:", kLabel, 35, 154, 80, 8, "",
         IDC_PRIMARY_DA_DAMAGE},
        {IDC_PRIMARY_DA_DAMAGE, K::Static, "", kValue, 120, 154, 58, 8,
         "Primary double attack damage total"},
        {IDC_STATIC, K::Static, "Secondary Damage:", kLabel, 35, 164, 80, 8, "",
         IDC_SECONDARY_DAMAGE},
        {IDC_SECONDARY_DAMAGE, K::Static, "", kValue, 120, 164, 58, 8, "Secondary damage total"},
        {IDC_STATIC, K::Static, "Secondary  DA Damage:", kLabel, 35, 175, 80, 8, "",
         IDC_SECONDARY_DA_DAMAGE},
        {IDC_SECONDARY_DA_DAMAGE, K::Static, "", kValue, 120, 175, 58, 8,
         "Secondary double attack damage total"},
        {IDC_STATIC, K::Static, "Total Number of Attacks:", kRightAlign, 35, 190, 80, 8, "",
         IDC_NUMBER_OF_ATTACKS},
        {IDC_NUMBER_OF_ATTACKS, K::Static, "", kValue, 120, 190, 58, 8, "Number of attacks"},
        {IDC_STATISTICS, K::PushButton, "Statistics...", kTabStop, 140, 220, 60, 14,
         "Statistics of many fights"},
    };
    // The last member stays empty because it lists the entries of drop-down lists, and this dialog
    // has none.
    return DialogTemplate{IDD_SIMULATION,
                          "Simulation",
                          kDialogNoStyle,
                          0,
                          0,
                          207,
                          241,
                          "MS Sans Serif",
                          8,
                          std::move(c),
                          {}};
}

}  // namespace

const DialogTemplate& SimulationTemplate() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const DialogTemplate simulation = MakeSimulation();
    return simulation;
}
