// Ranking by hand on the Win32 view: the "Rank:" drop-down reached by Tab and chosen by keys,
// a "Both hands" ranking in the native list, and a double-click on a pair that puts both
// weapons into the main form.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <chrono>
#include <string>

#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
#include "views/win32/Utf16.h"
#include "win32/Win32GuiTest.h"

namespace {

using namespace std::chrono_literals;

// The main form of a warrior who wields two weapons, and the Fight Statistics window opened
// from its simulation.
class RankByHandWin32 : public MainFormWin32 {
  protected:
    void SetUp() override {
        // Two one-handed weapons and, under a heading of its own, one two-hander: few enough that
        // the rows of a ranking can be counted by hand.
        folder.Write("weapons.dat",
                     "Plain Sword, 10, 30, 1\r\n"
                     "Quick Dagger, 5, 20, 1\r\n"
                     "* 2-Handed Blunt Weapons\r\n"
                     "Great Maul, 40, 50, 2\r\n");
        MainFormWin32::SetUp();
        ChooseClass(kWarrior);
        Type(IDC_RIGHT_DAMAGE, L"12");
        Type(IDC_RIGHT_DELAY, L"30");
        Click(IDC_DUAL_WIELD);
        Type(IDC_DUAL_WIELD_SKILL, L"50");
        Click(IDC_SIMULATE);
        ASSERT_NE(form.m_pSimDlg, nullptr);
        // The click is posted, not sent, so its handler runs from the message loop inside
        // PumpMessages, as a real click's would.
        PostMessageW(NativeOf(*form.m_pSimDlg, IDC_STATISTICS), BM_CLICK, 0, 0);
        PumpMessages();
        ASSERT_NE(form.m_pStatsDlg, nullptr);
        stats = form.m_pStatsDlg;
        hands = NativeOf(*stats, IDC_RANK_HANDS);
        ASSERT_NE(hands, nullptr);
    }

    // Reads the entry from the native control, not from the kit. CB_GETLBTEXT takes no buffer
    // size, so an entry must fit in 64 characters with its terminator; a bad index leaves the
    // zeroed buffer and gives an empty string.
    std::string Entry(int index) const {
        wchar_t text[64] = {};
        SendMessageW(hands, CB_GETLBTEXT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(text));
        return Narrow(text);
    }

    TempFolder folder;
    CStatisticsDlg* stats = nullptr;
    HWND hands = nullptr;
};

TEST_F(RankByHandWin32, TheDropDownIsReachedByTabAndChosenByKeys) {
    ASSERT_EQ(SendMessageW(hands, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(Entry(0), "Right hand");
    EXPECT_EQ(Entry(1), "Left hand");
    EXPECT_EQ(Entry(2), "Both hands");
    EXPECT_EQ(SendMessageW(hands, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(GetWindowLongW(hands, GWL_STYLE) & CBS_SORT, 0) << "the hands keep their order";

    HWND rank = NativeOf(*stats, IDC_RANK_WEAPONS);
    SetFocus(rank);
    PumpMessages();
    // Tab starts from the rank button, so this holds only while the drop-down is the next stop
    // after it in the tab order.
    PostKey(rank, VK_TAB);
    PumpMessages();
    ASSERT_EQ(GetFocus(), hands);
    EXPECT_EQ(stats->FocusId(), IDC_RANK_HANDS);
    // Down in the closed drop-down moves the selection by one entry, from 0 to 1. The kit's
    // selection and the native one are then read separately, since either could lag behind the
    // other.
    PostKey(hands, VK_DOWN);
    PumpMessages();
    EXPECT_EQ(stats->m_comboRankHands.GetCurSel(), 1);
    EXPECT_EQ(SendMessageW(hands, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(stats->GetDlgItemText(IDC_RANKING_WEAPONS_HEAD), "Left-hand weapon");
    ExpectViewMirrorsKit(*stats);
}

TEST_F(RankByHandWin32, ABothHandsRankingAndADoubleClickOnAPair) {
    SetFocus(hands);
    PumpMessages();
    PostKey(hands, VK_END);
    PumpMessages();
    ASSERT_EQ(stats->m_comboRankHands.GetCurSel(), 2);
    HWND fights = NativeOf(*stats, IDC_FIGHTS);
    SetFocus(fights);
    // With the whole text selected, the typed 10 replaces the number in the box; otherwise the
    // digits would be added to what is there.
    SendMessageW(fights, EM_SETSEL, 0, -1);
    PostChars(fights, L"10");
    PumpMessages();
    PostMessageW(NativeOf(*stats, IDC_RANK_WEAPONS), BM_CLICK, 0, 0);
    PumpMessages();
    ASSERT_TRUE(PumpUntil([&] { return !stats->IsWorking(); }, 30s));
    HWND list = NativeOf(*stats, IDC_RANKING);
    // The Maul alone and four pairs of the two one-handers.
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 5);
    ExpectViewMirrorsKit(*stats);

    const Control& ranking = *stats->FindControl(IDC_RANKING);
    // The order of the rows depends on simulated fights, so the pair is looked up by its text. -1
    // means not found and ends the test before it can be used as a row.
    int pair = -1;
    for (int row = 0; row < ranking.RowCount(); ++row) {
        if (ranking.RowText(row).ends_with("Quick Dagger + Plain Sword")) {
            pair = row;
        }
    }
    ASSERT_GE(pair, 0);
    RECT r{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(pair), reinterpret_cast<LPARAM>(&r));
    const POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    PostDoubleClick(list, middle);
    PumpMessages();
    // The first name of the pair goes to the right hand, the second to the left: the Dagger's 5
    // and 20 replace the 12 and 30 typed in SetUp, and the Sword's 10 and 30 go left.
    EXPECT_EQ(form.GetDlgItemText(IDC_RIGHT_DAMAGE), "5");
    EXPECT_EQ(form.GetDlgItemText(IDC_RIGHT_DELAY), "20");
    EXPECT_EQ(form.GetDlgItemText(IDC_LEFT_DAMAGE), "10");
    EXPECT_EQ(form.GetDlgItemText(IDC_LEFT_DELAY), "30");
    ExpectViewMirrorsKit(form);
}

}  // namespace
