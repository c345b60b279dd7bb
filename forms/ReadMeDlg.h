#pragma once

#include "ui/ControlBindings.h"
#include "ui/Dialog.h"

// The Read Me window: the help text in a list, filled afresh each time it opens.
class CReadMeDlg : public CDialog {
  public:
    CReadMeDlg();

    CListBox m_listReadMe;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
