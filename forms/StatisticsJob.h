#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/DamageSweep.h"
#include "rules/FightStatistics.h"
#include "rules/SimulationEngine.h"
#include "rules/WeaponRanking.h"
#include "ui/BackgroundWork.h"
#include "ui/Dialog.h"

// The work of the Fight Statistics and What If windows, on a thread of its own so the window
// keeps answering while thousands of fights are played. The job owns that work and what it made.
// The window reads the count at any time and the outcome only through Finish, once the thread is
// joined; nothing the thread touches belongs to a window, so closing one mid-run leaves
// nothing behind.
class StatisticsJob {
  public:
    struct Outcome {
        // One of the three, as the job was started, unless the work was cancelled or threw.
        std::optional<FightStatistics> statistics;
        std::optional<std::vector<RankedCandidate>> ranking;
        std::optional<DamageSweep> sweep;
        bool cancelled = false;
        std::exception_ptr error;
    };

    // `count` fights of `input`, fight i from FightSeed(base, i), on `threads` threads.
    static std::unique_ptr<StatisticsJob> StartStatistics(const SimulationInput& input,
                                                          std::uint32_t base, int count,
                                                          int threads);
    // Every candidate, `count` fights each, the clearly weaker ones stopped early
    // (RankCandidates).
    static std::unique_ptr<StatisticsJob> StartRanking(std::vector<RankingCandidate> candidates,
                                                       std::uint32_t base, int count, int threads);
    // The curve of `vary` (RunSweep), `count` fights a point.
    static std::unique_ptr<StatisticsJob> StartSweep(const SimulationInput& studied, int classIndex,
                                                     SweepVariable vary, std::uint32_t base,
                                                     int count, int threads);
    // Cancels the work and waits for its thread.
    ~StatisticsJob() = default;
    StatisticsJob(const StatisticsJob&) = delete;
    StatisticsJob& operator=(const StatisticsJob&) = delete;

    // The fights the work plays in all, and those played (or, for a candidate stopped early,
    // left unplayed) so far.
    std::int64_t Total() const { return m_work->Progress().total; }
    std::int64_t Done() const { return m_work->Progress().done.load(std::memory_order_relaxed); }
    // The work is over: Finish returns without waiting for more than the thread's exit.
    bool Ended() const { return m_work->Ended(); }
    // Asks the work to stop; it looks between fights and within long ones.
    void Cancel() { m_work->Cancel(); }
    // Waits for the thread and hands over what the work made; once.
    Outcome Finish();

  private:
    StatisticsJob() = default;
    // Starts `work` on the job's thread: it fills the outcome, counting fights as it goes.
    void Start(std::int64_t total, std::function<void(Outcome&, const WorkProgress&)> work);

    Outcome m_outcome;                       // the thread's until it ends
    std::unique_ptr<BackgroundWork> m_work;  // last: it goes first, joined, before the outcome
};

// The threads the work runs on: as many as the machine has cores, at least one.
int StatisticsThreads();

// Where a progress bar of `steps` steps stands for the fights the job has played so far.
int ProgressPosition(const StatisticsJob& job, int steps);

// Tells the user, over `window`, why the work stopped with `error`: memory ran out (and then
// to enter fewer of `what`, such as "fights"), or what else went wrong.
void ShowWorkFailure(CDialog& window, const std::exception_ptr& error, const std::string& what);
