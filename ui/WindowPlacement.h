#pragma once

#include "ui/PixelGeometry.h"

class CDialog;

// A rectangle of screen pixels, counted as a control's pixels are: left and top inside it,
// right and bottom just outside.
using ScreenRect = PixelRect;

// Where a window opens, as a user expects it.
enum class WindowPlace {
    CentredOnScreen,   // a window of its own (the main window): in the middle of its screen
    CentredOverOwner,  // a modal dialog, or one made to sit over its owner
    BesideOwner,       // a modeless window that works next to its owner
};

// The place of a dialog's window: the main window (no owner) in the middle of the screen; a
// modal run, or a template that asks to be centred (kDialogCentered), over its owner; any
// other owned window beside its owner.
WindowPlace PlaceOf(const CDialog& dialog);

// The rectangle a window of this size opens at, wholly inside `workArea` (the part of the
// owner's screen that windows may use, without the task bar): a window larger than the work
// area keeps its top left corner in it. Beside the owner means to its right, top edges level,
// where that fits; else to its left; else where it covers as little of the owner as the work
// area lets it. Without an owner (an empty rectangle), every place is the middle of the work
// area.
ScreenRect PlaceWindow(WindowPlace place, int width, int height, const ScreenRect& owner,
                       const ScreenRect& workArea);
