// The program's windows on the Win32 view for what a careful user meets: Enter and the context
// menu in the Fight Statistics window's ranking, whose double-click puts a weapon into the right
// hand; the widest total in the simulation window's six totals; and the platform's Yes/No
// question.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/StatisticsText.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/FightFixtures.h"
#include "support/TempFolder.h"
#include "views/win32/ControlAdapter.h"
#include "views/win32/Utf16.h"
#include "win32/Win32GuiTest.h"

namespace {

using namespace std::chrono_literals;

constexpr wchar_t kMenuClass[] = L"#32768";  // a popup menu's window
constexpr wchar_t kDialogClass[] = L"#32770";

// The entries of a native popup menu, as the user reads them, a disabled one marked.
std::vector<std::string> EntriesOf(HWND menuWindow) {
    auto* menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    std::vector<std::string> entries;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        entries.push_back(Narrow(text) + ((state & MF_GRAYED) != 0 ? " (disabled)" : ""));
    }
    return entries;
}

// The main form with a warrior's simulation, and the Fight Statistics window opened from it
// with a ranking of three weapons.
class RowActionsWin32 : public MainFormWin32 {
  protected:
    void SetUp() override {
        folder.Write("weapons.dat",
                     "Plain Sword, 10, 30, 1\r\n"
                     "Quick Dagger, 5, 20, 1\r\n"
                     "* 2-Handed Blunt Weapons\r\n"
                     "Great Maul, 40, 50, 2\r\n");
        MainFormWin32::SetUp();
        ChooseClass(kWarrior);
        Type(IDC_RIGHT_DAMAGE, L"12");
        Type(IDC_RIGHT_DELAY, L"30");
        Click(IDC_SIMULATE);
        ASSERT_NE(form.m_pSimDlg, nullptr);
        PostMessageW(NativeOf(*form.m_pSimDlg, IDC_STATISTICS), BM_CLICK, 0, 0);
        PumpMessages();
        ASSERT_NE(form.m_pStatsDlg, nullptr);
        stats = form.m_pStatsDlg;
        HWND fights = NativeOf(*stats, IDC_FIGHTS);
        SetFocus(fights);
        SendMessageW(fights, EM_SETSEL, 0, -1);
        PostChars(fights, L"10");
        PumpMessages();
        PostMessageW(NativeOf(*stats, IDC_RANK_WEAPONS), BM_CLICK, 0, 0);
        PumpMessages();
        ASSERT_TRUE(PumpUntil([&] { return !stats->IsWorking(); }, 30s));
        list = NativeOf(*stats, IDC_RANKING);
        ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 3);
    }

    POINT MiddleOfRow(int row) const {
        RECT r{};
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Clicks a row of the ranking, and gives the "damage/delay" it shows.
    std::string ClickRow(int row) {
        PostClick(list, MiddleOfRow(row));
        PumpMessages();
        EXPECT_EQ(stats->FindControl(IDC_RANKING)->curSel, row);
        const std::string text = stats->FindControl(IDC_RANKING)->RowText(row);
        const auto third = text.find('\t', text.find('\t') + 1) + 1;
        return text.substr(third, text.find('\t', third) - third);
    }
    std::string RightHand() const {
        return form.GetDlgItemText(IDC_RIGHT_DAMAGE) + "/" + form.GetDlgItemText(IDC_RIGHT_DELAY);
    }

    TempFolder folder;
    CStatisticsDlg* stats = nullptr;
    HWND list = nullptr;
};

// Enter takes the weapon, and the status line shows what went into which hand.
TEST_F(RowActionsWin32, EnterInTheRankingTakesTheSelectedWeapon) {
    const std::string weapon = ClickRow(1);
    ASSERT_EQ(GetFocus(), list);
    PostKey(list, VK_RETURN);
    PumpMessages();
    EXPECT_EQ(RightHand(), weapon);
    EXPECT_FALSE(stats->IsWorking()) << "Enter started a run";
    const std::string status = stats->GetDlgItemText(IDC_STATISTICS_STATUS);
    EXPECT_TRUE(status.starts_with("Took ")) << status;
    EXPECT_TRUE(status.ends_with(" (" + weapon + ") into the right hand.")) << status;
    wchar_t shown[256] = {};
    GetWindowTextW(NativeOf(*stats, IDC_STATISTICS_STATUS), shown, 256);
    EXPECT_EQ(Narrow(shown), status);
}

TEST_F(RowActionsWin32, TheRankingsMenuOffersToUseTheSelectedWeaponInTheRightHand) {
    const std::string weapon = ClickRow(2);
    std::vector<std::string> entries;
    WindowWatch::Instance().Expect(kMenuClass, L"", [&](HWND menu) {
        entries = EntriesOf(menu);
        PostMessageW(menu, WM_CHAR, L'r', 1);
    });
    PostRightClick(list, MiddleOfRow(2));
    PumpMessages();
    EXPECT_EQ(entries, std::vector<std::string>{"Use in &Right Hand"});
    EXPECT_EQ(RightHand(), weapon);
}

// The widest total the program can make, ten digits and a sign, in the dialog font as the
// system draws it, fits inside each total's frame.
// A right-click selects the row it points at, as a left click does, and the menu acts on it.
TEST_F(RowActionsWin32, ARightClickSelectsTheRowTheMenuActsOn) {
    ClickRow(0);
    const std::string text = stats->FindControl(IDC_RANKING)->RowText(1);
    const auto third = text.find('\t', text.find('\t') + 1) + 1;
    const std::string weapon = text.substr(third, text.find('\t', third) - third);
    WindowWatch::Instance().Expect(kMenuClass, L"",
                                   [&](HWND menu) { PostMessageW(menu, WM_CHAR, L'r', 1); });
    PostRightClick(list, MiddleOfRow(1));
    PumpMessages();
    EXPECT_EQ(stats->FindControl(IDC_RANKING)->curSel, 1);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(RightHand(), weapon);
}

// The text set in a value box shows whole in its client area, in the box's own font.
void ExpectShowsWhole(CDialog& window, int id, const std::wstring& text) {
    SCOPED_TRACE(id);
    window.SetDlgItemText(id, Narrow(text));
    PumpMessages();
    HWND value = NativeOf(window, id);
    ASSERT_EQ(WindowTextOf(value), Narrow(text));
    RECT client{};
    ASSERT_TRUE(GetClientRect(value, &client));
    HDC dc = GetDC(value);
    const HGDIOBJ before =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(value, WM_GETFONT, 0, 0)));
    SIZE needed{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &needed);
    SelectObject(dc, before);
    ReleaseDC(value, dc);
    EXPECT_GT(needed.cx, 0);
    EXPECT_LE(needed.cx, client.right - client.left)
        << "the total is cut: " << needed.cx << " pixels in " << client.right - client.left;
}

TEST_F(MainFormWin32, EachTotalShowsTheWidestTotalWhole) {
    const std::wstring widest = win32::Widen(kWidestTotalText);
    ChooseClass(kWarrior);
    Click(IDC_SIMULATE);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    CSimulationDlg& simulation = *form.m_pSimDlg;
    for (int id : {IDC_PRIMARY_DAMAGE, IDC_PRIMARY_DA_DAMAGE, IDC_SECONDARY_DAMAGE,
                   IDC_SECONDARY_DA_DAMAGE, IDC_NUMBER_OF_ATTACKS, IDC_TOTAL_DAMAGE}) {
        ExpectShowsWhole(simulation, id, widest);
    }
    // The statistics' figures of such fights: a mean or a median with its decimal, and the
    // interval of the mean, up to 0.98 times the largest total, after its "± ".
    PostMessageW(NativeOf(simulation, IDC_STATISTICS), BM_CLICK, 0, 0);
    PumpMessages();
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    const std::wstring widestInterval = win32::Widen(PlusMinusText(kWidestTotal * 0.98, 1));
    for (int id : {IDC_MEAN, IDC_INTERVAL, IDC_DEVIATION, IDC_SMALLEST, IDC_MEDIAN, IDC_LARGEST,
                   IDC_DAMAGE_PER_SECOND}) {
        ExpectShowsWhole(*form.m_pStatsDlg, id, widest + L".5");
        ExpectShowsWhole(*form.m_pStatsDlg, id, widestInterval);
    }
}

// The longest statuses of the Fight Statistics window show whole on their lines as the
// system wraps them: a cancelled run beside the previous run's numbers with the largest
// counts, and a ranking of the most candidates with every count at its largest and rows of
// the list left out.
TEST_F(MainFormWin32, TheLongestStatisticsStatusesShowWhole) {
    ChooseClass(kWarrior);
    Click(IDC_SIMULATE);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    PostMessageW(NativeOf(*form.m_pSimDlg, IDC_STATISTICS), BM_CLICK, 0, 0);
    PumpMessages();
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    CStatisticsDlg& stats = *form.m_pStatsDlg;
    for (const std::wstring& longest :
         {std::wstring(L"Cancelled; the results shown are the previous run's: 1,000,000 "
                       L"fights from base seed 4294967295."),
          win32::Widen("Dual wield is off in the studied fight: one-handers ranked alone. "
                       "250,000 weapons ranked, 1,000,000 fights each; 249,980 far behind "
                       "stopped early. " +
                       LeftOutRowsText(1'000'000, "weapons.dat"))}) {
        stats.SetDlgItemText(IDC_STATISTICS_STATUS, Narrow(longest));
        PumpMessages();
        HWND status = NativeOf(stats, IDC_STATISTICS_STATUS);
        ASSERT_EQ(WindowTextOf(status), Narrow(longest));
        RECT client{};
        GetClientRect(status, &client);
        RECT needed = client;
        HDC dc = GetDC(status);
        const HGDIOBJ before =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(status, WM_GETFONT, 0, 0)));
        DrawTextW(dc, longest.c_str(), static_cast<int>(longest.size()), &needed,
                  DT_CALCRECT | DT_WORDBREAK | DT_LEFT | DT_NOPREFIX);
        SelectObject(dc, before);
        ReleaseDC(status, dc);
        EXPECT_LE(needed.right - needed.left, client.right - client.left);
        EXPECT_LE(needed.bottom - needed.top, client.bottom - client.top)
            << "the status is cut: " << needed.bottom - needed.top << " pixels high in "
            << client.bottom - client.top;
    }
}

// The question has Yes and No and nothing else, over the window that asks, and answers what
// the user pressed.
TEST_F(MainFormWin32, AQuestionHasYesAndNoAndGivesTheAnswer) {
    const std::string question = "The log has 1,000,001 lines (about 16 MB). Copy it all?";
    struct Row {
        std::string_view name;
        int button;
        bool yes;
    };
    const Row rows[] = {{"Yes", IDYES, true}, {"No", IDNO, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HWND owner = nullptr;
        std::string text;
        bool onlyYesAndNo = false;
        WindowWatch::Instance().Expect(kDialogClass, L"Morvane", [&](HWND box) {
            owner = GetWindow(box, GW_OWNER);
            text = StaticTextsOf(box);
            onlyYesAndNo = GetDlgItem(box, IDYES) != nullptr && GetDlgItem(box, IDNO) != nullptr &&
                           GetDlgItem(box, IDOK) == nullptr && GetDlgItem(box, IDCANCEL) == nullptr;
            PostMessageW(GetDlgItem(box, row.button), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(form.AskYesNo(question, MessageIcon::Exclamation), row.yes);
        EXPECT_EQ(owner, window);
        EXPECT_EQ(text, question);
        EXPECT_TRUE(onlyYesAndNo);
        EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(window) != 0; }));
    }
}

}  // namespace
