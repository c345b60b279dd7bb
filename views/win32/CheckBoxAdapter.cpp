// A check box: a native check box whose click is the kit's Click and whose tick is the
// kit's check state.
#include "views/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include "ui/Dialog.h"
#include "views/win32/Win32DialogView.h"

namespace win32 {

namespace {

class CheckBox : public ControlAdapter {
  public:
    NativeClass Class(const Control& c) const override {
        const DWORD kind = c.Has(kAutoCheck) ? BS_AUTOCHECKBOX : BS_CHECKBOX;
        return {kButtonAtom, nullptr, WS_CHILD | WS_VISIBLE | TabStopStyle(c) | kind, 0};
    }

    void Command(Win32DialogView& view, int index, WORD code) const override {
        if (code == BN_CLICKED) {
            const int id = view.Dialog().ControlAt(index).id;
            view.Forward(index, [&] { view.Dialog().Click(id); });
        }
    }

    void Show(Win32DialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        HWND box = view.ControlWindow(index);
        SetWindowTextIfChanged(box, c.text);
        SendMessageW(box, BM_SETCHECK, static_cast<WPARAM>(c.check), 0);
    }

    ShownState Shown(const Control&, HWND window) const override {
        return {.text = WindowTextOf(window),
                .check = static_cast<int>(SendMessageW(window, BM_GETCHECK, 0, 0))};
    }
};

}  // namespace

const ControlAdapter& CheckBoxAdapter() {
    static const CheckBox adapter;
    return adapter;
}

}  // namespace win32
