// The user's actions on a dialog. The Qt view, the Win32 view and the tests call exactly
// these: each applies the control's own rules (digits-only edits, automatic check boxes, the
// spin's request) and then notifies the dialog, as a user's input does.
#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "ui/Dialog.h"
#include "ui/WinApp.h"

bool CDialog::AcceptsInput() const {
    return m_hasWindow && m_openModalChildren == 0;
}

Control* CDialog::ActiveControl(int id) {
    if (!AcceptsInput()) {
        return nullptr;
    }
    Control* c = MutableControl(id);
    return c != nullptr && c->enabled ? c : nullptr;
}

void CDialog::ApplyUserText(Control& control, std::string text) {
    const int index = static_cast<int>(&control - m_controls.data());
    const int id = control.id;
    SetFocusIndex(index, false);
    if (!m_hasWindow) {
        return;
    }
    Control& c = m_controls[index];
    if (c.text == text) {
        return;
    }
    c.text = std::move(text);
    c.selStart = c.selEnd = static_cast<int>(c.text.size());
    ControlChanged(index);
    Notify(id, Notification::Update);
}

void CDialog::TypeText(int id, std::string_view typed) {
    Control* c = ActiveControl(id);
    if (c == nullptr || !c->IsEdit()) {
        return;
    }
    ApplyUserText(*c, c->TakenFromTyped(typed));
}

void CDialog::PasteText(int id, std::string_view pasted) {
    Control* c = ActiveControl(id);
    if (c != nullptr && c->IsEdit()) {
        ApplyUserText(*c, std::string(pasted));
    }
}

void CDialog::Click(int id) {
    Control* c = ActiveControl(id);
    if (c == nullptr) {
        return;
    }
    const bool isButton = c->kind == ControlKind::PushButton;
    const bool isCheck = c->kind == ControlKind::CheckBox;
    if (!isButton && !isCheck) {
        return;
    }
    const int index = static_cast<int>(c - m_controls.data());
    SetFocusIndex(index, false);  // a click gives the button the focus first
    if (!m_hasWindow) {
        return;
    }
    Control& control = m_controls[index];
    if (isCheck && control.Has(kAutoCheck)) {
        control.check = control.check == 1 ? 0 : 1;
        ControlChanged(index);
    }
    Notify(control.id, Notification::Clicked);
}

void CDialog::SelectEntry(int id, int index) {
    Control* c = ActiveControl(id);
    if (c == nullptr || c->kind != ControlKind::DropDownList) {
        return;
    }
    if (index < 0 || index >= static_cast<int>(c->rows.size()) || index == c->curSel ||
        !c->IsEntryEnabled(index)) {
        return;
    }
    const int controlIndex = static_cast<int>(c - m_controls.data());
    SetFocusIndex(controlIndex, false);
    if (!m_hasWindow) {
        return;
    }
    m_controls[controlIndex].curSel = index;
    ControlChanged(controlIndex);
    Notify(id, Notification::SelChange);
}

void CDialog::StepSpin(int id, int delta) {
    Control* c = ActiveControl(id);
    if (c == nullptr || c->kind != ControlKind::Spin || delta == 0) {
        return;
    }
    const int index = static_cast<int>(c - m_controls.data());
    // The spin asks its owner before it moves; a non-zero result keeps it where it is.
    NMUPDOWN request{c->pos, delta};
    LRESULT result = 0;
    Message message;
    message.id = id;
    message.code = Notification::DeltaPos;
    message.updown = &request;
    message.result = &result;
    SendNotification(message);
    if (!m_hasWindow || result != 0) {
        return;
    }
    Control& spin = m_controls[index];
    const int low = std::min(spin.lower, spin.upper);
    const int high = std::max(spin.lower, spin.upper);
    const long long wanted = static_cast<long long>(spin.pos) + delta;
    const int next = static_cast<int>(std::clamp<long long>(wanted, low, high));
    if (next != spin.pos) {
        SetSpinPosition(index, next);
    }
}

bool CDialog::PressKey(NavigationKey key) {
    if (!AcceptsInput() || m_focusIndex < 0) {
        return false;
    }
    const Control& c = m_controls[m_focusIndex];
    if (c.kind == ControlKind::Chart) {
        return MoveChartCursor(m_focusIndex, key);
    }
    if (c.kind == ControlKind::DropDownList && !c.disabledEntries.empty()) {
        return StepPastGreyedEntries(m_focusIndex, key);
    }
    if (c.kind == ControlKind::ListBox) {
        return MoveListRow(m_focusIndex, key);
    }
    if (c.kind != ControlKind::Spin || !c.enabled) {
        return false;
    }
    const long long low = std::min(c.lower, c.upper);
    const long long high = std::max(c.lower, c.upper);
    const long long pos = c.pos;
    constexpr long long kPage = 5;
    long long target = pos;
    int direction = +1;
    switch (key) {
        case NavigationKey::Up:
            target = pos + 1;
            break;
        case NavigationKey::Down:
            target = pos - 1;
            direction = -1;
            break;
        case NavigationKey::PageUp:
            target = std::min(pos + kPage, high);
            break;
        case NavigationKey::PageDown:
            target = std::max(pos - kPage, low);
            direction = -1;
            break;
        case NavigationKey::Home:
            target = low;
            direction = -1;
            break;
        case NavigationKey::End:
            target = high;
            break;
        case NavigationKey::Left:
        case NavigationKey::Right:
            return false;  // the spin's arrows go up and down
    }
    // One request for the whole way, landing inside the range: the owner reads its form and
    // applies the new position once, and what it applies is where the spin ends up. At an
    // end of the range the key asks for one step beyond it, exactly as the arrow does there.
    const long long delta = std::clamp<long long>(target - pos, INT_MIN, INT_MAX);
    StepSpin(c.id, delta != 0 ? static_cast<int>(delta) : direction);
    return true;
}

bool CDialog::MoveChartCursor(int index, NavigationKey key) {
    Control& chart = m_controls[index];
    const int last = static_cast<int>(chart.chartPoints.size()) - 1;
    if (!chart.enabled || last < 0) {
        return false;
    }
    const int cursor = chart.chartCursor;
    int target = cursor;
    switch (key) {
        case NavigationKey::Left:
            target = cursor < 0 ? last : std::max(cursor - 1, 0);
            break;
        case NavigationKey::Right:
            target = cursor < 0 ? 0 : std::min(cursor + 1, last);
            break;
        case NavigationKey::Home:
            target = 0;
            break;
        case NavigationKey::End:
            target = last;
            break;
        default:
            return false;
    }
    if (target != cursor) {
        chart.chartCursor = target;
        ControlChanged(index);
        Notify(chart.id, Notification::SelChange);
    }
    return true;
}

bool CDialog::MoveListRow(int index, NavigationKey key) {
    const Control& list = m_controls[index];
    const int count = list.RowCount();
    if (!list.enabled || count == 0) {
        return false;
    }
    const int last = count - 1;
    const int current = list.CurrentRow();
    // A page leaves the row it comes from in sight, as the last or the first one shown.
    const int page = std::max(1, list.VisibleRows() - 1);
    int target = current;
    switch (key) {
        case NavigationKey::Up:
            target = std::max(current - 1, 0);
            break;
        case NavigationKey::Down:
            // Without a current row the first key lands on the first row, not past it.
            target = current < 0 ? 0 : std::min(current + 1, last);
            break;
        case NavigationKey::PageUp:
            target = std::max(current - page, 0);
            break;
        case NavigationKey::PageDown:
            target = std::min(std::max(current, 0) + page, last);
            break;
        case NavigationKey::Home:
            target = 0;
            break;
        case NavigationKey::End:
            target = last;
            break;
        case NavigationKey::Left:
        case NavigationKey::Right:
            return false;  // a list of one column has nothing beside its rows
    }
    if (target == current) {
        return true;  // at an end the key does nothing
    }
    Control& moved = m_controls[index];
    moved.topRow = moved.TopRowShowing(target);
    if (moved.Has(kNoSelection)) {
        moved.caretRow = target;
        ControlChanged(index);
        return true;
    }
    // In a list with selection the keys select, as a click on the row does.
    moved.curSel = target;
    ControlChanged(index);
    if (moved.Has(kNotify)) {
        Notify(moved.id, Notification::SelChange);
    }
    return true;
}

bool CDialog::StepPastGreyedEntries(int index, NavigationKey key) {
    const Control& list = m_controls[index];
    const int count = static_cast<int>(list.rows.size());
    if (!list.enabled || count == 0) {
        return false;
    }
    int from = list.curSel;
    int step = +1;
    switch (key) {
        case NavigationKey::Up:
        case NavigationKey::Left:
            step = -1;
            break;
        case NavigationKey::Down:
        case NavigationKey::Right:
            break;
        case NavigationKey::Home:
            from = -1;
            break;
        case NavigationKey::End:
            from = count;
            step = -1;
            break;
        default:
            return false;
    }
    for (int entry = from + step; entry >= 0 && entry < count; entry += step) {
        if (list.IsEntryEnabled(entry)) {
            SelectEntry(list.id, entry);
            break;
        }
    }
    return true;  // at the first or last choosable entry the key does nothing, as at an end
}

void CDialog::HoverChart(int id, int point) {
    Control* c = ActiveControl(id);
    if (c == nullptr || c->kind != ControlKind::Chart || point < 0 ||
        point >= static_cast<int>(c->chartPoints.size()) || point == c->chartCursor) {
        return;
    }
    c->chartCursor = point;
    ControlChanged(static_cast<int>(c - m_controls.data()));
    Notify(id, Notification::SelChange);
}

void CDialog::MoveFocus(int id) {
    Control* c = ActiveControl(id);
    if (c != nullptr && c->TakesFocus()) {
        SetFocusIndex(static_cast<int>(c - m_controls.data()), false);
    }
}

void CDialog::PressTab(bool backwards) {
    if (!AcceptsInput() || m_controls.empty()) {
        return;
    }
    const int count = static_cast<int>(m_controls.size());
    int index = m_focusIndex < 0 ? (backwards ? 0 : count - 1) : m_focusIndex;
    for (int step = 0; step < count; ++step) {
        index = (index + (backwards ? count - 1 : 1)) % count;
        const Control& c = m_controls[index];
        if (c.TakesFocus() && c.enabled) {
            // Moving into an edit with the keyboard selects its text.
            SetFocusIndex(index, c.IsEdit());
            return;
        }
    }
}

void CDialog::ClickRow(int id, int row) {
    Control* c = ActiveControl(id);
    if (c == nullptr || c->kind != ControlKind::ListBox) {
        return;
    }
    const int index = static_cast<int>(c - m_controls.data());
    if (c->TakesFocus()) {
        SetFocusIndex(index, false);
        if (!m_hasWindow) {
            return;
        }
    }
    Control& list = m_controls[index];
    if (row < 0 || row >= list.RowCount() || row == list.CurrentRow()) {
        return;
    }
    if (list.Has(kNoSelection)) {
        // The row clicked is where the keys go on from; nothing is selected.
        list.caretRow = row;
        ControlChanged(index);
        return;
    }
    list.curSel = row;
    ControlChanged(index);
    if (list.Has(kNotify)) {
        Notify(id, Notification::SelChange);
    }
}

void CDialog::ScrollList(int id, int topRow) {
    Control* c = m_hasWindow ? MutableControl(id) : nullptr;
    if (c == nullptr || c->kind != ControlKind::ListBox) {
        return;
    }
    // The view knows how far its rows and height let it scroll; the kit keeps a row that
    // exists.
    c->topRow = std::clamp(topRow, 0, std::max(0, c->RowCount() - 1));
}

void CDialog::DoubleClickRow(int id, int row) {
    ClickRow(id, row);
    const Control* c = ActiveControl(id);
    if (c != nullptr && c->kind == ControlKind::ListBox && c->Has(kNotify)) {
        Notify(id, Notification::DoubleClicked);
    }
}

void CDialog::PressEnter() {
    if (!AcceptsInput()) {
        return;
    }
    // In a list whose double-click acts on a row, Enter acts on the selected row as that
    // double-click does. Which lists those are, the dialog's own message map says: the list
    // tells its double-clicks (kNotify) and the dialog takes the notice. Both views hand Enter
    // to this call, so the rule holds in every view.
    if (m_focusIndex >= 0) {
        const Control& focus = m_controls[m_focusIndex];
        if (focus.kind == ControlKind::ListBox && focus.Has(kNotify) && focus.enabled) {
            const std::weak_ptr<const int> alive = m_alive;
            m_enterOnRow = true;
            const bool taken = Notify(focus.id, Notification::DoubleClicked);
            if (alive.expired()) {
                return;  // the handler closed a modeless window, which freed this dialog
            }
            m_enterOnRow = false;
            if (taken || !AcceptsInput()) {
                return;
            }
        }
    }
    // A push button with the focus takes Enter; otherwise the default button does, and
    // without one the dialog gets its OK command.
    if (m_focusIndex >= 0 && m_controls[m_focusIndex].IsPushButton()) {
        if (m_controls[m_focusIndex].enabled) {
            Notify(m_controls[m_focusIndex].id, Notification::Clicked);
        }
        return;
    }
    if (m_defaultButtonId != 0) {
        if (IsControlEnabled(m_defaultButtonId)) {
            Notify(m_defaultButtonId, Notification::Clicked);
        }
        return;
    }
    Notify(IDOK, Notification::Clicked);
}

void CDialog::PressEscape() {
    if (AcceptsInput()) {
        Notify(IDCANCEL, Notification::Clicked);
    }
}

void CDialog::PressCloseBox() {
    ChooseSystemCommand(SC_CLOSE);
}

void CDialog::ChooseSystemCommand(UINT command) {
    if (!AcceptsInput()) {
        return;
    }
    Message message;
    message.code = Notification::SysCommand;
    message.command = command;
    SendNotification(message);
}

void CDialog::WindowDeactivated() {
    // Not refused while a modal dialog of this one is open: opening one is the most common
    // way of losing the activation.
    if (!m_hasWindow || !m_windowActive) {
        return;
    }
    m_windowActive = false;
    TakeKeyboardAway();
}

void CDialog::WindowActivated() {
    if (!m_hasWindow || m_windowActive) {
        return;
    }
    m_windowActive = true;
    if (m_focusIndex >= 0) {
        GiveKeyboardTo(m_focusIndex);
    }
}

void CDialog::PressHelp() {
    if (!AcceptsInput()) {
        return;
    }
    Message message;
    message.code = Notification::Help;
    if (!OnMessage(message)) {
        if (CWinApp* app = AfxGetApp()) {
            app->OnHelp();
        }
    }
}

void CDialog::TimerFired(UINT id) {
    // A tick that was already on its way when the timer was killed finds it gone.
    if (!AcceptsInput() || !HasTimer(id)) {
        return;
    }
    Message message;
    message.code = Notification::Timer;
    message.command = id;
    SendNotification(message);
}

void CDialog::OpenContextMenu(int id) {
    if (ActiveControl(id) != nullptr) {
        Notify(id, Notification::ContextMenu);
    }
}

void CDialog::PressCopy() {
    if (AcceptsInput()) {
        Notify(kWindowMessage, Notification::Copy);
    }
}
