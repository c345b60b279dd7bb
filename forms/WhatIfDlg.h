#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "forms/StudyHost.h"
#include "forms/WorkFollower.h"
#include "rules/DamageSweep.h"
#include "ui/ControlBindings.h"
#include "ui/Dialog.h"

// The modeless What If window: the studied fight's damage per second as its level, a skill or
// its chance to hit varies, drawn as a curve with its 95 % interval. Every point plays the
// fights the Fight Statistics window plays, from the studied fight's seed. The main form
// points to it without owning it; it frees itself once its window is gone. The work runs on a
// thread of its own, which a WorkFollower follows.
class CWhatIfDlg : public CDialog {
  public:
    // Owned by `pParent` as every window; asks `host` for its fight and its hands.
    CWhatIfDlg(CDialog* pParent, StudyHost& host);
    ~CWhatIfDlg() override;

    BOOL Create();
    // A new run filled the simulation window: the curve shown was of another fight, so it
    // goes, work on the old one stops, and the choices follow the new fight.
    void FightChanged();
    bool IsWorking() const { return m_work.IsWorking(); }

    int m_nFightsPerPoint = 500;
    CComboBox m_comboVary;
    CProgressCtrl m_progress;
    CChartCtrl m_chart;
    StudyHost& m_host;

    void OnDraw();
    void OnCancelWork();
    void OnSelchangeChart();
    void OnCopy();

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
    // What a curve that ended whole shows, with the status that says which run made it.
    void ShowCurveRun(DamageSweep sweep, int fights, std::uint32_t seed);
    void ShowSweep(DamageSweep sweep);
    void ShowReadout();
    void ClearCurve();
    void SetStatus(const std::string& text);

    // The curve shown, and the words that say which run made it.
    std::optional<DamageSweep> m_sweep;
    std::string m_curveRun;
    WorkFollower m_work;  // last: it goes first, and the work with it
};
