// The What If window, driven as a user drives it: opened from the Fight Statistics window of
// a real simulation, its choices following the studied fight's class and switches, each curve
// the rule's curve from the studied fight's seed, the range check, the work on its own thread
// with Cancel and every way of closing during it, the cursor and its readout, and Ctrl+C.

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/SweepText.h"
#include "forms/TextFile.h"
#include "forms/WhatIfDlg.h"
#include "forms/WorkFollower.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "rules/DamageSweep.h"
#include "support/FightFixtures.h"
#include "support/TestPlatform.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr UINT kTimer = WorkFollower::kWorkTimer;
enum Entry { kLevelEntry, kDoubleAttackEntry, kDualWieldEntry, kChanceEntry };
constexpr SweepVariable kVariables[] = {SweepVariable::Level, SweepVariable::DoubleAttackSkill,
                                        SweepVariable::DualWieldSkill, SweepVariable::ChanceToHit};

class WhatIfWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dlg.Create());
        threadsBefore = ProcessThreadCount();
    }

    // A level-50 warrior with both skills ticked and a weapon in each hand.
    void DualWieldingWarrior() {
        dlg.SelectEntry(IDC_CLASS, kWarrior);
        dlg.StepSpin(IDC_LEVEL_SPIN, 25);
        dlg.TypeText(IDC_RIGHT_DAMAGE, "12");
        dlg.TypeText(IDC_RIGHT_DELAY, "30");
        dlg.Click(IDC_DOUBLE_ATTACK);
        dlg.TypeText(IDC_DOUBLE_ATTACK_SKILL, "152");
        dlg.Click(IDC_DUAL_WIELD);
        dlg.TypeText(IDC_DUAL_WIELD_SKILL, "120");
        dlg.TypeText(IDC_LEFT_DAMAGE, "7");
        dlg.TypeText(IDC_LEFT_DELAY, "22");
    }
    // A simulation, the Statistics button, then What If.
    CWhatIfDlg& Open() {
        dlg.Click(IDC_SIMULATE);
        EXPECT_NE(dlg.m_pSimDlg, nullptr);
        dlg.m_pSimDlg->Click(IDC_STATISTICS);
        EXPECT_NE(dlg.m_pStatsDlg, nullptr);
        dlg.m_pStatsDlg->Click(IDC_WHAT_IF);
        EXPECT_NE(dlg.m_pWhatIfDlg, nullptr);
        return *dlg.m_pWhatIfDlg;
    }
    static void WaitForTheWork(CWhatIfDlg& window) {
        const auto deadline = Clock::now() + 60s;
        while (window.HasTimer(kTimer)) {
            ASSERT_LT(Clock::now(), deadline) << "the work did not end";
            std::this_thread::sleep_for(1ms);
            window.TimerFired(kTimer);
        }
    }
    static void Draw(CWhatIfDlg& window, int entry, const std::string& fights) {
        window.SelectEntry(IDC_VARY, entry);
        window.TypeText(IDC_FIGHTS_PER_POINT, fights);
        window.Click(IDC_DRAW);
        WaitForTheWork(window);
    }
    // The rule's own curve of the studied fight.
    DamageSweep RuleCurve(SweepVariable vary, int fights) const {
        const CMorvaneDlg::StudiedFight& fight = *dlg.LastFight();
        std::optional<DamageSweep> sweep =
            RunSweep(PlanSweep(fight.input, fight.classIndex, vary, fights), fight.seed, 2);
        EXPECT_TRUE(sweep.has_value());
        return sweep ? *sweep : DamageSweep{};
    }
    static std::vector<int> Disabled(const CWhatIfDlg& window) {
        return window.FindControl(IDC_VARY)->disabledEntries;
    }
    static void ExpectIdle(const CWhatIfDlg& window) {
        EXPECT_FALSE(window.IsWorking());
        EXPECT_FALSE(window.HasTimer(kTimer));
        EXPECT_TRUE(window.IsControlEnabled(IDC_DRAW));
        EXPECT_FALSE(window.IsControlEnabled(IDC_CANCEL_SWEEP));
        EXPECT_FALSE(window.IsControlEnabled(IDC_SWEEP_PROGRESS));
    }
    void ExpectNoThreadLeft() const {
        if (threadsBefore > 0) {
            EXPECT_EQ(ProcessThreadCount(), threadsBefore);
        }
    }

    TestPlatform platform;
    CMorvaneDlg dlg;
    int threadsBefore = 0;
};

TEST_F(WhatIfWindowTest, OpensFromTheStatisticsWindowAndOutlivesIt) {
    DualWieldingWarrior();
    CWhatIfDlg& window = Open();
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_EQ(window.GetWindowText(), "What If");
    EXPECT_EQ(window.GetDlgItemText(IDC_FIGHTS_PER_POINT), "500");
    EXPECT_EQ(window.DefaultButtonId(), IDC_DRAW);
    EXPECT_EQ(window.FindControl(IDC_VARY)->rows,
              (std::vector<std::string>{"Level", "Double attack skill", "Dual wield skill",
                                        "Chance to hit"}));
    EXPECT_EQ(window.FindControl(IDC_VARY)->curSel, kLevelEntry);
    EXPECT_TRUE(Disabled(window).empty());
    EXPECT_TRUE(window.FindControl(IDC_SWEEP_CHART)->chartPoints.empty());
    ExpectIdle(window);

    // The button again brings the same window; closing the statistics window leaves it.
    dlg.m_pStatsDlg->Click(IDC_WHAT_IF);
    EXPECT_EQ(dlg.m_pWhatIfDlg, &window);
    dlg.m_pStatsDlg->Click(IDCANCEL);
    EXPECT_EQ(dlg.m_pStatsDlg, nullptr);
    ASSERT_EQ(dlg.m_pWhatIfDlg, &window);
    Draw(window, kChanceEntry, "3");
    EXPECT_EQ(window.FindControl(IDC_SWEEP_CHART)->chartPoints.size(), 51u);

    // Closed, it is forgotten.
    window.PressEscape();
    EXPECT_EQ(dlg.m_pWhatIfDlg, nullptr);
}

// Every choice draws the rule's curve of the studied fight from its seed: the chart's points,
// the studied fight's mark, the description, the readout on the studied point and the status.
TEST_F(WhatIfWindowTest, EachChoiceDrawsTheRulesCurve) {
    DualWieldingWarrior();
    platform.now = 1'700'000'000;
    CWhatIfDlg& window = Open();
    const std::size_t expectedPoints[] = {50, 51, 51, 51};
    for (int entry : {kLevelEntry, kDoubleAttackEntry, kDualWieldEntry, kChanceEntry}) {
        const SweepVariable vary = kVariables[entry];
        SCOPED_TRACE(SweepVariableName(vary));
        Draw(window, entry, "20");
        ExpectIdle(window);
        const DamageSweep expected = RuleCurve(vary, 20);
        const Control& chart = *window.FindControl(IDC_SWEEP_CHART);
        ASSERT_EQ(chart.chartPoints.size(), expectedPoints[entry]);
        ASSERT_EQ(expected.points.size(), expectedPoints[entry]);
        for (std::size_t i = 0; i < expected.points.size(); ++i) {
            const SweepPoint& p = expected.points[i];
            EXPECT_EQ(chart.chartPoints[i].x, p.value);
            EXPECT_EQ(chart.chartPoints[i].mean, p.damagePerSecond);
            EXPECT_EQ(chart.chartPoints[i].low, p.damagePerSecond - p.interval);
            EXPECT_EQ(chart.chartPoints[i].high, p.damagePerSecond + p.interval);
        }
        ASSERT_TRUE(chart.chartMark.has_value());
        EXPECT_EQ(chart.chartMark->x, StudiedValue(dlg.LastFight()->input, vary));
        EXPECT_EQ(chart.chartMark->y, expected.studied.damagePerSecond);
        EXPECT_EQ(chart.text, SweepDescription(expected));
        // On the studied point, or else on the first value nearest the studied one (the odd
        // chance to hit of 55 has 54 and 56 as near).
        ASSERT_GE(chart.chartCursor, 0);
        const auto cursor = static_cast<std::size_t>(chart.chartCursor);
        if (expected.studiedPoint) {
            EXPECT_EQ(cursor, *expected.studiedPoint);
        } else {
            const int studied = expected.studied.value;
            EXPECT_EQ(expected.points[cursor].value,
                      vary == SweepVariable::ChanceToHit ? studied - 1 : studied);
        }
        EXPECT_EQ(window.GetDlgItemText(IDC_SWEEP_READOUT), SweepReadout(expected, cursor));
        // The chart, which has the keyboard as the cursor moves, says the readout too.
        EXPECT_EQ(chart.chartCursorText, SweepReadout(expected, cursor));
        EXPECT_EQ(window.GetDlgItemText(IDC_SWEEP_STATUS),
                  SweepVariableName(vary) + ", " + std::to_string(expectedPoints[entry]) +
                      " points, 20 fights each from base seed 1700000000.");
    }
    // The studied skill of 152 is a point of its curve (0 to the cap of 200 in steps of 4);
    // the level curve's studied level has the skills at their caps, which the studied fight
    // has not, so that curve has no studied point: the cursor starts on level 50, whose
    // readout says what the trained skills give over the studied fight.
    Draw(window, kDoubleAttackEntry, "20");
    EXPECT_EQ(window.FindControl(IDC_SWEEP_CHART)->chartCursor, 38);
    EXPECT_TRUE(window.GetDlgItemText(IDC_SWEEP_READOUT).ends_with("(the studied fight)"));
    Draw(window, kLevelEntry, "20");
    EXPECT_EQ(window.FindControl(IDC_SWEEP_CHART)->chartCursor, 49);
    EXPECT_TRUE(window.GetDlgItemText(IDC_SWEEP_READOUT).starts_with("Level 50: "));
    EXPECT_TRUE(window.GetDlgItemText(IDC_SWEEP_READOUT).ends_with(" over the studied fight)"));
}

TEST_F(WhatIfWindowTest, ASkillTheStudiedFightCannotVaryIsGreyedAndRefused) {
    struct Row {
        const char* name;
        int classIndex;
        bool tickDoubleAttack;
        bool tickDualWield;
        std::vector<int> greyed;
    };
    const Row rows[] = {
        {"a cleric has neither skill",
         kCleric,
         false,
         false,
         {kDoubleAttackEntry, kDualWieldEntry}},
        {"a warrior with both off", kWarrior, false, false, {kDoubleAttackEntry, kDualWieldEntry}},
        {"a warrior with double attack on", kWarrior, true, false, {kDualWieldEntry}},
        {"a warrior with both on", kWarrior, true, true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CMorvaneDlg form;
        ASSERT_TRUE(form.Create());
        form.SelectEntry(IDC_CLASS, row.classIndex);
        form.TypeText(IDC_RIGHT_DAMAGE, "12");
        form.TypeText(IDC_RIGHT_DELAY, "30");
        if (row.tickDoubleAttack) {
            form.Click(IDC_DOUBLE_ATTACK);
        }
        if (row.tickDualWield) {
            form.Click(IDC_DUAL_WIELD);
            form.TypeText(IDC_LEFT_DAMAGE, "7");
            form.TypeText(IDC_LEFT_DELAY, "22");
        }
        form.Click(IDC_SIMULATE);
        form.m_pSimDlg->Click(IDC_STATISTICS);
        form.m_pStatsDlg->Click(IDC_WHAT_IF);
        ASSERT_NE(form.m_pWhatIfDlg, nullptr);
        CWhatIfDlg& window = *form.m_pWhatIfDlg;
        EXPECT_EQ(Disabled(window), row.greyed);
        for (int entry : row.greyed) {
            window.SelectEntry(IDC_VARY, entry);
            EXPECT_EQ(window.FindControl(IDC_VARY)->curSel, kLevelEntry);
        }
        window.PressEscape();
    }
}

// A new simulation clears the curve and follows the new fight's class; the choice of a skill
// the new fight lacks goes back to the level.
TEST_F(WhatIfWindowTest, ANewSimulationClearsTheCurveAndFollowsTheFight) {
    DualWieldingWarrior();
    CWhatIfDlg& window = Open();
    Draw(window, kDualWieldEntry, "5");
    ASSERT_FALSE(window.FindControl(IDC_SWEEP_CHART)->chartPoints.empty());

    dlg.SelectEntry(IDC_CLASS, kCleric);
    dlg.Click(IDC_SIMULATE);
    EXPECT_EQ(dlg.m_pWhatIfDlg, &window);
    const Control& chart = *window.FindControl(IDC_SWEEP_CHART);
    EXPECT_TRUE(chart.chartPoints.empty());
    EXPECT_FALSE(chart.chartMark.has_value());
    EXPECT_EQ(chart.text, "");
    EXPECT_EQ(chart.chartCursorText, "");
    EXPECT_EQ(window.GetDlgItemText(IDC_SWEEP_READOUT), "");
    EXPECT_EQ(window.GetDlgItemText(IDC_SWEEP_STATUS), "The studied fight changed: draw again.");
    EXPECT_EQ(Disabled(window), (std::vector<int>{kDoubleAttackEntry, kDualWieldEntry}));
    EXPECT_EQ(window.FindControl(IDC_VARY)->curSel, kLevelEntry);

    Draw(window, kLevelEntry, "5");
    EXPECT_EQ(window.FindControl(IDC_SWEEP_CHART)->chartPoints.size(), 50u);
    EXPECT_EQ(dlg.LastFight()->classIndex, kCleric);
}

TEST_F(WhatIfWindowTest, FightsPerPointOutsideOneToAHundredThousandAreRefused) {
    struct Row {
        const char* typed;
        const char* message;
    };
    const Row rows[] = {
        {"0", "Please enter an integer between 1 and 100,000."},
        {"100001", "Please enter an integer between 1 and 100,000."},
        {"", "Please enter an integer."},
    };
    CWhatIfDlg& window = Open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        window.TypeText(IDC_FIGHTS_PER_POINT, row.typed);
        window.Click(IDC_DRAW);
        const auto boxes = platform.TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, row.message);
        EXPECT_EQ(window.FocusId(), IDC_FIGHTS_PER_POINT);
        ExpectIdle(window);
    }
    window.TypeText(IDC_FIGHTS_PER_POINT, "1x00");  // digits only
    EXPECT_EQ(window.GetDlgItemText(IDC_FIGHTS_PER_POINT), "100");
}

TEST_F(WhatIfWindowTest, CancelKeepsThePreviousCurveAndEveryCloseStopsTheWork) {
    DualWieldingWarrior();
    CWhatIfDlg& window = Open();
    window.Click(IDC_DRAW);  // focus on Draw: Cancel takes it while the work runs
    WaitForTheWork(window);
    const std::vector<ChartPoint> before = window.FindControl(IDC_SWEEP_CHART)->chartPoints;
    const std::string status = window.GetDlgItemText(IDC_SWEEP_STATUS);
    ASSERT_EQ(before.size(), 50u);

    window.SelectEntry(IDC_VARY, kChanceEntry);
    window.TypeText(IDC_FIGHTS_PER_POINT, "100000");
    window.Click(IDC_DRAW);
    ASSERT_TRUE(window.IsWorking());
    EXPECT_EQ(window.FocusId(), IDC_CANCEL_SWEEP);
    EXPECT_FALSE(window.IsControlEnabled(IDC_DRAW));
    EXPECT_EQ(window.GetDlgItemText(IDC_SWEEP_STATUS), "Drawing 51 points, 100,000 fights each...");
    window.Click(IDC_CANCEL_SWEEP);
    ExpectIdle(window);
    EXPECT_EQ(window.FocusId(), IDC_DRAW);
    EXPECT_EQ(window.FindControl(IDC_SWEEP_CHART)->chartPoints.size(), before.size());
    EXPECT_EQ(window.FindControl(IDC_SWEEP_CHART)->chartPoints[7].mean, before[7].mean);
    EXPECT_EQ(window.GetDlgItemText(IDC_SWEEP_STATUS),
              "Cancelled; the curve shown is the previous one: " + status);
    ExpectNoThreadLeft();

    // Closing mid-work, by Close, by the main form's going, or by a new simulation.
    window.Click(IDC_DRAW);
    ASSERT_TRUE(window.IsWorking());
    dlg.Click(IDC_SIMULATE);
    EXPECT_FALSE(window.IsWorking());
    EXPECT_EQ(window.GetDlgItemText(IDC_SWEEP_STATUS), "The studied fight changed: draw again.");
    window.Click(IDC_DRAW);
    ASSERT_TRUE(window.IsWorking());
    window.Click(IDCANCEL);
    EXPECT_EQ(dlg.m_pWhatIfDlg, nullptr);
    ExpectNoThreadLeft();
    dlg.m_pStatsDlg->Click(IDC_WHAT_IF);
    ASSERT_NE(dlg.m_pWhatIfDlg, nullptr);
    dlg.m_pWhatIfDlg->TypeText(IDC_FIGHTS_PER_POINT, "100000");
    dlg.m_pWhatIfDlg->Click(IDC_DRAW);
    ASSERT_TRUE(dlg.m_pWhatIfDlg->IsWorking());
    dlg.DestroyWindow();
    ExpectNoThreadLeft();
}

TEST_F(WhatIfWindowTest, CancelBeforeAnyCurveSaysThereIsNone) {
    CWhatIfDlg& window = Open();
    window.TypeText(IDC_FIGHTS_PER_POINT, "100000");
    window.Click(IDC_DRAW);
    window.Click(IDC_CANCEL_SWEEP);
    EXPECT_EQ(window.GetDlgItemText(IDC_SWEEP_STATUS), "Cancelled; there is no curve yet.");
    EXPECT_TRUE(window.FindControl(IDC_SWEEP_CHART)->chartPoints.empty());
}

// The readout follows the cursor, moved by the keys on the chart and by the mouse.
TEST_F(WhatIfWindowTest, TheReadoutFollowsTheCursor) {
    DualWieldingWarrior();
    CWhatIfDlg& window = Open();
    Draw(window, kChanceEntry, "10");
    const DamageSweep expected = RuleCurve(SweepVariable::ChanceToHit, 10);
    auto readout = [&](std::size_t point) { return SweepReadout(expected, point); };
    window.MoveFocus(IDC_SWEEP_CHART);
    struct Step {
        NavigationKey key;
        std::size_t point;
    };
    const Step steps[] = {{NavigationKey::Home, 0},
                          {NavigationKey::Right, 1},
                          {NavigationKey::End, 50},
                          {NavigationKey::Left, 49}};
    for (const Step& step : steps) {
        EXPECT_TRUE(window.PressKey(step.key));
        EXPECT_EQ(window.GetDlgItemText(IDC_SWEEP_READOUT), readout(step.point));
        EXPECT_EQ(window.FindControl(IDC_SWEEP_CHART)->chartCursorText, readout(step.point));
    }
    EXPECT_EQ(window.GetDlgItemText(IDC_SWEEP_READOUT).rfind("Chance to hit 98: ", 0), 0u);
    window.HoverChart(IDC_SWEEP_CHART, 25);
    EXPECT_EQ(window.GetDlgItemText(IDC_SWEEP_READOUT), readout(25));
}

// What the user reads when the work fails: the memory message asks for fewer of what the
// window plays.
TEST_F(WhatIfWindowTest, AFailedWorkSaysWhatWentWrong) {
    CWhatIfDlg& window = Open();
    struct Row {
        std::exception_ptr error;
        std::string message;
    };
    const Row rows[] = {
        {std::make_exception_ptr(std::bad_alloc()),
         "There is not enough memory to play these fights. Please enter fewer fights per point."},
        {std::make_exception_ptr(std::runtime_error("no thread")),
         "Error: the fights could not be played: no thread."},
        {std::make_exception_ptr(42), "Error: the fights could not be played."},
    };
    for (const Row& row : rows) {
        ShowWorkFailure(window, row.error, "fights per point");
        const auto boxes = platform.TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, row.message);
        EXPECT_EQ(boxes[0].icon, MessageIcon::Stop);
    }
}

TEST_F(WhatIfWindowTest, CtrlCCopiesTheCurve) {
    DualWieldingWarrior();
    CWhatIfDlg& window = Open();
    window.PressCopy();  // no curve: nothing to copy
    EXPECT_EQ(platform.copies, 0);
    Draw(window, kDoubleAttackEntry, "10");
    window.PressCopy();
    EXPECT_EQ(platform.clipboard,
              SweepCopyText(RuleCurve(SweepVariable::DoubleAttackSkill, 10), kLineEnd));
    EXPECT_TRUE(platform.clipboard.starts_with("Double attack skill\tMean total\t"));

    platform.clipboardResult = false;
    window.PressCopy();
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error: the clipboard could not take the text.");
}

}  // namespace
