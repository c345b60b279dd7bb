// A chart's cursor, moved by the keys and the mouse as the views hand them on, and a drop-down's
// greyed entries, which the user cannot choose.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TestPlatform.h"
#include "ui/ControlBindings.h"
#include "ui/DataExchange.h"
#include "ui/Dialog.h"

namespace {

using K = ControlKind;

enum : int { kChoice = 10, kChart = 11, kButton = 12 };

const DialogTemplate& ChartTemplate() {
    static const DialogTemplate t{901,
                                  "Chart",
                                  kDialogNoStyle,
                                  0,
                                  0,
                                  200,
                                  150,
                                  "MS Sans Serif",
                                  8,
                                  {
                                      {kChoice, K::DropDownList, "", kTabStop, 5, 5, 80, 60},
                                      {kChart, K::Chart, "", kTabStop, 5, 25, 190, 100},
                                      {kButton, K::PushButton, "Go", kTabStop, 5, 130, 40, 14},
                                  },
                                  {{kChoice, {"one", "two", "three", "four"}}}};
    return t;
}

class ChartDialog : public CDialog {
  public:
    ChartDialog() : CDialog(ChartTemplate(), nullptr) {}

    CChartCtrl m_chart;
    CComboBox m_choice;
    std::vector<std::string> log;

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kChart, m_chart);
        DDX_Control(pDX, kChoice, m_choice);
    }
    bool OnMessage(Message& message) override {
        if (message.code == Notification::SelChange) {
            log.push_back(
                std::to_string(message.id) + ":" +
                std::to_string(message.id == kChart ? m_chart.GetCursor() : m_choice.GetCurSel()));
        }
        return true;
    }
};

std::vector<ChartPoint> Points(int count) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < count; ++i) {
        points.push_back({double(i), 1.0, 0.5, 1.5});
    }
    return points;
}

class ChartControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dlg.Create());
        dlg.MoveFocus(kChart);
    }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> log;
        log.swap(dlg.log);
        return log;
    }

    TestPlatform platform;
    ChartDialog dlg;
};

using Log = std::vector<std::string>;

TEST_F(ChartControlTest, KeysMoveTheCursorWithinThePoints) {
    struct Row {
        int from;
        NavigationKey key;
        int to;
    };
    using NK = NavigationKey;
    const Row rows[] = {
        {-1, NK::Right, 0}, {-1, NK::Home, 0}, {-1, NK::Left, 4}, {-1, NK::End, 4},
        {2, NK::Right, 3},  {2, NK::Left, 1},  {2, NK::Home, 0},  {2, NK::End, 4},
        {4, NK::Right, 4},  {0, NK::Left, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + " key " + std::to_string(int(row.key)));
        dlg.m_chart.SetData(Points(5), std::nullopt, "five points", row.from);
        TakeLog();
        EXPECT_TRUE(dlg.PressKey(row.key));  // the chart takes the key, even at an end
        EXPECT_EQ(dlg.m_chart.GetCursor(), row.to);
        // Only a move tells the dialog.
        EXPECT_EQ(TakeLog(), row.to == row.from ? Log{} : Log{"11:" + std::to_string(row.to)});
    }
    // Up and Down are not the chart's; a chart without points takes no key.
    EXPECT_FALSE(dlg.PressKey(NavigationKey::Up));
    dlg.m_chart.Clear();
    EXPECT_FALSE(dlg.PressKey(NavigationKey::Right));
    EXPECT_EQ(dlg.m_chart.GetCursor(), -1);
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(ChartControlTest, TheMouseMovesTheCursorToThePointUnderIt) {
    dlg.MoveFocus(kButton);  // hovering takes no focus
    dlg.m_chart.SetData(Points(3), ChartMark{1.0, 1.0}, "three points", 7);
    EXPECT_EQ(dlg.m_chart.GetCursor(), -1);  // a cursor outside the points is none
    dlg.HoverChart(kChart, 2);
    dlg.HoverChart(kChart, 2);
    dlg.HoverChart(kChart, -1);  // off the plot: the cursor stays
    dlg.HoverChart(kChart, 3);
    EXPECT_EQ(dlg.m_chart.GetCursor(), 2);
    EXPECT_EQ(dlg.FocusId(), kButton);
    EXPECT_EQ(TakeLog(), Log{"11:2"});

    // A disabled chart follows nothing.
    dlg.EnableControl(kChart, false);
    dlg.HoverChart(kChart, 0);
    EXPECT_EQ(dlg.m_chart.GetCursor(), 2);
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(ChartControlTest, AGreyedEntryIsShownButNotChosen) {
    dlg.m_choice.SetCurSel(0);
    dlg.m_choice.EnableEntry(2, false);
    dlg.m_choice.EnableEntry(1, false);
    dlg.m_choice.EnableEntry(1, false);
    EXPECT_EQ(dlg.FindControl(kChoice)->disabledEntries, (std::vector<int>{1, 2}));
    dlg.SelectEntry(kChoice, 2);
    dlg.SelectEntry(kChoice, 3);
    EXPECT_EQ(dlg.m_choice.GetCurSel(), 3);
    EXPECT_EQ(TakeLog(), Log{"10:3"});

    dlg.m_choice.EnableEntry(2, true);
    EXPECT_EQ(dlg.FindControl(kChoice)->disabledEntries, (std::vector<int>{1}));
    dlg.SelectEntry(kChoice, 2);
    EXPECT_EQ(dlg.m_choice.GetCurSel(), 2);
    // The program may still set a greyed entry.
    dlg.m_choice.SetCurSel(1);
    EXPECT_EQ(dlg.m_choice.GetCurSel(), 1);
}

// The keys step over greyed entries, so every entry that can be chosen is reached from any
// other: entries 1 and 2 of four greyed.
TEST_F(ChartControlTest, KeysStepOverGreyedEntries) {
    dlg.m_choice.SetCurSel(0);
    dlg.m_choice.EnableEntry(1, false);
    dlg.m_choice.EnableEntry(2, false);
    dlg.MoveFocus(kChoice);
    TakeLog();
    struct Row {
        int from;
        NavigationKey key;
        int to;
    };
    using NK = NavigationKey;
    const Row rows[] = {
        {0, NK::Down, 3}, {0, NK::Right, 3}, {3, NK::Up, 0}, {3, NK::Left, 0}, {0, NK::End, 3},
        {3, NK::Home, 0}, {3, NK::Down, 3},  {0, NK::Up, 0}, {1, NK::Down, 3}, {2, NK::Up, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + " key " + std::to_string(int(row.key)));
        dlg.m_choice.SetCurSel(row.from);
        EXPECT_TRUE(dlg.PressKey(row.key));
        EXPECT_EQ(dlg.m_choice.GetCurSel(), row.to);
    }
    EXPECT_FALSE(dlg.PressKey(NavigationKey::PageDown));  // the list's own

    // Without greyed entries the keys are the list's own.
    dlg.m_choice.EnableEntry(1, true);
    dlg.m_choice.EnableEntry(2, true);
    EXPECT_FALSE(dlg.PressKey(NavigationKey::Down));
}

}  // namespace
