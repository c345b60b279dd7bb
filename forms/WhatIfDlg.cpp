#include "forms/WhatIfDlg.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "forms/StatisticsJob.h"
#include "forms/StatisticsText.h"
#include "forms/SweepText.h"
#include "forms/TextFile.h"
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"
#include "ui/DataExchange.h"
#include "ui/MessageMap.h"

namespace {

using Map = MessageMapEntry<CWhatIfDlg>;
using N = Notification;

const Map kMessageMap[] = {
    {IDC_DRAW, N::Clicked, &CWhatIfDlg::OnDraw},
    {IDC_CANCEL_SWEEP, N::Clicked, &CWhatIfDlg::OnCancelWork},
    {IDC_SWEEP_CHART, N::SelChange, &CWhatIfDlg::OnSelchangeChart},
    {kWindowMessage, N::Copy, &CWhatIfDlg::OnCopy},
};

constexpr int kMinFightsPerPoint = 1;
constexpr int kMaxFightsPerPoint = 100'000;

// The drop-down's entries, in the order of the template's.
constexpr SweepVariable kVariables[] = {SweepVariable::Level, SweepVariable::DoubleAttackSkill,
                                        SweepVariable::DualWieldSkill, SweepVariable::ChanceToHit};

// The chart's points: damage per second with its interval at every value.
std::vector<ChartPoint> ChartPoints(const DamageSweep& sweep) {
    std::vector<ChartPoint> points;
    points.reserve(sweep.points.size());
    for (const SweepPoint& point : sweep.points) {
        const double dps = point.damagePerSecond;
        points.push_back(
            {static_cast<double>(point.value), dps, dps - point.interval, dps + point.interval});
    }
    return points;
}

}  // namespace

CWhatIfDlg::CWhatIfDlg(CDialog* pParent, StudyHost& host)
    : CDialog(WhatIfTemplate(), pParent),
      m_host(host),
      m_work(*this, m_progress,
             {IDC_CANCEL_SWEEP, IDC_SWEEP_PROGRESS, IDC_SWEEP_STATUS, {IDC_DRAW}}) {}

// Joins the work's thread, if the window went some way that did not already.
CWhatIfDlg::~CWhatIfDlg() = default;

// Created hidden: the caller shows it.
BOOL CWhatIfDlg::Create() {
    return CDialog::Create();
}

bool CWhatIfDlg::OnMessage(Message& message) {
    return m_work.OnMessage(message) || DispatchMessageMap(*this, kMessageMap, message);
}

void CWhatIfDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARY, m_comboVary);
    DDX_Control(pDX, IDC_SWEEP_PROGRESS, m_progress);
    DDX_Control(pDX, IDC_SWEEP_CHART, m_chart);
    DDX_Text(pDX, IDC_FIGHTS_PER_POINT, m_nFightsPerPoint);
    DDV_MinMaxInt(pDX, m_nFightsPerPoint, kMinFightsPerPoint, kMaxFightsPerPoint);
}

BOOL CWhatIfDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_comboVary.SetCurSel(0);
    EnableChoices();
    m_work.Prepare();
    return TRUE;
}

void CWhatIfDlg::EnableChoices() {
    const StudiedFight* fight = m_host.LastFight();
    for (int entry = 0; entry < static_cast<int>(std::size(kVariables)); ++entry) {
        const SweepVariable vary = kVariables[entry];
        m_comboVary.EnableEntry(
            entry, fight != nullptr && SweepAvailable(fight->input, fight->classIndex, vary));
    }
    const int chosen = m_comboVary.GetCurSel();
    if (chosen < 0 || !FindControl(IDC_VARY)->IsEntryEnabled(chosen)) {
        m_comboVary.SetCurSel(0);
    }
}

SweepVariable CWhatIfDlg::ChosenVariable() const {
    const int entry = m_comboVary.GetCurSel();
    return entry >= 0 && entry < static_cast<int>(std::size(kVariables)) ? kVariables[entry]
                                                                         : SweepVariable::Level;
}

void CWhatIfDlg::OnDraw() {
    const StudiedFight* fight = m_host.LastFight();
    if (IsWorking() || fight == nullptr || !UpdateData(TRUE)) {
        return;
    }
    const SweepVariable vary = ChosenVariable();
    if (!SweepAvailable(fight->input, fight->classIndex, vary)) {
        SetStatus(SweepVariableName(vary) + " cannot vary in the studied fight.");
        Announce(GetDlgItemText(IDC_SWEEP_STATUS));
        return;
    }
    const int fights = m_nFightsPerPoint;
    const std::uint32_t seed = fight->seed;
    SweepPlan plan = PlanSweep(fight->input, fight->classIndex, vary, fights);
    const std::size_t points = plan.values.size();
    m_work.Follow(
        StartSweep(std::move(plan), seed, StatisticsThreads()), IDC_DRAW,
        "Drawing " + CountText(static_cast<int>(points), "point", "points") + ", " +
            CountText(fights, "fight", "fights") + " each...",
        {"fights per point",
         [this] {
             return m_sweep ? "Cancelled; the curve shown is the previous one: " + m_curveRun + "."
                            : "Cancelled; there is no curve yet.";
         }},
        [this, fights, seed](DamageSweep sweep) { ShowCurveRun(std::move(sweep), fights, seed); });
}

void CWhatIfDlg::ShowCurveRun(DamageSweep sweep, int fights, std::uint32_t seed) {
    const SweepVariable vary = sweep.vary;
    const std::size_t points = sweep.points.size();
    ShowSweep(std::move(sweep));
    m_curveRun = SweepVariableName(vary) + ", " +
                 CountText(static_cast<int>(points), "point", "points") + ", " +
                 CountText(fights, "fight", "fights") + " each from base seed " +
                 std::to_string(seed);
    SetStatus(m_curveRun + ".");
    Announce(SweepDescription(*m_sweep));
}

// The user's Cancel says which curve is still shown; a window that goes, or a new fight,
// stops the work without a word.
void CWhatIfDlg::OnCancelWork() {
    if (IsWorking()) {
        m_work.Stop();
        Announce(GetDlgItemText(IDC_SWEEP_STATUS));
    }
}

// The cursor starts on the studied fight's point, where the curve has one, else on the point
// nearest the studied value (a level curve's point at the studied level, with the skills
// trained): the readout then says at once what the curve gives over the studied fight.
void CWhatIfDlg::ShowSweep(DamageSweep sweep) {
    m_sweep = std::move(sweep);
    const DamageSweep& s = *m_sweep;
    int cursor = -1;
    if (s.studiedPoint) {
        cursor = static_cast<int>(*s.studiedPoint);
    } else if (!s.points.empty()) {
        const auto nearer = [&](const SweepPoint& a, const SweepPoint& b) {
            return std::abs(a.value - s.studied.value) < std::abs(b.value - s.studied.value);
        };
        cursor = static_cast<int>(std::min_element(s.points.begin(), s.points.end(), nearer) -
                                  s.points.begin());
    }
    std::optional<ChartMark> mark;
    if (!s.points.empty()) {
        mark = ChartMark{static_cast<double>(s.studied.value), s.studied.damagePerSecond};
    }
    m_chart.SetData(ChartPoints(s), mark, SweepDescription(s), cursor);
    ShowReadout();
}

// The chart says the readout too: it has the keyboard while the cursor moves, and a screen
// reader speaks what changes on the object with the focus.
void CWhatIfDlg::ShowReadout() {
    const int cursor = m_chart.GetCursor();
    const std::string readout =
        m_sweep && cursor >= 0 ? SweepReadout(*m_sweep, static_cast<std::size_t>(cursor)) : "";
    SetDlgItemText(IDC_SWEEP_READOUT, readout);
    m_chart.SetCursorText(readout);
}

void CWhatIfDlg::OnSelchangeChart() {
    ShowReadout();
}

void CWhatIfDlg::ClearCurve() {
    m_sweep.reset();
    m_curveRun.clear();
    m_chart.Clear();
    SetDlgItemText(IDC_SWEEP_READOUT, "");
    m_progress.SetPos(0);
}

void CWhatIfDlg::SetStatus(const std::string& text) {
    SetDlgItemText(IDC_SWEEP_STATUS, text);
}

void CWhatIfDlg::FightChanged() {
    const bool hadSomething = IsWorking() || m_sweep || !GetDlgItemText(IDC_SWEEP_STATUS).empty();
    m_work.Stop();
    ClearCurve();
    EnableChoices();
    SetStatus(hadSomething ? "The studied fight changed: draw again." : "");
}

void CWhatIfDlg::OnCopy() {
    if (!m_sweep || m_sweep->points.empty()) {
        return;
    }
    if (!GetPlatform().CopyTextToClipboard(SweepCopyText(*m_sweep, kLineEnd))) {
        MessageBox("Error: the clipboard could not take the text.", MessageIcon::Stop);
    }
}

// Close, Escape and the close box all end here.
void CWhatIfDlg::OnCancel() {
    m_work.Stop();
    DestroyWindow();
}

void CWhatIfDlg::PostNcDestroy() {
    m_work.Drop();
    m_host.StudyWindowGone(this);
    delete this;
}
