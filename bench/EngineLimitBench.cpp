// The fight without a log against the minimal loop (MinimalFight.h) on the same fights, in
// the same run: the shared machine's speed changes from minute to minute, their ratio much
// less. Each iteration plays a batch of fights with each, in turn, and checks that all end
// with the same totals. Beside the minimal loop that compares every tick, a stricter one goes
// from due tick to due tick, as the engine does where no hand is due.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "MinimalFight.h"
#include "rules/SimulationEngine.h"
#include "support/FightFixtures.h"

namespace {

constexpr int kFightsPerBatch = 32;

struct NamedFight {
    const char* name;
    SimulationInput input;
};

// The two-minute fights of the benchmark character: one hand of delay 24 without and with
// double attack, one hand of delay 1 with double attack, and both hands with double attack
// and dual wield.
std::array<NamedFight, 4> Fights() {
    SimulationInput oneHand = BothHands();
    oneHand.dualWield = false;
    oneHand.doubleAttack = false;
    SimulationInput doubleAttack = oneHand;
    doubleAttack.doubleAttack = true;
    SimulationInput everyStep = doubleAttack;
    everyStep.rightDelay = 1;
    return {{{"one hand, delay 24", oneHand},
             {"one hand, delay 24, double attack", doubleAttack},
             {"one hand, delay 1, double attack", everyStep},
             {"both hands, double attack, dual wield", BothHands()}}};
}

bool SameTotals(const SimulationTotals& a, const SimulationTotals& b) {
    return a.primary == b.primary && a.primaryDouble == b.primaryDouble &&
           a.secondary == b.secondary && a.secondaryDouble == b.secondaryDouble &&
           a.total == b.total && a.attackSteps == b.attackSteps;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EngineAgainstMinimalLoop(benchmark::State& state) {
    const NamedFight fight = Fights()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(fight.name);
    const MinimalFight minimal = MinimalFightOf(fight.input);
    if (!MinimalLoopHolds(minimal)) {
        state.SkipWithError("the minimal loop does not hold for this fight");
        return;
    }
    using Player = std::function<SimulationTotals(std::uint32_t seed)>;
    struct Contender {
        const char* name;
        Player play;
        double seconds = 0;
        std::array<SimulationTotals, kFightsPerBatch> totals{};
    };
    std::array<Contender, 3> contenders = {{
        {"the engine", [&](std::uint32_t seed) { return RunSimulationTotals(fight.input, seed); }},
        {"the minimal loop", [&](std::uint32_t seed) { return PlayMinimalFight(minimal, seed); }},
        {"the minimal loop passing over",
         [&](std::uint32_t seed) { return PlayMinimalFightPassingOver(minimal, seed); }},
    }};
    std::uint32_t base = 1;
    std::size_t first = 0;
    for (auto _ : state) {
        // Each goes first in turn, so none always finds the caches warmed by another.
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            Contender& c = contenders[(first + k) % contenders.size()];
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kFightsPerBatch; ++i) {
                c.totals[i] = c.play(base + static_cast<std::uint32_t>(i));
            }
            benchmark::DoNotOptimize(c.totals.data());
            const double seconds = SecondsSince(start);
            c.seconds += seconds;
            if (&c == &contenders[0]) {
                state.SetIterationTime(seconds);
            }
        }
        first = (first + 1) % contenders.size();
        for (const Contender& c : contenders) {
            for (int i = 0; i < kFightsPerBatch; ++i) {
                if (!SameTotals(c.totals[i], contenders[0].totals[i])) {
                    state.SkipWithError(("fight " + std::to_string(base + i) + ": " + c.name +
                                         " ends with other totals than the engine")
                                            .c_str());
                    return;
                }
            }
        }
        base += kFightsPerBatch;
    }
    const double fights = static_cast<double>(state.iterations()) * kFightsPerBatch;
    const double steps = static_cast<double>(minimal.steps);
    const double engine = contenders[0].seconds;
    state.counters["engine_over_minimal"] = engine / contenders[1].seconds;
    state.counters["engine_over_passing_over"] = engine / contenders[2].seconds;
    state.counters["engine_ns_per_step"] = engine / fights / steps * 1e9;
    state.counters["minimal_ns_per_step"] = contenders[1].seconds / fights / steps * 1e9;
}
BENCHMARK(BM_EngineAgainstMinimalLoop)
    ->ArgName("fight")
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
