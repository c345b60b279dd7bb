// A histogram: a native static that the view draws (SS_OWNERDRAW). The kit's bars stand in
// the system's highlight colour on the window colour, on an axis in the text colour, with the
// kit's two axis labels under its ends in the dialog's font, all where the kit's layout puts
// them. The static's window text is the kit's summary of the picture, so a screen reader
// says what the picture shows.
#include "ui/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include <utility>

#include "ui/Dialog.h"
#include "ui/HistogramLayout.h"
#include "ui/win32/DrawnControl.h"
#include "ui/win32/OwnedHandles.h"
#include "ui/win32/Utf16.h"
#include "ui/win32/Win32DialogView.h"

namespace win32 {

namespace {

// The labels' line height in the dialog's font: 0 without labels.
int LabelHeight(HWND control, const Control& c) {
    return c.lowLabel.empty() && c.highLabel.empty() ? 0 : LineHeight(DialogFont(control));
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
            LayOutHistogram(c.bars, ToPixelRect(item.rcItem), LabelHeight(item.hwndItem, c));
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
        ShownPicture picture = PrintedClient(window);
        if (picture.pixels.empty()) {
            return shown;
        }
        picture.labelHeight = LabelHeight(window, c);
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
