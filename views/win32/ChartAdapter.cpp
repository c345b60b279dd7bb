// A chart: a window of the view's own class that the view draws, so it takes the keyboard as
// a tab stop and hears the arrow keys, which a native static cannot. It carries out the kit's
// drawing of its layout (Drawing.h) in the system's colours (RoleColour), the labels in the
// dialog's font, at the chart's own dpi (WindowScale), so it is drawn anew at a new screen's. Its
// window text is the kit's description of the curve; the pointer and the navigation keys move the
// kit's cursor (HoverChart, PressKey).
#include "views/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include <utility>

#include "ui/Dialog.h"
#include "views/win32/DrawnControl.h"
#include "views/win32/OwnedHandles.h"
#include "views/win32/Utf16.h"
#include "views/win32/Win32DialogView.h"
#include "views/win32/WindowDpi.h"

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

ChartLayout LayoutIn(const Control& c, HWND window, const RECT& client) {
    const HFONT font = DialogFont(window);
    return LayOutChart(c.chartPoints, c.chartMark, ToPixelRect(client), LineHeight(font),
                       TextWidthIn(font), WindowScale(window));
}

ChartLayout LayoutOf(const Control& c, HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return LayoutIn(c, window, client);
}

void Draw(HDC dc, const Control& c, HWND window, const RECT& client) {
    const HFONT font = DialogFont(window);
    const ChartLayout layout = LayoutIn(c, window, client);
    PaintDrawing(dc, DrawChart(layout, ToPixelRect(client), c.chartCursor), font);
    // The keyboard's focus: the kit's frame in the margin the layout keeps free.
    if (GetFocus() == window) {
        PaintDrawing(dc, DrawChartFocus(ToPixelRect(client), WindowScale(window)), font);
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
        const HFONT font = DialogFont(window);
        picture.labelHeight = LineHeight(font);
        picture.scale = WindowScale(window);
        picture.textWidth = TextWidthIn(font);
        picture.background = RoleColour(ColourRole::Window);
        picture.lineColour = RoleColour(ColourRole::Highlight);
        picture.bandColour = RoleColour(ColourRole::Band);
        picture.textColour = RoleColour(ColourRole::Ink);
        picture.cursorColour = RoleColour(ColourRole::Cursor);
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
