#include <cstdint>
#include <memory>
#include <new>
#include <optional>

#include "forms/LogRows.h"
#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/SpokenValues.h"
#include "forms/StatisticsDlg.h"
#include "forms/WhatIfDlg.h"
#include "forms/templates/Resource.h"
#include "numbers/NumberText.h"
#include "rules/SimulationEngine.h"

namespace {

std::string TooLongMessage() {
    return "This fight is too long to simulate: its log could run past " +
           GroupedInt(kMaxLogLines) + " lines. Please enter a shorter time.";
}

const char* const kOutOfMemoryMessage =
    "There is not enough memory to simulate this fight. Please enter a shorter time.";

// What a run costs, from BM_EngineCostModel in bench/SimulationBench.cpp on the two-core
// development machine: a step at which a hand is due about 5.5 ns, a step at which none is
// almost nothing (the run passes over them, some 4,096 at a time), a log line about 80 ns once
// the log runs to millions of lines (half of it the system handing out fresh memory). The
// estimate takes the bounds of the due steps and of the log, so it errs long.
constexpr double kSecondsPerDueStep = 6e-9;
constexpr double kSecondsPerPassedStep = 1e-12;
constexpr double kSecondsPerLogLine = 80e-9;
// A run expected to take longer than this goes to another thread behind a progress window
// with Cancel; a shorter one runs at once. Half a second is about 80,000,000 steps at which a
// hand is due and that log little, or 1,000,000 steps (1.2 days) of a fight that logs six lines
// in every step.
constexpr double kProgressWindowAfterSeconds = 0.5;

bool RunTakesLong(const SimulationInput& input, std::int64_t steps) {
    const double seconds = static_cast<double>(MaxDueSteps(input)) * kSecondsPerDueStep +
                           static_cast<double>(steps) * kSecondsPerPassedStep +
                           static_cast<double>(MaxLogLines(input)) * kSecondsPerLogLine;
    return seconds > kProgressWindowAfterSeconds;
}

// Plays the fight out: a long one behind the progress window, where Cancel gives nothing.
std::optional<SimulationResult> Simulate(const SimulationInput& input, std::uint32_t seed) {
    const std::int64_t steps = StepCount(input.minutes, input.seconds);
    if (!RunTakesLong(input, steps)) {
        return RunSimulation(input, seed);
    }
    std::optional<SimulationResult> result;
    const bool finished =
        GetPlatform().RunWithProgress("Simulating the fight...", steps, [&](ProgressControl& p) {
            result = RunSimulation(input, seed, WorkProgress{&p.cancel, &p.done});
        });
    if (!finished) {
        result.reset();  // cancelled, even if only as the run ended
    }
    return result;
}

void ShowTotals(CSimulationDlg& window, const SimulationTotals& t) {
    window.m_strNumberOfAttacks = FormatInt(t.attackSteps);
    window.m_strTotalDamage = FormatInt(t.total);
    window.m_strPrimaryDamage = FormatInt(t.primary);
    window.m_strPrimaryDADamage = FormatInt(t.primaryDouble);
    window.m_strSecondaryDamage = FormatInt(t.secondary);
    window.m_strSecondaryDADamage = FormatInt(t.secondaryDouble);
    window.UpdateData(FALSE);
    window.Announce(SpokenValues(window, {IDC_TOTAL_DAMAGE, IDC_NUMBER_OF_ATTACKS}));
}

}  // namespace

SimulationInput CMorvaneDlg::SimulationInputFromFields() const {
    SimulationInput in;
    in.level = TextToInt(m_strLevel);
    in.rightDelay = m_nRightDelay;
    in.leftDelay = m_nLeftDelay;
    in.rightDamage = m_nRightDamage;
    in.leftDamage = m_nLeftDamage;
    in.doubleAttack = m_bDoubleAttack != 0;
    in.doubleAttackSkill = m_nDoubleAttackSkill;
    in.dualWield = m_bDualWield != 0;
    in.dualWieldSkill = m_nDualWieldSkill;
    in.chanceToHit = m_nChanceToHit;
    in.minutes = m_nMinutes;
    in.seconds = m_nSeconds;
    in.damageMultiplier = m_nDamageMultiplier;
    in.showTime = m_bShowTime != 0;
    return in;
}

// A refused read has shown its message and put the focus on the field: no fight is played from
// a form that does not say what it shows, and the windows keep the last run.
void CMorvaneDlg::OnSimulate() {
    if (!UpdateData(TRUE)) {
        return;
    }
    const SimulationInput input = SimulationInputFromFields();
    // A run holds its whole log and counts its steps in 32-bit ticks: a fight that might not
    // fit either is refused before it starts.
    if (!CanSimulate(input)) {
        MessageBox(TooLongMessage(), MessageIcon::Information);
        return;
    }

    // The window is touched only once the run is over: a cancelled run leaves it as it was,
    // and opens none.
    const auto seed = static_cast<std::uint32_t>(GetPlatform().CalendarTimeSeconds());
    std::optional<SimulationResult> result;
    try {
        result = Simulate(input, seed);
    } catch (const std::bad_alloc&) {
        MessageBox(kOutOfMemoryMessage, MessageIcon::Stop);
        return;
    }
    if (!result) {
        return;
    }

    if (m_pSimDlg != nullptr) {
        m_pSimDlg->SetActiveWindow();
        m_pSimDlg->m_listLog.ResetContent();
    } else {
        auto* window = new CSimulationDlg(this, *this);
        if (!window->Create()) {
            delete window;  // no window: nothing to show the run in
            return;
        }
        m_pSimDlg = window;
        m_pSimDlg->ShowWindow(true);
    }
    m_pSimDlg->m_listLog.SetRows(std::make_shared<LogRows>(std::move(result->log)));
    ShowTotals(*m_pSimDlg, result->totals);
    m_lastFight = StudiedFight{input, seed, m_comboClass.GetCurSel()};
    if (m_pStatsDlg != nullptr) {
        m_pStatsDlg->FightChanged();
    }
    if (m_pWhatIfDlg != nullptr) {
        m_pWhatIfDlg->FightChanged();
    }
}

// One statistics window at a time, made at the first request and brought to the front
// after that.
void CMorvaneDlg::OpenStatistics() {
    if (m_pStatsDlg != nullptr) {
        m_pStatsDlg->ShowWindow(true);
        m_pStatsDlg->SetActiveWindow();
        return;
    }
    auto* window = new CStatisticsDlg(this, *this);
    if (!window->Create()) {
        delete window;
        return;
    }
    m_pStatsDlg = window;
    m_pStatsDlg->ShowWindow(true);
}

// One What If window at a time, as for the statistics window.
void CMorvaneDlg::OpenWhatIf() {
    if (m_pWhatIfDlg != nullptr) {
        m_pWhatIfDlg->ShowWindow(true);
        m_pWhatIfDlg->SetActiveWindow();
        return;
    }
    auto* window = new CWhatIfDlg(this, *this);
    if (!window->Create()) {
        delete window;
        return;
    }
    m_pWhatIfDlg = window;
    m_pWhatIfDlg->ShowWindow(true);
}
