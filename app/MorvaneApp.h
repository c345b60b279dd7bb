#pragma once

#include "ui/WinApp.h"

class CMorvaneApp : public CWinApp {
  public:
    CMorvaneApp() = default;
    ~CMorvaneApp() override;
    BOOL InitInstance() override;
    // There is no help file: the Help key opens the Read Me window instead.
    void OnHelp() override;
};

// The one application object.
extern CMorvaneApp theApp;
