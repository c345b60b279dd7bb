// A dialog's lifetime: making its window from the template, the modal and modeless runs,
// owned popups, closing, showing and activating, and the window's own title, icons, system
// menu and message boxes.
#include "ui/Dialog.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "ui/WinApp.h"

namespace {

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

namespace {

// The dialog whose handler runs now (the innermost), and whether it still lives.
CDialog* g_handling = nullptr;
std::weak_ptr<const int> g_handlingAlive;

}  // namespace

CDialog* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pMainWnd : nullptr;
}

namespace {

int ShowMessageBoxOver(CDialog* asking, const std::string& text, MessageIcon icon) {
    Platform& platform = GetPlatform();
    platform.ShowMessageBox(MessageBoxOwner(asking), platform.ProgramName(), text, icon);
    return IDOK;
}

}  // namespace

int AfxMessageBox(const std::string& text, MessageIcon icon) {
    return ShowMessageBoxOver(AfxGetMainWnd(), text, icon);
}

CDialog* MessageBoxOwner(CDialog* asking) {
    if (asking == nullptr || !asking->HasWindow()) {
        return nullptr;
    }
    CDialog* front = asking;
    while (front->ModalChild() != nullptr && front->ModalChild()->HasWindow()) {
        front = front->ModalChild();
    }
    return front;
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

CDialog::HandlerScope::HandlerScope(CDialog& dialog)
    : m_previous(std::exchange(g_handling, &dialog)),
      m_previousAlive(std::exchange(g_handlingAlive, dialog.m_alive)) {}

CDialog::HandlerScope::~HandlerScope() {
    g_handling = m_previous;
    g_handlingAlive = m_previousAlive;
}

void CDialog::NoteOpener() {
    if (g_handling != nullptr && g_handling != this && !g_handlingAlive.expired()) {
        m_opener = g_handling;
        m_openerAlive = g_handlingAlive;
    }
}

CDialog* CDialog::ReturnTarget() const {
    if (!m_openerAlive.expired() && m_opener->m_hasWindow && m_opener->m_visible) {
        return m_opener;
    }
    return m_pOwner != nullptr && m_pOwner->m_hasWindow ? m_pOwner : nullptr;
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
        // Of several buttons styled as the default, the last in the template is the default.
        if (c.IsPushButton() && c.Has(kDefaultButton)) {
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
    m_keyboardIndex = -1;
    m_windowActive = true;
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
    m_opener = nullptr;
    m_openerAlive.reset();
    NoteOpener();
    try {
        m_view = GetPlatform().CreateView(*this);
    } catch (const std::exception& error) {
        // No window: Create answers FALSE and DoModal -1, after the user has heard why.
        CDialog* owner = m_pOwner;
        DestroyWindowOnly();
        m_modalEnded = true;
        ShowMessageBoxOver(owner,
                           "Error: the window \"" + m_template.caption +
                               "\" could not be opened: " + error.what() + ".",
                           MessageIcon::Stop);
        return false;
    }

    if (OnInitDialog()) {
        // TRUE asks for the first focus: the first enabled control that takes it, an edit
        // with its text selected.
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
    if (m_hasWindow) {
        return -1;
    }
    m_modal = true;  // before the window exists: its view shows it modal from the start
    CreateWindowFromTemplate();
    CDialog* owner = m_pOwner;
    CDialog* ownerWaitedFor = nullptr;
    if (owner != nullptr) {
        ++owner->m_openModalChildren;
        ownerWaitedFor = std::exchange(owner->m_modalChild, this);
    }
    if (!m_modalEnded) {
        ShowWindow(true);
        GetPlatform().RunModalLoop(*this);
    }
    if (owner != nullptr) {
        --owner->m_openModalChildren;
        owner->m_modalChild = ownerWaitedFor;
    }
    const int result = m_modalResult;
    m_modal = false;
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
    // The timers end with the window.
    for (UINT id : std::exchange(m_timers, {})) {
        if (m_view) {
            m_view->StopTimer(id);
        }
    }
    // The view goes while the owner is still known: an active window hands the activation
    // on to its ReturnTarget.
    m_view.reset();
    if (m_pOwner != nullptr) {
        auto& siblings = m_pOwner->m_ownedPopups;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_pOwner = nullptr;
    }
    m_controls.clear();
    m_focusIndex = -1;
    m_keyboardIndex = -1;
    m_windowActive = true;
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
    if (m_hasWindow) {
        NoteOpener();
    }
    if (m_hasWindow && m_view) {
        m_view->Activate();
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

void CDialog::Announce(const std::string& text) {
    m_lastAnnouncement = text;
    if (m_view && !text.empty()) {
        m_view->Announce(text);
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
    return ShowMessageBoxOver(this, text, icon);
}

bool CDialog::AskYesNo(const std::string& text, MessageIcon icon) {
    Platform& platform = GetPlatform();
    return platform.AskYesNo(MessageBoxOwner(this), platform.ProgramName(), text, icon);
}

UINT CDialog::SetTimer(UINT id, UINT milliseconds) {
    if (!m_hasWindow) {
        return 0;
    }
    if (!HasTimer(id)) {
        m_timers.push_back(id);
    }
    if (m_view) {
        m_view->StartTimer(id, milliseconds);  // a running one starts again
    }
    return id;
}

BOOL CDialog::KillTimer(UINT id) {
    const auto it = std::find(m_timers.begin(), m_timers.end(), id);
    if (it == m_timers.end()) {
        return FALSE;
    }
    m_timers.erase(it);
    if (m_view) {
        m_view->StopTimer(id);
    }
    return TRUE;
}

bool CDialog::HasTimer(UINT id) const {
    return std::find(m_timers.begin(), m_timers.end(), id) != m_timers.end();
}
