#pragma once

#include <string>

#include "ui/ControlBindings.h"
#include "ui/Dialog.h"

// The modal list of weapons.dat. A double-click on a row hands its damage, delay and hands
// back through g_pickedWeapon and closes the picker with OK.
class CWeaponPickerDlg : public CDialog {
  public:
    CWeaponPickerDlg();
    ~CWeaponPickerDlg() override;

    CListBox m_listWeapons;

    void OnDblclkWeaponList();
    void OnJump1hBlunt();
    void OnJump1hSlash();
    void OnJump2hBlunt();
    void OnJump2hSlash();
    void OnJumpBows();
    void OnJumpPiercing();

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool OnMessage(Message& message) override;

  private:
    // Scrolls so that the header shows as the second row, under the end of the section
    // before it; the selection stays.
    void JumpTo(const std::string& header);
};
