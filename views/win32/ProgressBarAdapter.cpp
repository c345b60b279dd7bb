// A progress bar: a native progress bar showing the kit's range and position. The program
// moves it; the user only watches it, so it hears nothing.
#include "views/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include "ui/Dialog.h"
#include "views/win32/Win32DialogView.h"

namespace win32 {

namespace {

class ProgressBar : public ControlAdapter {
  public:
    NativeClass Class(const Control&) const override {
        return {0, PROGRESS_CLASSW, WS_CHILD | WS_VISIBLE, 0};
    }

    std::wstring TemplateText(const Control&) const override { return {}; }

    void Show(Win32DialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        HWND bar = view.ControlWindow(index);
        SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(c.lower), c.upper);
        SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(c.pos), 0);
    }

    ShownState Shown(const Control&, HWND window) const override {
        return {.lower = static_cast<int>(SendMessageW(window, PBM_GETRANGE, TRUE, 0)),
                .upper = static_cast<int>(SendMessageW(window, PBM_GETRANGE, FALSE, 0)),
                .pos = static_cast<int>(SendMessageW(window, PBM_GETPOS, 0, 0))};
    }
};

}  // namespace

const ControlAdapter& ProgressBarAdapter() {
    static const ProgressBar adapter;
    return adapter;
}

}  // namespace win32
