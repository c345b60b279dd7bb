#pragma once

#include "ui/win32/WindowsApi.h"

namespace win32 {

// The property that ties a native dialog to its view.
inline constexpr wchar_t kViewProperty[] = L"Morvane.DialogView";
// Posted to a dialog: show the control at index wParam now.
inline constexpr UINT kShowLaterMessage = WM_APP + 1;
// Posted to a dialog once it is active: give the keyboard to the kit's focus control.
inline constexpr UINT kSyncFocusMessage = WM_APP + 2;

}  // namespace win32
