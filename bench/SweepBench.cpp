// The What If window's curves: 500 two-minute fights at every point of a warrior's level curve
// (50 levels) and double attack curve (51 values), both hands, double attack and dual wield;
// and the level curve from a click on "Draw" to the filled chart, through the kit. Times are
// wall-clock: the work runs on threads of its own.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <thread>

#include "BenchPlatform.h"
#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/WhatIfDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "rules/DamageSweep.h"
#include "support/FightFixtures.h"

namespace {

constexpr int kFightsPerPoint = 500;

void RunCurve(benchmark::State& state, SweepVariable vary) {
    const int threads = static_cast<int>(state.range(0));
    const SimulationInput studied = BothHands();
    std::uint32_t base = 1;
    std::int64_t fights = 0;
    for (auto _ : state) {
        std::optional<DamageSweep> sweep =
            RunSweep(PlanSweep(studied, kWarrior, vary, kFightsPerPoint), base++, threads);
        benchmark::DoNotOptimize(sweep->points.data());
        fights = PlanSweep(studied, kWarrior, vary, kFightsPerPoint).fights;
    }
    state.counters["fights"] = static_cast<double>(fights);
}

void BM_LevelCurve(benchmark::State& state) {
    RunCurve(state, SweepVariable::Level);
}
void BM_DoubleAttackCurve(benchmark::State& state) {
    RunCurve(state, SweepVariable::DoubleAttackSkill);
}

BENCHMARK(BM_LevelCurve)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoubleAttackCurve)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The window's own path: Draw starts the work on the machine's every core and the window's
// timer takes the curve when it is done. Here the timer is asked as fast as it answers; the
// program's ticks every 50 ms add at most that to what the user waits.
void BM_LevelCurveFromTheClick(benchmark::State& state) {
    BenchPlatform platform;
    CMorvaneDlg dlg;
    dlg.Create();
    dlg.SelectEntry(IDC_CLASS, kWarrior);
    for (int step = 25; step < 50; ++step) {
        dlg.StepSpin(IDC_LEVEL_SPIN, +1);
    }
    dlg.PasteText(IDC_RIGHT_DAMAGE, "11");
    dlg.PasteText(IDC_RIGHT_DELAY, "24");
    dlg.Click(IDC_DOUBLE_ATTACK);
    dlg.Click(IDC_DUAL_WIELD);
    dlg.PasteText(IDC_LEFT_DAMAGE, "7");
    dlg.PasteText(IDC_LEFT_DELAY, "19");
    dlg.PasteText(IDC_CHANCE_TO_HIT, "60");
    dlg.Click(IDC_SIMULATE);
    dlg.m_pSimDlg->Click(IDC_STATISTICS);
    dlg.m_pStatsDlg->Click(IDC_WHAT_IF);
    CWhatIfDlg& window = *dlg.m_pWhatIfDlg;
    std::size_t points = 0;
    for (auto _ : state) {
        window.Click(IDC_DRAW);
        while (window.HasTimer(WorkFollower::kWorkTimer)) {
            std::this_thread::yield();
            window.TimerFired(WorkFollower::kWorkTimer);
        }
        points = window.FindControl(IDC_SWEEP_CHART)->chartPoints.size();
    }
    if (points != 50) {
        state.SkipWithError("the chart was not filled");
    }
}
BENCHMARK(BM_LevelCurveFromTheClick)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
