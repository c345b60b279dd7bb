// The program's lists in native Win32 windows: a list without selection (the Read Me, the
// simulation log) never shows one, whatever the user clicks or presses, and the navigation
// keys move in every list as in any list, the kit's selection and top row following.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <string>
#include <string_view>

#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
#include "views/win32/Utf16.h"
#include "win32/Win32GuiTest.h"

namespace {

constexpr wchar_t kMenuClass[] = L"#32768";  // a popup menu's window

// The middle of a row of a native list, in its client coordinates.
POINT RowPoint(HWND list, int row) {
    RECT r{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The list as drawn shows its rows' text and nothing in the selection's colour.
void ExpectNoSelectionDrawn(HWND list, std::string_view after) {
    SCOPED_TRACE(std::string("after ") + std::string(after));
    PumpMessages();
    const ScreenPixels drawn = ClientPixels(list);
    ASSERT_GT(drawn.width, 0);
    EXPECT_GT(drawn.Count(RgbOf(GetSysColor(COLOR_WINDOWTEXT))), 0) << "no row's text is drawn";
    EXPECT_EQ(drawn.Count(RgbOf(GetSysColor(COLOR_HIGHLIGHT))), 0)
        << "pixels in the selection's colour";
}

struct Key {
    UINT key;
    std::string_view name;
};
constexpr Key kReadingKeys[] = {{VK_DOWN, "Down"}, {VK_DOWN, "Down again"}, {VK_NEXT, "Page Down"},
                                {VK_END, "End"},   {VK_UP, "Up"},           {VK_HOME, "Home"}};

TEST_F(MainFormWin32, TheReadMeShowsNoSelectionWhateverTheKeys) {
    bool seen = false;
    WindowWatch::Instance().Expect(L"#32770", L"Read Me", [&](HWND readMe) {
        seen = true;
        const CDialog& dialog = Win32DialogView::FromWindow(readMe)->Dialog();
        PumpMessages();  // the list counts its rows once its opening is done
        HWND list = NativeOf(dialog, IDC_README_LIST);
        PostClick(list, RowPoint(list, 1));
        ExpectNoSelectionDrawn(list, "a click on a row");
        ASSERT_EQ(GetFocus(), list);
        for (const Key& key : kReadingKeys) {
            PostKey(list, key.key);
            ExpectNoSelectionDrawn(list, key.name);
        }
        PostKey(list, VK_ESCAPE);
    });
    Click(IDC_README);
    EXPECT_TRUE(seen);
}

TEST_F(MainFormWin32, TheSimulationLogShowsNoSelectionAfterClicksItsMenuAndKeys) {
    ChooseClass(kWarrior);
    Type(IDC_RIGHT_DAMAGE, L"12");
    Type(IDC_RIGHT_DELAY, L"30");
    Click(IDC_SIMULATE);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    PumpMessages();
    HWND log = NativeOf(*form.m_pSimDlg, IDC_LOG);
    ASSERT_GE(SendMessageW(log, LB_GETCOUNT, 0, 0), 20);

    PostClick(log, RowPoint(log, 0));
    ExpectNoSelectionDrawn(log, "a click on a row");
    bool menuSeen = false;
    WindowWatch::Instance().Expect(kMenuClass, L"", [&](HWND menu) {
        menuSeen = true;
        PostKey(menu, VK_ESCAPE);
    });
    PostRightClick(log, RowPoint(log, 3));
    PumpMessages();
    EXPECT_TRUE(menuSeen);
    ExpectNoSelectionDrawn(log, "a right-click on another row and its menu");
    ASSERT_EQ(GetFocus(), log);
    for (const Key& key : kReadingKeys) {
        PostKey(log, key.key);
        ExpectNoSelectionDrawn(log, key.name);
    }
}

// Home, End, Page Up and Page Down in a list with the keyboard: the current row moves to
// the first row, the last, or a page less one row away, at the first key as at every other,
// and the list scrolls only as far as it must to show it. In a list with selection the
// current row is the selected one, and the kit's selection follows; a list without selection
// moves only its current row (the first Down to the first row), and the kit's selection stays
// none.
// The kit's top row follows both.
void ExpectNavigationKeys(const CDialog& dialog, int id) {
    HWND list = NativeOf(dialog, id);
    const Control& c = *dialog.FindControl(id);
    const bool selects = !c.Has(kNoSelection);
    const int last = c.RowCount() - 1;
    const int page = c.VisibleRows();
    ASSERT_GT(last, 2 * page) << "too few rows to page through";
    SetFocus(list);
    PumpMessages();
    ASSERT_EQ(GetFocus(), list);
    struct Row {
        UINT key;
        std::string_view name;
        int current;
        int top;
    };
    const Row first = selects ? Row{VK_END, "End first", last, last - page + 1}
                              : Row{VK_DOWN, "Down first", 0, 0};
    const Row rows[] = {
        first,
        {VK_END, "End", last, last - page + 1},
        {VK_HOME, "Home", 0, 0},
        {VK_NEXT, "Page Down", page - 1, 0},
        {VK_NEXT, "Page Down again", 2 * (page - 1), page - 1},
        {VK_PRIOR, "Page Up", page - 1, page - 1},
        {VK_PRIOR, "Page Up again", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PostKey(list, row.key);
        PumpMessages();
        if (selects) {
            EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), row.current);
            EXPECT_EQ(c.curSel, row.current);
        } else {
            // The kit's current row, which the list marks itself: Wine's native caret does not
            // move in a list without selection.
            EXPECT_EQ(c.caretRow, row.current);
            EXPECT_EQ(c.curSel, -1);
        }
        EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), row.top);
        EXPECT_EQ(c.topRow, row.top);
    }
}

TEST_F(MainFormWin32, NavigationKeysMoveInEveryListAndTheKitFollows) {
    // The picker's list with a selection, from forty weapons of one kind.
    const TempFolder folder;  // the current folder, where the program looks for weapons.dat
    std::string weapons = "* 1-Handed Blunt Weapons\n";
    for (int i = 1; i <= 40; ++i) {
        weapons += "Mace " + std::to_string(i) + ", " + std::to_string(i) + ", 30, 1\n";
    }
    folder.Write("weapons.dat", weapons);
    ChooseClass(kWarrior);  // the right hand's Pick opens
    bool picked = false;
    WindowWatch::Instance().Expect(L"#32770", L"Weapons", [&](HWND picker) {
        picked = true;
        const CDialog& dialog = Win32DialogView::FromWindow(picker)->Dialog();
        PumpMessages();
        {
            SCOPED_TRACE("the weapon picker");
            ExpectNavigationKeys(dialog, IDC_WEAPON_LIST);
        }
        PostKey(GetFocus(), VK_ESCAPE);
    });
    Click(IDC_PICK_RIGHT);
    EXPECT_TRUE(picked);

    // The Read Me without selection.
    bool read = false;
    WindowWatch::Instance().Expect(L"#32770", L"Read Me", [&](HWND readMe) {
        read = true;
        const CDialog& dialog = Win32DialogView::FromWindow(readMe)->Dialog();
        PumpMessages();
        {
            SCOPED_TRACE("the Read Me");
            ExpectNavigationKeys(dialog, IDC_README_LIST);
        }
        PostKey(GetFocus(), VK_ESCAPE);
    });
    Click(IDC_README);
    EXPECT_TRUE(read);

    // The simulation log without selection, in a modeless window.
    Type(IDC_RIGHT_DAMAGE, L"12");
    Type(IDC_RIGHT_DELAY, L"30");
    Click(IDC_SIMULATE);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    PumpMessages();
    SCOPED_TRACE("the simulation log");
    ExpectNavigationKeys(*form.m_pSimDlg, IDC_LOG);
}

// The Read Me's text is a tab stop: Tab from OK reaches it, and the keys then go down its
// rows with the focus mark on the current one.
TEST_F(MainFormWin32, TheReadMeTextIsReachedWithTabAndShowsItsCurrentRow) {
    bool seen = false;
    WindowWatch::Instance().Expect(L"#32770", L"Read Me", [&](HWND readMe) {
        seen = true;
        const CDialog& dialog = Win32DialogView::FromWindow(readMe)->Dialog();
        PumpMessages();
        HWND list = NativeOf(dialog, IDC_README_LIST);
        ASSERT_EQ(GetFocus(), NativeOf(dialog, IDOK));
        PostKey(GetFocus(), VK_TAB);
        PumpMessages();
        ASSERT_EQ(GetFocus(), list);
        PostKey(list, VK_DOWN);
        PumpMessages();
        const ScreenPixels before = ClientPixels(list);
        PostKey(list, VK_DOWN);
        PumpMessages();
        EXPECT_EQ(dialog.FindControl(IDC_README_LIST)->caretRow, 1);
        const ScreenPixels after = ClientPixels(list);
        // The second row, drawn again with the mark: its pixels change, its text stays.
        RECT second{};
        SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
        int changed = 0;
        for (int y = second.top; y < second.bottom; ++y) {
            for (int x = second.left; x < second.right; ++x) {
                changed += before.At(x, y) != after.At(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(changed, 0) << "no focus mark on the current row";
        {
            const HeldKeys control({VK_CONTROL});
            PostKey(list, VK_END);
            PumpMessages();
        }
        const int last = dialog.FindControl(IDC_README_LIST)->RowCount() - 1;
        EXPECT_EQ(dialog.FindControl(IDC_README_LIST)->caretRow, last);
        EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0),
                  last + 1 - dialog.FindControl(IDC_README_LIST)->VisibleRows());
        // A click makes its row the current one, and the keys go on from there.
        PostKey(list, VK_HOME);
        PumpMessages();
        PostClick(list, RowPoint(list, 5));
        PostKey(list, VK_DOWN);
        PumpMessages();
        EXPECT_EQ(dialog.FindControl(IDC_README_LIST)->caretRow, 6);
        PostKey(list, VK_ESCAPE);
    });
    Click(IDC_README);
    EXPECT_TRUE(seen);
}

// Ctrl+C in the log copies what the log's menu's Copy copies.
TEST_F(MainFormWin32, CtrlCInTheSimulationLogCopiesTheLog) {
    ChooseClass(kWarrior);
    Type(IDC_RIGHT_DAMAGE, L"12");
    Type(IDC_RIGHT_DELAY, L"30");
    Click(IDC_SIMULATE);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    PumpMessages();
    HWND log = NativeOf(*form.m_pSimDlg, IDC_LOG);
    const Control& rows = *form.m_pSimDlg->FindControl(IDC_LOG);
    std::wstring expected;
    for (int row = 0; row < rows.RowCount(); ++row) {
        expected += Widen(rows.RowText(row)) + L"\r\n";
    }
    SetFocus(log);
    PumpMessages();
    SetClipboardText(L"before");
    {
        const HeldKeys control({VK_CONTROL});
        PostKey(log, 'C');
        PumpMessages();
    }
    EXPECT_EQ(ClipboardText(), expected);
}

}  // namespace
