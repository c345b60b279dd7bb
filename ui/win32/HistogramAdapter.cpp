// A histogram: a native static that the view draws (SS_OWNERDRAW). The kit's bars stand in
// the system's highlight colour on the window colour, on an axis in the text colour, with the
// kit's two axis labels under its ends in the dialog's font. The static's window text is the
// kit's summary of the picture, so a screen reader says what the picture shows.
#include "ui/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include <algorithm>
#include <cstdint>

#include "ui/Dialog.h"
#include "ui/win32/Utf16.h"
#include "ui/win32/Win32DialogView.h"

namespace win32 {

namespace {

constexpr int kMargin = 2;    // pixels kept free around the picture
constexpr int kLabelGap = 1;  // pixels between the axis and the labels

// Where the parts of the picture go in a client rectangle, for the labels' line height.
struct Layout {
    RECT plot{};    // the bars stand on its bottom edge, the axis
    RECT labels{};  // the labels' line, under the axis
};

Layout LayoutOf(const RECT& client, int lineHeight) {
    Layout layout;
    layout.labels = {client.left + kMargin, client.bottom - kMargin - lineHeight,
                     client.right - kMargin, client.bottom - kMargin};
    const int axis = layout.labels.top - kLabelGap - 1;
    layout.plot = {client.left + kMargin, client.top + kMargin, client.right - kMargin, axis};
    return layout;
}

// The columns of bar `i` of `count`, from `left` up to `right`: the plot's width shared out
// evenly, with a pixel between bars wide enough to spare one.
struct Columns {
    int left;
    int right;
};

Columns BarColumns(const RECT& plot, int i, int count) {
    const int width = plot.right - plot.left;
    Columns columns{plot.left + MulDiv(width, i, count), plot.left + MulDiv(width, i + 1, count)};
    if (columns.right - columns.left >= 3) {
        --columns.right;
    }
    return columns;
}

// A bar's height: in proportion to the largest count, which fills the plot's height. A bin
// that holds anything shows at least a pixel; an empty one shows nothing.
int BarHeight(int value, int largest, int fullHeight) {
    if (value <= 0 || largest <= 0 || fullHeight <= 0) {
        return 0;
    }
    const std::int64_t scaled =
        (std::int64_t{value} * fullHeight + largest / 2) / std::int64_t{largest};
    return std::clamp(static_cast<int>(scaled), 1, fullHeight);
}

// The dialog's font, which the labels are written in.
HFONT DialogFont(HWND control) {
    return reinterpret_cast<HFONT>(SendMessageW(GetParent(control), WM_GETFONT, 0, 0));
}

int LineHeight(HDC dc) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmHeight;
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
        const HGDIOBJ oldFont = SelectObject(dc, DialogFont(item.hwndItem));
        FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
        const Layout layout = LayoutOf(item.rcItem, LineHeight(dc));
        const RECT& plot = layout.plot;

        const int count = static_cast<int>(c.bars.size());
        const int largest = count > 0 ? *std::max_element(c.bars.begin(), c.bars.end()) : 0;
        for (int i = 0; i < count; ++i) {
            const int height =
                BarHeight(c.bars[static_cast<std::size_t>(i)], largest, plot.bottom - plot.top);
            const Columns columns = BarColumns(plot, i, count);
            const RECT bar{columns.left, plot.bottom - height, columns.right, plot.bottom};
            FillRect(dc, &bar, GetSysColorBrush(COLOR_HIGHLIGHT));
        }
        const RECT axis{plot.left, plot.bottom, plot.right, plot.bottom + 1};
        FillRect(dc, &axis, GetSysColorBrush(COLOR_WINDOWTEXT));

        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        RECT labels = layout.labels;
        const UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_TOP;
        DrawTextW(dc, Widen(c.lowLabel).c_str(), -1, &labels, format | DT_LEFT);
        DrawTextW(dc, Widen(c.highLabel).c_str(), -1, &labels, format | DT_RIGHT);
        SelectObject(dc, oldFont);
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
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HDC dc = CreateCompatibleDC(nullptr);
        if (bitmap == nullptr || dc == nullptr) {
            DeleteDC(dc);
            DeleteObject(bitmap);
            return shown;
        }
        const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc),
                     PRF_CLIENT | PRF_ERASEBKGND);
        GdiFlush();
        const HGDIOBJ oldFont = SelectObject(dc, DialogFont(window));
        const Layout layout = LayoutOf(client, LineHeight(dc));
        SelectObject(dc, oldFont);

        const auto* pixels = static_cast<const DWORD*>(bits);
        const auto colourAt = [&](int x, int y) {
            const DWORD p = pixels[static_cast<std::size_t>(y) * width + x];
            return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        };
        const RECT& plot = layout.plot;
        const int count = static_cast<int>(c.bars.size());
        std::vector<int> heights;
        for (int i = 0; i < count; ++i) {
            const Columns columns = BarColumns(plot, i, count);
            int barHeight = 0;
            if (columns.right > columns.left) {
                const int x = (columns.left + columns.right - 1) / 2;
                while (plot.bottom - 1 - barHeight >= 0 &&
                       colourAt(x, plot.bottom - 1 - barHeight) == GetSysColor(COLOR_HIGHLIGHT)) {
                    ++barHeight;
                }
            }
            heights.push_back(barHeight);
        }
        shown.barHeights = heights;
        shown.fullBarHeight = plot.bottom - plot.top;
        // Ink in the outer third of the labels' line at either end.
        const int labelsTop = std::max(0, static_cast<int>(layout.labels.top));
        const int labelsBottom = std::min(height, static_cast<int>(layout.labels.bottom));
        const auto inkBetween = [&](int fromX, int toX) {
            for (int y = labelsTop; y < labelsBottom; ++y) {
                for (int x = std::max(0, fromX); x < std::min(width, toX); ++x) {
                    if (colourAt(x, y) != GetSysColor(COLOR_WINDOW)) {
                        return true;
                    }
                }
            }
            return false;
        };
        const int left = layout.labels.left;
        const int right = layout.labels.right;
        const int third = (right - left) / 3;
        shown.lowLabelDrawn = inkBetween(left, left + third);
        shown.highLabelDrawn = inkBetween(right - third, right);

        SelectObject(dc, oldBitmap);
        DeleteDC(dc);
        DeleteObject(bitmap);
        return shown;
    }
};

}  // namespace

const ControlAdapter& HistogramAdapter() {
    static const Histogram adapter;
    return adapter;
}

}  // namespace win32
