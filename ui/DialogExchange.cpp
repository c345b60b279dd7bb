// The data exchange of a dialog: one run of its DoDataExchange in one direction, during
// which the control notifications it causes reach no handler.
#include <new>

#include "ui/DataExchange.h"
#include "ui/Dialog.h"

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!m_hasWindow) {
        return FALSE;
    }
    CDataExchange dx(this, saveAndValidate != FALSE);
    // The run ends however the exchange ends, an exception included, or the dialog would
    // drop every notification from then on.
    struct Running {
        int& depth;
        explicit Running(int& d) : depth(d) { ++depth; }
        ~Running() { --depth; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(m_exchangeDepth);
    try {
        DoDataExchange(&dx);
    } catch (const std::bad_alloc&) {
        MessageBox("Internal application error.", MessageIcon::Exclamation);
        dx.m_bFailed = true;
    }
    return dx.m_bFailed ? FALSE : TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}
