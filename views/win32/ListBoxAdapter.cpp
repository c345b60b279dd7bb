// A list box: a native list that stores no strings (LBS_NODATA) and draws each row from the
// kit's rows as it shows it, at the kit's tab stops; so a list of a million rows is filled
// in one step. Selecting, double-clicking and scrolling are the kit's ClickRow,
// DoubleClickRow and ScrollList; its navigation keys are the kit's PressKey.
#include "views/win32/ControlAdapter.h"
// The adapter's header first: it includes the API as WindowsApi.h requires.
#include "ui/Dialog.h"
#include "views/win32/Utf16.h"
#include "views/win32/Win32DialogView.h"

namespace win32 {

namespace {

int TopRowOf(HWND list) {
    return static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
}

// The kit's stops, in this window's pixels.
std::vector<INT> TabStopPixels(const Win32DialogView& view, const Control& c) {
    std::vector<INT> stops;
    for (const int stop : c.TabStopPositions()) {
        stops.push_back(view.PixelsX(stop));
    }
    return stops;
}

class ListBox : public ControlAdapter {
  public:
    NativeClass Class(const Control& c) const override {
        // Notices always: the kit decides what the user's clicks mean.
        DWORD style =
            WS_CHILD | WS_VISIBLE | TabStopStyle(c) | LBS_NODATA | LBS_OWNERDRAWFIXED | LBS_NOTIFY;
        style |= c.Has(kVerticalScroll) ? WS_VSCROLL : 0;
        style |= c.Has(kAlwaysShowScroll) ? LBS_DISABLENOSCROLL : 0;
        style |= c.Has(kNoSelection) ? LBS_NOSEL : 0;
        style |= c.Has(kUseTabStops) ? LBS_USETABSTOPS : 0;
        style |= c.Has(kBorder) ? WS_BORDER : 0;
        return {kListBoxAtom, nullptr, style, c.Has(kSunken) ? WS_EX_CLIENTEDGE : 0u};
    }

    bool ShowsLater() const override { return true; }

    void Command(Win32DialogView& view, int index, WORD code) const override {
        const Control& c = view.Dialog().ControlAt(index);
        const int id = c.id;
        HWND list = view.ControlWindow(index);
        if (code == LBN_SELCHANGE && !c.Has(kNoSelection)) {
            const auto row = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
            if (row >= 0) {
                view.Forward(index, [&] { view.Dialog().ClickRow(id, row); });
            }
        } else if (code == LBN_DBLCLK) {
            const int row = RowUnderPointer(list, c);
            if (row >= 0) {
                view.Forward(index, [&] { view.Dialog().DoubleClickRow(id, row); });
            }
        }
    }

    void BeforeMessage(Win32DialogView& view, int index, UINT message, WPARAM,
                       LPARAM point) const override {
        if (message == WM_RBUTTONDOWN) {
            SelectRowUnder(view, index, point);
            return;
        }
        if (message == WM_LBUTTONDOWN) {
            MarkRowUnder(view, index, point);
            return;
        }
        // The navigation keys never reach the native list: the view hands them to the kit
        // (CDialog::PressKey), and the list shows where the kit puts its current row.
    }

    void AfterMessage(Win32DialogView& view, int index, UINT message) const override {
        // The user's scrolling is what the list's top row reports from then on.
        if (message == WM_VSCROLL || message == WM_MOUSEWHEEL || message == WM_KEYDOWN) {
            const Control& c = view.Dialog().ControlAt(index);
            const int top = TopRowOf(view.ControlWindow(index));
            if (top != c.topRow) {
                view.Dialog().ScrollList(c.id, top);
            }
        }
    }

    void Show(Win32DialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        HWND list = view.ControlWindow(index);
        SendMessageW(list, WM_SETREDRAW, 0, 0);
        const int count = c.RowCount();
        if (SendMessageW(list, LB_GETCOUNT, 0, 0) != count) {
            SendMessageW(list, LB_SETCOUNT, static_cast<WPARAM>(count), 0);
        }
        if (!c.Has(kNoSelection)) {
            SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(c.curSel), 0);
        } else if (c.caretRow >= 0) {
            // Where the native list takes it (Wine's refuses it without selection), its caret
            // follows the kit's current row; the focus mark is drawn from the kit's either way.
            SendMessageW(list, LB_SETCARETINDEX, static_cast<WPARAM>(c.caretRow), 0);
        }
        SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(c.topRow), 0);
        SendMessageW(list, WM_SETREDRAW, 1, 0);
        InvalidateRect(list, nullptr, 1);
        // The list scrolls only as far as its rows and its height allow; the kit's top row
        // is then what the list really shows.
        const int top = TopRowOf(list);
        if (top != c.topRow) {
            view.Dialog().ScrollList(c.id, top);
        }
    }

    void DrawItem(Win32DialogView& view, int index, const DRAWITEMSTRUCT& item) const override {
        const Control& c = view.Dialog().ControlAt(index);
        // A list without selection draws none, whatever the native list keeps as selected:
        // its rows are read, not chosen.
        const bool selected = !c.Has(kNoSelection) && (item.itemState & ODS_SELECTED) != 0;
        HDC dc = item.hDC;
        FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        const int row = static_cast<int>(item.itemID);
        if (row >= 0 && row < c.RowCount()) {
            const std::wstring text = Widen(c.RowText(row));
            SetBkMode(dc, TRANSPARENT);
            const bool enabled = IsWindowEnabled(item.hwndItem) != 0;
            SetTextColor(dc, GetSysColor(!enabled   ? COLOR_GRAYTEXT
                                         : selected ? COLOR_HIGHLIGHTTEXT
                                                    : COLOR_WINDOWTEXT));
            std::vector<INT> stops = TabStopPixels(view, c);
            const int left = item.rcItem.left + 2;
            TabbedTextOutW(dc, left, item.rcItem.top, text.c_str(), static_cast<int>(text.size()),
                           static_cast<int>(stops.size()), stops.data(), left);
        }
        // A list without selection marks the kit's current row, which the native list's caret
        // may not follow.
        const bool focusMark = c.Has(kNoSelection)
                                   ? row == c.caretRow && GetFocus() == item.hwndItem
                                   : (item.itemState & ODS_FOCUS) != 0;
        if (focusMark) {
            DrawFocusRect(dc, &item.rcItem);
        }
    }

    ShownState Shown(const Control& c, HWND window) const override {
        ShownState shown{.rowCount = static_cast<int>(SendMessageW(window, LB_GETCOUNT, 0, 0))};
        if (!c.Has(kNoSelection)) {
            shown.curSel = static_cast<int>(SendMessageW(window, LB_GETCURSEL, 0, 0));
        }
        return shown;
    }

  private:
    // The right button selects the row it is pressed on, as the left one does, so the context
    // menu that follows acts on the row the user pointed at. A list without selection keeps
    // none.
    static void SelectRowUnder(Win32DialogView& view, int index, LPARAM point) {
        const Control& c = view.Dialog().ControlAt(index);
        if (c.Has(kNoSelection)) {
            return;
        }
        HWND list = view.ControlWindow(index);
        const auto hit = static_cast<DWORD>(SendMessageW(list, LB_ITEMFROMPOINT, 0, point));
        const int row = HIWORD(hit) == 0 ? static_cast<int>(LOWORD(hit)) : -1;
        if (row < 0 || row == c.curSel) {
            return;
        }
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        const int id = c.id;
        view.Forward(index, [&] { view.Dialog().ClickRow(id, row); });
    }

    // A list without selection tells no click: the row clicked becomes the kit's current row
    // here, where the keys go on from.
    static void MarkRowUnder(Win32DialogView& view, int index, LPARAM point) {
        const Control& c = view.Dialog().ControlAt(index);
        if (!c.Has(kNoSelection)) {
            return;
        }
        HWND list = view.ControlWindow(index);
        const auto hit = static_cast<DWORD>(SendMessageW(list, LB_ITEMFROMPOINT, 0, point));
        const int row = HIWORD(hit) == 0 ? static_cast<int>(LOWORD(hit)) : -1;
        if (row < 0 || row == c.caretRow) {
            return;
        }
        const int id = c.id;
        view.Forward(index, [&] { view.Dialog().ClickRow(id, row); });
    }

    // The row a double-click hit: the selected one, or in a list without selection the one
    // under the pointer.
    static int RowUnderPointer(HWND list, const Control& c) {
        if (!c.Has(kNoSelection)) {
            return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
        }
        POINT p{};
        GetCursorPos(&p);
        ScreenToClient(list, &p);
        const auto hit =
            static_cast<DWORD>(SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(p.x, p.y)));
        return HIWORD(hit) == 0 ? static_cast<int>(LOWORD(hit)) : -1;
    }
};

}  // namespace

const ControlAdapter& ListBoxAdapter() {
    static const ListBox adapter;
    return adapter;
}

}  // namespace win32
