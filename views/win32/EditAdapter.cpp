// An edit: a native edit whose text and selection are the kit's. Digits-only edits take
// only digits from the keyboard (ES_NUMBER); whatever the edit then holds, typed or pasted,
// goes to the kit, whose rule decides what it keeps.
#include "views/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include <algorithm>

#include "ui/Dialog.h"
#include "views/win32/Utf16.h"
#include "views/win32/Win32DialogView.h"

namespace win32 {

namespace {

class Edit : public ControlAdapter {
  public:
    NativeClass Class(const Control& c) const override {
        DWORD style = WS_CHILD | WS_VISIBLE | TabStopStyle(c);
        style |= c.Has(kAutoHScroll) ? ES_AUTOHSCROLL : 0;
        style |= c.Has(kDigitsOnly) ? ES_NUMBER : 0;
        style |= c.Has(kRightAlign) ? ES_RIGHT : c.Has(kCenter) ? ES_CENTER : ES_LEFT;
        style |= c.Has(kBorder) ? WS_BORDER : 0;
        const DWORD exStyle = c.Has(kBorder) || c.Has(kSunken) ? WS_EX_CLIENTEDGE : 0;
        return {kEditAtom, nullptr, style, exStyle};
    }

    void Command(Win32DialogView& view, int index, WORD code) const override {
        if (code != EN_CHANGE) {
            return;
        }
        const int id = view.Dialog().ControlAt(index).id;
        const std::string text = WindowTextOf(view.ControlWindow(index));
        view.Forward(index, [&] { view.Dialog().PasteText(id, text); });
    }

    void Show(Win32DialogView& view, int index, bool fromUserInput) const override {
        const Control& c = view.Dialog().ControlAt(index);
        HWND edit = view.ControlWindow(index);
        // While the user types, the edit already shows what the kit took; setting it again
        // would only throw the caret to the end.
        const bool replaced = WindowTextOf(edit) != c.text;
        if (replaced) {
            SetWindowTextW(edit, Widen(c.text).c_str());
        }
        if (replaced || !fromUserInput) {
            const int start = Utf16Offset(c.text, std::min(c.selStart, c.selEnd));
            const int end = Utf16Offset(c.text, std::max(c.selStart, c.selEnd));
            DWORD shownStart = 0;
            DWORD shownEnd = 0;
            SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&shownStart),
                         reinterpret_cast<LPARAM>(&shownEnd));
            if (static_cast<int>(shownStart) != start || static_cast<int>(shownEnd) != end) {
                SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(start), end);
            }
        }
    }

    ShownState Shown(const Control&, HWND window) const override {
        return {.text = WindowTextOf(window)};
    }
};

}  // namespace

const ControlAdapter& EditAdapter() {
    static const Edit adapter;
    return adapter;
}

}  // namespace win32
