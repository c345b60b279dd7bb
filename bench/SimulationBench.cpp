// The simulation: the engine with its log against bare formatting of as many lines, the cost
// of a step and of a log line with and without the progress hook, and a day-long fight from
// the click to a filled window through the kit.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchPlatform.h"
#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "rules/SimulationEngine.h"
#include "support/FightFixtures.h"

namespace {

// What printing every line would cost: the same number of lines, formatted with snprintf
// into strings.
std::vector<std::string> FormatLines(std::size_t count) {
    std::vector<std::string> lines;
    lines.reserve(count);
    char buffer[64];
    for (std::size_t i = 0; i < count; ++i) {
        const int length = std::snprintf(buffer, sizeof buffer,
                                         "You hit an enemy for %d damage. (P)", int(i % 23) + 1);
        lines.emplace_back(buffer, static_cast<std::size_t>(length));
    }
    return lines;
}

void BM_EngineAgainstFormatting(benchmark::State& state) {
    const SimulationInput input = BothHands(static_cast<int>(state.range(0)));
    const double steps = static_cast<double>(StepCount(input.minutes, input.seconds));
    double engineSeconds = 0;
    double formatSeconds = 0;
    std::size_t lines = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SimulationResult result = RunSimulation(input, seed++);
        const auto middle = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(result.totals.total);
        lines = result.log.size();
        std::vector<std::string> formatted = FormatLines(lines);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(formatted.data());
        engineSeconds += std::chrono::duration<double>(middle - start).count();
        formatSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ns_per_step"] = engineSeconds / runs / steps * 1e9;
    state.counters["ns_per_line"] = engineSeconds / runs / static_cast<double>(lines) * 1e9;
    state.counters["format_ns_per_line"] = formatSeconds / runs / static_cast<double>(lines) * 1e9;
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["engine_over_format"] = engineSeconds / formatSeconds;
}
BENCHMARK(BM_EngineAgainstFormatting)
    ->ArgName("minutes")
    ->Arg(2)
    ->Arg(60)
    ->Arg(24 * 60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The cost model of the progress window's threshold, on day-long fights: one hand due only at
// the start gives the cost of a step at which no hand is due (passed over); the left hand due
// in every step with a dual wield roll that never passes gives the cost of a due step that logs
// nothing; both hands every tenth with double attacks and time stamps, six lines a step, add
// the cost of a line. Each runs bare and followed through the progress hook, which must cost
// nothing visible.
enum CostCase { kPassedSteps, kDueSteps, kSixLinesAStep };

void BM_EngineCostModel(benchmark::State& state) {
    const auto kind = static_cast<CostCase>(state.range(0));
    const bool followed = state.range(1) != 0;
    SimulationInput input = BothHands(24 * 60);
    if (kind == kSixLinesAStep) {
        input.rightDelay = input.leftDelay = 1;
        input.doubleAttackSkill = input.dualWieldSkill = 1000;  // every roll passes
    } else if (kind == kDueSteps) {
        input.rightDelay = 2'000'000'000;
        input.leftDelay = 1;
        input.level = input.dualWieldSkill = 0;  // a dual wield chance of 0
    } else {
        input.rightDelay = 2'000'000'000;
        input.dualWield = false;
    }
    const double steps = static_cast<double>(StepCount(input.minutes, input.seconds));
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> stepsDone{0};
    const WorkProgress progress{&cancel, &stepsDone};
    std::size_t lines = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        std::optional<SimulationResult> result =
            followed ? RunSimulation(input, seed++, progress) : RunSimulation(input, seed++);
        benchmark::DoNotOptimize(result->totals.total);
        lines = result->log.size();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["ns_per_step"] = benchmark::Counter(
        steps * runs * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (kind == kSixLinesAStep) {
        state.counters["ns_per_line"] =
            benchmark::Counter(static_cast<double>(lines) * runs * 1e-9,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}
BENCHMARK(BM_EngineCostModel)
    ->ArgNames({"passed_due_six_lines", "followed"})
    ->ArgsProduct({{kPassedSteps, kDueSteps, kSixLinesAStep}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// "Simulate!" on a day-long fight, to the filled window, through the kit; and the heap it
// holds per log line afterwards.
void BM_DayLongFightFromTheClick(benchmark::State& state) {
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
    dlg.PasteText(IDC_MINUTES, "1440");
    dlg.Click(IDC_SHOW_TIME);

    std::size_t heldBytes = 0;
    std::size_t peakBytes = 0;
    int lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (dlg.m_pSimDlg != nullptr) {
            dlg.m_pSimDlg->PressEscape();  // a fresh window each time
        }
        const std::size_t before = LiveHeapBytes();
        ResetPeakHeapBytes();
        state.ResumeTiming();
        dlg.Click(IDC_SIMULATE);
        state.PauseTiming();
        heldBytes = LiveHeapBytes() - before;
        peakBytes = PeakHeapBytes() - before;
        lines = dlg.m_pSimDlg->FindControl(IDC_LOG)->RowCount();
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
    state.counters["held_bytes_per_line"] = static_cast<double>(heldBytes) / lines;
    state.counters["peak_bytes_per_line"] = static_cast<double>(peakBytes) / lines;
}
BENCHMARK(BM_DayLongFightFromTheClick)->Unit(benchmark::kMillisecond);

}  // namespace
