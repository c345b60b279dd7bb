// The state of a dialog's controls as the program reads and writes it, and the keyboard
// focus: every change is shown to the view, and an edit announces its new text.
#include <string>

#include "numbers/NumberText.h"
#include "ui/Dialog.h"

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

// ---- Focus ----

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
    m_focusIndex = index;
    if (m_view) {
        m_view->FocusChanged(index);
    }
    TakeKeyboardAway();
    // The kill-focus handler may have closed the window, moved the focus on, or opened a
    // window that took the activation; an inactive window hands out the keyboard only when
    // it is activated again.
    if (m_hasWindow && m_windowActive && index >= 0 && index == m_focusIndex) {
        GiveKeyboardTo(index);
    }
}

// An edit announces the keyboard's coming and going; the notices pair up, one loss for
// each gain, whether the focus moves inside the window or the window loses the activation.
void CDialog::TakeKeyboardAway() {
    const int old = m_keyboardIndex;
    if (old < 0) {
        return;
    }
    m_keyboardIndex = -1;
    if (m_controls[old].IsEdit()) {
        Notify(m_controls[old].id, Notification::KillFocus);
    }
}

void CDialog::GiveKeyboardTo(int index) {
    if (m_keyboardIndex == index) {
        return;
    }
    m_keyboardIndex = index;
    if (m_controls[index].IsEdit()) {
        Notify(m_controls[index].id, Notification::SetFocus);
    }
}

void CDialog::GotoDlgCtrl(int id) {
    const int index = IndexOf(id);
    if (index >= 0) {
        SetFocusIndex(index, true);
    }
}
