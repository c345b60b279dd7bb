#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Dialog templates are plain data: the controls in template order (which is also the tab and
// stacking order) with their geometry in dialog units, exactly as the windows are designed.

enum class ControlKind {
    Edit,
    Static,
    IconStatic,
    PushButton,
    CheckBox,
    GroupBox,
    DropDownList,
    ListBox,
    Spin,
    ProgressBar,
    Histogram,
    Chart,
};

// A view met a kind of control it has no adapter for: a programming error, never a user's.
// Says which kind on the standard error and ends the program, in every view alike, rather
// than showing something else in its place.
[[noreturn]] void UnknownControlKind(ControlKind kind);

// Style flags; only those the program's windows use.
enum Style : std::uint32_t {
    kNoStyle = 0,
    kTabStop = 1u << 0,
    kDefaultButton = 1u << 1,
    kDigitsOnly = 1u << 2,
    kAutoCheck = 1u << 3,
    kSorted = 1u << 4,
    kCenter = 1u << 5,  // text centred horizontally
    kCenterVertically = 1u << 6,
    kRightAlign = 1u << 7,
    kSunken = 1u << 8,  // sunken client edge
    kThinBorder = 1u << 9,
    kRaisedFrame = 1u << 10,
    kNoSelection = 1u << 11,  // list box rows cannot be selected
    kUseTabStops = 1u << 12,  // list box expands TABs at its tab stops
    kVerticalScroll = 1u << 13,
    kAlwaysShowScroll = 1u << 14,  // scroll bar shown, disabled while all rows fit
    kNotify = 1u << 15,
    kNoPrefix = 1u << 16,  // "&" is shown, not a mnemonic
    kWordWrap = 1u << 17,
    kBorder = 1u << 18,
    kAutoHScroll = 1u << 19,
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    std::string text;
    std::uint32_t style;
    int x, y, w, h;
    // What a screen reader calls the control: unique in its window, and saying what the
    // control is for on its own, since a screen reader cannot see which label sits beside
    // it. Empty for a label, a group box or a picture, which their own text or nothing
    // names. A spin's arrows take the spin's name with " up" and " down".
    std::string accessibleName = {};
    // A label only: the id of the control it names, which a screen reader reads it with and
    // its mnemonic moves the focus to; 0 for a label that names no control (a column head, a
    // note). Never guessed from the order of the controls.
    int labelFor = 0;
};

enum DialogStyle : std::uint32_t {
    kDialogNoStyle = 0,
    kDialogToolCaption = 1u << 0,  // small tool-window caption
    kDialogVisible = 1u << 1,      // shown as soon as it is created
    kDialogAppWindow = 1u << 2,    // shown in the task bar
    kDialogCentered = 1u << 3,     // no position of its own: centred over its owner
};

struct DialogTemplate {
    int id;
    std::string caption;
    std::uint32_t style;
    int x, y, w, h;
    std::string fontFace;
    int fontPoints;
    std::vector<ControlTemplate> controls;
    // Initial entries of drop-down lists, by control id.
    std::vector<std::pair<int, std::vector<std::string>>> listEntries;
};
