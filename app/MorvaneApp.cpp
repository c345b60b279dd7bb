#include "app/MorvaneApp.h"

#include "forms/MorvaneDlg.h"

CMorvaneApp theApp;

CMorvaneApp::~CMorvaneApp() = default;

BOOL CMorvaneApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControls();

    CMorvaneDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;

    // The form has closed: no message loop follows, and the program ends.
    return FALSE;
}

void CMorvaneApp::OnHelp() {
    if (auto* form = dynamic_cast<CMorvaneDlg*>(m_pMainWnd);
        form != nullptr && form->AcceptsInput()) {
        form->OnReadMe();
    }
}
