// A chart: a window of the view's own class that the view draws, so it takes the keyboard as
// a tab stop and hears the arrow keys, which a native static cannot. It draws exactly the
// kit's layout (ChartLayout.h) in the system's colours: the band in a quarter of the
// highlight on the window, the cursor in the grey of disabled text, the curve in the
// highlight, axes, ticks, labels and marker in the window's text colour, the labels in the
// dialog's font. Its window text is the kit's description of the curve; the pointer and the
// navigation keys move the kit's cursor (HoverChart, PressKey).
#include "ui/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include <utility>
#include <vector>

#include "ui/Dialog.h"
#include "ui/win32/DrawnControl.h"
#include "ui/win32/OwnedHandles.h"
#include "ui/win32/Utf16.h"
#include "ui/win32/Win32DialogView.h"

namespace win32 {

namespace {

constexpr wchar_t kChartClass[] = L"MorvaneChart";

// The class's own answers; its pictures and its input are the adapter's, through the view.
LRESULT CALLBACK ChartProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_ERASEBKGND:
            return 1;  // the picture covers every pixel
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(window, nullptr, FALSE);  // the focus frame comes or goes
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(window);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The class, registered the first time a dialog names it.
const wchar_t* ChartClassName() {
    static const ATOM registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = &ChartProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kChartClass;
        return RegisterClassExW(&windowClass);
    }();
    // A class the system would not register fails the making of the dialog, which says so.
    static_cast<void>(registered);
    return kChartClass;
}

struct Colours {
    std::uint32_t window = Rgb(GetSysColor(COLOR_WINDOW));
    std::uint32_t line = Rgb(GetSysColor(COLOR_HIGHLIGHT));
    std::uint32_t band = ChartBandColour(window, line);
    std::uint32_t text = Rgb(GetSysColor(COLOR_WINDOWTEXT));
    std::uint32_t cursor = Rgb(GetSysColor(COLOR_GRAYTEXT));
};

ChartLayout LayoutOf(const Control& c, HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const HFONT font = DialogFont(window);
    return LayOutChart(c.chartPoints, c.chartMark, ToPixelRect(client), LineHeight(font),
                       TextWidthIn(font));
}

void Fill(HDC dc, const PixelRect& rect, std::uint32_t colour) {
    if (rect.IsEmpty()) {
        return;
    }
    const GdiObject brush(CreateSolidBrush(ColourRef(colour)));
    const RECT r = ToRect(rect);
    FillRect(dc, &r, static_cast<HBRUSH>(brush.get()));
}

std::vector<POINT> PointsOf(const std::vector<PixelPoint>& pixels) {
    std::vector<POINT> points;
    points.reserve(pixels.size());
    for (const PixelPoint& p : pixels) {
        points.push_back({p.x, p.y});
    }
    return points;
}

void DrawPlot(HDC dc, const Control& c, const ChartLayout& layout, const Colours& colours,
              HFONT font) {
    if (!layout.band.empty()) {
        // Outlined in its own colour, so its last column and bottom row are filled too.
        const std::vector<POINT> band = PointsOf(layout.band);
        const GdiObject brush(CreateSolidBrush(ColourRef(colours.band)));
        const GdiObject pen(CreatePen(PS_SOLID, 1, ColourRef(colours.band)));
        const SelectedObject selectedBrush(dc, brush.get());
        const SelectedObject selectedPen(dc, pen.get());
        SetPolyFillMode(dc, WINDING);
        Polygon(dc, band.data(), static_cast<int>(band.size()));
    }
    if (c.chartCursor >= 0) {
        Fill(dc, layout.CursorLine(static_cast<std::size_t>(c.chartCursor)), colours.cursor);
    }
    if (!layout.line.empty()) {
        const std::vector<POINT> line = PointsOf(layout.line);
        const GdiObject pen(CreatePen(PS_SOLID, 1, ColourRef(colours.line)));
        {
            const SelectedObject selectedPen(dc, pen.get());
            Polyline(dc, line.data(), static_cast<int>(line.size()));
        }
        // A line leaves out its last pixel: every point's own pixel is the curve's.
        for (const POINT& p : line) {
            SetPixelV(dc, p.x, p.y, ColourRef(colours.line));
        }
    }
    Fill(dc, layout.horizontalAxis, colours.text);
    Fill(dc, layout.verticalAxis, colours.text);
    for (const auto* ticks : {&layout.horizontalTicks, &layout.verticalTicks}) {
        for (const ChartTick& tick : *ticks) {
            Fill(dc, tick.mark, colours.text);
        }
    }
    Fill(dc, layout.marker, colours.text);

    const SelectedObject selectedFont(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColourRef(colours.text));
    for (const auto* ticks : {&layout.horizontalTicks, &layout.verticalTicks}) {
        for (const ChartTick& tick : *ticks) {
            RECT label = ToRect(tick.label);
            DrawTextW(dc, Widen(tick.text).c_str(), -1, &label,
                      DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
}

void Draw(HDC dc, const Control& c, HWND window, const RECT& client) {
    const Colours colours;
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    const HFONT font = DialogFont(window);
    const ChartLayout layout = LayOutChart(c.chartPoints, c.chartMark, ToPixelRect(client),
                                           LineHeight(font), TextWidthIn(font));
    if (!layout.IsEmpty()) {
        DrawPlot(dc, c, layout, colours, font);
    }
    if (GetFocus() == window) {
        // Inside the margin the layout keeps free.
        RECT frame = client;
        InflateRect(&frame, -1, -1);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        DrawFocusRect(dc, &frame);
    }
}

class Chart : public ControlAdapter {
  public:
    NativeClass Class(const Control& c) const override {
        DWORD style = WS_CHILD | WS_VISIBLE | TabStopStyle(c);
        style |= c.Has(kBorder) || c.Has(kThinBorder) ? WS_BORDER : 0;
        return {0, ChartClassName(), style, c.Has(kSunken) ? WS_EX_CLIENTEDGE : 0u};
    }

    void Show(Win32DialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        HWND window = view.ControlWindow(index);
        SetWindowTextIfChanged(window, c.text);
        // A control the template names keeps its name; the description follows it.
        if (!c.tmpl->accessibleName.empty()) {
            view.SetAccessibleDescription(index, c.text);
        }
        InvalidateRect(window, nullptr, FALSE);  // the points or the cursor may change alone
    }

    // The pointer over the plot puts the cursor on the nearest point; a click does too, and
    // the class gives the chart the keyboard.
    void BeforeMessage(Win32DialogView& view, int index, UINT message, WPARAM,
                       LPARAM lParam) const override {
        if (message != WM_MOUSEMOVE && message != WM_LBUTTONDOWN) {
            return;
        }
        const Control& c = view.Dialog().ControlAt(index);
        const int x = static_cast<short>(LOWORD(lParam));
        const auto hit = LayoutOf(c, view.ControlWindow(index)).HitTest(x);
        if (!hit) {
            return;
        }
        const int id = c.id;
        const auto point = static_cast<int>(*hit);
        view.Forward(index, [&] { view.Dialog().HoverChart(id, point); });
    }

    bool PaintsClient(const Control&) const override { return true; }

    // Drawn into a bitmap first and copied at once, so the screen never shows a half-drawn
    // picture.
    void PaintClient(Win32DialogView& view, int index, HDC dc) const override {
        const Control& c = view.Dialog().ControlAt(index);
        HWND window = view.ControlWindow(index);
        RECT client{};
        GetClientRect(window, &client);
        const MemoryDc memory(CreateCompatibleDC(dc));
        const GdiObject bitmap(CreateCompatibleBitmap(dc, client.right, client.bottom));
        if (!memory || !bitmap) {
            Draw(dc, c, window, client);
            return;
        }
        const SelectedObject selected(memory.get(), bitmap.get());
        Draw(memory.get(), c, window, client);
        BitBlt(dc, 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
    }

    ShownState Shown(const Control&, HWND window) const override {
        ShownState shown{.text = WindowTextOf(window)};
        ShownPicture picture = PrintedClient(window);
        if (picture.pixels.empty()) {
            return shown;
        }
        const Colours colours;
        const HFONT font = DialogFont(window);
        picture.labelHeight = LineHeight(font);
        picture.textWidth = TextWidthIn(font);
        picture.background = colours.window;
        picture.lineColour = colours.line;
        picture.bandColour = colours.band;
        picture.textColour = colours.text;
        picture.cursorColour = colours.cursor;
        shown.picture = std::move(picture);
        return shown;
    }
};

}  // namespace

const ControlAdapter& ChartAdapter() {
    static const Chart adapter;
    return adapter;
}

}  // namespace win32
