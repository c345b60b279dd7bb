#pragma once

#include "ui/Types.h"

class CDialog;

// The application object: one global instance, constructed before start-up. Start-up calls
// its InitInstance; when that returns FALSE no message loop runs and the program ends.
class CWinApp {
  public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return FALSE; }
    // The Help command, for the Help key on a window that has no help of its own.
    virtual void OnHelp() {}

    CDialog* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
// Containers for embedded controls and three-dimensional control drawing: every view hosts
// controls and draws them in three dimensions by itself, so these calls do nothing.
void AfxEnableControlContainer();
void Enable3dControls();
