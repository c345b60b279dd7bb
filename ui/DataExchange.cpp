/*
 * Moves values between a dialog's controls and a program's variables, the direction set by
 * m_bSaveAndValidate. Each value exchange first records its control, so that Fail can send the
 * user back to it. The first failure sets m_bFailed, which makes every later entry return at once,
 * so a range check must directly follow the exchange of its value.
 */
#include "ui/DataExchange.h"

#include "numbers/NumberText.h"
#include "ui/ControlBindings.h"
#include "ui/Dialog.h"

void CDataExchange::PrepareEditCtrl(int id) {
    m_idLastControl = id;
    m_bEditLastControl = true;
}

void CDataExchange::PrepareCtrl(int id) {
    m_idLastControl = id;
    m_bEditLastControl = false;
}

void CDataExchange::Fail(const std::string& message) {
    m_pDlgWnd->MessageBox(message, MessageIcon::Exclamation);
    // After the user has dismissed the message: back to the field that is wrong.
    if (m_pDlgWnd->HasWindow() && m_idLastControl != 0) {
        m_pDlgWnd->GotoDlgCtrl(m_idLastControl);
    }
    m_bFailed = true;
}

void DDX_Control(CDataExchange* pDX, int id, CWndBinding& binding) {
    if (pDX->m_bFailed) {
        return;
    }
    if (!binding.IsAttached()) {
        binding.Attach(pDX->m_pDlgWnd, id);
    }
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    if (pDX->m_bFailed) {
        return;
    }
    pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemText(id, FormatInt(value));
        return;
    }
    const std::optional<int> parsed = ParseDialogInt(pDX->m_pDlgWnd->GetDlgItemText(id));
    if (!parsed) {
        pDX->Fail("Please enter an integer.");
        return;
    }
    // Reached only after a successful parse, so bad input leaves the variable as it was.
    value = *parsed;
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    if (pDX->m_bFailed) {
        return;
    }
    pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        value = pDX->m_pDlgWnd->GetDlgItemText(id);
    } else {
        pDX->m_pDlgWnd->SetDlgItemText(id, value);
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    if (pDX->m_bFailed) {
        return;
    }
    pDX->PrepareCtrl(id);
    CDialog& dialog = *pDX->m_pDlgWnd;
    const int index = dialog.IndexOf(id);
    if (index < 0) {
        return;
    }
    Control& box = *dialog.MutableControl(id);
    if (pDX->m_bSaveAndValidate) {
        value = box.check;
        return;
    }
    // A state outside 0 to 2 is also corrected in the caller's variable: 3 becomes 0 there and in
    // the box.
    if (value < 0 || value > 2) {
        value = 0;
    }
    if (box.check != value) {
        box.check = value;
        dialog.ControlChanged(index);
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum) {
    // Values being written to the controls are not checked.
    if (pDX->m_bFailed || !pDX->m_bSaveAndValidate) {
        return;
    }
    if (value < minimum || value > maximum) {
        pDX->Fail("Please enter an integer between " + GroupedInt(minimum) + " and " +
                  GroupedInt(maximum) + ".");
    }
}
