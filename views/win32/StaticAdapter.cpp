// A label or a value display: a native static with the template's alignment and frame.
//
// A value display (a static with a frame: thin, sunken or raised) shows one line, which the
// view paints itself, centred vertically on the rows its digits and its own text ink rather
// than on the font's whole cell: a display 8 dialog units high has less room inside its frame
// than the cell's height, and centring the cell would cut the digits' bottom rows. The
// control stays a native static, with its text, frame and place; labels are the system's.
#include "views/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include <algorithm>
#include <optional>

#include "ui/Dialog.h"
#include "views/win32/DrawnControl.h"
#include "views/win32/OwnedHandles.h"
#include "views/win32/Utf16.h"
#include "views/win32/Win32DialogView.h"

namespace win32 {

namespace {

bool IsValueDisplay(const Control& c) {
    return (c.Has(kThinBorder) || c.Has(kSunken) || c.Has(kRaisedFrame)) && !c.Has(kWordWrap);
}

// Rows of a line of text, counted from the top of the font's cell: [top, bottom).
struct Rows {
    int top = 0;
    int bottom = 0;
};

// The rows that `text` inks in the font selected into `dc`, found by writing it into a
// bitmap of its own: the font's real glyphs, whatever their kind (a bitmap font has no
// outlines to ask). Nothing when the text inks no row or the bitmap cannot be made.
std::optional<Rows> InkedRows(HDC dc, const std::wstring& text) {
    TEXTMETRICW metrics{};
    SIZE extent{};
    if (GetTextMetricsW(dc, &metrics) == 0 ||
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent) == 0) {
        return std::nullopt;
    }
    // Room on both sides for glyphs that reach past their advance.
    const int margin = metrics.tmMaxCharWidth;
    const int width = extent.cx + 2 * margin;
    const int height = metrics.tmHeight;
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    void* bits = nullptr;
    const GdiObject bitmap = TopDownBitmap(width, height, &bits);
    const MemoryDc memory(CreateCompatibleDC(dc));
    if (!bitmap || !memory) {
        return std::nullopt;
    }
    {
        const SelectedObject selected(memory.get(), bitmap.get());
        const SelectedObject font(memory.get(), GetCurrentObject(dc, OBJ_FONT));
        const RECT all{0, 0, width, height};
        FillRect(memory.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(memory.get(), TRANSPARENT);
        SetTextColor(memory.get(), RGB(0, 0, 0));
        TextOutW(memory.get(), margin, 0, text.c_str(), static_cast<int>(text.size()));
        GdiFlush();
    }
    const auto* pixels = static_cast<const DWORD*>(bits);
    std::optional<Rows> inked;
    for (int y = 0; y < height; ++y) {
        const DWORD* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        if (std::any_of(row, row + width, [](DWORD p) { return (p & 0xFFFFFFu) != 0xFFFFFFu; })) {
            inked = Rows{inked ? inked->top : y, y + 1};
        }
    }
    return inked;
}

class Static : public ControlAdapter {
  public:
    NativeClass Class(const Control& c) const override {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_GROUP;
        if (c.Has(kCenter)) {
            style |= SS_CENTER;
        } else if (c.Has(kRightAlign)) {
            style |= SS_RIGHT;
        } else {
            style |= c.Has(kWordWrap) ? SS_LEFT : SS_LEFTNOWORDWRAP;
        }
        style |= c.Has(kCenterVertically) ? SS_CENTERIMAGE : 0;
        style |= c.Has(kNoPrefix) ? SS_NOPREFIX : 0;
        DWORD exStyle = 0;
        if (c.Has(kSunken)) {
            style |= SS_SUNKEN;
        } else if (c.Has(kThinBorder)) {
            style |= WS_BORDER;
        } else if (c.Has(kRaisedFrame)) {
            exStyle |= WS_EX_DLGMODALFRAME;
        }
        return {kStaticAtom, nullptr, style, exStyle};
    }

    void Show(Win32DialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        HWND window = view.ControlWindow(index);
        if (!IsValueDisplay(c)) {
            SetWindowTextIfChanged(window, c.text);
        } else if (WindowTextOf(window) != c.text) {
            // A native static paints new text at once, its own way; a value display's text
            // is set beneath it, and the view paints the display.
            const std::wstring text = Widen(c.text);
            DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
            InvalidateRect(window, nullptr, FALSE);
        }
        // A named static is read by its name, so what it shows is read as its value.
        if (!c.tmpl->accessibleName.empty()) {
            view.SetAccessibleValue(index, c.text);
        }
    }

    bool PaintsClient(const Control& c) const override { return IsValueDisplay(c); }

    void PaintClient(Win32DialogView& view, int index, HDC dc) const override {
        const Control& c = view.Dialog().ControlAt(index);
        HWND window = view.ControlWindow(index);
        RECT client{};
        GetClientRect(window, &client);
        // The background and the text colour the dialog gives its statics, as a native
        // static asks for them.
        auto* brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(window), WM_CTLCOLORSTATIC,
                                                            reinterpret_cast<WPARAM>(dc),
                                                            reinterpret_cast<LPARAM>(window)));
        FillRect(dc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
        if (IsWindowEnabled(window) == 0) {
            SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        }
        SetBkMode(dc, TRANSPARENT);

        const std::wstring text = Widen(WindowTextOf(window));
        const SelectedObject font(dc,
                                  reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        if (GetTextMetricsW(dc, &metrics) == 0) {
            // Without the font's measures the line is not centred: it starts at the top, as a
            // plain static's does.
            metrics.tmHeight = client.bottom - client.top;
        }
        // The digits set the line's place, so every number sits on the same rows; the text's
        // own glyphs widen the band where they reach past the digits (a comma's tail).
        const Rows band = InkedRows(dc, L"0123456789" + text).value_or(Rows{0, metrics.tmHeight});
        const int room = client.bottom - client.top;
        const int bandHeight = band.bottom - band.top;
        const int cellTop = client.top + std::max(0, (room - bandHeight) / 2) - band.top;
        RECT line{client.left, cellTop, client.right, cellTop + metrics.tmHeight};
        UINT format = DT_SINGLELINE | DT_NOCLIP | DT_TOP;
        format |= c.Has(kCenter) ? DT_CENTER : c.Has(kRightAlign) ? DT_RIGHT : DT_LEFT;
        format |= c.Has(kNoPrefix) ? DT_NOPREFIX : 0;
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &line, format);
        RestoreDC(dc, saved);
    }

    ShownState Shown(const Control&, HWND window) const override {
        return {.text = WindowTextOf(window)};
    }
};

}  // namespace

const ControlAdapter& StaticAdapter() {
    static const Static adapter;
    return adapter;
}

}  // namespace win32
