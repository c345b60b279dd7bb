#pragma once

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <cstdint>

#include "ui/ChartLayout.h"
#include "ui/Drawing.h"
#include "ui/PixelGeometry.h"
#include "ui/ShownState.h"
#include "views/win32/OwnedHandles.h"

namespace win32 {

// What the controls the view draws itself (a histogram, a chart) share: the kit's pixel
// geometry in the API's terms, their colours as the kit's pictures hold them, the carrying
// out of the kit's drawing, the dialog's font they write in, and their picture read back for
// the GUI tests.

inline RECT ToRect(const PixelRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

inline PixelRect ToPixelRect(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// 0xRRGGBB, as the kit's pictures hold colours, from the system's 0x00BBGGRR.
std::uint32_t Rgb(COLORREF colour);
// The system's 0x00BBGGRR from the kit's 0xRRGGBB.
COLORREF ColourRef(std::uint32_t rgb);

// The colour (0xRRGGBB) the view gives a role of the kit's drawings: the system's colours,
// so a high-contrast scheme shows the picture too.
std::uint32_t RoleColour(ColourRole role);

// Carries out `drawing` on `dc`, item by item in its order, in the colours the view gives the
// roles; texts in `font`.
void PaintDrawing(HDC dc, const Drawing& drawing, HFONT font);

// The font of the dialog that holds `control`, which its labels are written in.
HFONT DialogFont(HWND control);
// The height of a line in `font` (its cell, tmHeight); 0 when the system cannot measure it.
int LineHeight(HFONT font);
// The width of a text in `font`, measured as it is drawn there (GetTextExtentPoint32W). It
// keeps a device context of its own, so it measures for as long as the font lives.
TextWidth TextWidthIn(HFONT font);

// A 32-bit bitmap of `width` x `height` pixels, top row first, whose pixels (0x00RRGGBB)
// `bits` then points to; null when the system makes none.
GdiObject TopDownBitmap(int width, int height, void** bits);

// The control's client area as the control draws it (WM_PRINTCLIENT) into a bitmap of its
// own: its size, its client rectangle and its pixels; empty for an empty client area.
ShownPicture PrintedClient(HWND control);

}  // namespace win32
