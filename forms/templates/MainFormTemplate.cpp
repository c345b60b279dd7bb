/*
 * Describes the main form as data: where its controls stand, their styles, captions and
 * descriptive names, and the classes its drop-down offers. MakeMainForm lists the controls, moves
 * the list into a DialogTemplate and then adds the class names; MainFormTemplate builds that
 * template on its first call and hands out the same object afterwards. No window is created and
 * nothing is calculated here. A row is tied to the code that uses it by its id from Resource.h, so
 * text and position can change freely while an id cannot.
 */
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"

namespace {

// The common style of the edit boxes: a tab stop with a border, whose text scrolls sideways when
// it outgrows the box. The skill, hit chance, fight length and multiplier boxes use it as it is,
// without kDigitsOnly, so text other than digits can reach the code that reads them.
constexpr std::uint32_t kEdit = kTabStop | kBorder | kAutoHScroll;
// For the stat, mana, weapon damage and weapon delay boxes, which take digits alone: no sign and
// no decimal point.
constexpr std::uint32_t kDigitEdit = kEdit | kDigitsOnly;
// Centres text both ways, for the sunken boxes that show the level and the damage ratios: they are
// 14 units high like the edit boxes beside them, taller than the 8 of a plain caption.
constexpr std::uint32_t kCenterBoth = kCenter | kCenterVertically;

using K = ControlKind;

// A row gives id, kind, text, styles, x, y, width and height, then optionally a descriptive name
// and the id of the control that a caption belongs to. Positions count from the form's corner, not
// from the group box around them. Rows line up by plain arithmetic: in the first weapon row,
// damage spans 145 to 190, Pick 193 to 217, delay 220 to 265 and the ratio 275 to 320, inside a
// group box that ends at 140 + 185 = 325. Moving or widening one control therefore means checking
// its neighbours. Captions that code need not address share IDC_STATIC.
DialogTemplate MakeMainForm() {
    // Template order is the tab order and the stacking order.
    std::vector<ControlTemplate> c = {
        {IDC_CLASS, K::DropDownList, "", kTabStop | kSorted | kVerticalScroll, 10, 30, 105, 152,
         "Your class"},
        {IDC_LEVEL, K::Static, "", kCenterBoth | kSunken, 10, 60, 45, 14, "Current level"},
        {IDC_LEVEL_SPIN, K::Spin, "", kTabStop, 57, 60, 10, 14, "Character level"},
        {IDC_TOTAL_STAT, K::Edit, "", kDigitEdit, 15, 114, 45, 14, "Total INT or WIS"},
        {IDC_MANA_ITEMS, K::Edit, "", kDigitEdit, 75, 114, 45, 14, "Mana from items"},
        {IDC_CALCULATE_MANA, K::PushButton, "Calculate", kTabStop | kDefaultButton, 45, 175, 50, 14,
         "Calculate mana"},
        {IDC_RIGHT_DAMAGE, K::Edit, "", kDigitEdit, 185, 115, 45, 14, "Right hand weapon damage"},
        {IDC_RIGHT_DELAY, K::Edit, "", kDigitEdit, 260, 115, 45, 14, "Right hand weapon delay"},
        {IDC_LEFT_DAMAGE, K::Edit, "", kDigitEdit, 185, 134, 45, 14, "Left hand weapon damage"},
        {IDC_LEFT_DELAY, K::Edit, "", kDigitEdit, 260, 135, 45, 14, "Left hand weapon delay"},
        {IDC_DAMAGE1, K::Edit, "", kDigitEdit, 145, 30, 45, 14, "First weapon damage"},
        {IDC_DELAY1, K::Edit, "", kDigitEdit, 220, 30, 45, 14, "First weapon delay"},
        {IDC_DAMAGE2, K::Edit, "", kDigitEdit, 145, 49, 45, 14, "Second weapon damage"},
        {IDC_DELAY2, K::Edit, "", kDigitEdit, 220, 49, 45, 14, "Second weapon delay"},
        {IDC_DOUBLE_ATTACK, K::CheckBox, "Double Attack", kTabStop | kAutoCheck, 170, 155, 61, 10,
         "Double attack"},
        {IDC_DOUBLE_ATTACK_SKILL, K::Edit, "", kEdit, 170, 166, 60, 14, "Double attack skill"},
        {IDC_DUAL_WIELD, K::CheckBox, "Dual Wield", kTabStop | kAutoCheck, 240, 155, 51, 10,
         "Dual wield"},
        {IDC_DUAL_WIELD_SKILL, K::Edit, "", kEdit, 240, 166, 60, 14, "Dual wield skill"},
        {IDC_CALCULATE_COMPARE, K::PushButton, "Calculate", kTabStop | kDefaultButton, 270, 70, 50,
         14, "Calculate damage ratios"},
        {IDC_CHANCE_TO_HIT, K::Edit, "", kEdit, 226, 206, 44, 14, "Chance to hit, percent"},
        {IDC_SIMULATE, K::PushButton, "Simulate!", kTabStop | kDefaultButton, 140, 230, 65, 14,
         "Simulate"},
        {IDOK, K::PushButton, "Exit", kTabStop, 275, 230, 50, 14, "Exit"},
        {IDC_STATIC, K::GroupBox, "Mana Calculation", kNoStyle, 5, 95, 130, 100},
        {IDC_STATIC, K::Static, "Your Class:", kNoStyle, 10, 20, 36, 8, "", IDC_CLASS},
        {IDC_STAT_LABEL, K::Static, "", kNoStyle, 15, 105, 45, 8, "Stat used for mana",
         IDC_TOTAL_STAT},
        {IDC_STATIC, K::Static, "+ Mana Items", kNoStyle, 75, 105, 45, 8, "", IDC_MANA_ITEMS},
        {IDC_STATIC, K::Static, "Your Level", kNoStyle, 10, 50, 35, 8, "", IDC_LEVEL_SPIN},
        // The mana table's cells are named by where they sit from the level: their numbers
        // follow the level.
        {IDC_LEVEL_MINUS2, K::Static, "Static", kCenter, 10, 145, 19, 8, "Two levels below"},
        {IDC_LEVEL_MINUS1, K::Static, "Static", kCenter, 35, 145, 19, 8, "One level below"},
        {IDC_LEVEL_CURRENT, K::Static, "Static", kCenter, 60, 145, 19, 8, "This level"},
        {IDC_LEVEL_PLUS1, K::Static, "Static", kCenter, 85, 145, 19, 8, "One level above"},
        {IDC_LEVEL_PLUS2, K::Static, "Static", kCenter, 110, 145, 19, 8, "Two levels above"},
        {IDC_MANA_MINUS2, K::Static, "Static", kCenter | kThinBorder, 10, 155, 19, 8,
         "Mana two levels below"},
        {IDC_MANA_MINUS1, K::Static, "Static", kCenter | kThinBorder, 35, 155, 19, 8,
         "Mana one level below"},
        {IDC_MANA_CURRENT, K::Static, "Static", kCenter | kRaisedFrame, 60, 155, 20, 10,
         "Mana at this level"},
        {IDC_MANA_PLUS1, K::Static, "Static", kCenter | kThinBorder, 85, 155, 19, 8,
         "Mana one level above"},
        {IDC_MANA_PLUS2, K::Static, "Static", kCenter | kThinBorder, 110, 155, 19, 8,
         "Mana two levels above"},
        {IDC_STATIC, K::Static, "Mana at Level", kNoStyle, 50, 135, 46, 8},
        {IDC_STATIC, K::GroupBox, "Weapon Compare", kNoStyle, 140, 5, 185, 85},
        {IDC_STATIC, K::Static, "Weapon Damage", kNoStyle, 145, 20, 57, 8},
        {IDC_STATIC, K::Static, "Weapon Delay", kNoStyle, 220, 20, 48, 8},
        {IDC_STATIC, K::Static, "Damage Ratio", kNoStyle, 275, 20, 46, 8},
        {IDC_RATIO1, K::Static, "0", kCenterBoth | kSunken, 275, 30, 45, 14,
         "First weapon damage ratio"},
        {IDC_RATIO2, K::Static, "0", kCenterBoth | kSunken, 275, 49, 45, 14,
         "Second weapon damage ratio"},
        {IDC_VERDICT, K::Static, "", kNoStyle, 145, 70, 115, 15, "Better weapon"},
        {IDC_ABOUT, K::PushButton, "About...", kTabStop, 15, 205, 50, 14, "About Morvane"},
        {IDC_README, K::PushButton, "Read Me", kTabStop, 75, 205, 50, 14, "Read Me"},
        {IDC_STATIC, K::GroupBox, "Required Information", kNoStyle, 5, 5, 128, 85},
        {IDC_STATIC, K::Static, "5 per level", kNoStyle, 65, 60, 34, 8, "", IDC_CAP5},
        {IDC_STATIC, K::Static, "4 per level", kNoStyle, 65, 70, 34, 8, "", IDC_CAP4},
        {IDC_CAP5, K::Static, "", kCenter | kThinBorder, 105, 60, 20, 8,
         "General skill cap at 5 per level"},
        {IDC_CAP4, K::Static, "", kCenter | kThinBorder, 105, 70, 20, 8,
         "General skill cap at 4 per level"},
        {IDC_STATIC, K::Static, "General Skill Caps", kNoStyle, 65, 50, 58, 8},
        {IDC_STATIC, K::GroupBox, "Simulation", kNoStyle, 140, 95, 185, 130},
        {IDC_STATIC, K::Static, "% Chance to Hit", kNoStyle, 220, 195, 53, 8, "",
         IDC_CHANCE_TO_HIT},
        // Six digits of minutes show whole; the seventh of the longest fights scrolls in.
        {IDC_MINUTES, K::Edit, "", kEdit, 145, 206, 32, 14, "Fight length, minutes"},
        {IDC_STATIC, K::Static, "How Long?", kNoStyle, 160, 195, 38, 8},
        {IDC_DOUBLE_ATTACK_CAP, K::Static, "", kCenter, 170, 180, 60, 8, "Double attack cap"},
        {IDC_DUAL_WIELD_CAP, K::Static, "", kCenter, 240, 180, 60, 8, "Dual wield cap"},
        {IDC_STATIC, K::Static, "Weapon Damage", kNoStyle, 185, 105, 57, 8},
        {IDC_STATIC, K::Static, "Weapon Delay", kNoStyle, 260, 105, 48, 8},
        {IDC_STATIC, K::Static, "Right Hand:", kRightAlign | kCenterVertically, 145, 115, 37, 14},
        {IDC_STATIC, K::Static, "Left Hand:", kRightAlign | kCenterVertically, 145, 134, 37, 14},
        {IDC_STATIC, K::Static, "min", kCenterVertically, 177, 206, 12, 14},
        {IDC_SECONDS, K::Edit, "", kEdit, 192, 206, 16, 14, "Fight length, seconds"},
        {IDC_STATIC, K::Static, "sec", kCenterVertically, 208, 206, 12, 14},
        {IDC_PICK_RIGHT, K::PushButton, "Pick", kTabStop, 233, 115, 24, 14,
         "Pick a weapon for the right hand"},
        {IDC_PICK_LEFT, K::PushButton, "Pick", kTabStop, 233, 134, 24, 14,
         "Pick a weapon for the left hand"},
        {IDC_PICK_WEAPON1, K::PushButton, "Pick", kTabStop, 193, 30, 24, 14,
         "Pick the first weapon to compare"},
        {IDC_PICK_WEAPON2, K::PushButton, "Pick", kTabStop, 193, 49, 24, 14,
         "Pick the second weapon to compare"},
        {IDC_STATIC, K::Static, "Dmg Multiplier", kNoStyle, 275, 195, 45, 8, "",
         IDC_DAMAGE_MULTIPLIER},
        {IDC_DAMAGE_MULTIPLIER, K::Edit, "", kEdit, 275, 206, 45, 14, "Damage multiplier"},
        {IDC_SHOW_TIME, K::CheckBox, "Show Time", kTabStop | kAutoCheck, 210, 230, 51, 10,
         "Show time in the log"},
        {IDC_EMAIL, K::PushButton, "Email Harvel - Kestrin Server", kTabStop, 5, 225, 128, 10,
         "Email Harvel - Kestrin Server"},
    };
    // The form's 332 by 246 leaves little to spare: the group boxes on the right end at 325 and
    // the Simulate and Exit buttons at 230 + 14 = 244, so a further row of controls needs a taller
    // form. `c` is moved from here and must not be used afterwards.
    DialogTemplate t{IDD_MORVANE_DIALOG, "Morvane", kDialogAppWindow, 0, 0, 332, 246,
                     "MS Sans Serif",    8,         std::move(c),     {}};
    // Joined to the drop-down by IDC_CLASS, the id of its row above. That row is kSorted and the
    // names already stand in alphabetical order, so sorting leaves each at its place here, from
    // Bard at 0 to Wizard at 13. A name added out of order would be shown at a different position
    // from the one it has in this list.
    t.listEntries.push_back(
        {IDC_CLASS,
         {"Bard", "Cleric", "Druid", "Enchanter", "Magician", "Monk", "Necromancer", "Paladin",
          "Ranger", "Rogue", "Shadowknight", "Shaman", "Warrior", "Wizard"}});
    return t;
}

}  // namespace

const DialogTemplate& MainFormTemplate() {
    // Made once, on the first call, and kept until the program ends, so the returned reference
    // stays valid for callers that hold on to it. It is const because they share it.
    static const DialogTemplate form = MakeMainForm();
    return form;
}
