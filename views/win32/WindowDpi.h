#pragma once

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include "ui/PixelGeometry.h"

namespace win32 {

// The dpi `window` is drawn at: its own where the system says (GetDpiForWindow, from Windows
// 10 1607, found when first asked), which under per-monitor awareness is its monitor's and
// follows the window to another screen; elsewhere the screen's, which is then the one dpi of
// every window.
UINT WindowDpi(HWND window);

// The scale the kit lays out and draws a control of `window` at.
PixelScale WindowScale(HWND window);

}  // namespace win32
