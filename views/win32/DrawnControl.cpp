/*
 * Carries out the kit's drawings with GDI and supplies the text measures their layouts need.
 * PaintDrawing prepares the device context and hands each item to ItemPainter, which turns the
 * item's colour role into a system colour as it paints. Colours are held as 0xRRGGBB and become a
 * COLORREF only where GDI takes them. PrintedClient goes the other way: it has a control paint
 * into a bitmap and returns the pixels.
 */
#include "views/win32/DrawnControl.h"
// The view's header first: see WindowsApi.h.
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "views/win32/OwnedHandles.h"
#include "views/win32/Utf16.h"

namespace win32 {

namespace {

std::vector<POINT> PointsOf(const std::vector<PixelPoint>& pixels) {
    std::vector<POINT> points;
    points.reserve(pixels.size());
    for (const PixelPoint& p : pixels) {
        points.push_back({p.x, p.y});
    }
    return points;
}

// One item of a drawing on the device context, whose font and background mode are the
// drawing's.
struct ItemPainter {
    HDC dc;

    void operator()(const FilledRect& item) const {
        const GdiObject brush(CreateSolidBrush(ColourRef(RoleColour(item.colour))));
        const RECT r = ToRect(item.rect);
        // FillRect leaves out the right column and the bottom row: a rectangle from 0 to 10 fills
        // pixels 0 to 9.
        FillRect(dc, &r, static_cast<HBRUSH>(brush.get()));
    }

    void operator()(const FilledPolygon& item) const {
        // Outlined in its own colour, so its last column and bottom row are filled too.
        const COLORREF colour = ColourRef(RoleColour(item.colour));
        const std::vector<POINT> points = PointsOf(item.points);
        const GdiObject brush(CreateSolidBrush(colour));
        const GdiObject pen(CreatePen(PS_SOLID, 1, colour));
        // Declared after the brush and the pen, so the selections end before those objects are
        // deleted; GDI must not lose an object still selected.
        const SelectedObject selectedBrush(dc, brush.get());
        const SelectedObject selectedPen(dc, pen.get());
        // With WINDING, an outline that overlaps itself in the same direction is filled
        // throughout, where the alternate mode would leave holes.
        SetPolyFillMode(dc, WINDING);
        Polygon(dc, points.data(), static_cast<int>(points.size()));
    }

    void operator()(const PixelLine& item) const {
        const COLORREF colour = ColourRef(RoleColour(item.colour));
        const GdiObject pen(CreatePen(PS_SOLID, 1, colour));
        // A wider line is the one-pixel line moved by every offset of its square.
        const int first = -(item.width / 2);
        // A width of 3 gives offsets -1 to 1, nine passes in all; a width of 2 gives -1 and 0, so
        // an even width reaches further left and up. A width of 0 draws nothing.
        for (int dy = first; dy < first + item.width; ++dy) {
            for (int dx = first; dx < first + item.width; ++dx) {
                // A fresh copy for each pass, so the offsets do not add up.
                std::vector<POINT> points = PointsOf(item.points);
                for (POINT& p : points) {
                    p.x += dx;
                    p.y += dy;
                }
                {
                    const SelectedObject selectedPen(dc, pen.get());
                    Polyline(dc, points.data(), static_cast<int>(points.size()));
                }
                // A line leaves out its last pixel: every point's own pixel is the line's.
                for (const POINT& p : points) {
                    SetPixelV(dc, p.x, p.y, colour);
                }
            }
        }
    }

    void operator()(const PlacedText& item) const {
        SetTextColor(dc, ColourRef(RoleColour(item.colour)));
        RECT rect = ToRect(item.rect);
        const UINT align = item.align == TextAlign::Right ? DT_RIGHT : DT_LEFT;
        // Without DT_NOCLIP the text is cut at its rectangle, and DT_NOPREFIX shows an ampersand
        // as itself.
        DrawTextW(dc, Widen(item.text).c_str(), -1, &rect,
                  align | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
};

}  // namespace

std::uint32_t Rgb(COLORREF colour) {
    // A COLORREF keeps red in its lowest byte, so 0x00332211 becomes 0x112233; ColourRef is the
    // reverse.
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

COLORREF ColourRef(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Asks the system at each call, so the next painting after a change of the system colours uses the
// new ones.
std::uint32_t RoleColour(ColourRole role) {
    switch (role) {
        case ColourRole::Window:
            return Rgb(GetSysColor(COLOR_WINDOW));
        case ColourRole::Highlight:
            return Rgb(GetSysColor(COLOR_HIGHLIGHT));
        case ColourRole::Band:
            return ChartBandColour(Rgb(GetSysColor(COLOR_WINDOW)),
                                   Rgb(GetSysColor(COLOR_HIGHLIGHT)));
        case ColourRole::Ink:
            return Rgb(GetSysColor(COLOR_WINDOWTEXT));
        case ColourRole::Cursor:
            return Rgb(GetSysColor(COLOR_GRAYTEXT));
        case ColourRole::Focus:
            return ChartFocusColour(Rgb(GetSysColor(COLOR_WINDOW)),
                                    Rgb(GetSysColor(COLOR_HIGHLIGHT)),
                                    Rgb(GetSysColor(COLOR_WINDOWTEXT)));
    }
    return Rgb(GetSysColor(COLOR_WINDOWTEXT));
}

void PaintDrawing(HDC dc, const Drawing& drawing, HFONT font) {
    const SelectedObject selectedFont(dc, font);
    SetBkMode(dc, TRANSPARENT);
    const ItemPainter paint{dc};
    // Items are painted in order, so a later one covers an earlier one where they overlap.
    for (const DrawItem& item : drawing) {
        std::visit(paint, item);
    }
}

// Asks the control's parent, so it fits direct children of the dialog. The font stays the
// dialog's: callers must not delete it.
HFONT DialogFont(HWND control) {
    return reinterpret_cast<HFONT>(SendMessageW(GetParent(control), WM_GETFONT, 0, 0));
}

// The height is ascent plus descent, without the external leading; it is 0 when the font cannot be
// measured.
int LineHeight(HFONT font) {
    const MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc) {
        return 0;
    }
    const SelectedObject selected(dc.get(), font);
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(dc.get(), &metrics) == 0) {
        return 0;
    }
    return metrics.tmHeight;
}

// The returned function shares ownership of the device context, so copies of it measure through
// the same one and the last to go deletes it. It does not own the font, which must outlive it. A
// text that cannot be measured counts as 0 wide.
TextWidth TextWidthIn(HFONT font) {
    // The font stays selected until the context goes: deleting a context leaves its font.
    const std::shared_ptr<std::remove_pointer_t<HDC>> dc(CreateCompatibleDC(nullptr), &DeleteDC);
    if (dc != nullptr && font != nullptr) {
        SelectObject(dc.get(), font);
    }
    return [dc](std::string_view text) {
        const std::wstring wide = Widen(text);
        SIZE extent{};
        if (dc == nullptr || GetTextExtentPoint32W(dc.get(), wide.c_str(),
                                                   static_cast<int>(wide.size()), &extent) == 0) {
            return 0;
        }
        return static_cast<int>(extent.cx);
    };
}

// The pixels that `bits` receives belong to the bitmap and are gone once it is deleted. At 32 bits
// a pixel the rows have no padding, which lets PrintedClient copy them as one block.
GdiObject TopDownBitmap(int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return GdiObject(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0));
}

// A picture without pixels means that the client area is empty or the bitmap could not be made;
// the chart's adapter then reports no picture.
ShownPicture PrintedClient(HWND control) {
    ShownPicture picture;
    RECT client{};
    GetClientRect(control, &client);
    const int width = client.right;
    const int height = client.bottom;
    if (width <= 0 || height <= 0) {
        return picture;
    }
    void* bits = nullptr;
    const GdiObject bitmap = TopDownBitmap(width, height, &bits);
    const MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!bitmap || !dc) {
        return picture;
    }
    {
        const SelectedObject selected(dc.get(), bitmap.get());
        SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()),
                     PRF_CLIENT | PRF_ERASEBKGND);
        // GDI may batch its calls, so they must be finished before the pixels are read straight
        // from memory.
        GdiFlush();
    }
    picture.width = width;
    picture.height = height;
    const auto* pixels = static_cast<const DWORD*>(bits);
    picture.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height);
    for (std::uint32_t& pixel : picture.pixels) {
        pixel &= 0xFFFFFFu;  // a DIB holds 0x00RRGGBB already
    }
    picture.client = ToPixelRect(client);
    return picture;
}

}  // namespace win32
