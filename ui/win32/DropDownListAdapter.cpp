// A drop-down list: a native drop-down list box holding the kit's entries in the kit's
// order, with the kit's selection. Entries go in with CB_INSERTSTRING, which keeps the
// order given even in a sorted list: the kit has already sorted them, and the entry numbers
// the program reads must be the kit's.
#include "ui/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include "ui/Dialog.h"
#include "ui/win32/Utf16.h"
#include "ui/win32/Win32DialogView.h"

namespace win32 {

namespace {

std::vector<std::string> EntriesOf(HWND list) {
    std::vector<std::string> entries;
    const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        const auto length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
        entries.push_back(Narrow(text));
    }
    return entries;
}

class DropDownList : public ControlAdapter {
  public:
    NativeClass Class(const Control& c) const override {
        DWORD style = WS_CHILD | WS_VISIBLE | TabStopStyle(c) | CBS_DROPDOWNLIST;
        style |= c.Has(kSorted) ? CBS_SORT : 0;
        style |= c.Has(kVerticalScroll) ? WS_VSCROLL : 0;
        return {kComboBoxAtom, nullptr, style, 0};
    }

    void Command(Win32DialogView& view, int index, WORD code) const override {
        if (code != CBN_SELCHANGE) {
            return;
        }
        const int id = view.Dialog().ControlAt(index).id;
        const auto entry =
            static_cast<int>(SendMessageW(view.ControlWindow(index), CB_GETCURSEL, 0, 0));
        if (entry >= 0) {
            view.Forward(index, [&] { view.Dialog().SelectEntry(id, entry); });
        }
    }

    void Show(Win32DialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        HWND list = view.ControlWindow(index);
        std::vector<std::string> rows;
        for (int i = 0; i < c.RowCount(); ++i) {
            rows.push_back(c.RowText(i));
        }
        if (EntriesOf(list) != rows) {
            SendMessageW(list, CB_RESETCONTENT, 0, 0);
            for (const std::string& row : rows) {
                SendMessageW(list, CB_INSERTSTRING, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(Widen(row).c_str()));
            }
        }
        if (SendMessageW(list, CB_GETCURSEL, 0, 0) != c.curSel) {
            SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(c.curSel), 0);
        }
    }

    ShownState Shown(const Control&, HWND window) const override {
        return {.rows = EntriesOf(window),
                .curSel = static_cast<int>(SendMessageW(window, CB_GETCURSEL, 0, 0))};
    }
};

}  // namespace

const ControlAdapter& DropDownListAdapter() {
    static const DropDownList adapter;
    return adapter;
}

}  // namespace win32
