// A label or a value display: a native static with the template's alignment and frame.
#include "ui/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include "ui/Dialog.h"
#include "ui/win32/Win32DialogView.h"

namespace win32 {

namespace {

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
        SetWindowTextIfChanged(view.ControlWindow(index), view.Dialog().ControlAt(index).text);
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
