// The Fight Statistics window, driven as a user drives it: opened from a real simulation,
// its numbers on fights whose totals are known, the range check, the work on its own thread
// with Cancel and every way of closing during it, the ranking and its hand-over to the main
// form, and Ctrl+C.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/PickedWeapon.h"
#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/StatisticsText.h"
#include "forms/TookWeaponsText.h"
#include "forms/templates/Resource.h"
#include "numbers/NumberText.h"
#include "rules/ClassRules.h"
#include "rules/FightSeeds.h"
#include "rules/RankingRounds.h"
#include "rules/SimulationEngine.h"
#include "support/FightFixtures.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr UINT kTimer = WorkFollower::kWorkTimer;
const std::string kPm = kPlusMinus;  // "±"
// Text for other programs ends its lines as the system's text files do.
#ifdef _WIN32
const std::string kNl = "\r\n";
#else
const std::string kNl = "\n";
#endif

// A list whose fights are worked out by hand with every swing hitting for 1 (chance to hit
// 100, damage multiplier 0): a two-minute fight swings at 0, d, 2d, ... 120 s (the summed
// clock's last step falls just short of 120 s, at tick 1200).
const char* const kList =
    "* 1-Handed Slashing Weapons\n"
    "Plain Sword, 10, 30, 1\n"  // 41 swings: 0.34 a second
    "Quick Dagger, 5, 20, 1\n"  // 61 swings: 0.51
    "* 2-Handed Blunt Weapons\n"
    "Great Maul, 40, 50, 2\n";  // 25 swings: 0.21
// The ranking of that list, best first.
const std::vector<std::string> kRanking = {
    "0.51\t" + std::string(kPlusMinus) + " 0.00\t5/20\tQuick Dagger",
    "0.34\t" + std::string(kPlusMinus) + " 0.00\t10/30\tPlain Sword",
    "0.21\t" + std::string(kPlusMinus) + " 0.00\t40/50\tGreat Maul",
};
enum RankingRow { kQuickDagger, kPlainSword, kGreatMaul };

class StatisticsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_pickedWeapon = PickedWeapon{};
        folder.Write("weapons.dat", kList);
        ASSERT_TRUE(dlg.Create());
        dlg.SelectEntry(IDC_CLASS, kWarrior);
        dlg.TypeText(IDC_RIGHT_DAMAGE, "12");
        dlg.TypeText(IDC_RIGHT_DELAY, "30");
        threadsBefore = ProcessThreadCount();
    }
    void TearDown() override { g_pickedWeapon = PickedWeapon{}; }

    // Every hit for 1: each fight's total is its number of swings.
    void EveryHitForOne() {
        dlg.TypeText(IDC_CHANCE_TO_HIT, "100");
        dlg.TypeText(IDC_DAMAGE_MULTIPLIER, "0");
    }
    // A simulation, then the simulation window's Statistics button.
    CStatisticsDlg& Open() {
        dlg.Click(IDC_SIMULATE);
        EXPECT_NE(dlg.m_pSimDlg, nullptr);
        dlg.m_pSimDlg->Click(IDC_STATISTICS);
        EXPECT_NE(dlg.m_pStatsDlg, nullptr);
        return *dlg.m_pStatsDlg;
    }
    // What the timer does while the user waits: ticks until the work has ended.
    static void WaitForTheWork(CStatisticsDlg& window) {
        const auto deadline = Clock::now() + 60s;
        while (window.HasTimer(kTimer)) {
            ASSERT_LT(Clock::now(), deadline) << "the work did not end";
            std::this_thread::sleep_for(1ms);
            window.TimerFired(kTimer);
        }
    }
    static void Run(CStatisticsDlg& window, const std::string& fights) {
        window.TypeText(IDC_FIGHTS, fights);
        window.Click(IDC_RUN);
        WaitForTheWork(window);
    }
    // Starts a ranking long enough to be caught running, and waits until the bar moves.
    static void StartLongRanking(CStatisticsDlg& window) {
        window.TypeText(IDC_FIGHTS, "1000000");
        window.Click(IDC_RANK_WEAPONS);
        ASSERT_TRUE(window.IsWorking());
        const auto deadline = Clock::now() + 20s;
        while (window.m_progress.GetPos() == 0) {
            ASSERT_LT(Clock::now(), deadline) << "the bar did not move";
            std::this_thread::sleep_for(5ms);
            window.TimerFired(kTimer);
        }
        ASSERT_TRUE(window.IsWorking()) << "the ranking ended too soon to be caught running";
    }
    static std::vector<std::string> Values(const CStatisticsDlg& window) {
        std::vector<std::string> values;
        for (int id : {IDC_MEAN, IDC_INTERVAL, IDC_DEVIATION, IDC_SMALLEST, IDC_MEDIAN, IDC_LARGEST,
                       IDC_DAMAGE_PER_SECOND}) {
            values.push_back(window.GetDlgItemText(id));
        }
        return values;
    }
    static std::vector<std::string> Ranking(const CStatisticsDlg& window) {
        const Control& list = *window.FindControl(IDC_RANKING);
        std::vector<std::string> rows;
        for (int i = 0; i < list.RowCount(); ++i) {
            rows.push_back(list.RowText(i));
        }
        return rows;
    }
    // Between runs only Run and Rank Weapons work; during one only Cancel and the bar.
    static void ExpectIdle(const CStatisticsDlg& window) {
        EXPECT_FALSE(window.IsWorking());
        EXPECT_FALSE(window.HasTimer(kTimer));
        EXPECT_TRUE(window.IsControlEnabled(IDC_RUN));
        EXPECT_TRUE(window.IsControlEnabled(IDC_RANK_WEAPONS));
        EXPECT_FALSE(window.IsControlEnabled(IDC_CANCEL_WORK));
        EXPECT_FALSE(window.IsControlEnabled(IDC_PROGRESS));
    }
    void ExpectNoThreadLeft() const {
        if (threadsBefore > 0) {
            EXPECT_EQ(ProcessThreadCount(), threadsBefore);
        }
    }

    TempFolder folder;
    TestPlatform platform;
    CMorvaneDlg dlg;
    int threadsBefore = 0;
};

TEST_F(StatisticsWindowTest, OpensFromASimulationWithItsFightAndSeed) {
    dlg.TypeText(IDC_MINUTES, "3");
    platform.now = 1'234'567'890;
    CStatisticsDlg& window = Open();
    EXPECT_TRUE(window.HasWindow());
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_EQ(window.GetWindowText(), "Fight Statistics");
    EXPECT_EQ(window.GetDlgItemText(IDC_FIGHTS), "1000");
    EXPECT_EQ(window.FocusId(), IDC_FIGHTS);
    EXPECT_EQ(window.DefaultButtonId(), IDC_RUN);
    EXPECT_EQ(window.FindControl(IDC_RANKING)->tabStops, (std::vector<int>{32, 64, 116}));
    ExpectIdle(window);

    // The main form keeps the run that filled the simulation window.
    const CMorvaneDlg::StudiedFight* fight = dlg.LastFight();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->seed, 1'234'567'890u);
    EXPECT_EQ(fight->input.minutes, 3);
    EXPECT_EQ(fight->input.rightDamage, 12);
    EXPECT_EQ(fight->input.rightDelay, 30);

    // Its first fight is the one a logged run from FightSeed(seed, 0) plays.
    Run(window, "1");
    const SimulationResult first = RunSimulation(fight->input, FightSeed(fight->seed, 0));
    const std::string total = FormatInt(first.totals.total);
    EXPECT_EQ(window.GetDlgItemText(IDC_SMALLEST), total);
    EXPECT_EQ(window.GetDlgItemText(IDC_LARGEST), total);
    EXPECT_EQ(window.GetDlgItemText(IDC_INTERVAL), "-");  // one fight has no spread
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS), "1 fight from base seed 1234567890.");
}

TEST_F(StatisticsWindowTest, HandWorkedFights) {
    struct Row {
        std::string_view name;
        const char* minutes;
        const char* seconds;
        const char* delay;
        const char* fights;
        std::vector<std::string> values;
        std::vector<int> bars;  // the first bins; the rest are empty
        std::string summary;
    };
    const Row rows[] = {
        {"two minutes at delay 30: 41 swings",
         "2",
         "0",
         "30",
         "1000",
         {"41.0", kPm + " 0.0", "0.0", "41", "41.0", "41", "0.34"},
         {1000},
         "Histogram of 1,000 fights: every total 41"},
        {"one minute at delay 80: 8 swings",
         "1",
         "0",
         "80",
         "2",
         {"8.0", kPm + " 0.0", "0.0", "8", "8.0", "8", "0.13"},
         {2},
         "Histogram of 2 fights: every total 8"},
        {"a fight of no time",
         "0",
         "0",
         "30",
         "3",
         {"0.0", kPm + " 0.0", "0.0", "0", "0.0", "0", "-"},
         {3},
         "Histogram of 3 fights: every total 0"},
        // One fight says nothing of the spread: no interval, no deviation.
        {"one fight",
         "2",
         "0",
         "30",
         "1",
         {"41.0", "-", "-", "41", "41.0", "41", "0.34"},
         {1},
         "Histogram of 1 fight: total 41"},
    };
    EveryHitForOne();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dlg.TypeText(IDC_MINUTES, row.minutes);
        dlg.TypeText(IDC_SECONDS, row.seconds);
        dlg.TypeText(IDC_RIGHT_DELAY, row.delay);
        CStatisticsDlg& window = Open();
        Run(window, row.fights);
        EXPECT_EQ(Values(window), row.values);
        const Control& histogram = *window.FindControl(IDC_HISTOGRAM);
        std::vector<int> bars = row.bars;
        bars.resize(kHistogramBins);
        EXPECT_EQ(histogram.bars, bars);
        EXPECT_EQ(histogram.lowLabel, row.values[3]);
        EXPECT_EQ(histogram.highLabel, row.values[5]);
        EXPECT_EQ(histogram.text, row.summary);
        EXPECT_EQ(window.m_progress.GetPos(), WorkFollower::kProgressSteps);
        ExpectIdle(window);
    }
}

// Fights that differ: each value against the totals of logged runs, worked out here the
// plain way (two passes, a sorted copy).
TEST_F(StatisticsWindowTest, ValuesAreThoseOfTheLoggedFights) {
    struct Row {
        std::string_view name;
        int fights;
    };
    const Row rows[] = {{"an odd count", 9}, {"an even count", 40}};
    dlg.Click(IDC_DOUBLE_ATTACK);
    dlg.TypeText(IDC_DOUBLE_ATTACK_SKILL, "100");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CStatisticsDlg& window = Open();
        Run(window, std::to_string(row.fights));
        const CMorvaneDlg::StudiedFight& fight = *dlg.LastFight();
        std::vector<std::int64_t> totals = LoggedTotals(fight.input, fight.seed, row.fights);
        const double n = row.fights;
        // The mean and the damage per second: the exact sum's ratios, rounded once.
        const std::int64_t sum = std::accumulate(totals.begin(), totals.end(), std::int64_t{0});
        const double mean = static_cast<double>(sum) / n;
        double squares = 0;
        for (int t : totals) {
            squares += (t - mean) * (t - mean);
        }
        const double deviation = std::sqrt(squares / (n - 1));
        std::sort(totals.begin(), totals.end());
        const std::size_t middle = totals.size() / 2;
        const double median =
            totals.size() % 2 == 1 ? totals[middle] : (totals[middle - 1] + totals[middle]) / 2.0;
        ASSERT_LT(totals.front(), totals.back()) << "the fights should differ";
        EXPECT_EQ(Values(window), (std::vector<std::string>{
                                      FormatRatio(sum, row.fights, 1),
                                      kPm + " " + FormatFixed(1.96 * deviation / std::sqrt(n), 1),
                                      FormatFixed(deviation, 1), FormatInt(totals.front()),
                                      FormatFixed(median, 1), FormatInt(totals.back()),
                                      FormatRatio(sum, row.fights * std::int64_t{120}, 2)}));
        const Control& histogram = *window.FindControl(IDC_HISTOGRAM);
        EXPECT_EQ(std::accumulate(histogram.bars.begin(), histogram.bars.end(), 0), row.fights);
        EXPECT_GT(histogram.bars.front(), 0);
        EXPECT_GT(histogram.bars.back(), 0);
        EXPECT_EQ(histogram.text.rfind("Histogram of " + GroupedInt(row.fights) +
                                           " fights: totals from " + GroupedInt(totals.front()) +
                                           " to " + GroupedInt(totals.back()) + ", most ",
                                       0),
                  0u)
            << histogram.text;
        platform.now += 1;
    }
}

// The mean and the damage per second are ratios of whole numbers, shown rounded once with
// ties away from zero: not through the double of the mean, which sits a little off a tie.
TEST(ResultTextsTest, MeanAndDamagePerSecondRoundTheExactSumOnce) {
    // `count` totals: `high` of them `value + 1`, the rest `value`.
    auto totalsOf = [](int count, int value, int high) {
        std::vector<std::int64_t> totals(static_cast<std::size_t>(count), value);
        std::fill(totals.begin(), totals.begin() + high, value + 1);
        return totals;
    };
    struct Row {
        std::string_view name;
        std::vector<std::int64_t> totals;
        int seconds;
        std::string mean;
        std::string damagePerSecond;
    };
    const Row rows[] = {
        // 23 / 20 = 1.15 and 23 / 200 = 0.115, both just above their doubles.
        {"ties of the mean and the damage per second", totalsOf(20, 1, 3), 10, "1.2", "0.12"},
        {"negative ties", totalsOf(20, -2, 17), 10, "-1.2", "-0.12"},
        // 7230 / 50 = 144.6; 7230 / (50 x 120) = 1.205.
        {"a tie of the damage per second alone", totalsOf(50, 144, 30), 120, "144.6", "1.21"},
        {"no length", totalsOf(20, 1, 3), 0, "1.2", "-"},
        // Past 32 bits: 3 x 2147483647 / 3 and over 7 s 306783378.142857...
        {"a sum past 32 bits",
         {INT32_MAX, INT32_MAX, INT32_MAX},
         7,
         "2147483647.0",
         "306783378.14"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto texts = ResultTexts(Summarize(row.totals, row.seconds));
        EXPECT_EQ(texts[0], row.mean);
        EXPECT_EQ(texts[6], row.damagePerSecond);
    }
}

// The summary names the fullest bin by the totals that fall in it.
TEST(HistogramSummaryTest, NamesTheFullestBinByItsTotals) {
    FightStatistics s;
    s.count = 1000;
    s.smallest = 812;
    s.largest = 1204;  // a range of 392: bins 19.6 wide
    s.bins[8] = 153;   // 812 + 156.8 .. 812 + 176.4: 969 to 988
    s.bins[9] = 153;   // a tie goes to the first
    s.bins[19] = 5;
    EXPECT_EQ(HistogramSummary(s),
              "Histogram of 1,000 fights: totals from 812 to 1,204, most in 969 to 988 (153 "
              "fights)");

    // Every total lies in the totals of its own bin, the bins' totals adjoin, and the last
    // ends at the largest: on narrow, wide and negative ranges.
    struct Range {
        std::string_view name;
        int smallest;
        int largest;
    };
    const Range ranges[] = {{"narrower than the bins", 10, 17},
                            {"as wide as the bins", 0, 20},
                            {"uneven", -37, 1204},
                            {"the whole int range", INT32_MIN, INT32_MAX}};
    for (const Range& range : ranges) {
        SCOPED_TRACE(range.name);
        s.smallest = range.smallest;
        s.largest = range.largest;
        long long next = range.smallest;
        for (int bin = 0; bin < kHistogramBins; ++bin) {
            const BinTotals totals = TotalsOfBin(s, bin);
            if (totals.low > totals.high) {
                continue;  // no total falls here
            }
            EXPECT_EQ(totals.low, next) << bin;
            for (long long t : {totals.low, totals.high}) {
                EXPECT_EQ(HistogramBin(static_cast<int>(t), range.smallest, range.largest), bin)
                    << t;
            }
            next = totals.high + 1;
        }
        EXPECT_EQ(next, static_cast<long long>(range.largest) + 1);
    }
}

TEST_F(StatisticsWindowTest, FightsOutsideOneToAMillionAreRefusedByTheExchange) {
    struct Row {
        std::string_view name;
        const char* typed;
        const char* message;
    };
    const Row rows[] = {
        {"none", "0", "Please enter an integer between 1 and 1,000,000."},
        {"past a million", "1000001", "Please enter an integer between 1 and 1,000,000."},
        {"nothing typed", "", "Please enter an integer."},
    };
    CStatisticsDlg& window = Open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int button : {IDC_RUN, IDC_RANK_WEAPONS}) {
            window.TypeText(IDC_FIGHTS, row.typed);
            window.Click(button);
            const auto boxes = platform.TakeMessageBoxes();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, row.message);
            EXPECT_EQ(boxes[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(window.FocusId(), IDC_FIGHTS);
            ExpectIdle(window);
        }
    }
    window.TypeText(IDC_FIGHTS, "-12");  // digits only
    EXPECT_EQ(window.GetDlgItemText(IDC_FIGHTS), "12");
}

TEST_F(StatisticsWindowTest, CancelStopsALongRankingAndKeepsThePreviousResults) {
    EveryHitForOne();
    CStatisticsDlg& window = Open();
    Run(window, "10");
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    const std::vector<std::string> values = Values(window);
    const std::string summary = window.FindControl(IDC_HISTOGRAM)->text;
    ASSERT_EQ(Ranking(window), kRanking);

    StartLongRanking(window);
    // While it runs: only Cancel and the bar, which has moved; the window still answers.
    EXPECT_FALSE(window.IsControlEnabled(IDC_RUN));
    EXPECT_FALSE(window.IsControlEnabled(IDC_RANK_WEAPONS));
    EXPECT_TRUE(window.IsControlEnabled(IDC_CANCEL_WORK));
    EXPECT_TRUE(window.IsControlEnabled(IDC_PROGRESS));
    EXPECT_EQ(window.FocusId(), IDC_CANCEL_WORK);
    EXPECT_GT(window.m_progress.GetPos(), 0);
    EXPECT_LT(window.m_progress.GetPos(), WorkFollower::kProgressSteps);
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS),
              "Ranking the weapons, 1,000,000 fights each...");

    const auto pressed = Clock::now();
    window.Click(IDC_CANCEL_WORK);
    // A tenth of a second on an idle machine; the bound leaves room for a busy one.
    EXPECT_LT(Clock::now() - pressed, 2s);
    ExpectIdle(window);
    ExpectNoThreadLeft();
    EXPECT_EQ(window.FocusId(), IDC_RANK_WEAPONS);
    EXPECT_EQ(window.m_progress.GetPos(), 0);
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS),
              "Cancelled; the ranking shown is the previous one: 10 fights each.");
    EXPECT_EQ(Values(window), values);
    EXPECT_EQ(window.FindControl(IDC_HISTOGRAM)->text, summary);
    EXPECT_EQ(Ranking(window), kRanking);

    // And the window works on.
    Run(window, "5");
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS), "5 fights from base seed 1000000000.");
}

// After Cancel the status says which run the results still shown are, or that there are none.
TEST_F(StatisticsWindowTest, CancelSaysWhichRunTheResultsShownAre) {
    struct Row {
        std::string_view name;
        const char* before;  // fights of a run, then a ranking, that ended first; null: none
        int cancelled;       // the button of the work cancelled
        std::string status;
    };
    const Row rows[] = {
        {"a run after a run", "40", IDC_RUN,
         "Cancelled; the results shown are the previous run's: 40 fights from base seed "
         "1000000000."},
        {"a first run", nullptr, IDC_RUN, "Cancelled; there are no results yet."},
        {"a ranking after a ranking", "1", IDC_RANK_WEAPONS,
         "Cancelled; the ranking shown is the previous one: 1 fight each."},
        {"a first ranking", nullptr, IDC_RANK_WEAPONS, "Cancelled; there is no ranking yet."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CStatisticsDlg& window = Open();  // a new simulation: nothing shown
        if (row.before != nullptr) {
            Run(window, row.before);
            window.Click(IDC_RANK_WEAPONS);
            WaitForTheWork(window);
        }
        const std::vector<std::string> values = Values(window);
        const std::vector<std::string> ranking = Ranking(window);
        window.TypeText(IDC_FIGHTS, "1000000");
        window.Click(row.cancelled);
        ASSERT_TRUE(window.IsWorking());
        window.Click(IDC_CANCEL_WORK);
        ExpectIdle(window);
        EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS), row.status);
        EXPECT_EQ(Values(window), values);
        EXPECT_EQ(Ranking(window), ranking);
    }
}

// A new simulation takes the results of the old fight away, and says so when it took any.
TEST_F(StatisticsWindowTest, ANewSimulationSaysTheStudiedFightChanged) {
    const std::string changed = "The studied fight changed: run again.";
    CStatisticsDlg& window = Open();
    dlg.Click(IDC_SIMULATE);
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS), "") << "nothing was shown";

    Run(window, "10");
    dlg.Click(IDC_SIMULATE);
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS), changed);
    EXPECT_EQ(Values(window), std::vector<std::string>(7, ""));

    StartLongRanking(window);
    dlg.Click(IDC_SIMULATE);
    ExpectIdle(window);
    ExpectNoThreadLeft();
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS), changed);
    EXPECT_TRUE(Ranking(window).empty());
}

TEST_F(StatisticsWindowTest, ClosingTheWindowDuringARankingEndsItCleanly) {
    struct Row {
        std::string_view name;
        void (*close)(CStatisticsDlg&);
    };
    const Row rows[] = {
        {"its \"Close\" button", [](CStatisticsDlg& w) { w.Click(IDCANCEL); }},
        {"Escape", [](CStatisticsDlg& w) { w.PressEscape(); }},
        {"the close box", [](CStatisticsDlg& w) { w.PressCloseBox(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CStatisticsDlg& window = Open();
        StartLongRanking(window);
        const auto pressed = Clock::now();
        row.close(window);  // frees the window: a use after it would fail under ASan
        EXPECT_LT(Clock::now() - pressed, 2s);
        EXPECT_EQ(dlg.m_pStatsDlg, nullptr);
        ExpectNoThreadLeft();
    }
}

TEST_F(StatisticsWindowTest, ClosingTheMainFormDuringARankingEndsItCleanly) {
    CStatisticsDlg& window = Open();
    StartLongRanking(window);
    dlg.PressEscape();
    EXPECT_TRUE(dlg.IsModalEnded());
    dlg.DestroyWindow();  // as the modal run does when it ends: the owned windows go first
    EXPECT_EQ(dlg.m_pStatsDlg, nullptr);
    ExpectNoThreadLeft();
}

TEST_F(StatisticsWindowTest, TheMainFormObjectGoingAwayDuringARankingEndsItCleanly) {
    auto form = std::make_unique<CMorvaneDlg>();
    ASSERT_TRUE(form->Create());
    form->SelectEntry(IDC_CLASS, kWarrior);
    form->TypeText(IDC_RIGHT_DAMAGE, "12");
    form->TypeText(IDC_RIGHT_DELAY, "30");
    form->Click(IDC_SIMULATE);
    form->m_pSimDlg->Click(IDC_STATISTICS);
    ASSERT_NE(form->m_pStatsDlg, nullptr);
    StartLongRanking(*form->m_pStatsDlg);
    form.reset();  // its window still open
    ExpectNoThreadLeft();
}

TEST_F(StatisticsWindowTest, OneWindowReusedUntilClosedAndClearedByANewSimulation) {
    EveryHitForOne();
    CStatisticsDlg& window = Open();
    Run(window, "10");
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    ASSERT_EQ(Values(window)[0], "41.0");

    // The simulation window's button again: the same window, as it was.
    dlg.m_pSimDlg->Click(IDC_STATISTICS);
    EXPECT_EQ(dlg.m_pStatsDlg, &window);
    EXPECT_EQ(Values(window)[0], "41.0");

    // A new simulation: the results were of the old fight and go; Run plays the new one.
    dlg.TypeText(IDC_MINUTES, "1");
    dlg.TypeText(IDC_RIGHT_DELAY, "80");
    dlg.Click(IDC_SIMULATE);
    EXPECT_EQ(dlg.m_pStatsDlg, &window);
    EXPECT_EQ(Values(window), std::vector<std::string>(7, ""));
    EXPECT_TRUE(window.FindControl(IDC_HISTOGRAM)->bars.empty());
    EXPECT_TRUE(Ranking(window).empty());
    Run(window, "10");
    EXPECT_EQ(Values(window)[0], "8.0");

    // Closed, it is forgotten, and the next request makes a new one.
    window.Click(IDCANCEL);
    EXPECT_EQ(dlg.m_pStatsDlg, nullptr);
    dlg.m_pSimDlg->Click(IDC_STATISTICS);
    ASSERT_NE(dlg.m_pStatsDlg, nullptr);
    EXPECT_TRUE(dlg.m_pStatsDlg->IsWindowVisible());
    EXPECT_EQ(dlg.m_pStatsDlg->GetDlgItemText(IDC_MEAN), "");
}

TEST_F(StatisticsWindowTest, ClosingTheSimulationWindowLeavesTheStatisticsWindow) {
    CStatisticsDlg& window = Open();
    dlg.m_pSimDlg->Click(IDCANCEL);
    EXPECT_EQ(dlg.m_pSimDlg, nullptr);
    ASSERT_EQ(dlg.m_pStatsDlg, &window);
    Run(window, "3");
    EXPECT_NE(window.GetDlgItemText(IDC_MEAN), "");
}

TEST_F(StatisticsWindowTest, RankingBestFirstAndItsRowsGoToTheRightHand) {
    EveryHitForOne();
    CStatisticsDlg& window = Open();
    window.TypeText(IDC_FIGHTS, "4");
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    EXPECT_EQ(Ranking(window), kRanking);
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS),
              "3 weapons ranked, 4 fights each from base seed 1000000000.");
    EXPECT_EQ(window.GetDlgItemText(IDC_MEAN), "") << "a ranking shows no run's values";

    // A one-handed weapon: the right hand's numbers, and nothing else changes.
    dlg.Click(IDC_DUAL_WIELD);
    dlg.TypeText(IDC_DUAL_WIELD_SKILL, "50");
    dlg.TypeText(IDC_LEFT_DAMAGE, "7");
    dlg.TypeText(IDC_LEFT_DELAY, "22");
    dlg.UpdateData(TRUE);
    window.DoubleClickRow(IDC_RANKING, kQuickDagger);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DAMAGE), "5");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DELAY), "20");
    EXPECT_EQ(dlg.FindControl(IDC_DUAL_WIELD)->check, 1);
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_LEFT_DAMAGE));
    EXPECT_EQ(g_pickedWeapon.damage, 5);
    EXPECT_EQ(g_pickedWeapon.delay, 20);
    EXPECT_EQ(g_pickedWeapon.hands, 1);
    EXPECT_EQ(dlg.m_nRightHandHands, 1);

    // A two-handed one: dual wield off and the left hand closed, as a right-hand Pick does.
    window.DoubleClickRow(IDC_RANKING, kGreatMaul);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DAMAGE), "40");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DELAY), "50");
    EXPECT_EQ(dlg.m_bDualWield, 0);
    EXPECT_EQ(dlg.FindControl(IDC_DUAL_WIELD)->check, 0);
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_LEFT_DAMAGE));
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_LEFT_DELAY));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DAMAGE), "7");
    EXPECT_EQ(g_pickedWeapon.hands, 2);
    EXPECT_EQ(dlg.m_nRightHandHands, 2);
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

// Enter and the list's menu do what a double-click does, on the selected row; without one,
// Enter does nothing (it starts no run) and the menu's entry cannot be chosen.
TEST_F(StatisticsWindowTest, EnterAndTheMenuOfTheRankingPutTheSelectedWeaponInTheRightHand) {
    EveryHitForOne();
    CStatisticsDlg& window = Open();
    window.TypeText(IDC_FIGHTS, "4");
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    ASSERT_EQ(Ranking(window), kRanking);
    const std::string status = window.GetDlgItemText(IDC_STATISTICS_STATUS);

    window.MoveFocus(IDC_RANKING);
    window.PressEnter();
    EXPECT_FALSE(window.IsWorking());
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS), status);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DAMAGE), "12");
    window.OpenContextMenu(IDC_RANKING);

    window.ClickRow(IDC_RANKING, kGreatMaul);
    window.PressEnter();
    EXPECT_FALSE(window.IsWorking()) << "Enter started a run";
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DAMAGE), "40");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DELAY), "50");
    EXPECT_EQ(g_pickedWeapon.hands, 2);
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_LEFT_DAMAGE));

    window.ClickRow(IDC_RANKING, kQuickDagger);
    platform.menuChoice = ID_RANKING_USE;
    window.OpenContextMenu(IDC_RANKING);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DAMAGE), "5");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DELAY), "20");
    EXPECT_EQ(g_pickedWeapon.hands, 1);
    EXPECT_EQ(window.FocusId(), IDC_RANKING);

    const auto menus = platform.TakePopupMenus();
    ASSERT_EQ(menus.size(), 2u);
    for (const auto& menu : menus) {
        EXPECT_EQ(menu.templateId, IDD_STATISTICS);
        ASSERT_EQ(menu.items.size(), 1u);
        EXPECT_EQ(menu.items[0].text, "Use in &Right Hand");
        EXPECT_EQ(menu.items[0].id, ID_RANKING_USE);
    }
    EXPECT_FALSE(menus[0].items[0].enabled) << "no row was selected";
    EXPECT_TRUE(menus[1].items[0].enabled);
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

// Taking a row changes the main form out of the user's sight: the status line says what went
// into which hand, and a screen reader hears it. A two-hander leaves Dual Wield as unticking
// the box by hand does, its skill greyed and 0.
TEST_F(StatisticsWindowTest, TakingARowSaysWhatWentWhereAndTurnsDualWieldOffAsTheBoxDoes) {
    EveryHitForOne();
    dlg.Click(IDC_DUAL_WIELD);
    dlg.TypeText(IDC_DUAL_WIELD_SKILL, "50");
    CStatisticsDlg& window = Open();
    window.TypeText(IDC_FIGHTS, "4");
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    // Four fights leave an interval wider than zero: only the order is the list's.
    const std::vector<std::string> ranking = Ranking(window);
    ASSERT_EQ(ranking.size(), kRanking.size());
    ASSERT_TRUE(ranking[kQuickDagger].ends_with("\tQuick Dagger"));

    window.DoubleClickRow(IDC_RANKING, kQuickDagger);
    const std::string dagger = "Took Quick Dagger (5/20) into the right hand.";
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS), dagger);
    EXPECT_EQ(window.LastAnnouncement(), dagger);
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_DUAL_WIELD_SKILL));

    window.MoveFocus(IDC_RANKING);
    window.PressKey(NavigationKey::End);
    window.PressEnter();
    const std::string maul = "Took Great Maul (40/50) into the right hand.";
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS), maul);
    EXPECT_EQ(window.LastAnnouncement(), maul);
    EXPECT_EQ(dlg.FindControl(IDC_DUAL_WIELD)->check, 0);
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_DUAL_WIELD_SKILL));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DUAL_WIELD_SKILL), "0");
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

TEST(TookWeaponsTextTest, NamesEachWeaponWithItsNumbersAndItsHand) {
    const ListedWeapon sword{"", "Rusty Sword", 8, 30, 1};
    const ListedWeapon dagger{"", "Bent Dagger", 4, 18, 1};
    EXPECT_EQ(TookWeaponsText(sword, std::nullopt), "Took Rusty Sword (8/30) into the right hand.");
    EXPECT_EQ(TookWeaponsText(std::nullopt, dagger), "Took Bent Dagger (4/18) into the left hand.");
    EXPECT_EQ(TookWeaponsText(sword, dagger),
              "Took Rusty Sword (8/30) into the right hand and Bent Dagger (4/18) into the left "
              "hand.");
    EXPECT_EQ(TookWeaponsText(std::nullopt, std::nullopt), "");
}

// A list with no weapon row ranks nothing: the user hears why, and which file was read.
TEST_F(StatisticsWindowTest, AListWithoutWeaponsIsNotRanked) {
    struct Row {
        std::string_view name;
        const char* bytes;
    };
    const Row rows[] = {
        {"an empty file", ""},
        {"section rows only", "* Bows\n* Piercing Weapons\n"},
        {"comments and blank rows", "; nothing yet\n\n"},
    };
    EveryHitForOne();
    CStatisticsDlg& window = Open();
    window.TypeText(IDC_FIGHTS, "4");
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    const std::string status = window.GetDlgItemText(IDC_STATISTICS_STATUS);
    const std::string file = (std::filesystem::current_path() / "weapons.dat").string();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        folder.Write("weapons.dat", row.bytes);
        window.Click(IDC_RANK_WEAPONS);
        const auto boxes = platform.TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text,
                  "The weapon list holds no weapon to rank.\n" + file + " has no weapon rows.");
        EXPECT_EQ(boxes[0].icon, MessageIcon::Exclamation);
        ExpectIdle(window);
        EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS), status);
        EXPECT_EQ(Ranking(window), kRanking) << "the last ranking stays";
        EXPECT_EQ(window.m_progress.GetPos(), WorkFollower::kProgressSteps);
    }
}

// Garbled or binary rows, which read as 0/0, are not ranked: the status counts them, and a
// list of nothing else ranks nothing and says so.
TEST_F(StatisticsWindowTest, RowsWhoseDamageOrDelayIsNoNumberAreLeftOutAndCounted) {
    EveryHitForOne();
    folder.Write("weapons.dat", std::string(kList) +
                                    "\x01\x02\xff\xfe garbled\n"
                                    "Bent Sword, bent, 30, 1\n"
                                    "Slow Axe, 10, slow, 1\n");
    CStatisticsDlg& window = Open();
    window.TypeText(IDC_FIGHTS, "4");
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    EXPECT_EQ(Ranking(window), kRanking);
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS),
              "3 weapons ranked, 4 fights each. 3 rows of weapons.dat left out: their damage or "
              "delay is not a number.");

    folder.Write("weapons.dat", "* Swords\nBent Sword, bent, 30, 1\n");
    window.Click(IDC_RANK_WEAPONS);
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "The weapon list holds no weapon to rank.\n1 row of weapons.dat left out: its "
              "damage or delay is not a number.");
    ExpectIdle(window);
    EXPECT_EQ(Ranking(window), kRanking) << "the last ranking stays";
}

TEST_F(StatisticsWindowTest, RankingWithoutAListSaysWhyAsAPickDoes) {
    struct Row {
        std::string_view name;
        void (*prepare)(const TempFolder&);
        std::string message;
    };
    const Row rows[] = {
        {"no weapons.dat",
         [](const TempFolder& f) { std::filesystem::remove(f.Path() / "weapons.dat"); },
#ifdef _WIN32
         "Error: weapons.dat file not found in the\nsame directory with Morvane.exe"},
#else
         "Error: weapons.dat file not found.\nMorvane looks for it in these folders, in this "
         "order:\n" +
             std::filesystem::current_path().string()},
#endif
        {"a folder of that name",
         [](const TempFolder& f) {
             std::filesystem::remove(f.Path() / "weapons.dat");
             std::filesystem::create_directory(f.Path() / "weapons.dat");
         },
         "Error: the weapon list cannot be read.\n" +
             (std::filesystem::current_path() / "weapons.dat").string() +
             " is a folder, not a file."},
    };
    CStatisticsDlg& window = Open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.prepare(folder);
        // The same message from the main form's Pick and from Rank Weapons.
        dlg.Click(IDC_PICK_RIGHT);
        window.Click(IDC_RANK_WEAPONS);
        const auto boxes = platform.TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        for (const auto& box : boxes) {
            EXPECT_EQ(box.text, row.message);
            EXPECT_EQ(box.icon, MessageIcon::Stop);
        }
        ExpectIdle(window);
    }
}

TEST_F(StatisticsWindowTest, CtrlCCopiesTheResultsAndTheRankingAsTabSeparatedText) {
    EveryHitForOne();
    CStatisticsDlg& window = Open();
    window.PressCopy();
    EXPECT_EQ(platform.copies, 0) << "nothing to copy yet";

    Run(window, "10");
    window.PressCopy();
    const std::string header =
        "Fights\tMean\tInterval\tDeviation\tSmallest\tMedian\tLargest\tDamage per second" + kNl;
    const std::string results = "10\t41.0\t" + kPm + " 0.0\t0.0\t41\t41.0\t41\t0.34" + kNl;
    EXPECT_EQ(platform.clipboard, header + results);

    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    window.PressCopy();
    std::string ranking = kNl + "DPS\t" + kPm + " 95 %\tDmg/Del\tRight-hand weapon" + kNl;
    for (const std::string& row : kRanking) {
        ranking += row + kNl;
    }
    EXPECT_EQ(platform.clipboard, header + results + ranking);

    platform.clipboardResult = false;
    window.PressCopy();
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Stop);
}

// The weapons' column of every row: what the row puts into the hands.
std::vector<std::string> WeaponsColumn(const std::vector<std::string>& rows) {
    std::vector<std::string> weapons;
    for (const std::string& row : rows) {
        const std::size_t third = row.find('\t', row.find('\t') + 1);
        weapons.push_back(row.substr(third + 1));
    }
    return weapons;
}

TEST_F(StatisticsWindowTest, TheDropDownChoosesTheHandsAndTheWeaponsHeadFollowsIt) {
    CStatisticsDlg& window = Open();
    const Control& hands = *window.FindControl(IDC_RANK_HANDS);
    EXPECT_EQ(hands.rows, (std::vector<std::string>{"Right hand", "Left hand", "Both hands"}));
    EXPECT_EQ(hands.curSel, 0);
    EXPECT_EQ(window.GetDlgItemText(IDC_RANKING_WEAPONS_HEAD), "Right-hand weapon");
    const struct {
        int entry;
        const char* head;
    } cases[] = {{1, "Left-hand weapon"}, {2, "Weapons, right + left"}, {0, "Right-hand weapon"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.head);
        window.SelectEntry(IDC_RANK_HANDS, row.entry);
        EXPECT_EQ(window.GetDlgItemText(IDC_RANKING_WEAPONS_HEAD), row.head);
    }
    // Once a ranking shows, the head names its hands until the next one.
    EveryHitForOne();
    dlg.Click(IDC_SIMULATE);
    window.TypeText(IDC_FIGHTS, "2");
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    window.SelectEntry(IDC_RANK_HANDS, 2);
    EXPECT_EQ(window.GetDlgItemText(IDC_RANKING_WEAPONS_HEAD), "Right-hand weapon");
}

TEST_F(StatisticsWindowTest, LeftHandRanksTheOneHandersBesideTheRightHand) {
    EveryHitForOne();
    CStatisticsDlg& window = Open();
    window.TypeText(IDC_FIGHTS, "4");
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    ASSERT_EQ(Ranking(window), kRanking);

    // Dual wield off in the studied fight: the left hand never swings, nothing is ranked.
    window.SelectEntry(IDC_RANK_HANDS, 1);
    window.Click(IDC_RANK_WEAPONS);
    EXPECT_FALSE(window.IsWorking());
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS),
              "Dual wield is off in the studied fight: the left hand does not swing.");
    EXPECT_EQ(Ranking(window), kRanking) << "the ranking shown stays";
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());

    dlg.Click(IDC_DUAL_WIELD);
    dlg.TypeText(IDC_DUAL_WIELD_SKILL, "50");
    dlg.TypeText(IDC_LEFT_DAMAGE, "7");
    dlg.TypeText(IDC_LEFT_DELAY, "22");
    dlg.Click(IDC_SIMULATE);  // the studied fight now wields two weapons
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    // The two one-handers; the two-hander is left out.
    EXPECT_EQ(WeaponsColumn(Ranking(window)),
              (std::vector<std::string>{"5/20\tQuick Dagger", "10/30\tPlain Sword"}));
    EXPECT_EQ(window.GetDlgItemText(IDC_RANKING_WEAPONS_HEAD), "Left-hand weapon");
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS),
              "2 weapons ranked, 4 fights each from base seed 1000000000.");

    // The row goes to the left hand; the right hand keeps its weapon.
    window.DoubleClickRow(IDC_RANKING, 1);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DAMAGE), "10");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DELAY), "30");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DAMAGE), "12");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DELAY), "30");
    window.ClickRow(IDC_RANKING, 0);
    window.OpenContextMenu(IDC_RANKING);
    const auto menus = platform.TakePopupMenus();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].items[0].text, "Use in &Left Hand");
}

TEST_F(StatisticsWindowTest, BothHandsRanksTwoHandersAndPairsAndHandsThemOver) {
    EveryHitForOne();
    dlg.Click(IDC_DUAL_WIELD);
    dlg.TypeText(IDC_DUAL_WIELD_SKILL, "50");
    CStatisticsDlg& window = Open();
    window.SelectEntry(IDC_RANK_HANDS, 2);
    window.TypeText(IDC_FIGHTS, "4");
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    std::vector<std::string> weapons = WeaponsColumn(Ranking(window));
    EXPECT_EQ(weapons.size(), 5u);
    std::sort(weapons.begin(), weapons.end());
    EXPECT_EQ(weapons, (std::vector<std::string>{"10/30 + 10/30\tPlain Sword + Plain Sword",
                                                 "10/30 + 5/20\tPlain Sword + Quick Dagger",
                                                 "40/50\tGreat Maul",
                                                 "5/20 + 10/30\tQuick Dagger + Plain Sword",
                                                 "5/20 + 5/20\tQuick Dagger + Quick Dagger"}));
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS),
              "5 weapons and pairs ranked, 4 fights each from base seed 1000000000.");
    EXPECT_EQ(window.GetDlgItemText(IDC_RANKING_WEAPONS_HEAD), "Weapons, right + left");

    // A pair goes into both hands.
    const std::vector<std::string> rows = Ranking(window);
    const auto pair = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
        return row.ends_with("Plain Sword + Quick Dagger");
    });
    ASSERT_NE(pair, rows.end());
    window.DoubleClickRow(IDC_RANKING, static_cast<int>(pair - rows.begin()));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DAMAGE), "10");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DELAY), "30");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DAMAGE), "5");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DELAY), "20");
    EXPECT_EQ(dlg.FindControl(IDC_DUAL_WIELD)->check, 1);

    // A two-hander clears the left hand, as a right-hand Pick does.
    const auto maul = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
        return row.ends_with("Great Maul");
    });
    ASSERT_NE(maul, rows.end());
    window.ClickRow(IDC_RANKING, static_cast<int>(maul - rows.begin()));
    platform.menuChoice = ID_RANKING_USE;
    window.OpenContextMenu(IDC_RANKING);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DAMAGE), "40");
    EXPECT_EQ(dlg.FindControl(IDC_DUAL_WIELD)->check, 0);
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_LEFT_DAMAGE));
    EXPECT_EQ(g_pickedWeapon.hands, 2);
    const auto menus = platform.TakePopupMenus();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].items[0].text, "Use in &Both Hands");

    // Ctrl+C: the ranking under the heads of both hands.
    window.PressCopy();
    EXPECT_TRUE(platform.clipboard.starts_with("DPS\t" + kPm +
                                               " 95 %\tDmg/Del\tWeapons, right + left" + kNl));
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

TEST_F(StatisticsWindowTest, BothHandsWithDualWieldOffRanksTheOneHandersAlone) {
    EveryHitForOne();
    CStatisticsDlg& window = Open();
    window.SelectEntry(IDC_RANK_HANDS, 2);
    window.TypeText(IDC_FIGHTS, "4");
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    EXPECT_EQ(Ranking(window), kRanking);
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS),
              "Dual wield is off in the studied fight: one-handers ranked alone. 3 weapons "
              "ranked, 4 fights each.");
    // A one-hander alone goes to the right hand alone.
    window.ClickRow(IDC_RANKING, kQuickDagger);
    window.OpenContextMenu(IDC_RANKING);
    const auto menus = platform.TakePopupMenus();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].items[0].text, "Use in &Right Hand");
}

// More weapons than play in full: the one far behind stops after the first round, is listed
// last with the fights it played, and the status counts it; the bar still reaches its end.
TEST_F(StatisticsWindowTest, AWeaponFarBehindStopsEarlyAndSaysSo) {
    std::string list = "* 1-Handed Slashing Weapons\n";
    for (int i = 0; i < kRankedInFull + 1; ++i) {
        list += "Dagger " + std::to_string(i) + ", 5, 20, 1\n";
    }
    list += "Twig, 1, 120, 1\n";  // 11 swings, against the daggers' 61
    folder.Write("weapons.dat", list);
    EveryHitForOne();
    CStatisticsDlg& window = Open();
    window.TypeText(IDC_FIGHTS, "100");
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    const std::vector<std::string> rows = Ranking(window);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRankedInFull + 2));
    EXPECT_EQ(rows.front(), "0.51\t" + kPm + " 0.00\t5/20\tDagger 0");
    EXPECT_EQ(rows.back(), "0.09\t" + kPm + " 0.00\t1/120\tTwig (32 fights)");
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS),
              "22 weapons ranked, 100 fights each from base seed 1000000000; 1 far behind "
              "stopped early.");
    EXPECT_EQ(window.m_progress.GetPos(), WorkFollower::kProgressSteps);
}

// Pairs grow with the square of the one-handers: a list that would make more candidates than
// a ranking takes is refused before anything is made, with the count.
TEST_F(StatisticsWindowTest, TooManyPairsAreRefusedBeforeTheyAreMade) {
    std::string list;
    for (int i = 0; i < 501; ++i) {
        list += "Knife " + std::to_string(i) + ", 3, 20, 1\n";
    }
    folder.Write("weapons.dat", list);
    dlg.Click(IDC_DUAL_WIELD);
    dlg.TypeText(IDC_DUAL_WIELD_SKILL, "50");
    CStatisticsDlg& window = Open();
    window.SelectEntry(IDC_RANK_HANDS, 2);
    window.Click(IDC_RANK_WEAPONS);
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "The weapon list makes 251,001 pairs and weapons to rank, more than 250,000.\n"
              "Please rank one hand, or a shorter list.");
    ExpectIdle(window);
    EXPECT_TRUE(Ranking(window).empty());
}

// Cancel during a "Both hands" ranking keeps the ranking shown, and its heads with it.
TEST_F(StatisticsWindowTest, CancelDuringABothHandsRankingKeepsTheRankingShownAndItsHeads) {
    EveryHitForOne();
    dlg.Click(IDC_DUAL_WIELD);
    dlg.TypeText(IDC_DUAL_WIELD_SKILL, "50");
    CStatisticsDlg& window = Open();
    window.TypeText(IDC_FIGHTS, "10");
    window.Click(IDC_RANK_WEAPONS);
    WaitForTheWork(window);
    ASSERT_EQ(Ranking(window).size(), 3u);

    window.SelectEntry(IDC_RANK_HANDS, 2);
    StartLongRanking(window);
    window.Click(IDC_CANCEL_WORK);
    ExpectIdle(window);
    EXPECT_EQ(window.GetDlgItemText(IDC_STATISTICS_STATUS),
              "Cancelled; the ranking shown is the previous one: 10 fights each.");
    EXPECT_EQ(Ranking(window).size(), 3u);
    EXPECT_EQ(window.GetDlgItemText(IDC_RANKING_WEAPONS_HEAD), "Right-hand weapon");
    window.PressCopy();
    EXPECT_TRUE(
        platform.clipboard.starts_with("DPS\t" + kPm + " 95 %\tDmg/Del\tRight-hand weapon"));
    ExpectNoThreadLeft();
}

}  // namespace
