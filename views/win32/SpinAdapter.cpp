// A spin: a native up-down control whose steps are the kit's StepSpin. It sits against its
// buddy's right edge (UDS_ALIGNRIGHT), and the buddy gives up that width. Its position shows
// in its buddy, which the kit writes; the native control only mirrors the kit's range and
// position. Its keys are the kit's too: the view hands them to CDialog::PressKey. The native
// control shows no focus, so while it has the keyboard a focus rectangle is drawn inside its
// arrows, where a keyboard user sees where the keys go.
#include "views/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include "ui/Dialog.h"
#include "views/win32/Win32DialogView.h"

namespace win32 {

namespace {

class Spin : public ControlAdapter {
  public:
    NativeClass Class(const Control& c) const override {
        const DWORD style =
            WS_CHILD | WS_VISIBLE | TabStopStyle(c) | UDS_ALIGNRIGHT | UDS_NOTHOUSANDS;
        return {0, UPDOWN_CLASSW, style, 0};
    }

    std::wstring TemplateText(const Control&) const override { return {}; }

    void Attach(Win32DialogView& view, int index) const override {
        const Control& c = view.Dialog().ControlAt(index);
        if (c.buddyIndex >= 0) {
            SendMessageW(view.ControlWindow(index), UDM_SETBUDDY,
                         reinterpret_cast<WPARAM>(view.ControlWindow(c.buddyIndex)), 0);
        }
    }

    bool Notify(Win32DialogView& view, int index, const NMHDR& header,
                LRESULT& result) const override {
        if (header.code != UDN_DELTAPOS) {
            return false;
        }
        const int delta = reinterpret_cast<const WinNMUPDOWN&>(header).iDelta;
        const int id = view.Dialog().ControlAt(index).id;
        view.Forward(index, [&] { view.Dialog().StepSpin(id, delta); });
        result = 1;  // the kit has moved it, or refused: the control shows the kit's position
        return true;
    }

    void Show(Win32DialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        HWND spin = view.ControlWindow(index);
        SendMessageW(spin, UDM_SETRANGE32, static_cast<WPARAM>(c.lower), c.upper);
        SendMessageW(spin, UDM_SETPOS32, 0, c.pos);
    }

    void FocusMoved(Win32DialogView& view, int index) const override {
        InvalidateRect(view.ControlWindow(index), nullptr, TRUE);
    }

    void BeforeMessage(Win32DialogView& view, int index, UINT message, WPARAM,
                       LPARAM) const override {
        // The rectangle is drawn over the arrows once they are drawn, so they are drawn whole.
        HWND spin = view.ControlWindow(index);
        if (message == WM_PAINT && GetFocus() == spin) {
            InvalidateRect(spin, nullptr, FALSE);
        }
    }

    void AfterMessage(Win32DialogView& view, int index, UINT message) const override {
        HWND spin = view.ControlWindow(index);
        if (message != WM_PAINT || GetFocus() != spin) {
            return;
        }
        RECT mark{};
        GetClientRect(spin, &mark);
        InflateRect(&mark, -kFocusInset, -kFocusInset);
        if (HDC dc = GetDC(spin); dc != nullptr) {
            DrawFocusRect(dc, &mark);
            ReleaseDC(spin, dc);
        }
    }

    ShownState Shown(const Control&, HWND) const override { return {}; }

  private:
    // Inside the arrows' raised edges, on their faces.
    static constexpr int kFocusInset = 2;
};

}  // namespace

const ControlAdapter& SpinAdapter() {
    static const Spin adapter;
    return adapter;
}

}  // namespace win32
