// The follower of a window's background work, with jobs of its own making: how each ending
// leaves the window's controls, its status and what it shows.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "forms/WorkFollower.h"
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"
#include "support/TestPlatform.h"
#include "ui/DataExchange.h"

namespace {

using namespace std::chrono_literals;

// The What If window's controls, followed by a follower and nothing else.
class FollowingWindow : public CDialog {
  public:
    // The follower keeps to these ids: Cancel and the progress bar are enabled only while work
    // runs, the status line takes its words, and the controls in the inner list, here just Draw,
    // are disabled meanwhile.
    FollowingWindow()
        : CDialog(WhatIfTemplate(), nullptr),
          work(*this, bar, {IDC_CANCEL_SWEEP, IDC_SWEEP_PROGRESS, IDC_SWEEP_STATUS, {IDC_DRAW}}) {}

    // Declared before `work`, which is given a reference to it: members are destroyed in reverse
    // order, so the bar outlives the follower.
    CProgressCtrl bar;
    WorkFollower work;

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_SWEEP_PROGRESS, bar);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        work.Prepare();
        return TRUE;
    }
    // The follower sees each message first; the dialog gets only those it does not take.
    bool OnMessage(Message& message) override {
        return work.OnMessage(message) || CDialog::OnMessage(message);
    }
};

// Jobs run on a thread of their own, while the tests play the window's timer by hand: the end of a
// job is noticed at a tick, so a test that waits must keep firing it.
class WorkFollowerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(window.Create());
        // Focus starts on Draw, so the tests can see Cancel take the keyboard and Draw get it
        // back.
        window.GotoDlgCtrl(IDC_DRAW);
    }
    // Follows a job of `work`, as a click on Draw starts it.
    void Follow(StatisticsJob<int>::Work work) {
        // The total is 10 units of work, against which a job's `done` count is measured. "widgets"
        // ends the out-of-memory message ("Please enter fewer widgets."), the first lambda words
        // the status after a cancel, and the last one collects in `shown` each result that gets
        // through.
        window.work.Follow(StatisticsJob<int>::Start(10, std::move(work)), IDC_DRAW, "Working...",
                           {"widgets", [] { return std::string("Cancelled; nothing shown."); }},
                           [this](int result) { shown.push_back(result); });
    }
    // The deadline's ASSERT leaves only this helper, not the calling test, whose later checks
    // still run.
    void WaitForTheEnd() {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (window.work.IsWorking()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the work did not end";
            std::this_thread::sleep_for(1ms);
            window.TimerFired(WorkFollower::kWorkTimer);
        }
    }
    void ExpectIdle() {
        EXPECT_FALSE(window.work.IsWorking());
        EXPECT_FALSE(window.HasTimer(WorkFollower::kWorkTimer));
        EXPECT_TRUE(window.IsControlEnabled(IDC_DRAW));
        EXPECT_FALSE(window.IsControlEnabled(IDC_CANCEL_SWEEP));
        EXPECT_FALSE(window.IsControlEnabled(IDC_SWEEP_PROGRESS));
    }
    std::string Status() const { return window.GetDlgItemText(IDC_SWEEP_STATUS); }

    // Constructed before the window and destroyed after it, so the platform is there for the
    // window's whole life.
    TestPlatform platform;
    FollowingWindow window;
    std::vector<int> shown;
};

TEST_F(WorkFollowerTest, WhileWorkRunsCancelHoldsTheKeyboardAndTheBarMoves) {
    std::atomic<bool> release{false};
    Follow([&](const WorkProgress& progress) -> std::optional<int> {
        // 5 of the 10 units is half, hence the wait below for kProgressSteps / 2.
        progress.done->store(5);
        // Holds the job open until the test has checked the running state, so those checks cannot
        // race its end.
        while (!release.load()) {
            std::this_thread::sleep_for(1ms);
        }
        return 7;
    });
    EXPECT_TRUE(window.work.IsWorking());
    EXPECT_EQ(Status(), "Working...");
    EXPECT_EQ(window.FocusId(), IDC_CANCEL_SWEEP);
    EXPECT_FALSE(window.IsControlEnabled(IDC_DRAW));
    EXPECT_TRUE(window.HasTimer(WorkFollower::kWorkTimer));
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The job stores its count in its own time and the bar moves at a tick, so the position is
    // polled rather than checked once.
    while (window.bar.GetPos() != WorkFollower::kProgressSteps / 2) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the bar did not move";
        std::this_thread::sleep_for(1ms);
        window.TimerFired(WorkFollower::kWorkTimer);
    }
    release = true;
    WaitForTheEnd();
    ExpectIdle();
    EXPECT_EQ(shown, std::vector<int>{7});
    EXPECT_EQ(window.bar.GetPos(), WorkFollower::kProgressSteps);
    EXPECT_EQ(window.FocusId(), IDC_DRAW);
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

TEST_F(WorkFollowerTest, CancelShowsNothingOfTheWorkAndSaysWhatIsShown) {
    Follow([](const WorkProgress& progress) -> std::optional<int> {
        while (!progress.cancel->load()) {
            std::this_thread::sleep_for(1ms);
        }
        return 7;  // made as Cancel was pressed: still never shown
    });
    // No tick is fired after Stop: the window must be idle as soon as it returns, even though the
    // job hands back a 7.
    window.work.Stop();
    ExpectIdle();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Status(), "Cancelled; nothing shown.");
    EXPECT_EQ(window.bar.GetPos(), 0);
    EXPECT_EQ(window.FocusId(), IDC_DRAW);
}

TEST_F(WorkFollowerTest, EveryEndingBesidesAResultShowsNothing) {
    struct Row {
        const char* name;
        StatisticsJob<int>::Work work;
        // An empty status means that a failure also clears the "Working..." set at the start; the
        // message box alone tells of it.
        std::string status;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {"cancelled within",
         [](const WorkProgress&) { return std::optional<int>(); },
         "Cancelled; nothing shown.",
         {}},
        {"out of memory",
         [](const WorkProgress&) -> std::optional<int> { throw std::bad_alloc(); },
         "",
         {"There is not enough memory to play these fights. Please enter fewer widgets."}},
        {"another error",
         [](const WorkProgress&) -> std::optional<int> { throw std::runtime_error("no thread"); },
         "",
         {"Error: the fights could not be played: no thread."}},
        {"not an exception",
         [](const WorkProgress&) -> std::optional<int> { throw 42; },
         "",
         {"Error: the fights could not be played."}},
    };
    // The rows share one window, so each must end idle before the next job starts. The job runs a
    // copy of the row's work.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Follow(row.work);
        WaitForTheEnd();
        ExpectIdle();
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(Status(), row.status);
        EXPECT_EQ(window.bar.GetPos(), 0);
        // Boxes are taken per row, so one left from an earlier row cannot count here; a cancelled
        // job must show none.
        std::vector<std::string> messages;
        for (const auto& box : platform.TakeMessageBoxes()) {
            messages.push_back(box.text);
            EXPECT_EQ(box.icon, MessageIcon::Stop);
        }
        EXPECT_EQ(messages, row.messages);
    }
}

// A window that goes drops its work at once, cancelled and joined, with no word.
TEST_F(WorkFollowerTest, DropJoinsTheWorkWithoutAWord) {
    std::atomic<bool> cancelled{false};
    Follow([&](const WorkProgress& progress) -> std::optional<int> {
        while (!progress.cancel->load()) {
            std::this_thread::sleep_for(1ms);
        }
        // Set only once the job has seen the cancel flag. Finding it true straight after Drop,
        // with no wait between, shows that Drop both cancelled the job and waited for it.
        cancelled = true;
        return std::nullopt;
    });
    window.work.Drop();
    EXPECT_TRUE(cancelled.load());
    EXPECT_FALSE(window.work.IsWorking());
    EXPECT_TRUE(shown.empty());
    // Still the text from the start: unlike Stop, Drop does not write the cancelled status.
    EXPECT_EQ(Status(), "Working...");
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

}  // namespace
