#pragma once

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <string>

namespace win32 {

// A window's announcements to a screen reader: a static child that no one sees (no size, at
// the bottom of the window's children, no tab stop, no mnemonic) but that a screen reader
// finds, whose name is the text said. The view marks it as a polite live region
// (AccessibleNames::SetPoliteLiveRegion); each announcement sets its text and reports the
// live region's change, on which a reader says the name once without moving the focus.

// Makes the announcement child of `dialog`; null when the system cannot.
HWND MakeAnnouncer(HWND dialog);
// Says `text` through it.
void SayThrough(HWND announcer, const std::string& text);

}  // namespace win32
