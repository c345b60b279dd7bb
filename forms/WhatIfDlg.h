#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "rules/DamageSweep.h"
#include "ui/ControlBindings.h"
#include "ui/Dialog.h"

class CMorvaneDlg;
class StatisticsJob;

// The modeless What If window: the studied fight's damage per second as its level, a skill or
// its chance to hit varies, drawn as a curve with its 95 % interval. Every point plays the
// fights the Fight Statistics window plays, from the studied fight's seed. The main form
// points to it without owning it; it frees itself once its window is gone. The work runs on a
// thread of its own behind a progress bar that a timer moves; whichever way the window goes,
// the work is cancelled and its thread joined first.
class CWhatIfDlg : public CDialog {
  public:
    explicit CWhatIfDlg(CMorvaneDlg* pParent);
    ~CWhatIfDlg() override;

    BOOL Create();
    // A new run filled the simulation window: the curve shown was of another fight, so it
    // goes, work on the old one stops, and the choices follow the new fight.
    void FightChanged();
    bool IsWorking() const { return m_job != nullptr; }

    static constexpr UINT kWorkTimer = 1;
    static constexpr UINT kWorkTimerMilliseconds = 50;
    static constexpr int kProgressSteps = 1000;  // tenths of a per cent

    int m_nFightsPerPoint = 500;
    CComboBox m_comboVary;
    CProgressCtrl m_progress;
    CChartCtrl m_chart;
    CMorvaneDlg* m_pParent;

    void OnDraw();
    void OnCancelWork();
    void OnSelchangeChart();
    void OnCopy();
    void OnWorkTimer();

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    bool OnMessage(Message& message) override;

  private:
    // Greys the choices the studied fight cannot sweep, and leaves a greyed one for the level.
    void EnableChoices();
    SweepVariable ChosenVariable() const;
    void EndWork(bool cancel);
    void StopWork();
    void ShowSweep(DamageSweep sweep);
    void ShowReadout();
    void ClearCurve();
    void SetStatus(const std::string& text);

    std::unique_ptr<StatisticsJob> m_job;
    int m_workFights = 0;
    std::uint32_t m_workSeed = 0;
    SweepVariable m_workVary = SweepVariable::Level;
    // The curve shown, and the words that say which run made it.
    std::optional<DamageSweep> m_sweep;
    std::string m_curveRun;
};
