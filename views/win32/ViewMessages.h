#pragma once

#include "views/win32/WindowsApi.h"

namespace win32 {

// The property that ties a native dialog to its view.
inline constexpr wchar_t kViewProperty[] = L"Morvane.DialogView";
// Posted to a dialog: show the control at index wParam now.
inline constexpr UINT kShowLaterMessage = WM_APP + 1;
// Posted to a dialog once it is active: give the keyboard to the kit's focus control.
inline constexpr UINT kSyncFocusMessage = WM_APP + 2;
// Posted to a dialog as it hears WM_DPICHANGED: the system has rescaled it by the time this
// arrives (DpiChange.h).
inline constexpr UINT kDpiSettledMessage = WM_APP + 3;
// A dialog's timer that ticks once its window is on the screen and drawn (a timer's tick
// waits until every waiting message and paint is done): the controls' accessible names are
// set then. Beyond every id a kit timer can have, which are UINTs.
inline constexpr UINT_PTR kAnnotateTimer = UINT_PTR{1} << 32;
static_assert(sizeof(UINT_PTR) > sizeof(UINT), "the view's timer is beyond the kit's ids");

}  // namespace win32
