// A histogram: a native static that the view draws (SS_OWNERDRAW). The kit's bars stand in
// the system's highlight colour on the window colour, on an axis in the text colour, with the
// kit's two axis labels under its ends in the dialog's font, all where the kit's layout puts
// them. The static's window text is the kit's summary of the picture, so a screen reader
// says what the picture shows.
#include "ui/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include <cstdint>

#include "ui/Dialog.h"
#include "ui/HistogramLayout.h"
#include "ui/win32/OwnedHandles.h"
#include "ui/win32/Utf16.h"
#include "ui/win32/Win32DialogView.h"

namespace win32 {

namespace {

RECT ToRect(const PixelRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// 0xRRGGBB, as the kit's pictures hold colours, from the system's 0x00BBGGRR.
std::uint32_t Rgb(COLORREF colour) {
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

// The dialog's font, which the labels are written in.
HFONT DialogFont(HWND control) {
    return reinterpret_cast<HFONT>(SendMessageW(GetParent(control), WM_GETFONT, 0, 0));
}

// The labels' line height in the dialog's font: 0 without labels.
int LabelHeight(HDC dc, HWND control, const Control& c) {
    if (c.lowLabel.empty() && c.highLabel.empty()) {
        return 0;
    }
    const SelectedObject font(dc, DialogFont(control));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmHeight;
}

PixelRect ClientOf(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

class Histogram : public ControlAdapter {
  public:
    NativeClass Class(const Control& c) const override {
        DWORD style = WS_CHILD | WS_VISIBLE | SS_OWNERDRAW;
        style |= c.Has(kBorder) || c.Has(kThinBorder) ? WS_BORDER : 0;
        return {kStaticAtom, nullptr, style, c.Has(kSunken) ? WS_EX_CLIENTEDGE : 0u};
    }

    void Show(Win32DialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        HWND window = view.ControlWindow(index);
        SetWindowTextIfChanged(window, c.text);
        // A control the template names keeps its name; the summary is then its description.
        if (!c.tmpl->accessibleName.empty()) {
            view.SetAccessibleDescription(index, c.text);
        }
        InvalidateRect(window, nullptr, FALSE);  // the bars and labels may change alone
    }

    void DrawItem(Win32DialogView& view, int index, const DRAWITEMSTRUCT& item) const override {
        const Control& c = view.Dialog().ControlAt(index);
        HDC dc = item.hDC;
        FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
        const HistogramLayout layout =
            LayOutHistogram(c.bars, ClientOf(item.rcItem), LabelHeight(dc, item.hwndItem, c));
        for (const PixelRect& bar : layout.bars) {
            if (!bar.IsEmpty()) {
                const RECT r = ToRect(bar);
                FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
            }
        }
        if (!layout.axis.IsEmpty()) {
            const RECT axis = ToRect(layout.axis);
            FillRect(dc, &axis, GetSysColorBrush(COLOR_WINDOWTEXT));
        }
        if (!layout.labels.IsEmpty()) {
            const SelectedObject font(dc, DialogFont(item.hwndItem));
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            RECT labels = ToRect(layout.labels);
            const UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_TOP;
            DrawTextW(dc, Widen(c.lowLabel).c_str(), -1, &labels, format | DT_LEFT);
            DrawTextW(dc, Widen(c.highLabel).c_str(), -1, &labels, format | DT_RIGHT);
        }
    }

    // Draws the control into a bitmap of its own, as it draws itself on the screen, and
    // reads the picture back.
    ShownState Shown(const Control& c, HWND window) const override {
        ShownState shown{.text = WindowTextOf(window)};
        RECT client{};
        GetClientRect(window, &client);
        const int width = client.right;
        const int height = client.bottom;
        if (width <= 0 || height <= 0) {
            return shown;
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        const GdiObject bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        const MemoryDc dc(CreateCompatibleDC(nullptr));
        if (!bitmap || !dc) {
            return shown;
        }
        ShownPicture picture;
        {
            const SelectedObject selected(dc.get(), bitmap.get());
            SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()),
                         PRF_CLIENT | PRF_ERASEBKGND);
            GdiFlush();
            picture.labelHeight = LabelHeight(dc.get(), window, c);
        }
        picture.width = width;
        picture.height = height;
        const auto* pixels = static_cast<const DWORD*>(bits);
        picture.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height);
        for (std::uint32_t& pixel : picture.pixels) {
            pixel &= 0xFFFFFFu;  // a DIB holds 0x00RRGGBB already
        }
        picture.client = ClientOf(client);
        picture.background = Rgb(GetSysColor(COLOR_WINDOW));
        picture.barColour = Rgb(GetSysColor(COLOR_HIGHLIGHT));
        shown.picture = std::move(picture);
        return shown;
    }
};

}  // namespace

const ControlAdapter& HistogramAdapter() {
    static const Histogram adapter;
    return adapter;
}

}  // namespace win32
