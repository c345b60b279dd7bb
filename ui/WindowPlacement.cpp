#include "ui/WindowPlacement.h"

#include <algorithm>

#include "ui/Dialog.h"

namespace {

// The start of a span of `length` moved as little as can be to lie within [low, high); a
// span longer than that starts at `low`.
int Within(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

int Centred(int low, int high, int length) {
    return low + (high - low - length) / 2;
}

// How many columns of the owner a window from `left` of this width covers.
int Overlap(int left, int width, const ScreenRect& owner) {
    return std::max(0, std::min(left + width, owner.right) - std::max(left, owner.left));
}

int BesideLeft(int width, const ScreenRect& owner, const ScreenRect& area) {
    if (owner.right + width <= area.right) {
        return owner.right;
    }
    if (owner.left - width >= area.left) {
        return owner.left - width;
    }
    // Neither side has room: against the side of the work area that leaves more of the owner
    // in sight.
    const int atRight = area.right - width;
    const int atLeft = area.left;
    return Overlap(atLeft, width, owner) < Overlap(atRight, width, owner) ? atLeft : atRight;
}

}  // namespace

WindowPlace PlaceOf(const CDialog& dialog) {
    if (dialog.Owner() == nullptr) {
        return WindowPlace::CentredOnScreen;
    }
    if (dialog.IsModal() || (dialog.Template().style & kDialogCentered) != 0) {
        return WindowPlace::CentredOverOwner;
    }
    return WindowPlace::BesideOwner;
}

ScreenRect PlaceWindow(WindowPlace place, int width, int height, const ScreenRect& owner,
                       const ScreenRect& workArea) {
    if (owner.IsEmpty()) {
        place = WindowPlace::CentredOnScreen;
    }
    int left = 0;
    int top = 0;
    switch (place) {
        case WindowPlace::CentredOnScreen:
            left = Centred(workArea.left, workArea.right, width);
            top = Centred(workArea.top, workArea.bottom, height);
            break;
        case WindowPlace::CentredOverOwner:
            left = Centred(owner.left, owner.right, width);
            top = Centred(owner.top, owner.bottom, height);
            break;
        case WindowPlace::BesideOwner:
            left = BesideLeft(width, owner, workArea);
            top = owner.top;
            break;
    }
    left = Within(left, width, workArea.left, workArea.right);
    top = Within(top, height, workArea.top, workArea.bottom);
    return ScreenRect{left, top, left + width, top + height};
}
