#include "forms/StatisticsJob.h"

#include <algorithm>
#include <utility>

#include "rules/FightBatch.h"

template <class Work>
void StatisticsJob::Start(Work work) {
    m_thread = std::thread([this, work = std::move(work)]() mutable {
        // Nothing may leave the thread: an exception goes to the window with the outcome.
        try {
            work(m_outcome);
        } catch (...) {
            m_outcome = Outcome{};
            m_outcome.error = std::current_exception();
        }
        m_ended.store(true, std::memory_order_release);
    });
}

std::unique_ptr<StatisticsJob> StatisticsJob::StartStatistics(const SimulationInput& input,
                                                              std::uint32_t base, int count,
                                                              int threads) {
    std::unique_ptr<StatisticsJob> job(new StatisticsJob(count));
    const BatchProgress progress = job->Progress();
    job->Start([input, base, count, threads, progress](Outcome& outcome) {
        std::optional<std::vector<int>> totals = PlayFights(input, base, count, threads, progress);
        if (!totals) {
            outcome.cancelled = true;
            return;
        }
        outcome.statistics = Summarize(*totals, FightSeconds(input.minutes, input.seconds));
    });
    return job;
}

std::unique_ptr<StatisticsJob> StatisticsJob::StartRanking(const SimulationInput& character,
                                                           std::vector<std::string> rows,
                                                           std::uint32_t base, int count,
                                                           int threads) {
    // Section rows are played by no one: they count for nothing in the total.
    const auto weapons = std::count_if(rows.begin(), rows.end(), [](const std::string& row) {
        return !row.empty() && row.front() != '*';
    });
    std::unique_ptr<StatisticsJob> job(
        new StatisticsJob(static_cast<std::int64_t>(weapons) * count));
    const BatchProgress progress = job->Progress();
    job->Start(
        [character, rows = std::move(rows), base, count, threads, progress](Outcome& outcome) {
            outcome.ranking = RankWeapons(character, rows, base, count, threads, progress);
            outcome.cancelled = !outcome.ranking;
        });
    return job;
}

StatisticsJob::~StatisticsJob() {
    if (m_thread.joinable()) {
        Cancel();
        m_thread.join();
    }
}

StatisticsJob::Outcome StatisticsJob::Finish() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
    return std::exchange(m_outcome, Outcome{});
}

int StatisticsThreads() {
    return std::max(1u, std::thread::hardware_concurrency());
}
