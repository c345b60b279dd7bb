#pragma once

#include "ui/WinApp.h"

class CMorvaneApp : public CWinApp {
  public:
    CMorvaneApp() = default;
    ~CMorvaneApp() override;
    BOOL InitInstance() override;
};

// The one application object.
extern CMorvaneApp theApp;
