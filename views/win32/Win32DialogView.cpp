#include "views/win32/Win32DialogView.h"
// The view's header first: see WindowsApi.h.
#include <oleacc.h>

#include <algorithm>
#include <utility>

#include "ui/Dialog.h"
#include "ui/WindowPlacement.h"
#include "views/win32/Announcer.h"
#include "views/win32/ControlAdapter.h"
#include "views/win32/NativeTemplate.h"
#include "views/win32/ResourceIcon.h"
#include "views/win32/SystemError.h"
#include "views/win32/Utf16.h"
#include "views/win32/ViewMessages.h"

namespace win32 {

namespace {

// The native dialog of a kit template: its frame from the template's style, its controls
// from their adapters.
NativeDialog NativeDialogOf(const CDialog& dialog) {
    const DialogTemplate& t = dialog.Template();
    NativeDialog native;
    // No DS_CENTER: the view places the window as it first shows (Place).
    native.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK;
    if ((t.style & kDialogAppWindow) != 0) {
        native.style |= WS_MINIMIZEBOX;
        native.exStyle |= WS_EX_APPWINDOW;
    }
    if ((t.style & kDialogToolCaption) != 0) {
        native.exStyle |= WS_EX_TOOLWINDOW;
    }
    native.x = t.x;
    native.y = t.y;
    native.w = t.w;
    native.h = t.h;
    native.caption = Widen(dialog.GetWindowText());
    native.fontFace = Widen(t.fontFace);
    native.fontPoints = t.fontPoints;
    for (const Control& c : dialog.Controls()) {
        const ControlAdapter& adapter = AdapterFor(c.kind);
        const ControlTemplate& ct = *c.tmpl;
        native.items.push_back(
            {adapter.Class(c), adapter.TemplateText(c), ct.x, ct.y, ct.w, ct.h, c.id});
    }
    return native;
}

ScreenRect ScreenRectOf(const RECT& r) {
    return ScreenRect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

Win32DialogView::Win32DialogView(CDialog& dialog, HWND owner)
    : m_dialog(dialog),
      m_owner(owner),
      m_items(dialog.Controls().size()),
      m_contract(dialog.Controls().size()) {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        m_items[i].adapter = &AdapterFor(dialog.Controls()[i].kind);
    }
    const std::vector<DWORD> bytes = BuildNativeTemplate(NativeDialogOf(dialog));
    // WM_INITDIALOG arrives before this returns and sets m_window (InitWindow).
    if (CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                   reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), owner,
                                   DialogProc, reinterpret_cast<LPARAM>(this)) == nullptr) {
        throw SystemFailure("the system could not make the window");
    }
}

Win32DialogView::~Win32DialogView() {
    ReleaseOwner();
    if (!m_window) {
        return;
    }
    // From here the window hears nothing more from its view: what it reports while it is
    // destroyed (losing the focus and the activation) is not the user's input.
    RemovePropW(m_window.get(), kViewProperty);
    for (Item& item : m_items) {
        if (item.window != nullptr) {
            item.view = nullptr;  // its window procedure only passes messages on now
            m_names.Clear(item.window);
        }
    }
    for (HWND list : m_annotatedLists) {
        m_names.Clear(list);
    }
    m_names.Clear(m_announcer);
    m_names.Clear(m_window.get());
    ReturnActivation();
    // The controls go with the window, while their items are still there for ControlProc.
    m_window.reset();
}

Win32DialogView* Win32DialogView::FromWindow(HWND window) {
    if (window == nullptr) {
        return nullptr;
    }
    return static_cast<Win32DialogView*>(GetPropW(window, kViewProperty));
}

void Win32DialogView::InitWindow(HWND window) {
    m_window.reset(window);
    SetPropW(window, kViewProperty, this);
    // The dialog makes its controls in template order, which is the order of its children.
    HWND child = GetWindow(window, GW_CHILD);
    for (std::size_t i = 0; i < m_items.size() && child != nullptr; ++i) {
        Item& item = m_items[i];
        item.window = child;
        item.view = this;
        SetWindowLongPtrW(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&item));
        item.nativeProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlProc)));
        const Control& control = m_dialog.Controls()[i];
        m_names.Set(child, control.tmpl->accessibleName);
        // A named static shows a figure or a line of words under the name it is read by: it
        // is read as read-only text, whose value is what it shows (SetAccessibleValue).
        if (control.kind == ControlKind::Static && !control.tmpl->accessibleName.empty()) {
            m_names.SetRole(child, ROLE_SYSTEM_TEXT);
            m_names.SetState(child, CHILDID_SELF, STATE_SYSTEM_READONLY);
        }
        child = GetWindow(child, GW_HWNDNEXT);
    }
    m_names.SetRole(window, ROLE_SYSTEM_DIALOG);
    Updating updating(*this);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].window != nullptr) {
            m_items[i].adapter->Attach(*this, static_cast<int>(i));
        }
    }
    if (m_dialog.DefaultButtonId() != 0) {
        SendMessageW(window, DM_SETDEFID, static_cast<WPARAM>(m_dialog.DefaultButtonId()), 0);
    }
    // Every control waits for the kit's state until the window first shows (Show).
    for (Item& item : m_items) {
        item.waiting = true;
    }
    IconChanged();
}

int Win32DialogView::IndexOfWindow(HWND window) const {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].window == window) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Win32DialogView::PixelsX(int units) const {
    RECT r{0, 0, units, 0};
    MapDialogRect(m_window.get(), &r);
    return r.right;
}

void Win32DialogView::SetAccessibleDescription(int index, const std::string& description) {
    HWND control = ControlWindow(index);
    if (control != nullptr) {
        m_names.SetDescription(control, description);
    }
}

void Win32DialogView::SetAccessibleValue(int index, const std::string& value) {
    HWND control = ControlWindow(index);
    if (control != nullptr) {
        m_names.SetValue(control, value);
    }
}

void Win32DialogView::SetAccessibleRowUnavailable(HWND list, int row, bool unavailable) {
    const LONG child = row + 1;  // the list's rows are its items 1 and on
    if (unavailable) {
        if (std::find(m_annotatedLists.begin(), m_annotatedLists.end(), list) ==
            m_annotatedLists.end()) {
            m_annotatedLists.push_back(list);
        }
        m_names.SetState(list, child, STATE_SYSTEM_UNAVAILABLE);
    } else {
        m_names.ClearState(list, child);
    }
}

void Win32DialogView::Announce(const std::string& text) {
    if (!m_window) {
        return;
    }
    if (m_announcer == nullptr) {
        m_announcer = MakeAnnouncer(m_window.get());
        if (m_announcer == nullptr) {
            return;
        }
        m_names.SetPoliteLiveRegion(m_announcer);
    }
    SayThrough(m_announcer, text);
}

int Win32DialogView::IndexOfControlHolding(HWND window) const {
    for (; window != nullptr && window != m_window.get(); window = GetParent(window)) {
        const int index = IndexOfWindow(window);
        if (index >= 0) {
            return index;
        }
    }
    return -1;
}

POINT Win32DialogView::ContextMenuPoint() const {
    if (m_menuPoint) {
        return *m_menuPoint;
    }
    const int focus = IndexOfControlHolding(GetFocus());
    if (focus >= 0) {
        return KeyboardMenuPoint(focus);
    }
    POINT pointer{};
    GetCursorPos(&pointer);
    return pointer;
}

// A menu asked for from the keyboard opens at the control: in a list, under its current
// row while that row is in sight; otherwise at the control's top left corner.
POINT Win32DialogView::KeyboardMenuPoint(int index) const {
    HWND control = ControlWindow(index);
    POINT at{0, 0};
    if (m_dialog.ControlAt(index).kind == ControlKind::ListBox) {
        const auto row = static_cast<int>(SendMessageW(control, LB_GETCARETINDEX, 0, 0));
        RECT client{};
        RECT rowRect{};
        GetClientRect(control, &client);
        if (row >= 0 &&
            SendMessageW(control, LB_GETITEMRECT, static_cast<WPARAM>(row),
                         reinterpret_cast<LPARAM>(&rowRect)) != LB_ERR &&
            rowRect.bottom > client.top && rowRect.bottom <= client.bottom) {
            at = POINT{rowRect.left, rowRect.bottom};
        }
    }
    ClientToScreen(control, &at);
    return at;
}

void Win32DialogView::Forward(int index, const std::function<void()>& action) {
    if (!m_contract.Forward(index, action)) {
        return;
    }
    if (index >= 0 && m_dialog.HasWindow()) {
        SyncControl(index, true);
    }
}

void Win32DialogView::ShowLater(int index) {
    if (m_window.get() != nullptr && m_contract.AskCatchUp(index)) {
        PostMessageW(m_window.get(), kShowLaterMessage, static_cast<WPARAM>(index), 0);
    }
}

void Win32DialogView::SyncControl(int index, bool fromUserInput, bool now) {
    Item& item = m_items[static_cast<std::size_t>(index)];
    if (item.window == nullptr) {
        return;
    }
    // Until the window first shows, the kit's changes (the dialog setting itself up) are
    // shown all at once as it shows: each control is written once, with its final state.
    if (!m_shownOnce) {
        item.waiting = true;
        return;
    }
    // A handler filling a list calls the kit once per row, and each call reports a change:
    // such a control catches up once, when the handler is done.
    if (!now && item.adapter->ShowsLater()) {
        ShowLater(index);
        return;
    }
    m_contract.TakeCatchUp(index);  // shown now: a catch-up still on its way has nothing to do
    Updating updating(*this);
    const Control& c = m_dialog.ControlAt(index);
    if ((IsWindowEnabled(item.window) != 0) != c.enabled) {
        EnableWindow(item.window, c.enabled ? 1 : 0);
    }
    item.adapter->Show(*this, index, fromUserInput);
}

void Win32DialogView::ControlChanged(int index) {
    SyncControl(index, m_contract.IsFromUserInput(index));
}

void Win32DialogView::FocusChanged(int index) {
    if (m_window.get() == nullptr || index < 0) {
        return;
    }
    // Only an active window takes the keyboard; an inactive one shows its focus control
    // when it is activated again (WM_ACTIVATE).
    if (GetActiveWindow() != m_window.get()) {
        return;
    }
    HWND control = ControlWindow(index);
    if (control != nullptr && GetFocus() != control) {
        Updating updating(*this);
        SetFocus(control);
    }
}

void Win32DialogView::TitleChanged() {
    if (m_window) {
        SetWindowTextW(m_window.get(), Widen(m_dialog.GetWindowText()).c_str());
    }
}

void Win32DialogView::IconChanged() {
    if (!m_window) {
        return;
    }
    const HICON big = m_dialog.GetIcon(TRUE);
    const HICON smallIcon = m_dialog.GetIcon(FALSE) != 0 ? m_dialog.GetIcon(FALSE) : big;
    SendMessageW(m_window.get(), WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadResourceIcon(big, true)));
    SendMessageW(m_window.get(), WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadResourceIcon(smallIcon, false)));
}

void Win32DialogView::Show(bool visible) {
    if (!m_window) {
        return;
    }
    if (visible) {
        if (!m_shownOnce) {
            m_shownOnce = true;
            Place();
            for (std::size_t i = 0; i < m_items.size(); ++i) {
                if (std::exchange(m_items[i].waiting, false)) {
                    SyncControl(static_cast<int>(i), false, true);
                }
            }
        }
        SyncSystemMenu();
        // A modal run's window is modal to its owner, and only to it: the owner waits, a
        // modeless window beside it stays usable.
        if (m_dialog.IsModal() && m_owner != nullptr && !m_ownerDisabled) {
            EnableWindow(m_owner, 0);
            m_ownerDisabled = true;
        }
        ShowWindow(m_window.get(), SW_SHOW);
        if (!m_names.IsAnnotated()) {
            ::SetTimer(m_window.get(), kAnnotateTimer, 0, nullptr);
        }
        Activate();
        // The dialog manager gives a new window's keyboard to its first tab stop; the kit's
        // focus control takes it once that is done.
        PostMessageW(m_window.get(), kSyncFocusMessage, 0, 0);
    } else {
        ShowWindow(m_window.get(), SW_HIDE);
    }
}

void Win32DialogView::Activate() {
    if (m_window) {
        SetForegroundWindow(m_window.get());
        SetActiveWindow(m_window.get());
    }
}

void Win32DialogView::Place() {
    // The owner's screen, or for a window of its own the screen it starts on.
    HMONITOR monitor =
        MonitorFromWindow(m_owner != nullptr ? m_owner : m_window.get(), MONITOR_DEFAULTTONEAREST);
    MONITORINFO screen{};
    screen.cbSize = sizeof(screen);
    RECT own{};
    if (monitor == nullptr || GetMonitorInfoW(monitor, &screen) == 0 ||
        GetWindowRect(m_window.get(), &own) == 0) {
        return;  // where the template put it
    }
    // A minimised owner has no place on the screen to go by.
    RECT owner{};
    if (m_owner != nullptr && IsIconic(m_owner) == 0) {
        GetWindowRect(m_owner, &owner);
    }
    const ScreenRect at = PlaceWindow(PlaceOf(m_dialog), own.right - own.left, own.bottom - own.top,
                                      ScreenRectOf(owner), ScreenRectOf(screen.rcWork));
    SetWindowPos(m_window.get(), nullptr, at.left, at.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32DialogView::ReturnActivation() {
    if (GetActiveWindow() != m_window.get()) {
        return;
    }
    CDialog* target = m_dialog.ReturnTarget();
    auto* back = target != nullptr ? dynamic_cast<Win32DialogView*>(target->View()) : nullptr;
    // A window that waits for a modal dialog of its own is not the user's to return to.
    if (back != nullptr && back->Window() != nullptr && IsWindowEnabled(back->Window()) != 0) {
        back->Activate();
    }
}

void Win32DialogView::ModalEnded() {
    // The owner is usable again before this window goes, so the activation returns to it.
    ReleaseOwner();
    if (m_window) {
        PostMessageW(m_window.get(), WM_NULL, 0, 0);  // wakes the modal loop
    }
}

void Win32DialogView::StartSystemMove() {
    if (m_window) {
        PostMessageW(m_window.get(), WM_SYSCOMMAND, SC_MOVE, 0);
    }
}

void Win32DialogView::StartTimer(UINT id, UINT milliseconds) {
    // Setting a window's timer again with its id restarts it, as the kit's does.
    if (m_window) {
        ::SetTimer(m_window.get(), id, milliseconds, nullptr);
    }
}

void Win32DialogView::StopTimer(UINT id) {
    if (m_window) {
        ::KillTimer(m_window.get(), id);
    }
}

void Win32DialogView::ReleaseOwner() {
    if (m_ownerDisabled) {
        m_ownerDisabled = false;
        EnableWindow(m_owner, 1);
    }
}

void Win32DialogView::SyncSystemMenu() {
    CMenu* menu = m_dialog.GetSystemMenu(FALSE);
    HMENU native = GetSystemMenu(m_window.get(), 0);
    if (menu == nullptr || native == nullptr) {
        return;
    }
    // The kit's first entries (Move, Close) are the system's own; what the program
    // appends after them is appended to the real menu too.
    const auto& items = menu->Items();
    if (m_systemMenuItems == 0) {
        m_systemMenuItems = CMenu().Items().size();
    }
    // An entry the system refuses is tried again the next time the window is shown; the
    // ones after it wait, so the menu keeps the kit's order.
    for (; m_systemMenuItems < items.size(); ++m_systemMenuItems) {
        const CMenu::Item& item = items[m_systemMenuItems];
        const BOOL appended =
            item.separator ? AppendMenuW(native, MF_SEPARATOR, 0, nullptr)
                           : AppendMenuW(native, MF_STRING, item.id, Widen(item.text).c_str());
        if (appended == 0) {
            break;
        }
    }
}

}  // namespace win32
