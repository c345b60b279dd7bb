// A picture: the program's icon in a native static.
#include "views/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include "views/win32/ResourceIcon.h"
#include "views/win32/Win32DialogView.h"

namespace win32 {

namespace {

class Icon : public ControlAdapter {
  public:
    NativeClass Class(const Control&) const override {
        return {kStaticAtom, nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, 0};
    }

    std::wstring TemplateText(const Control&) const override { return {}; }

    void Attach(Win32DialogView& view, int index) const override {
        SendMessageW(view.ControlWindow(index), STM_SETICON,
                     reinterpret_cast<WPARAM>(LoadResourceIcon(kApplicationIcon, true)), 0);
    }

    void Show(Win32DialogView&, int, bool) const override {}

    ShownState Shown(const Control&, HWND) const override { return {}; }
};

}  // namespace

const ControlAdapter& IconAdapter() {
    static const Icon adapter;
    return adapter;
}

}  // namespace win32
