#pragma once

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.

namespace win32 {

class Win32DialogView;

// The height of an owner-drawn list's rows in `dialog`: a line of the dialog's font, 8
// dialog units, as the kit counts them.
UINT ListRowHeight(HWND dialog);

// A dialog moved to a screen of another dpi hears WM_DPICHANGED (per-monitor awareness v2).
// The system rescales the dialog, its font and its controls itself once the dialog's own
// procedure has passed the message on; the view then measures again what it measured in
// pixels (an owner-drawn list's rows, a drop-down list's heights) and redraws every control,
// so the controls it draws lay themselves out at the new dpi. Call it with every message of
// the dialog: true for the view's own notice that the rescale is done, which it has followed
// then; false for any other, WM_DPICHANGED too, which the system's handling then gets.
bool FollowDpiChange(Win32DialogView& view, UINT message);

}  // namespace win32
