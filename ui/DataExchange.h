#pragma once

#include <string>

#include "ui/Types.h"

class CDialog;
class CWndBinding;

// One run of a dialog's data exchange, in one direction. Entries after a failure are
// skipped: each entry returns at once once the exchange has failed.
class CDataExchange {
  public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    // Remembers the control the next range check refers to.
    void PrepareEditCtrl(int id);
    void PrepareCtrl(int id);
    // Shows the message, then moves the focus to the last prepared control and, for an
    // edit, selects its text; marks the exchange failed.
    void Fail(const std::string& message);

    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;
    bool m_bFailed = false;
    int m_idLastControl = 0;
    bool m_bEditLastControl = false;
};

// Attaches a control binding on the first exchange; moves no data.
void DDX_Control(CDataExchange* pDX, int id, CWndBinding& binding);
// An edit and an int: "%d" when writing; the strict integer parse when reading.
void DDX_Text(CDataExchange* pDX, int id, int& value);
// An edit or static and a text, copied as it is.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// A check box and its state.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// When reading, the value of the control exchanged last must lie in [minimum, maximum].
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum);
