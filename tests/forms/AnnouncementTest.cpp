// What the windows say to a screen reader when a command ends: its result, in the words and
// figures the window shows, or the reason it was refused; said once, and never for a step
// that only moves a value (the control itself is read then).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/StatisticsText.h"
#include "forms/WhatIfDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"

namespace {

using namespace std::chrono_literals;

// A std::string rather than a bare literal lets the expected sentences below be joined to it with
// +.
const std::string kPm = kPlusMinus;

// Every swing hits for 1 (chance to hit 100, damage multiplier 0), so a two-minute fight's
// total is its swings: 41 at delay 30, 61 at delay 20.
const char* const kList =
    "* 1-Handed Slashing Weapons\n"
    "Plain Sword, 10, 30, 1\n"
    "Quick Dagger, 5, 20, 1\n";

class AnnouncementTest : public ::testing::Test {
  protected:
    // Leaves a form with a right-hand weapon only, whose fights give the same total every time, so
    // the texts expected below can be written out as fixed figures.
    void SetUp() override {
        folder.Write("weapons.dat", kList);
        // The ranking's message quotes this number as its base seed, so the clock is pinned to
        // keep that text predictable.
        platform.now = 1'000'000'000;
        // A fatal failure here makes gtest skip the test body, so no step runs against a form that
        // was not created.
        ASSERT_TRUE(dlg.Create());
        dlg.SelectEntry(IDC_CLASS, kWarrior);
        dlg.TypeText(IDC_RIGHT_DAMAGE, "12");
        dlg.TypeText(IDC_RIGHT_DELAY, "30");
        dlg.TypeText(IDC_CHANCE_TO_HIT, "100");
        dlg.TypeText(IDC_DAMAGE_MULTIPLIER, "0");
    }
    // Stands in for the message loop: it fires the work timer by hand until the window has removed
    // that timer, which is the sign that the work has ended. The short sleep leaves the worker
    // threads time to run. On the deadline, the assertion leaves only this function, and the
    // caller goes on.
    static void WaitForTheWork(CDialog& window) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (window.HasTimer(WorkFollower::kWorkTimer)) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the work did not end";
            std::this_thread::sleep_for(1ms);
            window.TimerFired(WorkFollower::kWorkTimer);
        }
    }
    // Opens the window on first use through the fight window's button, so a fight must have been
    // run before: m_pSimDlg is used without a check. Later calls give the same window, with its
    // fields and results as they were left.
    CStatisticsDlg& Statistics() {
        if (dlg.m_pStatsDlg == nullptr) {
            dlg.m_pSimDlg->Click(IDC_STATISTICS);
        }
        return *dlg.m_pStatsDlg;
    }
    // Reached by way of Statistics(), so it needs an earlier fight as well.
    CWhatIfDlg& WhatIf() {
        if (dlg.m_pWhatIfDlg == nullptr) {
            Statistics().Click(IDC_WHAT_IF);
        }
        return *dlg.m_pWhatIfDlg;
    }

    // Members are destroyed in reverse order: the form goes first, while the platform and the
    // folder still exist.
    TempFolder folder;
    TestPlatform platform;
    CMorvaneDlg dlg;
};

// One user's session, command after command: each says its result in the window that shows it.
TEST_F(AnnouncementTest, EachCommandSaysItsResultOrWhyItWasRefused) {
    // The command is a function because the window it returns may not exist until the step runs.
    struct Step {
        const char* name;
        std::function<CDialog&()> command;  // the window that shows the result
        std::string said;
    };
    // The steps share one form and must stay in this order: many rely on values, windows or
    // results that an earlier step left behind.
    const Step steps[] = {
        {"the weapon compare",
         [&]() -> CDialog& {
             // A ratio is damage over delay: 29 / 40 = 0.7250 and 16 / 22 = 0.7273, so the second
             // weapon wins by a narrow margin.
             dlg.TypeText(IDC_DAMAGE1, "29");
             dlg.TypeText(IDC_DELAY1, "40");
             dlg.TypeText(IDC_DAMAGE2, "16");
             dlg.TypeText(IDC_DELAY2, "22");
             dlg.Click(IDC_CALCULATE_COMPARE);
             return dlg;
         },
         "First weapon damage ratio: 0.7250; Second weapon damage ratio: 0.7273. The best weapon "
         "is the second one."},
        {"a compare with one weapon complete",
         [&]() -> CDialog& {
             // A damage of 0 counts as not filled in, so one ratio is left and no best weapon is
             // named.
             dlg.TypeText(IDC_DAMAGE2, "0");
             dlg.Click(IDC_CALCULATE_COMPARE);
             return dlg;
         },
         "First weapon damage ratio: 0.7250"},
        {"a compare with neither complete",
         [&]() -> CDialog& {
             // The second weapon's damage is still 0 from the step before.
             dlg.TypeText(IDC_DAMAGE1, "0");
             dlg.Click(IDC_CALCULATE_COMPARE);
             return dlg;
         },
         "No damage ratio: a weapon needs its damage and delay."},
        {"the mana table",
         [&]() -> CDialog& {
             dlg.SelectEntry(IDC_CLASS, kEnchanter);
             dlg.PasteText(IDC_TOTAL_STAT, "150");
             dlg.PasteText(IDC_MANA_ITEMS, "20");
             dlg.Click(IDC_CALCULATE_MANA);
             return dlg;
         },
         "This level: 25; Mana at this level: 820"},
        {"a level step redraws the table and says nothing more",
         [&]() -> CDialog& {
             // The level on the form moves to 26 while the last announcement still names 25, which
             // shows that the step itself said nothing.
             dlg.StepSpin(IDC_LEVEL_SPIN, +1);
             EXPECT_EQ(dlg.GetDlgItemText(IDC_LEVEL_CURRENT), "26");
             return dlg;
         },
         "This level: 25; Mana at this level: 820"},
        {"a fight",
         [&]() -> CDialog& {
             // The mana steps left another class selected. The weapon and the chance to hit from
             // SetUp still stand, and each of the 41 swings adds 1 to the total.
             dlg.SelectEntry(IDC_CLASS, kWarrior);
             dlg.Click(IDC_SIMULATE);
             return *dlg.m_pSimDlg;
         },
         "Total damage of the fight: 41; Number of attacks: 41"},
        {"the fight statistics",
         [&]() -> CDialog& {
             CStatisticsDlg& window = Statistics();
             // Four equal fights have no spread, hence the interval of 0.0. The rate is 41 damage
             // over 120 seconds, 0.3417, shown as 0.34.
             window.TypeText(IDC_FIGHTS, "4");
             window.Click(IDC_RUN);
             WaitForTheWork(window);
             return window;
         },
         "Mean total damage: 41.0; 95 per cent interval of the mean: " + kPm +
             " 0.0; Mean damage per second: 0.34"},
        {"a weapon ranking",
         [&]() -> CDialog& {
             CStatisticsDlg& window = Statistics();
             // The count of 4 fights is still in the field from the step before. The dagger wins
             // although its damage is lower, since every hit counts 1: 61 / 120 = 0.51 against 41
             // / 120 = 0.34.
             window.Click(IDC_RANK_WEAPONS);
             WaitForTheWork(window);
             return window;
         },
         "2 weapons ranked, 4 fights each from base seed 1000000000. Best: 0.51 " + kPm +
             " 0.00 5/20 Quick Dagger"},
        {"a left-hand ranking with dual wield off, refused on the status line",
         [&]() -> CDialog& {
             CStatisticsDlg& window = Statistics();
             // There is no wait after the click, because the refusal comes before any work starts.
             window.SelectEntry(IDC_RANK_HANDS, 1);
             window.Click(IDC_RANK_WEAPONS);
             return window;
         },
         "Dual wield is off in the studied fight: the left hand does not swing."},
        {"a ranking cancelled",
         [&]() -> CDialog& {
             CStatisticsDlg& window = Statistics();
             // Back to the choice that was ranked before, so that this ranking is accepted and
             // starts.
             window.SelectEntry(IDC_RANK_HANDS, 0);
             // So many fights keep the ranking running until the cancel click. The message then
             // falls back on the earlier result, the one of 4 fights.
             window.TypeText(IDC_FIGHTS, "1000000");
             window.Click(IDC_RANK_WEAPONS);
             EXPECT_TRUE(window.IsWorking());
             window.Click(IDC_CANCEL_WORK);
             return window;
         },
         "Cancelled; the ranking shown is the previous one: 4 fights each."},
        {"a What If curve cancelled before any",
         [&]() -> CDialog& {
             CWhatIfDlg& window = WhatIf();
             // No curve has been drawn yet, so cancelling this long sweep leaves no earlier one to
             // name.
             window.TypeText(IDC_FIGHTS_PER_POINT, "100000");
             window.Click(IDC_DRAW);
             EXPECT_TRUE(window.IsWorking());
             window.Click(IDC_CANCEL_SWEEP);
             return window;
         },
         "Cancelled; there is no curve yet."},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        CDialog& window = step.command();
        EXPECT_EQ(window.LastAnnouncement(), step.said);
        // Refusals are checked here too: they must reach the user without a message box.
        EXPECT_TRUE(platform.TakeMessageBoxes().empty());
    }

    // The curve says what its chart's description says, the words a reader finds on the chart.
    CWhatIfDlg& whatIf = WhatIf();
    // Two fights for each point let the sweep run to its end quickly.
    whatIf.TypeText(IDC_FIGHTS_PER_POINT, "2");
    whatIf.Click(IDC_DRAW);
    WaitForTheWork(whatIf);
    const std::string description = whatIf.FindControl(IDC_SWEEP_CHART)->text;
    // Without this check, the comparison below would also pass if both texts were empty.
    EXPECT_TRUE(description.starts_with("Damage per second from ")) << description;
    EXPECT_EQ(whatIf.LastAnnouncement(), description);

    // A new fight clears the study windows without a word there: the fight's totals are said.
    CStatisticsDlg& statistics = Statistics();
    // Taken before the new fight, to be compared with what the window holds after it.
    const std::string before = statistics.LastAnnouncement();
    dlg.Click(IDC_SIMULATE);
    EXPECT_EQ(statistics.LastAnnouncement(), before);
    EXPECT_EQ(whatIf.LastAnnouncement(), description);
    EXPECT_EQ(dlg.m_pSimDlg->LastAnnouncement(),
              "Total damage of the fight: 41; Number of attacks: 41");
}

}  // namespace
