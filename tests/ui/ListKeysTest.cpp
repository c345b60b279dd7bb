// The navigation keys in a list box with the focus: they move its current row, which a list
// with selection selects and a list without it only marks, and scroll it into view.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/TestPlatform.h"
#include "ui/ControlBindings.h"
#include "ui/DataExchange.h"
#include "ui/Dialog.h"

namespace {

using K = ControlKind;

constexpr int kListsTemplateId = 901;
constexpr int kChoices = 10;  // a list with selection that tells its choices
constexpr int kText = 11;     // a list of lines to read, without selection
constexpr int kButton = 12;
constexpr int kRows = 30;
constexpr int kVisibleRows = 10;  // what 83 dialog units show

const DialogTemplate& ListsTemplate() {
    static const DialogTemplate t{
        kListsTemplateId,
        "Lists",
        kDialogNoStyle,
        0,
        0,
        200,
        200,
        "MS Sans Serif",
        8,
        {
            {kChoices, K::ListBox, "", kTabStop | kNotify, 5, 5, 90, 83},
            {kText, K::ListBox, "", kTabStop | kNoSelection | kNotify, 100, 5, 90, 83},
            {kButton, K::PushButton, "Go", kTabStop | kDefaultButton, 5, 150, 40, 14},
        },
        {}};
    return t;
}

class ListsDialog : public CDialog {
  public:
    ListsDialog() : CDialog(ListsTemplate(), nullptr) {}

    CListBox m_choices;
    CListBox m_text;
    std::vector<std::string> log;
    // Seen by the double-click handler: whether Enter sent the notice.
    std::vector<bool> enterOnRow;

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kChoices, m_choices);
        DDX_Control(pDX, kText, m_text);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        for (int i = 0; i < kRows; ++i) {
            m_choices.AddString("choice " + std::to_string(i));
            m_text.AddString("line " + std::to_string(i));
        }
        return TRUE;
    }
    bool OnMessage(Message& message) override {
        if (message.code == Notification::SelChange) {
            log.push_back("selchange " + std::to_string(m_choices.GetCurSel()));
        } else if (message.code == Notification::DoubleClicked) {
            enterOnRow.push_back(IsEnterOnRow());
            return true;
        }
        return false;
    }
};

class ListKeysTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dlg.Create()); }

    const Control& At(int id) const { return *dlg.FindControl(id); }

    TestPlatform platform;
    ListsDialog dlg;
};

using NK = NavigationKey;

TEST_F(ListKeysTest, KeysMoveTheCurrentRowAndScrollItIntoView) {
    ASSERT_EQ(At(kChoices).VisibleRows(), kVisibleRows);
    struct Step {
        NK key;
        int row;  // the current row after the key
        int top;  // the list's top row after it
    };
    struct Case {
        std::string_view name;
        int id;
        std::vector<Step> steps;
    };
    // From no current row: the first Down and Home land on the first row, not past it.
    const Case cases[] = {
        {"the first Down", kChoices, {{NK::Down, 0, 0}, {NK::Down, 1, 0}}},
        {"Home", kChoices, {{NK::Home, 0, 0}}},
        {"Up", kChoices, {{NK::Up, 0, 0}}},
        {"End, then Home",
         kChoices,
         {{NK::End, kRows - 1, kRows - kVisibleRows}, {NK::Home, 0, 0}}},
        // A page is the rows shown less one; the row left stays in sight.
        {"pages",
         kChoices,
         {{NK::PageDown, 9, 0},
          {NK::PageDown, 18, 9},
          {NK::PageDown, 27, 18},
          {NK::PageDown, kRows - 1, 20},
          {NK::PageUp, 20, 20},
          {NK::PageUp, 11, 11},
          {NK::Up, 10, 10}}},
        {"a list without selection", kText, {{NK::Down, 0, 0}, {NK::PageDown, 9, 0}}},
        {"Down down the lines of a list without selection",
         kText,
         {{NK::Down, 0, 0},
          {NK::Down, 1, 0},
          {NK::Down, 2, 0},
          {NK::End, kRows - 1, kRows - kVisibleRows},
          {NK::Down, kRows - 1, kRows - kVisibleRows},
          {NK::Home, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dlg.m_choices.SetRows(dlg.m_choices.GetRows());  // the same rows, none current
        dlg.m_text.SetRows(dlg.m_text.GetRows());
        dlg.MoveFocus(c.id);
        for (const Step& step : c.steps) {
            EXPECT_TRUE(dlg.PressKey(step.key));
            EXPECT_EQ(At(c.id).CurrentRow(), step.row);
            EXPECT_EQ(At(c.id).topRow, step.top);
        }
        EXPECT_EQ(At(kText).curSel, -1);  // a list without selection selects nothing
    }
}

TEST_F(ListKeysTest, AKeyInAListWithSelectionSelectsAsAClickDoes) {
    dlg.MoveFocus(kChoices);
    dlg.PressKey(NK::Down);
    dlg.PressKey(NK::End);
    dlg.PressKey(NK::End);  // already there: nothing to tell
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"selchange 0", "selchange 29"}));
    EXPECT_EQ(dlg.m_choices.GetCurSel(), kRows - 1);

    // The keys go on from a row the mouse made current, in either kind of list.
    dlg.ClickRow(kChoices, 5);
    dlg.PressKey(NK::Down);
    EXPECT_EQ(dlg.m_choices.GetCurSel(), 6);
    dlg.MoveFocus(kText);
    dlg.ClickRow(kText, 5);
    dlg.PressKey(NK::Up);
    EXPECT_EQ(At(kText).caretRow, 4);
}

TEST_F(ListKeysTest, ListsWithoutRowsOrTheFocusLeaveTheKeysAlone) {
    dlg.MoveFocus(kButton);
    EXPECT_FALSE(dlg.PressKey(NK::Down));
    EXPECT_EQ(dlg.m_choices.GetCurSel(), -1);

    dlg.m_choices.ResetContent();
    dlg.MoveFocus(kChoices);
    EXPECT_FALSE(dlg.PressKey(NK::Down));
    dlg.m_choices.AddString("only");
    EXPECT_FALSE(dlg.PressKey(NK::Left));  // one column: nothing beside the rows
    dlg.EnableControl(kChoices, false);
    EXPECT_FALSE(dlg.PressKey(NK::Down));
    EXPECT_EQ(dlg.m_choices.GetCurSel(), -1);
    EXPECT_TRUE(dlg.log.empty());
}

TEST_F(ListKeysTest, TheDialogTellsEnterOnARowFromADoubleClick) {
    dlg.MoveFocus(kChoices);
    dlg.PressKey(NK::Down);
    dlg.PressEnter();
    dlg.DoubleClickRow(kChoices, 1);
    EXPECT_EQ(dlg.enterOnRow, (std::vector<bool>{true, false}));
    EXPECT_FALSE(dlg.IsEnterOnRow());  // only while the notice runs
}

}  // namespace
