// The user's input on a dialog's window and its controls, handed to the kit as its user
// actions.
#include "ui/Dialog.h"
#include "views/win32/ControlAdapter.h"
#include "views/win32/DpiChange.h"
#include "views/win32/ResourceIcon.h"
#include "views/win32/ViewMessages.h"
#include "views/win32/Win32DialogView.h"

namespace win32 {

namespace {

bool IsSpin(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return lstrcmpiW(name, UPDOWN_CLASSW) == 0;
}

bool IsDroppedDownList(HWND window) {
    return window != nullptr && SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

bool HasSelectedText(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
}

bool IsDown(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

}  // namespace

bool Win32DialogView::PreTranslate(MSG& message) {
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    Win32DialogView* view = FromWindow(root);
    if (view == nullptr) {
        return false;
    }
    // Shift+F10 and the Menu key ask for the context menu of the control with the focus. The
    // view asks on the keys' own message and keeps it from the window, so the system does
    // not ask a second time: once as Shift+F10 goes down, once as the Menu key comes up.
    switch (message.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (message.wParam == VK_APPS) {
                return true;
            }
            if (message.wParam == VK_F10 && IsDown(VK_SHIFT)) {
                view->ContextMenuKey();
                return true;
            }
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            if (message.wParam == VK_APPS) {
                view->ContextMenuKey();
                return true;
            }
            break;
        default:
            break;
    }
    if (message.message == WM_KEYDOWN && view->HandleKey(message)) {
        return true;
    }
    return IsDialogMessageW(root, &message) != 0;
}

bool Win32DialogView::HandleKey(const MSG& message) {
    const bool control = IsDown(VK_CONTROL);
    const bool alt = IsDown(VK_MENU);
    const bool modifiers = control || alt;
    const int focus = IndexOfWindow(GetFocus());
    // Ctrl+C copies what the window shows, as the kit decides; an edit with a selection
    // copies its selection itself.
    if (message.wParam == 'C' && control && !alt) {
        if (focus >= 0 && m_dialog.ControlAt(focus).IsEdit() &&
            HasSelectedText(ControlWindow(focus))) {
            return false;
        }
        Forward(-1, [this] { m_dialog.PressCopy(); });
        return true;
    }
    switch (message.wParam) {
        case VK_RETURN:
            // An open drop-down list takes Enter and Escape itself: they close it.
            if (modifiers || (focus >= 0 && IsDroppedDownList(ControlWindow(focus)))) {
                return false;
            }
            Forward(-1, [this] { m_dialog.PressEnter(); });
            return true;
        case VK_ESCAPE:
            if (modifiers || (focus >= 0 && IsDroppedDownList(ControlWindow(focus)))) {
                return false;
            }
            Forward(-1, [this] { m_dialog.PressEscape(); });
            return true;
        case VK_F1:
            Forward(-1, [this] { m_dialog.PressHelp(); });
            return true;
        default:
            break;
    }
    // A spin with the focus steps on the navigation keys, a chart's cursor moves on them, a
    // list box's current row moves on them, and a drop-down list with greyed entries steps
    // over those (open or closed: the native list would stop on a greyed entry, which the kit
    // refuses), as the kit says; in every other control they are the control's own.
    if (focus < 0) {
        return false;
    }
    const Control& focused = m_dialog.ControlAt(focus);
    // In a list Ctrl+Home and Ctrl+End go to the ends as Home and End do.
    const bool listEnd = focused.kind == ControlKind::ListBox && control && !alt &&
                         (message.wParam == VK_HOME || message.wParam == VK_END);
    if (modifiers && !listEnd) {
        return false;
    }
    const bool greyedEntries =
        focused.kind == ControlKind::DropDownList && !focused.disabledEntries.empty();
    const bool kitKeys = IsSpin(ControlWindow(focus)) || focused.kind == ControlKind::Chart ||
                         focused.kind == ControlKind::ListBox || greyedEntries;
    if (!kitKeys) {
        return false;
    }
    NavigationKey key;
    switch (message.wParam) {
        case VK_UP:
            key = NavigationKey::Up;
            break;
        case VK_DOWN:
            key = NavigationKey::Down;
            break;
        case VK_PRIOR:
            key = NavigationKey::PageUp;
            break;
        case VK_NEXT:
            key = NavigationKey::PageDown;
            break;
        case VK_HOME:
            key = NavigationKey::Home;
            break;
        case VK_END:
            key = NavigationKey::End;
            break;
        case VK_LEFT:
            key = NavigationKey::Left;
            break;
        case VK_RIGHT:
            key = NavigationKey::Right;
            break;
        default:
            return false;
    }
    bool used = false;
    Forward(focus, [&] { used = m_dialog.PressKey(key); });
    return used;
}

INT_PTR CALLBACK Win32DialogView::DialogProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        reinterpret_cast<Win32DialogView*>(lParam)->InitWindow(window);
        return 0;  // the kit gives the focus
    }
    if (message == WM_MEASUREITEM) {
        // Before WM_INITDIALOG: an owner-drawn list's rows are as high as a line of the
        // dialog font, 8 dialog units, as the kit counts them.
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = ListRowHeight(window);
        SetWindowLongPtrW(window, DWLP_MSGRESULT, 1);
        return 1;
    }
    Win32DialogView* view = FromWindow(window);
    if (view == nullptr) {
        return 0;
    }
    bool handled = false;
    const INT_PTR result = view->OnMessage(message, wParam, lParam, handled);
    return handled ? result : 0;
}

INT_PTR Win32DialogView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    if (FollowDpiChange(*this, message)) {
        return 1;
    }
    switch (message) {
        case WM_COMMAND: {
            const WORD code = HIWORD(wParam);
            auto* control = reinterpret_cast<HWND>(lParam);
            if (control != nullptr) {
                const int index = IndexOfWindow(control);
                if (index >= 0 && !IsUpdatingFromKit()) {
                    m_items[static_cast<std::size_t>(index)].adapter->Command(*this, index, code);
                }
                return 1;
            }
            // From the keyboard through the dialog manager, or from an accelerator.
            if (LOWORD(wParam) == IDOK) {
                Forward(-1, [this] { m_dialog.PressEnter(); });
            } else if (LOWORD(wParam) == IDCANCEL) {
                Forward(-1, [this] { m_dialog.PressEscape(); });
            }
            return 1;
        }
        case WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
            const int index = IndexOfWindow(header.hwndFrom);
            LRESULT result = 0;
            if (index >= 0 && !IsUpdatingFromKit() &&
                m_items[static_cast<std::size_t>(index)].adapter->Notify(*this, index, header,
                                                                         result)) {
                SetWindowLongPtrW(m_window.get(), DWLP_MSGRESULT, result);
                return 1;
            }
            handled = false;
            return 0;
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            const int index = IndexOfWindow(item.hwndItem);
            if (index >= 0) {
                m_items[static_cast<std::size_t>(index)].adapter->DrawItem(*this, index, item);
            }
            return 1;
        }
        case WM_CLOSE:
            Forward(-1, [this] { m_dialog.PressCloseBox(); });
            return 1;
        case WM_TIMER: {
            if (wParam == kAnnotateTimer) {
                ::KillTimer(m_window.get(), kAnnotateTimer);
                m_names.Annotate();
                return 1;
            }
            const auto id = static_cast<UINT>(wParam);
            Forward(-1, [this, id] { m_dialog.TimerFired(id); });
            return 1;
        }
        case WM_CONTEXTMENU:
            // A right-click or a context-menu key on a control. An edit shows its own menu
            // and never sends this; a click beside the controls is the system's.
            if (IndexOfControlHolding(reinterpret_cast<HWND>(wParam)) < 0) {
                handled = false;
                return 0;
            }
            OpenContextMenu(reinterpret_cast<HWND>(wParam), lParam);
            return 1;
        case WM_SYSCOMMAND: {
            // The entries the program appended to the system menu are the kit's; the
            // system's own (move, minimise, close) stay the system's.
            const UINT command = static_cast<UINT>(wParam & 0xFFF0);
            CMenu* menu = m_dialog.GetSystemMenu(FALSE);
            if (menu != nullptr && command != 0) {
                const auto& items = menu->Items();
                for (std::size_t i = CMenu().Items().size(); i < items.size(); ++i) {
                    if (!items[i].separator && (items[i].id & 0xFFF0) == command) {
                        const UINT full = static_cast<UINT>(wParam);
                        Forward(-1, [this, full] { m_dialog.ChooseSystemCommand(full); });
                        return 1;
                    }
                }
            }
            handled = false;
            return 0;
        }
        case WM_INITMENUPOPUP:
            if (HIWORD(lParam) != 0) {
                SyncSystemMenu();
            }
            handled = false;
            return 0;
        case WM_ACTIVATE: {
            const bool active = LOWORD(wParam) != WA_INACTIVE;
            ActivationChanged(active);
            // The keyboard goes to the kit's focus control, not to the one the dialog manager
            // would choose: for a new window that is its first tab stop, which the kit may not
            // have chosen. Without a control that can take it, the dialog manager chooses.
            handled = active && TakeKitFocus();
            return handled ? TRUE : 0;  // TRUE: the dialog manager leaves the focus alone
        }
        case WM_GETOBJECT:
            // A screen reader asks before the names were set: they are set now, first.
            m_names.Annotate();
            handled = false;
            return 0;
        case WM_QUERYDRAGICON: {
            Message query;
            query.code = Notification::QueryDragIcon;
            HICON icon = m_dialog.GetIcon(TRUE);
            query.icon = &icon;
            m_dialog.SendNotification(query);
            return reinterpret_cast<INT_PTR>(LoadResourceIcon(icon, true));
        }
        case kShowLaterMessage: {
            const auto index = static_cast<std::size_t>(wParam);
            if (index < m_items.size() && m_contract.TakeCatchUp(static_cast<int>(index))) {
                SyncControl(static_cast<int>(index), false, true);
            }
            return 1;
        }
        case kSyncFocusMessage: {
            const int index = m_dialog.IndexOf(m_dialog.FocusId());
            if (index >= 0 && GetActiveWindow() == m_window.get()) {
                FocusChanged(index);
            }
            return 1;
        }
        default:
            handled = false;
            return 0;
    }
}

void Win32DialogView::ContextMenuKey() {
    // The control with the focus asks as for a right-click: an edit shows its own menu, any
    // other control passes the request on to this window.
    HWND focus = GetFocus();
    HWND asking = focus != nullptr && IsChild(m_window.get(), focus) != 0 ? focus : m_window.get();
    SendMessageW(asking, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(asking), -1);
}

void Win32DialogView::OpenContextMenu(HWND window, LPARAM where) {
    const int index = IndexOfControlHolding(window);
    // The pointer's position on the screen, or -1, -1 from the keyboard.
    const POINT at{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
    m_menuPoint = at.x == -1 && at.y == -1 ? KeyboardMenuPoint(index) : at;
    const int id = m_dialog.ControlAt(index).id;
    const ViewContract::LiveToken alive = m_contract.Token();
    Forward(index, [this, id] { m_dialog.OpenContextMenu(id); });
    if (alive.IsLive()) {
        m_menuPoint.reset();
    }
}

bool Win32DialogView::TakeKitFocus() {
    const int index = m_dialog.IndexOf(m_dialog.FocusId());
    HWND control = index >= 0 ? ControlWindow(index) : nullptr;
    if (control == nullptr || IsWindowVisible(control) == 0 || IsWindowEnabled(control) == 0) {
        return false;
    }
    if (GetFocus() != control) {
        Updating updating(*this);
        SetFocus(control);
    }
    return true;
}

void Win32DialogView::ActivationChanged(bool active) {
    if (IsUpdatingFromKit() || active == m_dialog.IsWindowActive()) {
        return;
    }
    if (active) {
        Forward(-1, [this] { m_dialog.WindowActivated(); });
        // The dialog manager gives the keyboard back to the control it had; the kit's focus
        // control takes it once that is done.
        if (m_window) {
            PostMessageW(m_window.get(), kSyncFocusMessage, 0, 0);
        }
    } else {
        Forward(-1, [this] { m_dialog.WindowDeactivated(); });
    }
}

LRESULT CALLBACK Win32DialogView::ControlProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    const auto* item = reinterpret_cast<const Item*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (item->view == nullptr) {
        return CallWindowProcW(item->nativeProc, window, message, wParam, lParam);
    }
    Win32DialogView& view = *item->view;
    const auto index = static_cast<int>(item - view.m_items.data());
    return view.OnControlMessage(index, window, message, wParam, lParam);
}

LRESULT Win32DialogView::OnControlMessage(int index, HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
    // Read first: the message may end the view.
    const WNDPROC nativeProc = m_items[static_cast<std::size_t>(index)].nativeProc;
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
        m_items[static_cast<std::size_t>(index)].adapter->FocusMoved(*this, index);
    }
    if (message == WM_SETFOCUS && !IsUpdatingFromKit()) {
        // The keyboard moved here (a click, Tab, a mnemonic): the kit's focus follows.
        const LRESULT result = CallWindowProcW(nativeProc, window, message, wParam, lParam);
        const int id = m_dialog.ControlAt(index).id;
        Forward(-1, [this, id] { m_dialog.MoveFocus(id); });
        return result;
    }
    if (message == WM_GETOBJECT) {
        m_names.Annotate();  // before the control answers, as for the window (OnMessage)
    }
    const ControlAdapter& adapter = *m_items[static_cast<std::size_t>(index)].adapter;
    if ((message == WM_PAINT || message == WM_PRINTCLIENT) &&
        adapter.PaintsClient(m_dialog.ControlAt(index))) {
        if (message == WM_PRINTCLIENT) {
            adapter.PaintClient(*this, index, reinterpret_cast<HDC>(wParam));
        } else {
            PAINTSTRUCT paint{};
            if (HDC dc = BeginPaint(window, &paint); dc != nullptr) {
                adapter.PaintClient(*this, index, dc);
                EndPaint(window, &paint);
            }
        }
        return 0;
    }
    if (!IsUpdatingFromKit()) {
        adapter.BeforeMessage(*this, index, message, wParam, lParam);
    }
    const ViewContract::LiveToken alive = m_contract.Token();
    const LRESULT result = CallWindowProcW(nativeProc, window, message, wParam, lParam);
    if (alive.IsLive() && !IsUpdatingFromKit()) {
        adapter.AfterMessage(*this, index, message);
    }
    return result;
}

}  // namespace win32
