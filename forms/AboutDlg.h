#pragma once

#include "ui/Dialog.h"

// The About box: opened from the system menu and by the "About..." button, the same way.
class CAboutDlg : public CDialog {
  public:
    CAboutDlg();
};
