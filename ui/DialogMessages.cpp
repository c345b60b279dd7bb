// Message dispatch: a notification or window message goes to the dialog's message map, and
// what the map leaves falls to the defaults here (OK, Cancel, the system menu).
#include "ui/Dialog.h"

bool CDialog::SendNotification(Message& message) {
    if (!m_hasWindow) {
        return false;
    }
    if (message.id != kWindowMessage && IsExchangeRunning()) {
        return false;  // the exchange's own changes never reach a handler
    }
    if (OnMessage(message)) {
        return true;
    }
    if (message.code == Notification::Clicked && message.id == IDOK) {
        OnOK();
    } else if (message.code == Notification::Clicked && message.id == IDCANCEL) {
        OnCancel();
    } else if (message.code == Notification::SysCommand) {
        DefaultSysCommand(message.command);
    } else {
        return false;
    }
    return true;
}

bool CDialog::Notify(int id, Notification code) {
    Message message;
    message.id = id;
    message.code = code;
    return SendNotification(message);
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
