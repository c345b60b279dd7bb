#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"

namespace {

using K = ControlKind;

DialogTemplate MakeWhatIf() {
    constexpr std::uint32_t kLabel = kRightAlign | kCenterVertically;
    // Template order is the tab order and the stacking order.
    std::vector<ControlTemplate> c = {
        {IDC_STATIC, K::Static, "Vary:", kLabel, 7, 7, 20, 14, "", IDC_VARY},
        // Not sorted: the entries stand in the order of SweepVariable.
        {IDC_VARY, K::DropDownList, "", kTabStop | kVerticalScroll, 29, 7, 86, 60, "What varies"},
        {IDC_STATIC, K::Static, "Fights per point:", kLabel, 119, 7, 58, 14, "",
         IDC_FIGHTS_PER_POINT},
        {IDC_FIGHTS_PER_POINT, K::Edit, "", kTabStop | kBorder | kAutoHScroll | kDigitsOnly, 179, 7,
         36, 14, "Fights per point"},
        {IDC_DRAW, K::PushButton, "Draw", kTabStop | kDefaultButton, 221, 7, 44, 14,
         "Draw the curve"},
        {IDC_CANCEL_SWEEP, K::PushButton, "Cancel", kTabStop, 269, 7, 44, 14, "Cancel the drawing"},
        {IDC_SWEEP_PROGRESS, K::ProgressBar, "", kNoStyle, 7, 26, 306, 8,
         "Progress of the drawing"},
        {IDC_SWEEP_CHART, K::Chart, "", kTabStop | kSunken, 7, 38, 306, 150,
         "Damage per second curve"},
        // Two lines: a skill's readout with its difference runs longer than the chart is wide
        // in some fonts.
        {IDC_SWEEP_READOUT, K::Static, "", kWordWrap | kNoPrefix, 7, 192, 306, 17,
         "Point under the cursor"},
        {IDC_SWEEP_STATUS, K::Static, "", kWordWrap | kNoPrefix, 7, 213, 250, 17, "What If status"},
        {IDCANCEL, K::PushButton, "Close", kTabStop, 263, 215, 50, 14, "Close"},
    };
    return DialogTemplate{
        IDD_WHAT_IF,
        "What If",
        kDialogCentered,
        0,
        0,
        320,
        236,
        "MS Sans Serif",
        8,
        std::move(c),
        {{IDC_VARY, {"Level", "Double attack skill", "Dual wield skill", "Chance to hit"}}}};
}

}  // namespace

const DialogTemplate& WhatIfTemplate() {
    static const DialogTemplate whatIf = MakeWhatIf();
    return whatIf;
}
