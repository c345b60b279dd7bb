// A group box: a native frame with a caption, behind the controls it groups.
#include "views/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include "ui/Dialog.h"
#include "views/win32/Win32DialogView.h"

namespace win32 {

namespace {

class GroupBox : public ControlAdapter {
  public:
    NativeClass Class(const Control&) const override {
        return {kButtonAtom, nullptr, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0};
    }

    void Show(Win32DialogView& view, int index, bool) const override {
        SetWindowTextIfChanged(view.ControlWindow(index), view.Dialog().ControlAt(index).text);
    }

    ShownState Shown(const Control&, HWND window) const override {
        return {.text = WindowTextOf(window)};
    }
};

}  // namespace

const ControlAdapter& GroupBoxAdapter() {
    static const GroupBox adapter;
    return adapter;
}

}  // namespace win32
