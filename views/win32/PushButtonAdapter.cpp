// A push button: a native button whose click is the kit's Click. The default button is the
// kit's: the dialog knows it (DM_SETDEFID), and Enter goes to the kit.
#include "views/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include "ui/Dialog.h"
#include "views/win32/Win32DialogView.h"

namespace win32 {

namespace {

class PushButton : public ControlAdapter {
  public:
    NativeClass Class(const Control& c) const override {
        const DWORD kind = c.Has(kDefaultButton) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        return {kButtonAtom, nullptr, WS_CHILD | WS_VISIBLE | TabStopStyle(c) | kind, 0};
    }

    void Command(Win32DialogView& view, int index, WORD code) const override {
        if (code == BN_CLICKED) {
            const int id = view.Dialog().ControlAt(index).id;
            view.Forward(index, [&] { view.Dialog().Click(id); });
        }
    }

    void Show(Win32DialogView& view, int index, bool) const override {
        SetWindowTextIfChanged(view.ControlWindow(index), view.Dialog().ControlAt(index).text);
    }

    ShownState Shown(const Control&, HWND window) const override {
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
        return {.text = WindowTextOf(window),
                .isDefaultButton = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON};
    }
};

}  // namespace

const ControlAdapter& PushButtonAdapter() {
    static const PushButton adapter;
    return adapter;
}

}  // namespace win32
