#pragma once

#include <string>

#include "forms/SimulationHost.h"
#include "ui/ControlBindings.h"
#include "ui/Dialog.h"

// The modeless window with a run's log and totals. The main form points to it without
// owning it; closing it tells its host to forget it, and it frees itself once its window is
// gone, whichever way that happened.
class CSimulationDlg : public CDialog {
  public:
    CSimulationDlg(CDialog* pParent, SimulationHost& host);
    ~CSimulationDlg() override;

    BOOL Create();

    CListBox m_listLog;
    std::string m_strPrimaryDamage;
    std::string m_strPrimaryDADamage;
    std::string m_strSecondaryDamage;
    std::string m_strSecondaryDADamage;
    std::string m_strTotalDamage;
    std::string m_strNumberOfAttacks;
    SimulationHost& m_host;

    void OnStatistics();
    // The log's context menu: Copy, and Save Log As.
    void OnContextMenuLog();
    void OnCopy();

    // What the log's Save Log As offers.
    static constexpr const char* kLogFileName = "simulation-log.txt";
    static constexpr const char* kLogFileFilter = "Text files (*.txt)";

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;
    void OnCancel() override;
    bool OnMessage(Message& message) override;

  private:
    // Both take the log's rows as they stand (CListBox::GetRows), which a long one's work
    // reads on its own thread.
    void CopyLog();
    void SaveLogAs();
};
