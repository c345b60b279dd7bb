// A drop-down list: a native drop-down list box holding the kit's entries in the kit's
// order, with the kit's selection. Entries go in with CB_INSERTSTRING, which keeps the
// order given even in a sorted list: the kit has already sorted them, and the entry numbers
// the program reads must be the kit's.
//
// The view draws its entries (owner-drawn, the strings kept by the control for its keys and
// for screen readers), so an entry the kit greys shows in the grey of disabled text and is
// never highlighted; choosing one reaches the kit, which refuses it, and the control shows
// the kit's choice again. The rest is drawn as the system draws a drop-down list, at the
// heights a plain one has in the same font.
#include "views/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include "ui/Dialog.h"
#include "views/win32/OwnedHandles.h"
#include "views/win32/Utf16.h"
#include "views/win32/Win32DialogView.h"

namespace win32 {

namespace {

std::wstring EntryText(HWND list, int entry) {
    const auto length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(entry), 0);
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(entry),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

std::vector<std::string> EntriesOf(HWND list) {
    std::vector<std::string> entries;
    const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        entries.push_back(Narrow(EntryText(list, i)));
    }
    return entries;
}

// The heights of a plain drop-down list's selection field and entries in the dialog's font,
// and of its closed window (0 when the system cannot say).
struct PlainHeights {
    int field = 0;
    int entry = 0;
    int window = 0;
};

// The height of a window as it stands on the screen; 0 when the system cannot say.
int WindowHeight(HWND window) {
    RECT r{};
    if (GetWindowRect(window, &r) == 0) {
        return 0;
    }
    return r.bottom - r.top;
}

// Asked of a plain one made for the purpose: an owner-drawn list is measured when it is made,
// before it has the dialog's font, and each system measures its own way. All 0 when the
// system makes no such list.
PlainHeights PlainHeightsIn(HWND dialog) {
    const OwnedWindow plain(CreateWindowExW(WS_EX_NOPARENTNOTIFY, L"ComboBox", L"",
                                            WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 100, dialog,
                                            nullptr, GetModuleHandleW(nullptr), nullptr));
    if (!plain) {
        return {};
    }
    SendMessageW(plain.get(), WM_SETFONT,
                 static_cast<WPARAM>(SendMessageW(dialog, WM_GETFONT, 0, 0)), 0);
    const PlainHeights heights{
        static_cast<int>(SendMessageW(plain.get(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)),
        static_cast<int>(SendMessageW(plain.get(), CB_GETITEMHEIGHT, 0, 0)),
        WindowHeight(plain.get())};
    return heights;
}

class DropDownList : public ControlAdapter {
  public:
    NativeClass Class(const Control& c) const override {
        DWORD style = WS_CHILD | WS_VISIBLE | TabStopStyle(c) | CBS_DROPDOWNLIST |
                      CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
        style |= c.Has(kSorted) ? CBS_SORT : 0;
        style |= c.Has(kVerticalScroll) ? WS_VSCROLL : 0;
        return {kComboBoxAtom, nullptr, style, 0};
    }

    void Attach(Win32DialogView& view, int index) const override {
        HWND list = view.ControlWindow(index);
        const PlainHeights plain = PlainHeightsIn(view.Window());
        if (plain.field > 0 && plain.entry > 0) {
            SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), plain.field);
            SendMessageW(list, CB_SETITEMHEIGHT, 0, plain.entry);
            // An owner-drawn field may frame its item otherwise: the closed window, as the
            // user sees it, is what must match.
            const int shown = WindowHeight(list);
            const int off = plain.window > 0 && shown > 0 ? plain.window - shown : 0;
            if (off != 0 && plain.field + off > 0) {
                SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), plain.field + off);
            }
        }
    }

    void DrawItem(Win32DialogView& view, int index, const DRAWITEMSTRUCT& item) const override {
        const Control& c = view.Dialog().ControlAt(index);
        HDC dc = item.hDC;
        const int entry = static_cast<int>(item.itemID);
        const bool disabled = (item.itemState & ODS_DISABLED) != 0;
        const bool greyed = entry >= 0 && !c.IsEntryEnabled(entry);
        const bool selected = (item.itemState & ODS_SELECTED) != 0 && !greyed && !disabled;
        const int background = selected ? COLOR_HIGHLIGHT : disabled ? COLOR_BTNFACE : COLOR_WINDOW;
        FillRect(dc, &item.rcItem, GetSysColorBrush(background));
        if (entry >= 0) {
            const std::wstring text = EntryText(item.hwndItem, entry);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(disabled || greyed ? COLOR_GRAYTEXT
                                         : selected         ? COLOR_HIGHLIGHTTEXT
                                                            : COLOR_WINDOWTEXT));
            // Where the system's own drop-down list writes its text: a pixel in from the left.
            RECT r = item.rcItem;
            r.left += 1;
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
                      DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            DrawFocusRect(dc, &item.rcItem);
        }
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
        // The grey of an entry is drawn; a screen reader hears it as the entry's state.
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (GetComboBoxInfo(list, &info) && info.hwndList != nullptr) {
            for (int i = 0; i < c.RowCount(); ++i) {
                view.SetAccessibleRowUnavailable(info.hwndList, i, !c.IsEntryEnabled(i));
            }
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
