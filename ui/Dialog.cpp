#include "ui/Dialog.h"

#include <algorithm>
#include <new>

#include "numbers/NumberText.h"
#include "ui/DataExchange.h"
#include "ui/WinApp.h"

namespace {

bool IsPushButton(const Control& c) {
    return c.kind == ControlKind::PushButton;
}

// A drop-down list with the sorted style keeps its entries in case-blind order.
void SortEntries(std::vector<std::string>& entries) {
    auto lower = [](std::string s) {
        for (char& ch : s) {
            if (ch >= 'A' && ch <= 'Z') {
                ch = static_cast<char>(ch - 'A' + 'a');
            }
        }
        return s;
    };
    std::stable_sort(
        entries.begin(), entries.end(),
        [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
}
}  // namespace

CDialog* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pMainWnd : nullptr;
}

int AfxMessageBox(const std::string& text, MessageIcon icon) {
    Platform& platform = GetPlatform();
    platform.ShowMessageBox(platform.ProgramName(), text, icon);
    return IDOK;
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CDialog* parent)
    : m_template(dialogTemplate), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    // A window still open when its object goes away is closed without PostNcDestroy: the
    // object is already being destroyed.
    if (m_hasWindow) {
        DestroyWindowOnly();
    }
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
    }
}

bool CDialog::CreateWindowFromTemplate() {
    if (m_hasWindow) {
        return false;
    }
    m_controls.clear();
    m_controls.reserve(m_template.controls.size());
    m_defaultButtonId = 0;
    for (const ControlTemplate& t : m_template.controls) {
        m_controls.emplace_back(t);
        Control& c = m_controls.back();
        if (c.kind == ControlKind::DropDownList || c.kind == ControlKind::ListBox) {
            c.text.clear();
        }
        if (c.kind == ControlKind::Spin) {
            // The spin's buddy is the control before it in the template.
            c.buddyIndex = static_cast<int>(m_controls.size()) - 2;
        }
        // The dialog manager keeps the last default-styled button as the default one.
        if (IsPushButton(c) && c.Has(kDefaultButton)) {
            m_defaultButtonId = c.id;
        }
    }
    for (const auto& [id, entries] : m_template.listEntries) {
        if (Control* c = MutableControl(id)) {
            c->rows = entries;
            if (c->Has(kSorted)) {
                SortEntries(c->rows);
            }
        }
    }
    m_title = m_template.caption;
    m_focusIndex = -1;
    m_visible = false;
    m_modalEnded = false;
    m_hasWindow = true;

    m_pOwner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    if (m_pOwner == this || (m_pOwner != nullptr && !m_pOwner->m_hasWindow)) {
        m_pOwner = nullptr;
    }
    if (m_pOwner != nullptr) {
        m_pOwner->m_ownedPopups.push_back(this);
    }
    m_view = GetPlatform().CreateView(*this);

    if (OnInitDialog()) {
        // The dialog manager gives the focus to the first control that takes it.
        for (std::size_t i = 0; i < m_controls.size(); ++i) {
            if (m_controls[i].TakesFocus() && m_controls[i].enabled) {
                SetFocusIndex(static_cast<int>(i), m_controls[i].IsEdit());
                break;
            }
        }
    }
    return true;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

int CDialog::DoModal() {
    m_modalResult = -1;
    if (!CreateWindowFromTemplate()) {
        return -1;
    }
    CDialog* owner = m_pOwner;
    if (owner != nullptr) {
        ++owner->m_openModalChildren;
    }
    if (!m_modalEnded) {
        ShowWindow(true);
        GetPlatform().RunModalLoop(*this);
    }
    if (owner != nullptr) {
        --owner->m_openModalChildren;
    }
    const int result = m_modalResult;
    DestroyWindow();
    return result;
}

BOOL CDialog::Create() {
    if (!CreateWindowFromTemplate()) {
        return FALSE;
    }
    if ((m_template.style & kDialogVisible) != 0) {
        ShowWindow(true);
    }
    return TRUE;
}

void CDialog::DestroyWindowOnly() {
    // Owned popups go first, each exactly once: destroying one takes it off this list.
    while (!m_ownedPopups.empty()) {
        m_ownedPopups.back()->DestroyWindow();
    }
    if (m_pOwner != nullptr) {
        auto& siblings = m_pOwner->m_ownedPopups;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_pOwner = nullptr;
    }
    m_view.reset();
    m_controls.clear();
    m_focusIndex = -1;
    m_visible = false;
    m_hasWindow = false;
}

BOOL CDialog::DestroyWindow() {
    if (!m_hasWindow) {
        return FALSE;
    }
    DestroyWindowOnly();
    PostNcDestroy();  // may delete this object: nothing may follow
    return TRUE;
}

void CDialog::EndDialog(int result) {
    m_modalResult = result;
    m_modalEnded = true;
    if (m_view) {
        m_view->ModalEnded();
    }
}

void CDialog::ShowWindow(bool visible) {
    if (!m_hasWindow) {
        return;
    }
    m_visible = visible;
    if (m_view) {
        m_view->Show(visible);
    }
}

void CDialog::SetActiveWindow() {
    if (m_hasWindow && m_view) {
        m_view->Activate();
    }
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!m_hasWindow) {
        return FALSE;
    }
    CDataExchange dx(this, saveAndValidate != FALSE);
    ++m_exchangeDepth;
    try {
        DoDataExchange(&dx);
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Internal application error.", MessageIcon::Exclamation);
        dx.m_bFailed = true;
    }
    --m_exchangeDepth;
    return dx.m_bFailed ? FALSE : TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        return;  // the exchange has shown why; the dialog stays open
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool CDialog::OnMessage(Message&) {
    return false;
}

int CDialog::IndexOf(int id) const {
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_controls[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const Control* CDialog::FindControl(int id) const {
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &m_controls[index];
}

Control* CDialog::MutableControl(int id) {
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &m_controls[index];
}

void CDialog::ControlChanged(int index) {
    if (m_view) {
        m_view->ControlChanged(index);
    }
}

void CDialog::EnableControl(int id, bool enable) {
    const int index = IndexOf(id);
    if (index < 0 || m_controls[index].enabled == enable) {
        return;
    }
    m_controls[index].enabled = enable;
    ControlChanged(index);
}

bool CDialog::IsControlEnabled(int id) const {
    const Control* c = FindControl(id);
    return c != nullptr && c->enabled;
}

std::string CDialog::GetDlgItemText(int id) const {
    const Control* c = FindControl(id);
    return c != nullptr ? c->text : std::string();
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
    const int index = IndexOf(id);
    if (index < 0) {
        return;
    }
    Control& c = m_controls[index];
    if (c.text == text) {
        return;  // nothing to redraw and nothing to announce
    }
    c.text = text;
    c.selStart = c.selEnd = 0;
    ControlChanged(index);
    // An edit announces every change of its text, its owner's writes included; the
    // exchange relies on dropping these while it runs.
    if (c.IsEdit()) {
        Notify(id, Notification::Update);
    }
}

int CDialog::FocusId() const {
    return m_focusIndex < 0 ? 0 : m_controls[m_focusIndex].id;
}

void CDialog::SetFocusIndex(int index, bool selectAll) {
    if (index >= 0 && selectAll && m_controls[index].IsEdit()) {
        Control& c = m_controls[index];
        c.selStart = 0;
        c.selEnd = static_cast<int>(c.text.size());
        ControlChanged(index);
    }
    if (index == m_focusIndex) {
        return;
    }
    const int old = m_focusIndex;
    m_focusIndex = index;
    if (m_view) {
        m_view->FocusChanged(index);
    }
    if (old >= 0 && m_controls[old].IsEdit()) {
        Notify(m_controls[old].id, Notification::KillFocus);
    }
    // The kill-focus handler may have closed the window.
    if (m_hasWindow && index >= 0 && index == m_focusIndex && m_controls[index].IsEdit()) {
        Notify(m_controls[index].id, Notification::SetFocus);
    }
}

void CDialog::GotoDlgCtrl(int id) {
    const int index = IndexOf(id);
    if (index >= 0) {
        SetFocusIndex(index, true);
    }
}

void CDialog::SetWindowText(const std::string& title) {
    if (m_title == title) {
        return;
    }
    m_title = title;
    if (m_view) {
        m_view->TitleChanged();
    }
}

void CDialog::SetIcon(HICON icon, BOOL big) {
    (big ? m_bigIcon : m_smallIcon) = icon;
    if (m_view) {
        m_view->IconChanged();
    }
}

CMenu* CDialog::GetSystemMenu(BOOL) {
    return m_hasWindow ? &m_systemMenu : nullptr;
}

int CDialog::MessageBox(const std::string& text, MessageIcon icon) {
    return AfxMessageBox(text, icon);
}

// ---- Dispatch ----

void CDialog::SendNotification(Message& message) {
    if (!m_hasWindow) {
        return;
    }
    if (message.id != kWindowMessage && IsExchangeRunning()) {
        return;  // the exchange's own changes never reach a handler
    }
    if (OnMessage(message)) {
        return;
    }
    if (message.code == Notification::Clicked && message.id == IDOK) {
        OnOK();
    } else if (message.code == Notification::Clicked && message.id == IDCANCEL) {
        OnCancel();
    } else if (message.code == Notification::SysCommand) {
        DefaultSysCommand(message.command);
    }
}

void CDialog::Notify(int id, Notification code) {
    Message message;
    message.id = id;
    message.code = code;
    SendNotification(message);
}

void CDialog::OnSysCommand(UINT command, LPARAM) {
    DefaultSysCommand(command);
}

void CDialog::DefaultSysCommand(UINT command) {
    switch (command & 0xFFF0) {
        case SC_CLOSE:
            // Closing a dialog's window is its cancel command.
            Notify(IDCANCEL, Notification::Clicked);
            break;
        case SC_MOVE:
            if (m_view) {
                m_view->StartSystemMove();
            }
            break;
        default:
            break;
    }
}

// ---- User actions ----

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
    std::string text;
    for (char ch : typed) {
        // A digits-only edit refuses every other typed key.
        if (c->Has(kDigitsOnly) && (ch < '0' || ch > '9')) {
            continue;
        }
        text.push_back(ch);
    }
    ApplyUserText(*c, std::move(text));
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
    if (index < 0 || index >= static_cast<int>(c->rows.size()) || index == c->curSel) {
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

void CDialog::SetSpinPosition(int index, int pos) {
    Control& spin = m_controls[index];
    spin.pos = pos;
    ControlChanged(index);
    // The spin shows its position in its buddy whenever it is set.
    if (spin.buddyIndex >= 0) {
        m_controls[spin.buddyIndex].text = FormatInt(pos);
        ControlChanged(spin.buddyIndex);
    }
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
    if (list.Has(kNoSelection) || row < 0 || row >= list.RowCount() || row == list.curSel) {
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
    // A push button with the focus takes Enter; otherwise the default button does, and
    // without one the dialog gets its OK command.
    if (m_focusIndex >= 0 && IsPushButton(m_controls[m_focusIndex])) {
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
