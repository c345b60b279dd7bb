// The names screen readers give the controls, kept in the templates: every control a user
// works with or reads a value from has one, a listener can tell it from everything else in
// its window, and it says which of several alike controls it is.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"

namespace {

struct Window {
    std::string_view name;
    const DialogTemplate& (*get)();
};

const Window kWindows[] = {
    {"About", AboutTemplate},           {"main form", MainFormTemplate},
    {"Simulation", SimulationTemplate}, {"Read Me", ReadMeTemplate},
    {"Weapons", WeaponPickerTemplate},  {"Fight Statistics", StatisticsTemplate},
    {"What If", WhatIfTemplate},
};

// A control a user works with, or a static whose value the program writes into it.
bool TakesInputOrShowsAValue(const ControlTemplate& c) {
    switch (c.kind) {
        case ControlKind::Static:
            return c.id != IDC_STATIC;
        case ControlKind::IconStatic:
        case ControlKind::GroupBox:
            return false;
        default:
            return true;
    }
}

// A name as a listener hears it: letter case, runs of blanks and a closing colon make no
// difference.
std::string Heard(std::string_view text) {
    std::string heard;
    for (const char ch : text) {
        if (std::isspace(static_cast<unsigned char>(ch)) != 0) {
            if (!heard.empty() && heard.back() != ' ') {
                heard += ' ';
            }
        } else {
            heard += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
    }
    while (!heard.empty() && (heard.back() == ' ' || heard.back() == ':')) {
        heard.pop_back();
    }
    return heard;
}

// What a screen reader calls the control: its name, or, for a label or a group box, the
// text it shows.
std::string HeardAs(const ControlTemplate& c) {
    if (!c.accessibleName.empty()) {
        return Heard(c.accessibleName);
    }
    const bool namedByText = c.kind == ControlKind::Static || c.kind == ControlKind::GroupBox;
    return namedByText ? Heard(c.text) : std::string();
}

std::string Describe(const ControlTemplate& c, std::size_t index) {
    return "control " + std::to_string(c.id) + " at " + std::to_string(index) + " (\"" +
           c.accessibleName + "\")";
}

TEST(TemplateNames, EveryInputAndValueHasANameOfItsOwnInItsWindow) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        const std::vector<ControlTemplate>& controls = window.get().controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const ControlTemplate& c = controls[i];
            SCOPED_TRACE(Describe(c, i));
            if (!TakesInputOrShowsAValue(c)) {
                // A name would take the place of the label's own text.
                EXPECT_EQ(c.accessibleName, "");
                continue;
            }
            const std::string heard = HeardAs(c);
            EXPECT_NE(heard, "") << "no name";
            // Unlike the labels, which may repeat ("Weapon Damage" heads two columns), a
            // control's name is heard nowhere else in its window, not even as a label, but
            // for the label that names it, which a screen reader reads with it.
            for (std::size_t j = 0; j < controls.size(); ++j) {
                if (j != i && controls[j].labelFor != c.id) {
                    EXPECT_NE(HeardAs(controls[j]), heard) << "also " << Describe(controls[j], j);
                }
            }
        }
    }
}

// A user who sees "Calculate" or "Simulate!" on a button says so to voice control, and
// hears it back from a screen reader.
TEST(TemplateNames, ButtonsAndCheckBoxesAreNamedWithTheCaptionTheyShow) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        for (const ControlTemplate& c : window.get().controls) {
            if (c.kind != ControlKind::PushButton && c.kind != ControlKind::CheckBox) {
                continue;
            }
            std::string caption = Heard(c.text);
            while (!caption.empty() && (caption.back() == '.' || caption.back() == '!')) {
                caption.pop_back();
            }
            ASSERT_NE(caption, "") << "control " << c.id;
            EXPECT_NE(Heard(c.accessibleName).find(caption), std::string::npos)
                << "control " << c.id << " shows \"" << c.text << "\" but is named \""
                << c.accessibleName << "\"";
        }
    }
}

// Controls that look alike on the form, each named for what it holds or does.
TEST(TemplateNames, AlikeControlsOfTheMainFormSayWhichTheyAre) {
    struct Row {
        std::string_view name;
        int id;
        std::string_view accessibleName;
    };
    const Row rows[] = {
        {"the stat edit under a changing label", IDC_TOTAL_STAT, "Total INT or WIS"},
        {"right hand damage", IDC_RIGHT_DAMAGE, "Right hand weapon damage"},
        {"left hand delay", IDC_LEFT_DELAY, "Left hand weapon delay"},
        {"first compared damage", IDC_DAMAGE1, "First weapon damage"},
        {"second compared damage", IDC_DAMAGE2, "Second weapon damage"},
        {"double attack skill", IDC_DOUBLE_ATTACK_SKILL, "Double attack skill"},
        {"dual wield skill", IDC_DUAL_WIELD_SKILL, "Dual wield skill"},
        {"minutes", IDC_MINUTES, "Fight length, minutes"},
        {"seconds", IDC_SECONDS, "Fight length, seconds"},
        {"pick for the right hand", IDC_PICK_RIGHT, "Pick a weapon for the right hand"},
        {"pick for the left hand", IDC_PICK_LEFT, "Pick a weapon for the left hand"},
        {"pick for the first compared", IDC_PICK_WEAPON1, "Pick the first weapon to compare"},
        {"pick for the second compared", IDC_PICK_WEAPON2, "Pick the second weapon to compare"},
        {"mana's Calculate", IDC_CALCULATE_MANA, "Calculate mana"},
        {"the compare's Calculate", IDC_CALCULATE_COMPARE, "Calculate damage ratios"},
        {"mana above the level", IDC_MANA_PLUS2, "Mana two levels above"},
        {"the spin", IDC_LEVEL_SPIN, "Character level"},
    };
    const std::vector<ControlTemplate>& controls = MainFormTemplate().controls;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto found = std::find_if(controls.begin(), controls.end(),
                                        [&](const ControlTemplate& c) { return c.id == row.id; });
        ASSERT_NE(found, controls.end());
        EXPECT_EQ(found->accessibleName, row.accessibleName);
    }
}

}  // namespace
