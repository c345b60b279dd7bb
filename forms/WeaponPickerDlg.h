#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/ControlBindings.h"
#include "ui/Dialog.h"

// The modal list of weapons.dat. It shows the rows it is given (the Pick command reads the
// file; the picker opens nothing). It opens with the keyboard in the list and its first weapon
// row selected. A double-click on a row, Enter or the list's context menu hands the selected
// row's damage, delay and hands back through g_pickedWeapon and closes the picker with OK;
// Enter on a section's row does nothing. The menu's entry says where the weapon goes:
// `useEntry`, from the Pick.
class CWeaponPickerDlg : public CDialog {
  public:
    explicit CWeaponPickerDlg(std::vector<std::string> rows,
                              std::string useEntry = "&Use This Weapon");
    ~CWeaponPickerDlg() override;

    CListBox m_listWeapons;

    void OnDblclkWeaponList();
    void OnContextMenuWeaponList();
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
    // Selects the header and scrolls so that it shows as the second row, under the end of
    // the section before it.
    void JumpTo(const std::string& header);

    // The file's rows as read; the list shows each as text when it draws it.
    std::shared_ptr<const std::vector<std::string>> m_rows;
    std::string m_useEntry;
};
