#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "rules/DamageSweep.h"
#include "rules/FightBatch.h"
#include "rules/FightStatistics.h"
#include "rules/RankingCandidates.h"
#include "rules/RankingRounds.h"
#include "rules/SimulationEngine.h"
#include "ui/BackgroundWork.h"

// The work of the Fight Statistics and What If windows, on a thread of its own so the window
// keeps answering while thousands of fights are played. The job owns that work and what it
// made. The window reads the count at any time and the outcome only through Finish, once the
// thread is joined; nothing the thread touches belongs to a window, so closing one mid-run
// leaves nothing behind.

// What every job shows while it runs, whatever it makes: its count, its end, its cancel.
class JobProgress {
  public:
    virtual ~JobProgress() = default;
    JobProgress(const JobProgress&) = delete;
    JobProgress& operator=(const JobProgress&) = delete;

    // The units of work in all, and those done so far: a batch's or a curve's fights, a
    // ranking's RankingProgress units.
    std::int64_t Total() const { return m_work->Progress().total; }
    std::int64_t Done() const { return m_work->Progress().done.load(std::memory_order_relaxed); }
    // The work is over: Finish returns without waiting for more than the thread's exit.
    bool Ended() const { return m_work->Ended(); }
    // Asks the work to stop; it looks between fights and within long ones.
    void Cancel() { m_work->Cancel(); }

  protected:
    JobProgress() = default;
    // Cancels the work and joins its thread: a derived job calls it first thing in its
    // destructor, so the thread never outlives what it writes to.
    void Stop() { m_work.reset(); }

    std::unique_ptr<BackgroundWork> m_work;
};

// What a finished job hands over: its result, unless the work was cancelled or threw.
template <class Result>
struct JobOutcome {
    std::optional<Result> result;
    bool cancelled = false;
    std::exception_ptr error;
};

// A job that makes a Result: the work returns it, or nothing when cancelled.
template <class Result>
class StatisticsJob : public JobProgress {
  public:
    using Work = std::function<std::optional<Result>(const WorkProgress&)>;

    // Starts `work` at once on the job's thread, with a progress of `total` fights.
    static std::unique_ptr<StatisticsJob> Start(std::int64_t total, Work work) {
        std::unique_ptr<StatisticsJob> job(new StatisticsJob());
        job->m_work = std::make_unique<BackgroundWork>(
            total, [made = &job->m_made, work = std::move(work)](ProgressControl& control) {
                *made = work(WorkProgress{&control.cancel, &control.done});
            });
        return job;
    }
    // Cancels the work and waits for its thread.
    ~StatisticsJob() override { Stop(); }

    // Waits for the thread and hands over what the work made; once.
    JobOutcome<Result> Finish() {
        JobOutcome<Result> outcome;
        outcome.error = m_work->Join();
        if (outcome.error) {
            m_made.reset();  // whatever the work made before it threw is dropped with it
            return outcome;
        }
        outcome.result = std::exchange(m_made, std::nullopt);
        outcome.cancelled = !outcome.result;
        return outcome;
    }

  private:
    StatisticsJob() = default;

    std::optional<Result> m_made;  // the thread's until it ends
};

// `count` fights of `input`, fight i from FightSeed(base, i), on `threads` threads.
std::unique_ptr<StatisticsJob<FightStatistics>> StartStatistics(const SimulationInput& input,
                                                                std::uint32_t base, int count,
                                                                int threads);
// Every candidate, `count` fights each, the clearly weaker ones stopped early
// (RankCandidates).
std::unique_ptr<StatisticsJob<std::vector<RankedCandidate>>> StartRanking(
    std::vector<RankingCandidate> candidates, std::uint32_t base, int count, int threads);
// The planned curve (RunSweep), every point from the seeds after `base`.
std::unique_ptr<StatisticsJob<DamageSweep>> StartSweep(SweepPlan plan, std::uint32_t base,
                                                       int threads);

// The threads the work runs on: as many as the machine has cores, at least one.
int StatisticsThreads();
