#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/TestPlatform.h"
#include "ui/ControlBindings.h"
#include "ui/DataExchange.h"
#include "ui/Dialog.h"
#include "ui/WinApp.h"

namespace {

using K = ControlKind;

constexpr int kKitTemplateId = 900;

enum : int {
    kDigits = 10,
    kAnyText = 11,
    kBuddy = 12,
    kSpin = 13,
    kTick = 14,
    kFirstDefault = 15,
    kCombo = 16,
    kList = 17,
    kLogList = 18,
    kLastDefault = 19,
};

// A check box's states.
constexpr int kClear = 0;
constexpr int kTicked = 1;
constexpr int kIndeterminate = 2;

// The range the exchange checks the second edit against.
constexpr int kChanceMin = 1;
constexpr int kChanceMax = 100;

// The log names the controls, so an expected log reads as the test does.
std::string IdName(int id) {
    switch (id) {
        case kDigits:
            return "digits";
        case kAnyText:
            return "anyText";
        case kBuddy:
            return "buddy";
        case kSpin:
            return "spin";
        case kTick:
            return "tick";
        case kFirstDefault:
            return "firstDefault";
        case kCombo:
            return "combo";
        case kList:
            return "list";
        case kLogList:
            return "logList";
        case kLastDefault:
            return "lastDefault";
        case IDOK:
            return "ok";
        case IDCANCEL:
            return "cancel";
        default:
            return std::to_string(id);
    }
}

const DialogTemplate& KitTemplate() {
    static const DialogTemplate t{
        kKitTemplateId,
        "Kit",
        kDialogNoStyle,
        0,
        0,
        200,
        200,
        "MS Sans Serif",
        8,
        {
            {kDigits, K::Edit, "", kTabStop | kDigitsOnly, 5, 5, 40, 14},
            {kAnyText, K::Edit, "", kTabStop, 5, 25, 40, 14},
            {IDC_STATIC, K::Static, "Label", kNoStyle, 50, 5, 40, 8},
            {kBuddy, K::Static, "", kNoStyle, 5, 45, 40, 14},
            {kSpin, K::Spin, "", kTabStop, 45, 45, 10, 14},
            {kTick, K::CheckBox, "Tick", kTabStop | kAutoCheck, 5, 65, 40, 10},
            {kFirstDefault, K::PushButton, "First", kTabStop | kDefaultButton, 5, 80, 40, 14},
            {kCombo, K::DropDownList, "", kTabStop | kSorted, 5, 100, 60, 80},
            {kList, K::ListBox, "", kTabStop | kNotify | kUseTabStops, 70, 5, 100, 83},
            {kLogList, K::ListBox, "", kNoSelection | kNotify, 70, 100, 100, 40},
            {kLastDefault, K::PushButton, "Last", kTabStop | kDefaultButton, 5, 150, 40, 14},
            {IDOK, K::PushButton, "OK", kTabStop, 50, 150, 40, 14},
        },
        {{kCombo, {"pear", "Apple", "banana"}}}};
    return t;
}

// A dialog that logs every message it is sent and exchanges two ints and a flag.
class KitDialog : public CDialog {
  public:
    explicit KitDialog(CDialog* parent = nullptr) : CDialog(KitTemplate(), parent) {}

    int m_nDigits = 0;
    int m_nChance = 50;
    int m_bTick = 0;
    CSpinButtonCtrl m_spin;
    CListBox m_list;
    CListBox m_logList;
    std::vector<std::string> log;
    LRESULT spinAnswer = 0;
    // Whether the dialog acts on a double-click of its lists (it notes the notice either way).
    bool actsOnDoubleClicks = true;
    // Runs for every message after it is logged, as a handler would.
    std::function<void(const Message&)> onMessage;
    // Runs at the start of every exchange.
    std::function<void()> duringExchange;

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        if (duringExchange) {
            duringExchange();
        }
        DDX_Control(pDX, kSpin, m_spin);
        DDX_Control(pDX, kList, m_list);
        DDX_Control(pDX, kLogList, m_logList);
        DDX_Text(pDX, kDigits, m_nDigits);
        DDX_Text(pDX, kAnyText, m_nChance);
        DDV_MinMaxInt(pDX, m_nChance, kChanceMin, kChanceMax);
        DDX_Check(pDX, kTick, m_bTick);
    }

    bool OnMessage(Message& message) override {
        std::string entry = IdName(message.id) + ":" + Name(message.code);
        if (message.code == Notification::Clicked && message.id == kTick) {
            entry += " check=" + std::to_string(FindControl(kTick)->check);
        }
        if (message.code == Notification::DeltaPos) {
            entry += " pos=" + std::to_string(message.updown->iPos) +
                     " delta=" + std::to_string(message.updown->iDelta);
            *message.result = spinAnswer;
        }
        log.push_back(entry);
        if (onMessage) {
            onMessage(message);
        }
        if (message.code == Notification::DoubleClicked) {
            return actsOnDoubleClicks;
        }
        return message.id != IDOK && message.id != IDCANCEL;
    }

  private:
    static std::string Name(Notification n) {
        switch (n) {
            case Notification::Clicked:
                return "clicked";
            case Notification::DoubleClicked:
                return "dblclk";
            case Notification::SelChange:
                return "selchange";
            case Notification::Update:
                return "update";
            case Notification::KillFocus:
                return "killfocus";
            case Notification::SetFocus:
                return "setfocus";
            case Notification::DeltaPos:
                return "deltapos";
            default:
                return "other";
        }
    }
};

class DialogKitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dlg.Create());
        dlg.log.clear();
    }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> log;
        log.swap(dlg.log);
        return log;
    }

    TestPlatform platform;
    KitDialog dlg;
};

using Log = std::vector<std::string>;

TEST_F(DialogKitTest, OpensWithFocusOnFirstTabStopAndLastDefaultButton) {
    EXPECT_EQ(dlg.FocusId(), kDigits);
    EXPECT_EQ(dlg.DefaultButtonId(), kLastDefault);
    EXPECT_EQ(dlg.GetDlgItemText(kDigits), "0");  // the default OnInitDialog writes the fields
}

TEST_F(DialogKitTest, EnterGoesToTheFocusedButtonElseTheDefaultOne) {
    dlg.MoveFocus(kAnyText);
    TakeLog();
    dlg.PressEnter();
    EXPECT_EQ(TakeLog(), Log{"lastDefault:clicked"});

    dlg.MoveFocus(kFirstDefault);
    dlg.PressEnter();
    EXPECT_EQ(TakeLog(), (Log{"anyText:killfocus", "firstDefault:clicked"}));

    dlg.EnableControl(kLastDefault, false);
    dlg.MoveFocus(kDigits);
    TakeLog();
    dlg.PressEnter();  // a disabled default button takes nothing
    EXPECT_EQ(TakeLog(), Log{});
}

// In a list that tells its double-clicks, Enter is a double-click on the selected row when the
// dialog acts on one; otherwise it goes where Enter goes in any other control.
TEST_F(DialogKitTest, EnterInAListIsADoubleClickWhereTheDialogActsOnOne) {
    for (const char* row : {"a", "b", "c"}) {
        dlg.m_list.AddString(row);
        dlg.m_logList.AddString(row);
    }
    struct Row {
        std::string_view name;
        int focus;
        int selectedRow;  // -1: none
        bool acts;
        Log log;
    };
    const Row rows[] = {
        {"a selected row", kList, 1, true, {"list:dblclk"}},
        // As a double-click beside the rows: the dialog decides what no row means.
        {"no selected row", kList, -1, true, {"list:dblclk"}},
        {"a dialog that does not act on double-clicks",
         kList,
         1,
         false,
         {"list:dblclk", "lastDefault:clicked"}},
        {"an edit", kAnyText, 1, true, {"lastDefault:clicked"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dlg.actsOnDoubleClicks = row.acts;
        if (row.selectedRow >= 0) {
            dlg.ClickRow(kList, row.selectedRow);
        } else {
            dlg.m_list.SetRows(dlg.m_list.GetRows());  // the same rows, none selected
        }
        dlg.MoveFocus(row.focus);
        TakeLog();
        dlg.PressEnter();
        EXPECT_EQ(TakeLog(), row.log);
        EXPECT_EQ(dlg.m_list.GetCurSel(), row.selectedRow);  // Enter selects nothing itself
    }
}

TEST_F(DialogKitTest, EscapeCancelsAndOkReadsFirst) {
    dlg.PasteText(kAnyText, "abc");
    dlg.Click(IDOK);  // the read fails, so the dialog stays open
    EXPECT_FALSE(dlg.IsModalEnded());
    EXPECT_EQ(platform.TakeMessageBoxes().size(), 1u);

    dlg.PressEscape();
    EXPECT_TRUE(dlg.IsModalEnded());
    EXPECT_EQ(dlg.ModalResult(), IDCANCEL);
}

TEST_F(DialogKitTest, DigitsOnlyEditRefusesTypedKeysButTakesPastes) {
    dlg.TypeText(kDigits, "1a2-3 \u00e9\u0663");  // an accented letter, an Arabic-Indic three
    EXPECT_EQ(dlg.GetDlgItemText(kDigits), "123");
    dlg.PasteText(kDigits, "-5");
    EXPECT_EQ(dlg.GetDlgItemText(kDigits), "-5");
    dlg.TypeText(kAnyText, "x-1");
    EXPECT_EQ(dlg.GetDlgItemText(kAnyText), "x-1");
    EXPECT_EQ(TakeLog(), (Log{"digits:update", "digits:update", "digits:killfocus",
                              "anyText:setfocus", "anyText:update"}));
}

TEST_F(DialogKitTest, UserActionsOnDisabledControlsDoNothing) {
    dlg.EnableControl(kDigits, false);
    dlg.EnableControl(kTick, false);
    dlg.TypeText(kDigits, "7");
    dlg.Click(kTick);
    EXPECT_EQ(dlg.GetDlgItemText(kDigits), "0");
    EXPECT_EQ(dlg.FindControl(kTick)->check, kClear);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(DialogKitTest, AutomaticCheckBoxTicksBeforeItNotifies) {
    dlg.Click(kTick);
    dlg.Click(kTick);
    EXPECT_EQ(TakeLog(), (Log{"digits:killfocus", "tick:clicked check=1", "tick:clicked check=0"}));
}

TEST_F(DialogKitTest, SortedDropDownListNotifiesOnlyOnChange) {
    EXPECT_EQ(dlg.FindControl(kCombo)->rows, (std::vector<std::string>{"Apple", "banana", "pear"}));
    dlg.SelectEntry(kCombo, 2);
    dlg.SelectEntry(kCombo, 2);
    dlg.SelectEntry(kCombo, 3);
    EXPECT_EQ(dlg.FindControl(kCombo)->curSel, 2);
    EXPECT_EQ(TakeLog(), (Log{"digits:killfocus", "combo:selchange"}));
}

TEST_F(DialogKitTest, SpinAsksBeforeItMovesAndWritesItsBuddy) {
    dlg.m_spin.SetRange(1, 3);
    dlg.m_spin.SetPos(2);
    EXPECT_EQ(dlg.GetDlgItemText(kBuddy), "2");

    dlg.spinAnswer = 1;  // refused: stays
    dlg.StepSpin(kSpin, +1);
    EXPECT_EQ(dlg.m_spin.GetPos(), 2);

    dlg.spinAnswer = 0;
    dlg.StepSpin(kSpin, +1);
    dlg.StepSpin(kSpin, +1);  // asks at the end too, but stays within the range
    EXPECT_EQ(dlg.m_spin.GetPos(), 3);
    EXPECT_EQ(dlg.GetDlgItemText(kBuddy), "3");
    EXPECT_EQ(TakeLog(), (Log{"spin:deltapos pos=2 delta=1", "spin:deltapos pos=2 delta=1",
                              "spin:deltapos pos=3 delta=1"}));
}

TEST_F(DialogKitTest, NavigationKeysStepTheFocusedSpinWithOneRequestEach) {
    constexpr int kLow = 1;
    constexpr int kHigh = 50;
    dlg.m_spin.SetRange(kLow, kHigh);
    struct Row {
        std::string_view name;
        int from;
        NavigationKey key;
        int delta;  // the one change request the key sends
        int to;
    };
    const Row rows[] = {
        {"up", 25, NavigationKey::Up, +1, 26},
        {"down", 25, NavigationKey::Down, -1, 24},
        {"page up", 25, NavigationKey::PageUp, +5, 30},
        {"page down", 25, NavigationKey::PageDown, -5, 20},
        {"page up lands on the top", 48, NavigationKey::PageUp, +2, kHigh},
        {"page down lands on the bottom", 3, NavigationKey::PageDown, -2, kLow},
        {"home", 25, NavigationKey::Home, kLow - 25, kLow},
        {"end", 25, NavigationKey::End, kHigh - 25, kHigh},
        // At an end every key asks as the arrow there does: one step beyond.
        {"up at the top", kHigh, NavigationKey::Up, +1, kHigh},
        {"page up at the top", kHigh, NavigationKey::PageUp, +1, kHigh},
        {"end at the top", kHigh, NavigationKey::End, +1, kHigh},
        {"home at the bottom", kLow, NavigationKey::Home, -1, kLow},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dlg.m_spin.SetPos(row.from);
        dlg.MoveFocus(kSpin);
        TakeLog();
        EXPECT_TRUE(dlg.PressKey(row.key));
        EXPECT_EQ(TakeLog(), Log{"spin:deltapos pos=" + std::to_string(row.from) +
                                 " delta=" + std::to_string(row.delta)});
        EXPECT_EQ(dlg.m_spin.GetPos(), row.to);
        EXPECT_EQ(dlg.GetDlgItemText(kBuddy), std::to_string(row.to));
    }

    dlg.spinAnswer = 1;  // the owner refuses: the spin stays
    EXPECT_TRUE(dlg.PressKey(NavigationKey::Down));
    EXPECT_EQ(dlg.m_spin.GetPos(), kLow);

    // The keys belong to the spin only while it has the focus.
    dlg.spinAnswer = 0;
    dlg.MoveFocus(kAnyText);
    TakeLog();
    EXPECT_FALSE(dlg.PressKey(NavigationKey::Up));
    EXPECT_EQ(dlg.m_spin.GetPos(), kLow);
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(DialogKitTest, LosingTheActivationTakesTheKeyboardFromTheFocusOnce) {
    dlg.MoveFocus(kAnyText);
    TakeLog();
    dlg.WindowDeactivated();
    dlg.WindowDeactivated();  // still inactive: the edit has lost nothing more
    EXPECT_EQ(TakeLog(), Log{"anyText:killfocus"});
    EXPECT_FALSE(dlg.IsWindowActive());
    EXPECT_EQ(dlg.FocusId(), kAnyText);  // it is still the control the keyboard comes back to

    // Nobody holds the keyboard while the window is inactive, so a focus move is silent;
    // the new focus control gets it when the window is activated again.
    dlg.GotoDlgCtrl(kDigits);
    EXPECT_EQ(TakeLog(), Log{});
    dlg.WindowActivated();
    dlg.WindowActivated();
    EXPECT_EQ(TakeLog(), Log{"digits:setfocus"});
    dlg.WindowDeactivated();
    EXPECT_EQ(TakeLog(), Log{"digits:killfocus"});
    dlg.WindowActivated();

    // A control that is not an edit loses the keyboard without a word.
    dlg.MoveFocus(kTick);
    TakeLog();
    dlg.WindowDeactivated();
    EXPECT_EQ(TakeLog(), Log{});
    dlg.WindowActivated();
}

TEST_F(DialogKitTest, AKillFocusHandlerThatOpensAWindowLeavesTheNewFocusWaiting) {
    dlg.MoveFocus(kAnyText);
    // The handler's message box takes the activation, and gives it back when it closes.
    dlg.onMessage = [&](const Message& message) {
        if (message.id == kAnyText && message.code == Notification::KillFocus) {
            dlg.WindowDeactivated();
        }
    };
    TakeLog();
    dlg.MoveFocus(kDigits);
    EXPECT_FALSE(dlg.IsWindowActive());
    EXPECT_EQ(TakeLog(), Log{"anyText:killfocus"});
    dlg.WindowActivated();
    EXPECT_EQ(TakeLog(), Log{"digits:setfocus"});
}

TEST_F(DialogKitTest, ListBoxesSelectNotifyAndScrollWithinTheirLength) {
    constexpr int kRows = 30;
    constexpr int kVisibleRows = 10;  // what 83 dialog units show
    for (int i = 0; i < kRows; ++i) {
        dlg.m_list.AddString("row " + std::to_string(i));
    }
    TakeLog();
    dlg.DoubleClickRow(kList, 4);
    EXPECT_EQ(dlg.m_list.GetCurSel(), 4);
    EXPECT_EQ(TakeLog(), (Log{"digits:killfocus", "list:selchange", "list:dblclk"}));
    dlg.DoubleClickRow(kList, -1);  // below the last row: the selection stays
    EXPECT_EQ(dlg.m_list.GetCurSel(), 4);
    EXPECT_EQ(TakeLog(), Log{"list:dblclk"});

    // SetTopIndex scrolls only as far as the list's length allows: row 20 is the last top.
    EXPECT_EQ(dlg.FindControl(kList)->VisibleRows(), kVisibleRows);
    dlg.m_list.SetTopIndex(3);
    EXPECT_EQ(dlg.m_list.GetTopIndex(), 3);
    dlg.m_list.SetTopIndex(kRows - 2);
    EXPECT_EQ(dlg.m_list.GetTopIndex(), kRows - kVisibleRows);

    // The user's scrolling moves the top row within the rows and tells no one.
    TakeLog();
    dlg.ScrollList(kList, 7);
    EXPECT_EQ(dlg.m_list.GetTopIndex(), 7);
    dlg.ScrollList(kList, 99);
    EXPECT_EQ(dlg.m_list.GetTopIndex(), kRows - 1);
    dlg.ScrollList(kList, -3);
    EXPECT_EQ(dlg.m_list.GetTopIndex(), 0);
    EXPECT_EQ(TakeLog(), Log{});

    // The rows as they stood: what the list does later leaves them alone, whether it added
    // them one by one or was given a source.
    const std::shared_ptr<const ListRows> added = dlg.m_list.GetRows();
    dlg.m_list.AddString("later");
    EXPECT_EQ(added->Count(), kRows);
    EXPECT_EQ(added->Row(kRows - 1), "row 29");
    dlg.m_list.SetRows(added);
    EXPECT_EQ(dlg.m_list.GetRows(), added);
    dlg.m_list.ResetContent();
    EXPECT_EQ(added->Count(), kRows);

    // A list without selection keeps none.
    dlg.m_logList.AddString("a");
    dlg.m_logList.AddString("b");
    dlg.ClickRow(kLogList, 1);
    EXPECT_EQ(dlg.FindControl(kLogList)->curSel, -1);
}

TEST_F(DialogKitTest, TabVisitsEnabledTabStopsInTemplateOrderAndSelectsEditText) {
    dlg.EnableControl(kTick, false);
    dlg.PasteText(kAnyText, "42");
    dlg.MoveFocus(kDigits);
    // Once round the enabled tab stops, in template order.
    // A spin is one when its template says so.
    const std::vector<int> round = {kAnyText, kSpin,        kFirstDefault, kCombo,
                                    kList,    kLastDefault, IDOK,          kDigits};
    std::vector<int> visited;
    for (std::size_t i = 0; i < round.size(); ++i) {
        dlg.PressTab();
        visited.push_back(dlg.FocusId());
    }
    EXPECT_EQ(visited, round);
    dlg.PressTab(true);
    dlg.PressTab(true);
    EXPECT_EQ(dlg.FocusId(), kLastDefault);
    dlg.MoveFocus(IDC_STATIC);  // a label never takes it
    EXPECT_EQ(dlg.FocusId(), kLastDefault);
    dlg.MoveFocus(kDigits);
    dlg.PressTab();
    const Control& edit = *dlg.FindControl(kAnyText);
    EXPECT_EQ(edit.selStart, 0);
    EXPECT_EQ(edit.selEnd, 2);
}

TEST_F(DialogKitTest, WriteDropsTheUpdatesItCausesButOtherWritesNotify) {
    dlg.m_nDigits = 77;
    dlg.UpdateData(FALSE);
    EXPECT_EQ(dlg.GetDlgItemText(kDigits), "77");
    EXPECT_TRUE(TakeLog().empty());

    dlg.SetDlgItemText(kDigits, "78");
    dlg.SetDlgItemText(kDigits, "78");  // no change, no notice
    EXPECT_EQ(TakeLog(), Log{"digits:update"});
}

TEST_F(DialogKitTest, ReadStopsAtFirstFailureSelectsTheEditAndKeepsEarlierValues) {
    dlg.PasteText(kDigits, "12");
    dlg.PasteText(kAnyText, "oops");
    dlg.Click(kTick);
    TakeLog();
    ASSERT_EQ(dlg.FocusId(), kTick);

    EXPECT_FALSE(dlg.UpdateData(TRUE));
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Morvane");
    EXPECT_EQ(boxes[0].text, "Please enter an integer.");
    EXPECT_EQ(boxes[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(dlg.m_nDigits, 12);  // read before the failure
    EXPECT_EQ(dlg.m_nChance, 50);  // the failing field keeps its value
    EXPECT_EQ(dlg.m_bTick, 0);     // after it: not read
    EXPECT_EQ(dlg.FocusId(), kAnyText);
    const Control& edit = *dlg.FindControl(kAnyText);
    EXPECT_EQ(edit.selStart, 0);
    EXPECT_EQ(edit.selEnd, 4);
    EXPECT_TRUE(TakeLog().empty());  // the focus move's notices were dropped
}

TEST_F(DialogKitTest, RangeCheckFailsAfterStoringTheValue) {
    const struct {
        const char* name;
        int value;
        bool ok;
    } cases[] = {
        {"below the range", kChanceMin - 1, false},
        {"the lowest", kChanceMin, true},
        {"the highest", kChanceMax, true},
        {"above the range", kChanceMax + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dlg.PasteText(kAnyText, std::to_string(c.value));
        EXPECT_EQ(dlg.UpdateData(TRUE) != FALSE, c.ok);
        EXPECT_EQ(dlg.m_nChance, c.value);
        const auto boxes = platform.TakeMessageBoxes();
        if (c.ok) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Please enter an integer between 1 and 100.");
        }
    }
    // Writing an out-of-range value shows no message.
    dlg.m_nChance = 500;
    EXPECT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ(dlg.GetDlgItemText(kAnyText), "500");
}

TEST_F(DialogKitTest, FlagWriteResetsValuesOutsideTheCheckStates) {
    const struct {
        const char* name;
        int value;
        int shown;
    } cases[] = {
        {"ticked", kTicked, kTicked},
        {"indeterminate", kIndeterminate, kIndeterminate},
        {"past the states", 3, kClear},
        {"negative", -1, kClear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dlg.m_bTick = c.value;
        dlg.UpdateData(FALSE);
        EXPECT_EQ(dlg.FindControl(kTick)->check, c.shown);
        EXPECT_EQ(dlg.m_bTick, c.shown);
    }
}

// A modeless window that frees itself once its window is gone.
class SelfFreeingPopup : public KitDialog {
  public:
    SelfFreeingPopup(CDialog* owner, std::vector<std::string>& events)
        : KitDialog(owner), m_events(events) {}
    ~SelfFreeingPopup() override { m_events.push_back("freed"); }

  protected:
    void PostNcDestroy() override {
        m_events.push_back("post-nc-destroy");
        delete this;
    }

  private:
    std::vector<std::string>& m_events;
};

TEST_F(DialogKitTest, OwnedPopupsGoBeforeTheirOwnerAndAreFreedOnce) {
    std::vector<std::string> events;
    auto* first = new SelfFreeingPopup(&dlg, events);
    auto* second = new SelfFreeingPopup(&dlg, events);
    ASSERT_TRUE(first->Create());
    ASSERT_TRUE(second->Create());

    first->DestroyWindow();  // closed by the user: gone from its owner's list
    EXPECT_EQ(events, (std::vector<std::string>{"post-nc-destroy", "freed"}));

    dlg.DestroyWindow();
    EXPECT_EQ(events,
              (std::vector<std::string>{"post-nc-destroy", "freed", "post-nc-destroy", "freed"}));
    EXPECT_FALSE(dlg.HasWindow());
}

TEST_F(DialogKitTest, ModalRunReturnsTheEndCodeAndBlocksItsOwner) {
    constexpr int kEndCode = 42;
    bool ownerTookInput = true;
    bool modalWhileRunning = false;
    platform.WhenModal(kKitTemplateId, [&](CDialog& modal) {
        modalWhileRunning = modal.IsModal();
        dlg.Click(kTick);
        ownerTookInput = dlg.FindControl(kTick)->check != kClear;
        // The modal dialog took the activation from its owner, whose focus edit lost the
        // keyboard even though the owner takes no input now.
        dlg.WindowDeactivated();
        modal.Click(kFirstDefault);
        modal.EndDialog(kEndCode);
    });
    KitDialog modal(&dlg);
    EXPECT_EQ(modal.DoModal(), kEndCode);
    EXPECT_TRUE(modalWhileRunning);
    EXPECT_FALSE(modal.IsModal());
    EXPECT_FALSE(dlg.IsModal());
    EXPECT_FALSE(ownerTookInput);
    EXPECT_EQ(TakeLog(), Log{"digits:killfocus"});
    EXPECT_FALSE(modal.HasWindow());
    EXPECT_EQ(platform.TakeModalRuns(), std::vector<int>{kKitTemplateId});
}

// A box belongs to the window in front of the one that asks: never to a window that waits
// for a modal dialog of its own, which the box would free again as it closes.
TEST_F(DialogKitTest, AMessageBoxGoesOverTheModalDialogItsAskerWaitsFor) {
    CWinApp app;
    app.m_pMainWnd = &dlg;
    KitDialog modal(&dlg);
    KitDialog inner(&modal);
    platform.WhenModal(kKitTemplateId, [&](CDialog& running) {
        if (&running == &modal) {
            dlg.MessageBox("From the waiting owner.", MessageIcon::Exclamation);
            inner.DoModal();  // a modal dialog of the modal one: the script runs again
            modal.EndDialog(IDOK);
        } else {
            AfxMessageBox("From the program.", MessageIcon::Stop);
            inner.EndDialog(IDOK);
        }
    });
    dlg.MessageBox("Before.", MessageIcon::Information);
    modal.DoModal();
    dlg.MessageBox("After.", MessageIcon::Information);

    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    const std::pair<std::string, const CDialog*> expected[] = {{"Before.", &dlg},
                                                               {"From the waiting owner.", &modal},
                                                               {"From the program.", &inner},
                                                               {"After.", &dlg}};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].text, expected[i].first);
        EXPECT_EQ(boxes[i].owner, expected[i].second) << boxes[i].text;
    }
    // No window, no owner.
    EXPECT_EQ(MessageBoxOwner(&inner), nullptr);
    EXPECT_EQ(MessageBoxOwner(nullptr), nullptr);
}

// A Yes/No question is captioned and placed as a message box is, and gives the user's answer.
TEST_F(DialogKitTest, AQuestionGoesWhereAMessageBoxGoesAndGivesTheAnswer) {
    KitDialog modal(&dlg);
    std::vector<bool> answers;
    platform.WhenModal(kKitTemplateId, [&](CDialog&) {
        for (bool yes : {true, false}) {
            platform.answerYes = yes;
            answers.push_back(dlg.AskYesNo("Copy it all?", MessageIcon::Exclamation));
        }
        modal.EndDialog(IDOK);
    });
    modal.DoModal();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes) {
        EXPECT_TRUE(box.question);
        EXPECT_EQ(box.caption, "Morvane");
        EXPECT_EQ(box.text, "Copy it all?");
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
        EXPECT_EQ(box.owner, &modal);  // the window in front, not the one that waits
    }
}

TEST_F(DialogKitTest, AWindowTheSystemRefusesIsReportedAndNotUsed) {
    platform.refuseWindows = "no handles left";
    KitDialog modeless(&dlg);
    EXPECT_FALSE(modeless.Create());
    EXPECT_FALSE(modeless.HasWindow());
    KitDialog modal(&dlg);
    EXPECT_EQ(modal.DoModal(), -1);
    EXPECT_FALSE(modal.HasWindow());
    EXPECT_TRUE(platform.TakeModalRuns().empty());
    EXPECT_TRUE(dlg.AcceptsInput());  // the owner waits for nothing

    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.text, "Error: the window \"Kit\" could not be opened: no handles left.");
        EXPECT_EQ(box.icon, MessageIcon::Stop);
        EXPECT_EQ(box.owner, &dlg);
    }
    platform.refuseWindows.reset();
    EXPECT_TRUE(modeless.Create());  // the next try, with a window system that agrees
}

// An exception that escapes a handler stops at the dispatch: the user reads what went wrong
// over the dialog, and the dialog goes on taking input, an exchange that the exception left
// half done included.
TEST_F(DialogKitTest, AnExceptionFromAHandlerIsReportedAndTheDialogGoesOn) {
    const std::string goesOn = " The program goes on; what you were doing was not finished.";
    struct Row {
        std::string_view name;
        std::function<void()> fail;
        std::string text;
    };
    const Row rows[] = {
        {"a standard exception", [] { throw std::runtime_error("the list is full"); },
         "Something went wrong: the list is full." + goesOn},
        {"its reason a sentence of its own", [] { throw std::length_error("No room left. "); },
         "Something went wrong: No room left." + goesOn},
        {"no reason", [] { throw std::runtime_error(""); }, "Something went wrong." + goesOn},
        {"not a standard exception", [] { throw 42; }, "Something went wrong." + goesOn},
        {"from inside an exchange",
         [this] {
             dlg.duringExchange = [] { throw std::out_of_range("row 7 of 6"); };
             dlg.UpdateData(TRUE);
         },
         "Something went wrong: row 7 of 6." + goesOn},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dlg.onMessage = [&](const Message& message) {
            if (message.id == kFirstDefault && message.code == Notification::Clicked) {
                row.fail();
            }
        };
        dlg.Click(kFirstDefault);
        const auto boxes = platform.TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Morvane");
        EXPECT_EQ(boxes[0].text, row.text);
        EXPECT_EQ(boxes[0].icon, MessageIcon::Stop);
        EXPECT_EQ(boxes[0].owner, &dlg);

        dlg.onMessage = nullptr;
        dlg.duringExchange = nullptr;
        TakeLog();
        dlg.Click(kTick);
        EXPECT_EQ(TakeLog(), Log{"tick:clicked check=1"});
        dlg.Click(kTick);  // unticked again for the next row
        EXPECT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_TRUE(dlg.AcceptsInput());
    }
}

// A handler that closes and frees its own window before it throws: the box goes over the main
// window, and nothing of the freed dialog is touched.
TEST_F(DialogKitTest, AnExceptionAfterAHandlerFreedItsDialogIsReportedOverTheMainWindow) {
    CWinApp app;
    app.m_pMainWnd = &dlg;
    std::vector<std::string> events;
    auto* popup = new SelfFreeingPopup(&dlg, events);
    ASSERT_TRUE(popup->Create());
    popup->onMessage = [popup](const Message& message) {
        if (message.id == kFirstDefault && message.code == Notification::Clicked) {
            popup->DestroyWindow();
            throw std::runtime_error("closed too early");
        }
    };
    popup->Click(kFirstDefault);
    EXPECT_EQ(events, (std::vector<std::string>{"post-nc-destroy", "freed"}));
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, EscapedErrorText("closed too early"));
    EXPECT_EQ(boxes[0].owner, &dlg);
}

TEST(TestPlatformTest, UnexpectedModalDialogOrMessageBoxFailsTheTestWithItsText) {
    EXPECT_NONFATAL_FAILURE(
        {
            TestPlatform platform;
            KitDialog modal;
            modal.DoModal();
        },
        "modal dialog 900 (\"Kit\") opened without a script");
    EXPECT_NONFATAL_FAILURE(
        {
            TestPlatform platform;
            AfxMessageBox("Something odd.", MessageIcon::Stop);
        },
        "message box not expected by the test (stop): Something odd.");
}

}  // namespace
