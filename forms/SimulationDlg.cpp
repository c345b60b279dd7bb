#include "forms/SimulationDlg.h"

#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"
#include "ui/DataExchange.h"

CSimulationDlg::CSimulationDlg(CMorvaneDlg* pParent)
    : CDialog(SimulationTemplate(), pParent), m_pParent(pParent), m_nID(IDD_SIMULATION) {}

CSimulationDlg::~CSimulationDlg() = default;

// Created hidden: the caller shows it.
BOOL CSimulationDlg::Create() {
    return CDialog::Create();
}

void CSimulationDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LOG, m_listLog);
    DDX_Text(pDX, IDC_PRIMARY_DAMAGE, m_strPrimaryDamage);
    DDX_Text(pDX, IDC_PRIMARY_DA_DAMAGE, m_strPrimaryDADamage);
    DDX_Text(pDX, IDC_SECONDARY_DAMAGE, m_strSecondaryDamage);
    DDX_Text(pDX, IDC_SECONDARY_DA_DAMAGE, m_strSecondaryDADamage);
    DDX_Text(pDX, IDC_TOTAL_DAMAGE, m_strTotalDamage);
    DDX_Text(pDX, IDC_NUMBER_OF_ATTACKS, m_strNumberOfAttacks);
}

// OK, Enter, Escape and the close box all end here.
void CSimulationDlg::OnCancel() {
    m_pParent->ClearSimDlg();
    DestroyWindow();
}

void CSimulationDlg::PostNcDestroy() {
    delete this;
}
