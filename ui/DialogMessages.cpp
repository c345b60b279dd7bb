// Message dispatch: a notification or window message goes to the dialog's message map, and
// what the map leaves falls to the defaults here (OK, Cancel, the system menu). An exception
// that escapes a handler stops here: the user reads what went wrong, and the program goes on.
#include <exception>
#include <memory>

#include "ui/Dialog.h"

std::string EscapedErrorText(std::string_view what) {
    // The reason ends the sentence; one full stop is enough.
    while (!what.empty() && (what.back() == '.' || what.back() == ' ')) {
        what.remove_suffix(1);
    }
    std::string text = "Something went wrong";
    if (!what.empty()) {
        text += ": ";
        text += what;
    }
    text += ". The program goes on; what you were doing was not finished.";
    return text;
}

namespace {

// Tells the user about an exception that escaped a handler of `dialog`, over `dialog`, or
// over the main window when the handler freed its own dialog before it threw.
void ReportEscapedError(CDialog* dialog, std::string_view what) {
    const std::string text = EscapedErrorText(what);
    if (dialog != nullptr) {
        dialog->MessageBox(text, MessageIcon::Stop);
    } else {
        AfxMessageBox(text, MessageIcon::Stop);
    }
}

}  // namespace

bool CDialog::SendNotification(Message& message) {
    if (!m_hasWindow) {
        return false;
    }
    if (message.id != kWindowMessage && IsExchangeRunning()) {
        return false;  // the exchange's own changes never reach a handler
    }
    // A handler may close and free its own dialog (PostNcDestroy) before it throws.
    const std::weak_ptr<const int> alive = m_alive;
    const HandlerScope handling(*this);
    try {
        return DispatchToHandlers(message);
    } catch (const std::exception& error) {
        ReportEscapedError(alive.expired() ? nullptr : this, error.what());
    } catch (...) {
        ReportEscapedError(alive.expired() ? nullptr : this, {});
    }
    return true;  // a handler took it, though it did not finish
}

bool CDialog::DispatchToHandlers(Message& message) {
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
