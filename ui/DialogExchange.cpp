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
    ++m_exchangeDepth;
    try {
        DoDataExchange(&dx);
    } catch (const std::bad_alloc&) {
        MessageBox("Internal application error.", MessageIcon::Exclamation);
        dx.m_bFailed = true;
    }
    --m_exchangeDepth;
    return dx.m_bFailed ? FALSE : TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}
