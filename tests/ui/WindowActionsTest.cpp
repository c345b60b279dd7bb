/*
 * Drives a dialog through the calls a user's actions would make and checks two records: the
 * messages its OnMessage logs and the calls its view receives. ViewedPlatform gives each dialog a
 * RecordingView that writes into the platform's own vector, so the record outlasts the view. Both
 * records are read by taking them, which empties them, so an expectation covers what happened
 * since the last take. A test can also put a function in onMessage to act from inside a message,
 * as when a tick kills its own timer.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/TestPlatform.h"
#include "ui/ControlBindings.h"
#include "ui/DataExchange.h"
#include "ui/Dialog.h"
#include "ui/Menu.h"

// The window's timers, context menus and Ctrl+C, and the progress bar and histogram, through
// the user's actions and the program's bindings, with the test platform.

namespace {

using K = ControlKind;

// The modal child in the tests is made from the same template as its parent, so this id is what
// WhenModal, TakeModalRuns and the recorded menus are matched by for either dialog.
constexpr int kActionsTemplateId = 901;

// These ids are the number before the colon in a log entry, as in "11:contextmenu". The view is
// told a control's index instead, which the fixture works out with IndexOf.
enum : int {
    kName = 10,
    kRows = 11,
    kProgress = 12,
    kChart = 13,
    kRun = 14,
};

// Ids and periods both reach the view's record, so a start reads "start 7 50". The two periods
// differ so that a restart can be told from the first start.
enum : UINT {
    kPollTimer = 7,
    kOtherTimer = 8,
    kPollMilliseconds = 50,
    kFastMilliseconds = 20,
};

// The expected failure texts further down spell out 102 and 199, so they must change along with
// these values. No menu here is given kMissingEntry.
enum : UINT {
    kCopyEntry = 101,
    kSaveEntry = 102,
    kMissingEntry = 199,
};

// The template is built on the first call and lives until the program ends, so the returned
// reference stays valid for every dialog made from it.
const DialogTemplate& ActionsTemplate() {
    static const DialogTemplate t{kActionsTemplateId,
                                  "Actions",
                                  kDialogNoStyle,
                                  0,
                                  0,
                                  200,
                                  160,
                                  "MS Sans Serif",
                                  8,
                                  {
                                      {kName, K::Edit, "", kTabStop, 5, 5, 60, 14},
                                      {kRows, K::ListBox, "", kTabStop | kNotify, 5, 25, 100, 40},
                                      {kProgress, K::ProgressBar, "", kNoStyle, 5, 70, 100, 10},
                                      {kChart, K::Histogram, "", kSunken, 5, 85, 150, 50},
                                      {kRun, K::PushButton, "Run", kTabStop, 5, 140, 40, 14},
                                  },
                                  {}};
    return t;
}

// A notification without a case here is still logged, as "other", so an unexpected message breaks
// the comparison instead of passing unnoticed.
std::string NameOf(Notification code) {
    switch (code) {
        case Notification::Timer:
            return "timer";
        case Notification::ContextMenu:
            return "contextmenu";
        case Notification::Copy:
            return "copy";
        case Notification::Clicked:
            return "clicked";
        default:
            return "other";
    }
}

// Logs the messages this test is about and binds the two new controls.
class ActionsDialog : public CDialog {
  public:
    explicit ActionsDialog(CDialog* parent = nullptr) : CDialog(ActionsTemplate(), parent) {}

    CProgressCtrl m_progress;
    CHistogramCtrl m_chart;
    std::vector<std::string> log;
    // Runs for every message after it is logged, as a handler would.
    std::function<void(const Message&)> onMessage;

  protected:
    // Ties the two wrappers to their controls, so that SetPos or SetData on a member changes the
    // Control that FindControl returns.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kProgress, m_progress);
        DDX_Control(pDX, kChart, m_chart);
    }

    bool OnMessage(Message& message) override {
        const Notification code = message.code;
        // Updates and focus changes would put entries between the ones the tests compare, so they
        // leave before both the log and onMessage.
        if (code == Notification::Update || code == Notification::SetFocus ||
            code == Notification::KillFocus) {
            return false;
        }
        // An entry is the message's id and name. A tick adds its timer's number, carried in
        // command, so timer 7 gives "0:timer 7".
        std::string entry = std::to_string(message.id) + ":" + NameOf(code);
        if (code == Notification::Timer) {
            entry += " " + std::to_string(message.command);
        }
        log.push_back(entry);
        // Tests that only read the log leave the function unset, and calling an empty
        // std::function throws.
        if (onMessage) {
            onMessage(message);
        }
        return true;
    }
};

// A view that only notes what the kit tells it about timers and controls.
class RecordingView : public DialogView {
  public:
    // The view keeps a reference and owns nothing, so the vector must outlive it.
    explicit RecordingView(std::vector<std::string>& calls) : m_calls(calls) {}
    void ControlChanged(int index) override {
        m_calls.push_back("changed " + std::to_string(index));
    }
    void FocusChanged(int) override {}
    void TitleChanged() override {}
    void IconChanged() override {}
    void Show(bool) override {}
    void Activate() override {}
    void ModalEnded() override {}
    void StartSystemMove() override {}
    void StartTimer(UINT id, UINT milliseconds) override {
        m_calls.push_back("start " + std::to_string(id) + " " + std::to_string(milliseconds));
    }
    void StopTimer(UINT id) override { m_calls.push_back("stop " + std::to_string(id)); }

  private:
    std::vector<std::string>& m_calls;
};

class ViewedPlatform : public TestPlatform {
  public:
    std::unique_ptr<DialogView> CreateView(CDialog&) override {
        return std::make_unique<RecordingView>(viewCalls);
    }
    // The exchange moves the calls out but leaves the same vector object in place, so a live
    // view's reference stays good and goes on recording.
    std::vector<std::string> TakeViewCalls() { return std::exchange(viewCalls, {}); }
    std::vector<std::string> viewCalls;
};

using Log = std::vector<std::string>;

class WindowActionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dlg.Create());
        // Whatever creating the dialog logged or told the view is dropped, so each test starts
        // from two empty records.
        dlg.log.clear();
        platform.TakeViewCalls();
    }
    Log TakeLog() { return std::exchange(dlg.log, {}); }
    int IndexOf(int id) const { return dlg.IndexOf(id); }
    std::string Changed(int id) const { return "changed " + std::to_string(IndexOf(id)); }

    // The platform must be declared before the dialog: members are destroyed in reverse order, and
    // the dialog's view refers to the platform's viewCalls.
    ViewedPlatform platform;
    ActionsDialog dlg;
};

TEST_F(WindowActionsTest, TimersTickOnlyWhileRunningAndTellTheView) {
    ActionsDialog closed;
    // A dialog without a window gets 0 instead of the timer's id, and nothing is left running.
    EXPECT_EQ(closed.SetTimer(kPollTimer, kPollMilliseconds), 0u);
    EXPECT_FALSE(closed.HasTimer(kPollTimer));

    EXPECT_EQ(dlg.SetTimer(kPollTimer, kPollMilliseconds), kPollTimer);
    EXPECT_TRUE(dlg.HasTimer(kPollTimer));
    dlg.TimerFired(kPollTimer);
    dlg.TimerFired(kOtherTimer);  // never started
    EXPECT_EQ(TakeLog(), Log{"0:timer 7"});

    // Setting a running timer restarts it with its new period; it is still one timer.
    EXPECT_EQ(dlg.SetTimer(kPollTimer, kFastMilliseconds), kPollTimer);
    EXPECT_EQ(dlg.KillTimer(kPollTimer), TRUE);
    EXPECT_EQ(dlg.KillTimer(kPollTimer), FALSE);
    EXPECT_FALSE(dlg.HasTimer(kPollTimer));
    dlg.TimerFired(kPollTimer);  // a tick already on its way when it was killed
    EXPECT_EQ(TakeLog(), Log{});
    // The restart shows as a second start with no stop between, and the KillTimer that returned
    // FALSE told the view nothing.
    EXPECT_EQ(platform.TakeViewCalls(), (Log{"start 7 50", "start 7 20", "stop 7"}));
}

TEST_F(WindowActionsTest, ATickMayKillItsTimerAndTimersEndWithTheWindow) {
    dlg.SetTimer(kPollTimer, kPollMilliseconds);
    dlg.SetTimer(kOtherTimer, kPollMilliseconds);
    // The timer is killed while its own tick is being handled. The entry is logged before this
    // runs, so the first tick is recorded and the second finds no timer.
    dlg.onMessage = [&](const Message& message) {
        if (message.code == Notification::Timer && message.command == kPollTimer) {
            dlg.KillTimer(kPollTimer);
        }
    };
    dlg.TimerFired(kPollTimer);
    dlg.TimerFired(kPollTimer);
    EXPECT_EQ(TakeLog(), Log{"0:timer 7"});
    EXPECT_TRUE(dlg.HasTimer(kOtherTimer));

    platform.TakeViewCalls();
    dlg.DestroyWindow();
    // Timer 7 was stopped by its handler and that call was taken above, so closing the window has
    // only timer 8 left to stop.
    EXPECT_EQ(platform.TakeViewCalls(), Log{"stop 8"});
    EXPECT_FALSE(dlg.HasTimer(kOtherTimer));
    ASSERT_TRUE(dlg.Create());  // a new window starts without timers
    EXPECT_FALSE(dlg.HasTimer(kOtherTimer));
    dlg.TimerFired(kOtherTimer);
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(WindowActionsTest, ContextMenuAndCopyReachTheDialogWithoutMovingTheFocus) {
    ASSERT_EQ(dlg.FocusId(), kName);
    dlg.OpenContextMenu(kRows);
    dlg.OpenContextMenu(kChart);
    dlg.PressCopy();
    // Copy carries id 0 because it goes to the dialog, not to a control. The histogram gets its
    // menu message although it has no tab stop.
    EXPECT_EQ(TakeLog(), (Log{"11:contextmenu", "13:contextmenu", "0:copy"}));
    EXPECT_EQ(dlg.FocusId(), kName);

    dlg.OpenContextMenu(999);  // no such control
    dlg.EnableControl(kRows, false);
    dlg.OpenContextMenu(kRows);
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(WindowActionsTest, NewActionsAreRefusedUnderAModalChildAndOnAClosedWindow) {
    const struct {
        const char* name;
        std::function<void()> act;
    } actions[] = {
        {"tick", [&] { dlg.TimerFired(kPollTimer); }},
        {"context menu", [&] { dlg.OpenContextMenu(kRows); }},
        {"copy", [&] { dlg.PressCopy(); }},
    };
    // The timer has to be running here, or the tick under the modal child would be dropped for
    // lack of a timer and show nothing about the child.
    dlg.SetTimer(kPollTimer, kPollMilliseconds);
    // Set up before DoModal, because the platform runs it while the child is up. The child must be
    // ended from in here.
    platform.WhenModal(kActionsTemplateId, [&](CDialog& modal) {
        for (const auto& action : actions) {
            SCOPED_TRACE(action.name);
            action.act();
            EXPECT_EQ(TakeLog(), Log{});
        }
        modal.EndDialog(IDCANCEL);
    });
    ActionsDialog modal(&dlg);
    modal.DoModal();
    // The recorded run shows that the child really was shown, once; otherwise the checks inside
    // the function could have been skipped in silence.
    EXPECT_EQ(platform.TakeModalRuns(), std::vector<int>{kActionsTemplateId});

    dlg.DestroyWindow();
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        action.act();
        EXPECT_EQ(TakeLog(), Log{});
    }
}

TEST_F(WindowActionsTest, ProgressBarKeepsItsPositionInsideItsRange) {
    EXPECT_EQ(dlg.m_progress.GetPos(), 0);
    dlg.m_progress.SetRange32(0, 1000);
    // The rows share one bar and depend on their order: each previous is the now of the row above.
    // So 5000 is held to 1000, and the next SetPos returns that 1000.
    const struct {
        const char* name;
        int wanted;
        int previous;
        int now;
    } steps[] = {
        {"inside", 250, 0, 250},
        {"same again", 250, 250, 250},
        {"beyond the top", 5000, 250, 1000},
        {"below the bottom", -3, 1000, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(dlg.m_progress.SetPos(step.wanted), step.previous);
        EXPECT_EQ(dlg.m_progress.GetPos(), step.now);
    }
    // Only real changes are shown: the range, then three moves.
    EXPECT_EQ(platform.TakeViewCalls(), Log(4, Changed(kProgress)));

    dlg.m_progress.SetPos(900);
    dlg.m_progress.SetRange32(10, 500);  // a narrower range pulls the position in
    const Control& bar = *dlg.FindControl(kProgress);
    EXPECT_EQ(bar.lower, 10);
    EXPECT_EQ(bar.upper, 500);
    EXPECT_EQ(bar.pos, 500);

    // A wrapper tied to no control ignores the 5 and reports 0 both times.
    CProgressCtrl unattached;
    EXPECT_EQ(unattached.SetPos(5), 0);
    EXPECT_EQ(unattached.GetPos(), 0);
}

TEST_F(WindowActionsTest, HistogramTakesBarsLabelsAndSummaryAtOnce) {
    dlg.m_chart.SetData({1, 0, 4}, "812", "1204", "Totals from 812 to 1204");
    const Control& chart = *dlg.FindControl(kChart);
    EXPECT_EQ(chart.bars, (std::vector<int>{1, 0, 4}));
    EXPECT_EQ(chart.lowLabel, "812");
    EXPECT_EQ(chart.highLabel, "1204");
    EXPECT_EQ(chart.text, "Totals from 812 to 1204");
    // Four fields change but the view hears of it once, so it has no half-filled histogram to draw
    // in between.
    EXPECT_EQ(platform.TakeViewCalls(), Log{Changed(kChart)});

    dlg.m_chart.Clear();
    EXPECT_TRUE(chart.bars.empty());
    EXPECT_EQ(chart.lowLabel, "");
    EXPECT_EQ(chart.highLabel, "");
    EXPECT_EQ(chart.text, "");
    EXPECT_EQ(platform.TakeViewCalls(), Log{Changed(kChart)});
    EXPECT_FALSE(dlg.FindControl(kProgress)->TakesFocus());
}

TEST(PopupMenuTest, APopupStartsEmptyAndKeepsDisabledEntries) {
    // A new CMenu already holds the two system entries, so a context menu has to call
    // CreatePopupMenu first or they would stay in it.
    CMenu systemMenu;
    EXPECT_EQ(systemMenu.Items().size(), 2u);  // Move and Close

    CMenu popup;
    popup.CreatePopupMenu();
    EXPECT_TRUE(popup.Items().empty());
    popup.AppendMenu(MF_STRING, kCopyEntry, "&Copy");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING | MF_GRAYED, kSaveEntry, "Save Log &As...");
    // The separator takes a place in the list, which puts the grayed entry at index 2.
    ASSERT_EQ(popup.Items().size(), 3u);
    EXPECT_TRUE(popup.Items()[0].enabled);
    EXPECT_TRUE(popup.Items()[1].separator);
    EXPECT_EQ(popup.Items()[2].id, kSaveEntry);
    EXPECT_FALSE(popup.Items()[2].enabled);
}

// A context-menu handler as the program writes one: the menu, then the chosen entry's work.
TEST_F(WindowActionsTest, TestPlatformAnswersMenusAndKeepsClipboardAndSaveQuestions) {
    std::vector<UINT> chosen;
    dlg.onMessage = [&](const Message& message) {
        if (message.code != Notification::ContextMenu) {
            return;
        }
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, kCopyEntry, "&Copy");
        menu.AppendMenu(MF_STRING | MF_GRAYED, kSaveEntry, "Save Log &As...");
        chosen.push_back(GetPlatform().TrackPopupMenu(dlg, menu));
    };
    dlg.OpenContextMenu(kRows);  // chooses nothing
    platform.menuChoice = kCopyEntry;
    dlg.OpenContextMenu(kRows);
    // A menu closed without a choice yields 0, so a handler can tell it from any entry used here.
    EXPECT_EQ(chosen, (std::vector<UINT>{0, kCopyEntry}));
    const auto menus = platform.TakePopupMenus();
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].templateId, kActionsTemplateId);
    // The menu was opened on the list, yet the focus recorded with it is still the edit field's.
    EXPECT_EQ(menus[0].focusId, kName);
    ASSERT_EQ(menus[0].items.size(), 2u);
    EXPECT_EQ(menus[0].items[1].text, "Save Log &As...");
    EXPECT_FALSE(menus[0].items[1].enabled);

    // The user cannot choose a disabled entry or one the menu lacks.
    const struct {
        const char* name;
        UINT entry;
        const char* failure;
    } impossible[] = {
        {"disabled", kSaveEntry, "menu entry 102 (\"Save Log &As...\") is disabled"},
        {"missing", kMissingEntry, "the menu has no entry 199"},
    };
    for (const auto& row : impossible) {
        SCOPED_TRACE(row.name);
        platform.menuChoice = row.entry;
        // The platform reports an impossible choice as a test failure. This macro, from
        // gtest-spi.h, passes only if the call causes exactly one non-fatal failure containing the
        // given text.
        EXPECT_NONFATAL_FAILURE(dlg.OpenContextMenu(kRows), row.failure);
        EXPECT_EQ(chosen.back(), 0u);
    }
    platform.TakePopupMenus();

    EXPECT_TRUE(GetPlatform().CopyTextToClipboard("a\tb"));
    platform.clipboardResult = false;
    EXPECT_FALSE(GetPlatform().CopyTextToClipboard("lost"));
    EXPECT_EQ(platform.clipboard, "a\tb");
    // The refused copy is counted too, though it left the clipboard's earlier text in place.
    EXPECT_EQ(platform.copies, 2);

    platform.saveFileName = "/tmp/log.txt";
    EXPECT_EQ(GetPlatform().AskSaveFileName(dlg, "simulation-log.txt", "Text files (*.txt)"),
              "/tmp/log.txt");
    ASSERT_EQ(platform.saveQuestions.size(), 1u);
    EXPECT_EQ(platform.saveQuestions[0].suggestedName, "simulation-log.txt");
    EXPECT_EQ(platform.saveQuestions[0].filterText, "Text files (*.txt)");
}

}  // namespace
