#pragma once

#include "views/win32/WindowsApi.h"

namespace win32 {

// The program's icon resource `id` at the system's size for big (title bar, Alt+Tab) or
// small (caption, task bar) icons; null when the program has no such resource. The handle is
// shared and never freed.
WinHICON LoadResourceIcon(int id, bool big);

// The program's icon: the main window's, the About box's picture.
constexpr int kApplicationIcon = 128;

}  // namespace win32
