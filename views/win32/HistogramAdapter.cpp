// A histogram: a native static that the view draws (SS_OWNERDRAW): it carries out the kit's
// drawing of its layout (Drawing.h) in the system's colours (RoleColour), the two axis labels
// in the dialog's font, at the histogram's own dpi (WindowScale). The static's window text is the
// kit's summary of the picture, so a screen reader says what the picture shows.
#include "views/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include <utility>

#include "ui/Dialog.h"
#include "ui/HistogramLayout.h"
#include "views/win32/DrawnControl.h"
#include "views/win32/Win32DialogView.h"
#include "views/win32/WindowDpi.h"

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
        const PixelRect client = ToPixelRect(item.rcItem);
        const HistogramLayout layout = LayOutHistogram(
            c.bars, client, LabelHeight(item.hwndItem, c), WindowScale(item.hwndItem));
        PaintDrawing(item.hDC, DrawHistogram(layout, client, c.lowLabel, c.highLabel),
                     DialogFont(item.hwndItem));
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
        picture.scale = WindowScale(window);
        picture.background = RoleColour(ColourRole::Window);
        picture.barColour = RoleColour(ColourRole::Highlight);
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
