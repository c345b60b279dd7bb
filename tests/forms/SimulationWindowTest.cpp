#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"
#include "rules/ClassRules.h"
#include "rules/SimulationEngine.h"
#include "support/FightFixtures.h"
#include "support/TestPlatform.h"

namespace {

constexpr std::string_view kHit = "You hit an enemy for ";

class SimulationWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dlg.Create());
        dlg.SelectEntry(IDC_CLASS, kWarrior);
        dlg.TypeText(IDC_RIGHT_DAMAGE, "12");
        dlg.TypeText(IDC_RIGHT_DELAY, "30");
    }
    std::vector<std::string> LogRows() const {
        std::vector<std::string> rows;
        const Control* log = dlg.m_pSimDlg->FindControl(IDC_LOG);
        for (int i = 0; i < log->RowCount(); ++i) {
            rows.push_back(log->RowText(i));
        }
        return rows;
    }
    std::string Value(int id) const { return dlg.m_pSimDlg->GetDlgItemText(id); }

    TestPlatform platform;
    CMorvaneDlg dlg;
};

TEST_F(SimulationWindowTest, FirstRunOpensTheWindowWithLogAndTotals) {
    dlg.Click(IDC_SIMULATE);
    ASSERT_NE(dlg.m_pSimDlg, nullptr);
    CSimulationDlg& window = *dlg.m_pSimDlg;
    EXPECT_TRUE(window.HasWindow());
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_EQ(window.GetWindowText(), "Simulation");
    const std::vector<std::string> rows = LogRows();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows.back(), "End of Simulation.");
    int primary = 0;
    int lines = 0;
    for (const std::string& row : rows) {
        if (row.size() > 4 && row.compare(row.size() - 4, 4, " (P)") == 0) {
            ++lines;
            if (row.rfind(kHit, 0) == 0) {
                primary += std::stoi(row.substr(kHit.size()));
            }
        }
    }
    EXPECT_EQ(lines, 41);  // 2 minutes at delay 30
    EXPECT_EQ(Value(IDC_PRIMARY_DAMAGE), std::to_string(primary));
    EXPECT_EQ(Value(IDC_TOTAL_DAMAGE), std::to_string(primary));
    EXPECT_EQ(Value(IDC_NUMBER_OF_ATTACKS), "41");
    EXPECT_EQ(Value(IDC_SECONDARY_DAMAGE), "0");
    const Control& log = *window.FindControl(IDC_LOG);
    EXPECT_TRUE(log.Has(kNoSelection));
    EXPECT_TRUE(log.Has(kAlwaysShowScroll));
}

TEST_F(SimulationWindowTest, SecondRunReusesTheWindowAndReplacesEverything) {
    dlg.Click(IDC_SIMULATE);
    CSimulationDlg* first = dlg.m_pSimDlg;
    const std::vector<std::string> firstRows = LogRows();

    dlg.TypeText(IDC_MINUTES, "0");
    dlg.TypeText(IDC_SECONDS, "0");
    platform.now += 1;
    dlg.Click(IDC_SIMULATE);
    EXPECT_EQ(dlg.m_pSimDlg, first);
    EXPECT_EQ(LogRows(), (std::vector<std::string>{"", "End of Simulation."}));
    for (int id : {IDC_PRIMARY_DAMAGE, IDC_PRIMARY_DA_DAMAGE, IDC_SECONDARY_DAMAGE,
                   IDC_SECONDARY_DA_DAMAGE, IDC_TOTAL_DAMAGE, IDC_NUMBER_OF_ATTACKS}) {
        EXPECT_EQ(Value(id), "0") << id;
    }
    EXPECT_NE(firstRows.size(), 2u);
}

TEST_F(SimulationWindowTest, SameSecondSameLog) {
    dlg.Click(IDC_SIMULATE);
    const std::vector<std::string> first = LogRows();
    dlg.Click(IDC_SIMULATE);
    EXPECT_EQ(LogRows(), first);
}

TEST_F(SimulationWindowTest, EveryWayOfClosingForgetsAndFreesTheWindow) {
    struct Row {
        std::string_view name;
        void (*close)(CSimulationDlg&);
    };
    const Row rows[] = {
        {"its \"OK\" button", [](CSimulationDlg& w) { w.Click(IDCANCEL); }},
        {"Enter", [](CSimulationDlg& w) { w.PressEnter(); }},
        {"Escape", [](CSimulationDlg& w) { w.PressEscape(); }},
        {"the close box", [](CSimulationDlg& w) { w.PressCloseBox(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dlg.Click(IDC_SIMULATE);
        ASSERT_NE(dlg.m_pSimDlg, nullptr);
        row.close(*dlg.m_pSimDlg);  // frees the window: a second free would fail under ASan
        EXPECT_EQ(dlg.m_pSimDlg, nullptr);
    }
    dlg.Click(IDC_SIMULATE);  // and a new one opens
    ASSERT_NE(dlg.m_pSimDlg, nullptr);
    EXPECT_TRUE(dlg.m_pSimDlg->IsWindowVisible());
}

TEST_F(SimulationWindowTest, ClosingTheFormWithTheWindowOpenFreesItOnce) {
    dlg.Click(IDC_SIMULATE);
    ASSERT_NE(dlg.m_pSimDlg, nullptr);
    dlg.PressEscape();
    EXPECT_TRUE(dlg.IsModalEnded());
    dlg.DestroyWindow();  // as the modal run does when it ends
    EXPECT_FALSE(dlg.HasWindow());
    // The stale pointer stays, untouched, as the form never reads it again.
}

TEST_F(SimulationWindowTest, TooLongAFightIsRefusedBeforeItRuns) {
    struct Row {
        std::string_view name;
        const char* rightDelay;
        const char* minutes;
        const char* seconds;
    };
    // A right hand due only at the start logs a few lines, however long the fight: the
    // 32-bit ticks alone refuse it from 3579139 min 25 s on.
    const Row rows[] = {
        {"a log past the bound", "30", "99999999", "0"},
        {"ticks past 32 bits", "999999999", "3579139", "25"},
        {"ticks past 32 bits, whole minutes", "999999999", "3579140", "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dlg.TypeText(IDC_RIGHT_DELAY, row.rightDelay);
        dlg.TypeText(IDC_MINUTES, row.minutes);
        dlg.TypeText(IDC_SECONDS, row.seconds);
        dlg.Click(IDC_SIMULATE);
        const auto boxes = platform.TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
        EXPECT_EQ(boxes[0].text,
                  "This fight is too long to simulate: its log could run past 67,108,864 lines. "
                  "Please enter a shorter time.");
        EXPECT_EQ(dlg.m_pSimDlg, nullptr);
    }
    // A second less runs. With one hand due only three times in its two thousand million
    // steps it takes milliseconds, so it runs at once; with the left hand due in every step
    // (a dual wield roll that never passes: a monk of level 1 with no skill) it takes seconds
    // and goes behind the progress window (cancelled here at once).
    platform.progressAnswer = TestPlatform::ProgressAnswer::CancelAtOnce;
    dlg.TypeText(IDC_MINUTES, "3579139");
    dlg.TypeText(IDC_SECONDS, "24");
    dlg.Click(IDC_SIMULATE);
    EXPECT_TRUE(platform.TakeProgressRuns().empty());
    ASSERT_NE(dlg.m_pSimDlg, nullptr);
    EXPECT_EQ(Value(IDC_NUMBER_OF_ATTACKS), "3");

    dlg.SelectEntry(IDC_CLASS, kMonk);
    for (int level = 25; level > 1; --level) {
        dlg.StepSpin(IDC_LEVEL_SPIN, -1);
    }
    dlg.Click(IDC_DUAL_WIELD);
    dlg.TypeText(IDC_DUAL_WIELD_SKILL, "0");
    dlg.TypeText(IDC_LEFT_DAMAGE, "9");
    dlg.TypeText(IDC_LEFT_DELAY, "1");
    ASSERT_EQ(dlg.GetDlgItemText(IDC_LEVEL), "1");
    dlg.Click(IDC_SIMULATE);
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
    EXPECT_EQ(platform.TakeProgressRuns().size(), 1u);
}

// Long fights run behind a progress window. This one is estimated long from its log bound (a
// dual wield roll every tenth), yet runs fast: the roll passes 4 times in 100.
class LongFightWindowTest : public SimulationWindowTest {
  protected:
    void SetUp() override {
        SimulationWindowTest::SetUp();
        dlg.TypeText(IDC_RIGHT_DELAY, "30000");
        dlg.Click(IDC_DUAL_WIELD);
        dlg.TypeText(IDC_DUAL_WIELD_SKILL, "0");  // with level 25: 4 per cent
        dlg.TypeText(IDC_LEFT_DAMAGE, "9");
        dlg.TypeText(IDC_LEFT_DELAY, "1");
    }
    void EnterLongFight() { dlg.TypeText(IDC_MINUTES, kLongMinutes); }
    std::vector<std::string> Values() const {
        std::vector<std::string> values;
        for (int id : kValueIds) {
            values.push_back(Value(id));
        }
        return values;
    }

    static constexpr const char* kLongMinutes = "20000";
    static constexpr int kValueIds[] = {IDC_PRIMARY_DAMAGE,   IDC_PRIMARY_DA_DAMAGE,
                                        IDC_SECONDARY_DAMAGE, IDC_SECONDARY_DA_DAMAGE,
                                        IDC_TOTAL_DAMAGE,     IDC_NUMBER_OF_ATTACKS};
};

TEST_F(LongFightWindowTest, CancelLeavesTheWindowAsItWas) {
    using Answer = TestPlatform::ProgressAnswer;
    struct Row {
        std::string_view name;
        Answer answer;
        bool windowOpen;
    };
    const Row rows[] = {
        {"at once, no window open", Answer::CancelAtOnce, false},
        {"as the run ends, no window open", Answer::CancelAsItEnds, false},
        {"at once, over an earlier run", Answer::CancelAtOnce, true},
        {"as the run ends, over an earlier run", Answer::CancelAsItEnds, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (dlg.m_pSimDlg != nullptr) {
            dlg.m_pSimDlg->PressEscape();
        }
        std::vector<std::string> rowsBefore;
        std::vector<std::string> valuesBefore;
        if (row.windowOpen) {
            dlg.TypeText(IDC_MINUTES, "2");
            dlg.Click(IDC_SIMULATE);
            ASSERT_NE(dlg.m_pSimDlg, nullptr);
            rowsBefore = LogRows();
            valuesBefore = Values();
        }
        CSimulationDlg* const windowBefore = dlg.m_pSimDlg;

        platform.now += 1;
        platform.progressAnswer = row.answer;
        EnterLongFight();
        dlg.Click(IDC_SIMULATE);

        const auto runs = platform.TakeProgressRuns();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_FALSE(runs[0].finished);
        EXPECT_EQ(dlg.m_pSimDlg, windowBefore);
        if (row.windowOpen) {
            EXPECT_EQ(LogRows(), rowsBefore);
            EXPECT_EQ(Values(), valuesBefore);
            EXPECT_TRUE(dlg.m_pSimDlg->IsWindowVisible());
        }
    }
}

TEST_F(LongFightWindowTest, ALongRunEqualsTheSameRunAtOnce) {
    EnterLongFight();
    dlg.Click(IDC_SIMULATE);
    const SimulationInput input = dlg.SimulationInputFromFields();
    const auto runs = platform.TakeProgressRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "Simulating the fight...");
    const std::int64_t steps = StepCount(input.minutes, input.seconds);
    EXPECT_EQ(runs[0].total, steps);
    EXPECT_EQ(runs[0].done, steps);
    EXPECT_TRUE(runs[0].finished);
    ASSERT_NE(dlg.m_pSimDlg, nullptr);

    // The same fields and the same second give the same log and totals, on the spot.
    const SimulationResult direct = RunSimulation(input, static_cast<std::uint32_t>(platform.now));
    const Control& log = *dlg.m_pSimDlg->FindControl(IDC_LOG);
    ASSERT_EQ(log.RowCount(), static_cast<int>(direct.log.size()));
    for (int i = 0; i < log.RowCount(); ++i) {
        ASSERT_EQ(log.RowText(i), FormatLogLine(direct.log[static_cast<std::size_t>(i)])) << i;
    }
    const SimulationTotals& t = direct.totals;
    EXPECT_EQ(Values(), (std::vector<std::string>{
                            std::to_string(t.primary), std::to_string(t.primaryDouble),
                            std::to_string(t.secondary), std::to_string(t.secondaryDouble),
                            std::to_string(t.total), std::to_string(t.attackSteps)}));
    EXPECT_GT(t.secondary, 0);
}

TEST_F(SimulationWindowTest, ADayLongFightFillsTheWindow) {
    dlg.TypeText(IDC_MINUTES, "1440");
    dlg.Click(IDC_SIMULATE);
    EXPECT_TRUE(platform.TakeProgressRuns().empty()) << "a day runs at once";
    ASSERT_NE(dlg.m_pSimDlg, nullptr);
    EXPECT_EQ(Value(IDC_NUMBER_OF_ATTACKS), "28800");  // the summed clock stops at 86399.9
    const Control& log = *dlg.m_pSimDlg->FindControl(IDC_LOG);
    EXPECT_EQ(log.RowCount(), 2 * 28800 + 2);
    EXPECT_EQ(log.RowText(log.RowCount() - 1), "End of Simulation.");
}

TEST(SimulationTemplateTest, SecondaryDoubleAttackLabelHasTwoBlanks) {
    TestPlatform platform;
    CMorvaneDlg form;
    ASSERT_TRUE(form.Create());
    CSimulationDlg* window = new CSimulationDlg(&form, form);
    ASSERT_TRUE(window->Create());
    bool found = false;
    for (const Control& c : window->Controls()) {
        found = found || c.text == "Secondary  DA Damage:";
    }
    EXPECT_TRUE(found);
    EXPECT_FALSE(window->IsWindowVisible());  // created hidden
    form.DestroyWindow();                     // takes the window with it
}

// Any total a fight with its log can reach, 13 digits (kWidestTotalText), fits its value box:
// each of the six is as wide as thirteen characters of the dialog font (a character is 4
// dialog units wide on average) and its sunken edges, and still starts where it did, inside
// the group box with a gap before its frame. How wide the digits really are is each view's to
// show: their GUI tests draw the widest total in these boxes.
TEST(SimulationTemplateTest, TheTotalsHoldTheWidestTotalInsideTheirGroupBox) {
    const int kWidestDigits = static_cast<int>(kWidestTotalText.size());
    constexpr int kCharacter = 4;
    constexpr int kEdges = 2;
    constexpr int kGapBeforeFrame = 2;
    const DialogTemplate& t = SimulationTemplate();
    const ControlTemplate* box = nullptr;
    for (const ControlTemplate& c : t.controls) {
        if (c.kind == ControlKind::GroupBox) {
            box = &c;
        }
    }
    ASSERT_NE(box, nullptr);
    for (int id : {IDC_PRIMARY_DAMAGE, IDC_PRIMARY_DA_DAMAGE, IDC_SECONDARY_DAMAGE,
                   IDC_SECONDARY_DA_DAMAGE, IDC_NUMBER_OF_ATTACKS, IDC_TOTAL_DAMAGE}) {
        SCOPED_TRACE(id);
        const auto c = std::find_if(t.controls.begin(), t.controls.end(),
                                    [id](const ControlTemplate& c) { return c.id == id; });
        ASSERT_NE(c, t.controls.end());
        EXPECT_EQ(c->x, 120);
        EXPECT_EQ(c->h, 8);
        EXPECT_GE(c->w, kWidestDigits * kCharacter + kEdges);
        EXPECT_LE(c->x + c->w, box->x + box->w - kGapBeforeFrame);
        EXPECT_GT(c->y, box->y);
        EXPECT_LT(c->y + c->h, box->y + box->h);
    }
}

}  // namespace
