// The real main form in native Win32 windows: its controls sit where the template puts them
// and show what the kit holds, and what a user types and clicks reaches the kit as the kit's
// own user actions.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <string>
#include <string_view>
#include <vector>

#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "rules/WeaponCompare.h"
#include "support/Levels.h"
#include "views/win32/ControlAdapter.h"
#include "win32/Win32GuiTest.h"

namespace {

constexpr std::size_t kControls = 74;  // every control of the main form's template
constexpr int kClasses = kWizard + 1;  // the length of the class list

using Notice = RecordingMainForm::Notice;

// The native class the dialog manager makes for each kind of control.
std::string NativeClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
            return "Edit";
        case ControlKind::Static:
        case ControlKind::IconStatic:
        case ControlKind::Histogram:
            return "Static";
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::GroupBox:
            return "Button";
        case ControlKind::DropDownList:
            return "ComboBox";
        case ControlKind::ListBox:
            return "ListBox";
        case ControlKind::Spin:
            return "msctls_updown32";
        case ControlKind::ProgressBar:
            return "msctls_progress32";
        case ControlKind::Chart:
            return "MorvaneChart";
    }
    return {};
}

TEST_F(MainFormWin32, OpensTitledWithEveryControlAtItsTemplateRectangle) {
    EXPECT_EQ(WindowTextOf(window), "Morvane 2.1");
    // The program's icon, from the resources, in the title bar and the task bar.
    EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_SMALL, 0), 0);

    // One native child per control of the template, in template order, with its id.
    ASSERT_EQ(form.Controls().size(), kControls);
    std::size_t index = 0;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT), ++index) {
        ASSERT_LT(index, kControls);
        const Control& c = form.Controls()[index];
        SCOPED_TRACE("control " + std::to_string(c.id) + " at " + std::to_string(index));
        EXPECT_EQ(child, view->ControlWindow(static_cast<int>(index)));
        EXPECT_EQ(GetDlgCtrlID(child), static_cast<WORD>(c.id));
        EXPECT_EQ(ClassNameOf(child), NativeClassOf(c.kind));
    }
    EXPECT_EQ(index, kControls);

    ExpectControlsAtTemplateRectangles(form);
}

TEST_F(MainFormWin32, ShowsTheKitsStateAtStartAndAfterTheKitsOwnChanges) {
    HWND classes = Native(IDC_CLASS);
    EXPECT_EQ(SendMessageW(classes, CB_GETCOUNT, 0, 0), kClasses);
    EXPECT_EQ(WindowTextOf(Native(IDC_LEVEL)), "25");
    EXPECT_EQ(IsWindowEnabled(Native(IDC_TOTAL_STAT)), 0);
    // The kit's focus is the native focus, and Simulate! the one default button.
    EXPECT_EQ(GetFocus(), classes);
    EXPECT_EQ(SendMessageW(window, DM_GETDEFID, 0, 0), MAKELRESULT(IDC_SIMULATE, DC_HASDEFID));
    ExpectViewMirrorsKit(form);

    // The program writes its fields and the list; none of it comes back as the user's input.
    form.m_bShowTime = 1;
    form.m_nMinutes = 7;
    form.m_strVerdict = "The first weapon is better.";
    ASSERT_TRUE(form.UpdateData(FALSE));
    form.m_comboClass.SetCurSel(kEnchanter);
    form.EnableControl(IDC_TOTAL_STAT, true);
    form.EnableControl(IDC_SIMULATE, false);
    PumpMessages();
    EXPECT_EQ(form.notices, std::vector<Notice>{});
    EXPECT_EQ(form.FocusId(), IDC_CLASS);
    EXPECT_EQ(GetFocus(), classes);
    EXPECT_EQ(SendMessageW(Native(IDC_SHOW_TIME), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(WindowTextOf(Native(IDC_MINUTES)), "7");
    EXPECT_EQ(SendMessageW(classes, CB_GETCURSEL, 0, 0), kEnchanter);
    EXPECT_NE(IsWindowEnabled(Native(IDC_TOTAL_STAT)), 0);
    EXPECT_EQ(IsWindowEnabled(Native(IDC_SIMULATE)), 0);
    ExpectViewMirrorsKit(form);
}

TEST_F(MainFormWin32, TypedCharactersReachTheKit) {
    struct Row {
        std::string_view name;
        int id;
        std::wstring_view typed;  // over the edit's whole text
        const char* expected;
    };
    const Row rows[] = {
        {"a digits-only edit refuses a typed letter", IDC_DAMAGE1, L"12a3", "123"},
        {"another edit takes it", IDC_CHANCE_TO_HIT, L"4x", "4x"},
        {"backspace takes back the last one", IDC_MINUTES, L"75\b", "7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form.notices.clear();
        Type(row.id, row.typed);
        EXPECT_EQ(form.GetDlgItemText(row.id), row.expected);
        EXPECT_EQ(WindowTextOf(Native(row.id)), row.expected);
        EXPECT_EQ(form.FocusId(), row.id);
        EXPECT_EQ(GetFocus(), Native(row.id));
        ASSERT_FALSE(form.notices.empty());
        EXPECT_EQ(form.notices.back(), (Notice{row.id, Notification::Update}));
    }
    ExpectViewMirrorsKit(form);
}

TEST_F(MainFormWin32, ClicksOnAButtonAndACheckBoxReachTheKit) {
    HWND showTime = Native(IDC_SHOW_TIME);
    Click(IDC_SHOW_TIME);
    EXPECT_EQ(form.FindControl(IDC_SHOW_TIME)->check, 1);
    EXPECT_EQ(SendMessageW(showTime, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(form.notices, (std::vector<Notice>{{IDC_SHOW_TIME, Notification::Clicked}}));
    EXPECT_EQ(form.FocusId(), IDC_SHOW_TIME);  // a click gives the box the focus
    Click(IDC_SHOW_TIME);
    EXPECT_EQ(form.FindControl(IDC_SHOW_TIME)->check, 0);
    EXPECT_EQ(SendMessageW(showTime, BM_GETCHECK, 0, 0), BST_UNCHECKED);

    // The compare's Calculate reads both weapons and writes the ratios and the verdict.
    Type(IDC_DAMAGE1, L"29");
    Type(IDC_DELAY1, L"40");
    Type(IDC_DAMAGE2, L"16");
    Type(IDC_DELAY2, L"22");
    form.notices.clear();
    Click(IDC_CALCULATE_COMPARE);
    // The button took the keyboard from the edit typed in last, then was clicked; the
    // handler's own writes notify no one.
    EXPECT_EQ(form.notices, (std::vector<Notice>{{IDC_DELAY2, Notification::KillFocus},
                                                 {IDC_CALCULATE_COMPARE, Notification::Clicked}}));
    EXPECT_EQ(WindowTextOf(Native(IDC_RATIO1)), "0.7250");
    EXPECT_EQ(WindowTextOf(Native(IDC_RATIO2)), "0.7273");
    EXPECT_EQ(WindowTextOf(Native(IDC_VERDICT)), kSecondWeaponVerdict);
    ExpectViewMirrorsKit(form);
}

TEST_F(MainFormWin32, AClassChosenByKeyOrFromTheListReachesTheKit) {
    // A key on the focused list: the first class.
    HWND classes = Native(IDC_CLASS);
    ASSERT_EQ(GetFocus(), classes);
    PostKey(classes, VK_DOWN);
    PumpMessages();
    EXPECT_EQ(form.m_comboClass.GetCurSel(), kBard);
    EXPECT_EQ(SendMessageW(classes, CB_GETCURSEL, 0, 0), kBard);
    EXPECT_EQ(form.notices, (std::vector<Notice>{{IDC_CLASS, Notification::SelChange}}));

    // A row picked from the list.
    form.notices.clear();
    ChooseClass(kRogue);
    EXPECT_EQ(form.m_comboClass.GetCurSel(), kRogue);
    EXPECT_EQ(form.notices, (std::vector<Notice>{{IDC_CLASS, Notification::SelChange}}));
    // The handler enabled the inputs and wrote the labels; the controls followed.
    EXPECT_NE(IsWindowEnabled(Native(IDC_RIGHT_DAMAGE)), 0);
    EXPECT_NE(IsWindowEnabled(Native(IDC_DUAL_WIELD)), 0);
    EXPECT_EQ(WindowTextOf(Native(IDC_DUAL_WIELD_CAP)), form.GetDlgItemText(IDC_DUAL_WIELD_CAP));
    ExpectViewMirrorsKit(form);
}

// Where an arrow of the spin is, in its client area.
POINT ArrowOf(HWND spin, bool up) {
    RECT r{};
    GetClientRect(spin, &r);
    return POINT{r.right / 2, up ? r.bottom / 4 : r.bottom * 3 / 4};
}

TEST_F(MainFormWin32, SpinArrowsAndKeysStepTheLevel) {
    HWND spin = Native(IDC_LEVEL_SPIN);
    PostClick(spin, ArrowOf(spin, true));
    PumpMessages();
    EXPECT_EQ(form.m_spinLevel.GetPos(), kOpeningLevel + 1);
    EXPECT_EQ(WindowTextOf(Native(IDC_LEVEL)), "26");
    EXPECT_EQ(WindowTextOf(Native(IDC_CAP5)), "135");
    PostClick(spin, ArrowOf(spin, false));
    PostClick(spin, ArrowOf(spin, false));
    PumpMessages();
    EXPECT_EQ(form.m_spinLevel.GetPos(), kOpeningLevel - 1);
    EXPECT_EQ(WindowTextOf(Native(IDC_LEVEL)), "24");
    // A click on an arrow leaves the keyboard where the user was working.
    EXPECT_EQ(form.FocusId(), IDC_CLASS);
    EXPECT_EQ(GetFocus(), Native(IDC_CLASS));
    EXPECT_EQ(SendMessageW(spin, UDM_GETPOS32, 0, 0), kOpeningLevel - 1);

    // With the keyboard on the spin, its keys step the level.
    Focus(IDC_LEVEL_SPIN);
    struct Row {
        std::string_view name;
        UINT key;
        int level;
        const char* cap5;  // the general cap the level step wrote for that level
    };
    const Row rows[] = {
        {"up", VK_UP, kOpeningLevel, "130"},
        {"page up", VK_PRIOR, kOpeningLevel + 5, "155"},
        {"end", VK_END, kHighestLevel, "255"},
        {"down", VK_DOWN, kHighestLevel - 1, "250"},
        {"home", VK_HOME, kLowestLevel, "10"},
        {"page down at the bottom", VK_NEXT, kLowestLevel, "10"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PostKey(GetFocus(), row.key);
        PumpMessages();
        EXPECT_EQ(form.m_spinLevel.GetPos(), row.level);
        EXPECT_EQ(WindowTextOf(Native(IDC_LEVEL)), std::to_string(row.level));
        EXPECT_EQ(WindowTextOf(Native(IDC_CAP5)), row.cap5);
        EXPECT_EQ(SendMessageW(spin, UDM_GETPOS32, 0, 0), row.level);
        EXPECT_EQ(GetFocus(), spin);
    }
    ExpectViewMirrorsKit(form);
}

constexpr std::string_view kHit = "You hit an enemy for ";
constexpr int kTwoMinutesOfSwings = 41;  // at delay 30

// The right hand's swings in a simulation log: its hits and misses.
int SwingsIn(const Control& log) {
    int swings = 0;
    for (int row = 0; row < log.RowCount(); ++row) {
        swings += log.RowText(row).ends_with(" (P)") ? 1 : 0;
    }
    return swings;
}

// Two minutes of a warrior's swings at delay 30, with the time shown.
TEST_F(MainFormWin32, SimulateOpensTheSimulationWindowWithTheKitsLogAndTotals) {
    ChooseClass(kWarrior);
    Type(IDC_RIGHT_DAMAGE, L"12");
    Type(IDC_RIGHT_DELAY, L"30");
    Click(IDC_SHOW_TIME);
    Click(IDC_SIMULATE);

    ASSERT_NE(form.m_pSimDlg, nullptr);
    CSimulationDlg& simulation = *form.m_pSimDlg;
    Win32DialogView* simulationView = ViewOf(simulation);
    ASSERT_NE(simulationView, nullptr);
    HWND simulationWindow = simulationView->Window();
    EXPECT_NE(IsWindowVisible(simulationWindow), 0);
    EXPECT_EQ(WindowTextOf(simulationWindow), "Simulation");
    EXPECT_EQ(GetWindow(simulationWindow, GW_OWNER), window);  // it stays above the form

    // The log list counts the kit's rows once the handler is done.
    PumpMessages();
    const Control& log = *simulation.FindControl(IDC_LOG);
    EXPECT_EQ(SendMessageW(NativeOf(simulation, IDC_LOG), LB_GETCOUNT, 0, 0), log.RowCount());
    ASSERT_GE(log.RowCount(), 3);
    EXPECT_EQ(log.RowText(0), "Time:  0:00.0");  // the first swing's time stamp
    EXPECT_EQ(log.RowText(log.RowCount() - 1), "End of Simulation.");
    int primary = 0;
    for (int row = 0; row < log.RowCount(); ++row) {
        const std::string text = log.RowText(row);
        if (text.starts_with(kHit)) {
            primary += std::stoi(text.substr(kHit.size()));
        }
    }
    EXPECT_EQ(SwingsIn(log), kTwoMinutesOfSwings);
    EXPECT_EQ(simulation.GetDlgItemText(IDC_PRIMARY_DAMAGE), std::to_string(primary));
    EXPECT_EQ(simulation.GetDlgItemText(IDC_NUMBER_OF_ATTACKS),
              std::to_string(kTwoMinutesOfSwings));
    for (int id : {IDC_TOTAL_DAMAGE, IDC_PRIMARY_DAMAGE, IDC_PRIMARY_DA_DAMAGE,
                   IDC_SECONDARY_DAMAGE, IDC_SECONDARY_DA_DAMAGE, IDC_NUMBER_OF_ATTACKS}) {
        EXPECT_EQ(WindowTextOf(NativeOf(simulation, id)), simulation.GetDlgItemText(id))
            << "total " << id;
    }
    ExpectViewMirrorsKit(simulation);
    ExpectControlsAtTemplateRectangles(simulation);

    // Enter in an edit of the form runs the default button, Simulate!, again: the same window
    // shows the new run.
    Type(IDC_MINUTES, L"1");
    PostKey(GetFocus(), VK_RETURN);
    PumpMessages();
    ASSERT_EQ(form.m_pSimDlg, &simulation);
    EXPECT_EQ(simulationView->Window(), simulationWindow);
    EXPECT_EQ(simulation.GetDlgItemText(IDC_NUMBER_OF_ATTACKS), std::to_string(SwingsIn(log)));
    EXPECT_LT(SwingsIn(log), kTwoMinutesOfSwings);
    EXPECT_EQ(SendMessageW(NativeOf(simulation, IDC_LOG), LB_GETCOUNT, 0, 0), log.RowCount());

    // Escape closes it, and the form forgets it and has the keyboard back.
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == simulationWindow; }));
    PostKey(GetFocus(), VK_ESCAPE);
    PumpMessages();
    EXPECT_EQ(form.m_pSimDlg, nullptr);
    EXPECT_EQ(IsWindow(simulationWindow), 0);
    EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == window; }));
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == Native(form.FocusId()); }));
    EXPECT_EQ(form.FocusId(), IDC_MINUTES);
}

class AccessibleNamesWin32 : public Win32GuiTest {};

// The controls' accessible names are set once the window is on the screen and drawn, not
// before it appears; a screen reader that asks a control for its accessible object earlier
// has them set before the control answers.
TEST_F(AccessibleNamesWin32, AreSetOnceTheWindowIsDrawnOrWhenAScreenReaderAsksFirst) {
    for (const bool askedFirst : {false, true}) {
        SCOPED_TRACE(askedFirst ? "a screen reader asks first" : "the window shows");
        CWinApp app;
        CMorvaneDlg form;
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        const Win32DialogView* view = ViewOf(form);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->AccessibleNamesSet());
        if (askedFirst) {
            SendMessageW(NativeOf(form, IDC_CLASS), WM_GETOBJECT, 0, OBJID_CLIENT);
            EXPECT_TRUE(view->AccessibleNamesSet());
        } else {
            form.ShowWindow(true);
            EXPECT_FALSE(view->AccessibleNamesSet());
            EXPECT_TRUE(PumpUntil([&] { return view->AccessibleNamesSet(); }));
        }
        form.DestroyWindow();
    }
}

}  // namespace
