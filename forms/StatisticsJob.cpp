#include "forms/StatisticsJob.h"

#include <algorithm>
#include <new>
#include <thread>
#include <utility>

#include "rules/FightBatch.h"
#include "rules/RankingRounds.h"

void StatisticsJob::Start(std::int64_t total,
                          std::function<void(Outcome&, const WorkProgress&)> work) {
    m_work = std::make_unique<BackgroundWork>(
        total, [this, work = std::move(work)](ProgressControl& control) {
            work(m_outcome, WorkProgress{&control.cancel, &control.done});
        });
}

std::unique_ptr<StatisticsJob> StatisticsJob::StartStatistics(const SimulationInput& input,
                                                              std::uint32_t base, int count,
                                                              int threads) {
    std::unique_ptr<StatisticsJob> job(new StatisticsJob());
    job->Start(
        count, [input, base, count, threads](Outcome& outcome, const WorkProgress& progress) {
            std::optional<std::vector<std::int64_t>> totals =
                PlayFights(input, base, count, threads, progress);
            if (!totals) {
                outcome.cancelled = true;
                return;
            }
            outcome.statistics = Summarize(*totals, FightSeconds(input.minutes, input.seconds));
        });
    return job;
}

std::unique_ptr<StatisticsJob> StatisticsJob::StartRanking(std::vector<RankingCandidate> candidates,
                                                           std::uint32_t base, int count,
                                                           int threads) {
    const auto total = static_cast<std::int64_t>(candidates.size()) * count;
    std::unique_ptr<StatisticsJob> job(new StatisticsJob());
    job->Start(total, [candidates = std::move(candidates), base, count, threads](
                          Outcome& outcome, const WorkProgress& progress) {
        outcome.ranking = RankCandidates(candidates, base, count, threads, progress);
        outcome.cancelled = !outcome.ranking;
    });
    return job;
}

std::unique_ptr<StatisticsJob> StatisticsJob::StartSweep(const SimulationInput& studied,
                                                         int classIndex, SweepVariable vary,
                                                         std::uint32_t base, int count,
                                                         int threads) {
    std::unique_ptr<StatisticsJob> job(new StatisticsJob());
    job->Start(SweepFightCount(studied, classIndex, vary, count),
               [studied, classIndex, vary, base, count, threads](Outcome& outcome,
                                                                 const WorkProgress& progress) {
                   outcome.sweep =
                       RunSweep(studied, classIndex, vary, base, count, threads, progress);
                   outcome.cancelled = !outcome.sweep;
               });
    return job;
}

StatisticsJob::Outcome StatisticsJob::Finish() {
    std::exception_ptr error = m_work->Join();
    if (error) {
        // Whatever the work made before it threw is dropped with it.
        Outcome failed;
        failed.error = std::move(error);
        m_outcome = Outcome{};
        return failed;
    }
    return std::exchange(m_outcome, Outcome{});
}

int StatisticsThreads() {
    return std::max(1u, std::thread::hardware_concurrency());
}

int ProgressPosition(const StatisticsJob& job, int steps) {
    const std::int64_t total = job.Total();
    return total > 0 ? static_cast<int>(job.Done() * steps / total) : 0;
}

void ShowWorkFailure(CDialog& window, const std::exception_ptr& error, const std::string& what) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        window.MessageBox(
            "There is not enough memory to play these fights. Please enter fewer " + what + ".",
            MessageIcon::Stop);
    } catch (const std::exception& failure) {
        window.MessageBox(
            std::string("Error: the fights could not be played: ") + failure.what() + ".",
            MessageIcon::Stop);
    } catch (...) {
        window.MessageBox("Error: the fights could not be played.", MessageIcon::Stop);
    }
}
