/*
 * Shows the built-in help text, one list row per line, loaded as the dialog opens.
 */
#include "forms/ReadMeDlg.h"

#include "forms/ReadMeText.h"
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"
#include "ui/DataExchange.h"

CReadMeDlg::CReadMeDlg() : CDialog(ReadMeTemplate(), nullptr) {}

void CReadMeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_README_LIST, m_listReadMe);
}

BOOL CReadMeDlg::OnInitDialog() {
    // Goes first so that m_listReadMe is bound before rows are added.
    CDialog::OnInitDialog();
    for (const std::string& line : ReadMeLines()) {
        m_listReadMe.AddString(line);
    }
    return TRUE;
}
