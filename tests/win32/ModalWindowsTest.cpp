// The windows that wait for the user, under Wine: the main form run as the program runs it,
// the weapon picker, the message box of a refused input, and the watch that fails a test on a
// window no test expects instead of waiting for a user.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <gtest/gtest-spi.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "forms/AboutDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/Levels.h"
#include "support/TempFolder.h"
#include "views/win32/ControlAdapter.h"
#include "win32/Win32GuiTest.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWarningLevel = 20;  // a warrior's double attack cap there is 105

class MainFormModal : public Win32GuiTest {};

// The program's start: the form runs modally (app/MorvaneApp.cpp), and the user's key or click,
// delivered by its modal loop, ends the run with its code.
TEST_F(MainFormModal, EndsWithTheCodeOfTheKeyOrClickThatClosedIt) {
    struct Row {
        std::string_view name;
        std::function<void(const CDialog& form, HWND window)> close;
        int expected;
    };
    const Row rows[] = {
        {"Escape in an edit",
         [](const CDialog& form, HWND) {
             HWND edit = NativeOf(form, IDC_CHANCE_TO_HIT);
             SetFocus(edit);
             PostKey(edit, VK_ESCAPE);
         },
         IDCANCEL},
        {"Enter on the focused Exit button",
         [](const CDialog& form, HWND) {
             HWND exit = NativeOf(form, IDOK);
             SetFocus(exit);
             PostKey(exit, VK_RETURN);
         },
         IDOK},
        {"Exit clicked",
         [](const CDialog& form, HWND) { PostMessageW(NativeOf(form, IDOK), BM_CLICK, 0, 0); },
         IDOK},
        {"the close box",
         [](const CDialog&, HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); },
         IDCANCEL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CWinApp app;
        CMorvaneDlg form;
        app.m_pMainWnd = &form;
        HWND seen = nullptr;
        WindowWatch::Instance().Expect(L"#32770", L"Morvane 2.1", [&](HWND window) {
            seen = window;
            EXPECT_EQ(Win32DialogView::FromWindow(window), ViewOf(form));
            EXPECT_TRUE(form.IsModal());
            row.close(form, window);
        });
        EXPECT_EQ(form.DoModal(), row.expected);
        EXPECT_NE(seen, nullptr);
        EXPECT_FALSE(form.HasWindow());
        EXPECT_EQ(IsWindow(seen), 0);
    }
}

const char* const kWeapons =
    "* 1-Handed Blunt Weapons\n"
    "Bronze Mace, 6, 30, 1\n"
    "Oak Cudgel, 5, 27, 1\n";
// The picker's rows of that list.
enum WeaponRow : int { kBluntHeader, kBronzeMace, kOakCudgel, kWeaponRows };

TEST_F(MainFormWin32, ADoubleClickInThePickerFillsTheRightHand) {
    const TempFolder folder;  // the current folder, where the program looks for weapons.dat
    folder.Write("weapons.dat", kWeapons);
    ChooseClass(kWarrior);  // the right hand's inputs open
    bool picked = false;
    // The picker is modal: the double-click is posted from inside its loop.
    WindowWatch::Instance().Expect(L"#32770", L"Weapons", [&](HWND picker) {
        Win32DialogView* pickerView = Win32DialogView::FromWindow(picker);
        ASSERT_NE(pickerView, nullptr);
        const CDialog& dialog = pickerView->Dialog();
        // Modal to the form, which waits meanwhile.
        EXPECT_EQ(GetWindow(picker, GW_OWNER), window);
        EXPECT_EQ(IsWindowEnabled(window), 0);
        PumpMessages();  // the list counts its rows once its opening is done
        HWND list = NativeOf(dialog, IDC_WEAPON_LIST);
        ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), kWeaponRows);
        ExpectControlsAtTemplateRectangles(dialog);
        RECT row{};
        SendMessageW(list, LB_GETITEMRECT, kOakCudgel, reinterpret_cast<LPARAM>(&row));
        PostDoubleClick(list, POINT{(row.left + row.right) / 2, (row.top + row.bottom) / 2});
        picked = true;
    });
    Click(IDC_PICK_RIGHT);
    EXPECT_TRUE(picked);
    EXPECT_EQ(form.GetDlgItemText(IDC_RIGHT_DAMAGE), "5");
    EXPECT_EQ(form.GetDlgItemText(IDC_RIGHT_DELAY), "27");
    EXPECT_EQ(WindowTextOf(Native(IDC_RIGHT_DAMAGE)), "5");
    EXPECT_EQ(WindowTextOf(Native(IDC_RIGHT_DELAY)), "27");
    // The form is usable again, with the keyboard on the button that opened the picker.
    EXPECT_NE(IsWindowEnabled(window), 0);
    EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == window; }));
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == Native(IDC_PICK_RIGHT); }));
    EXPECT_EQ(form.FocusId(), IDC_PICK_RIGHT);
    ExpectViewMirrorsKit(form);
}

TEST_F(MainFormWin32, ARefusedInputShowsItsMessageBoxOverTheForm) {
    struct Row {
        std::string_view name;
        int id;
        std::wstring_view typed;
        const char* message;
    };
    const Row rows[] = {
        {"not a number", IDC_CHANCE_TO_HIT, L"4x", "Please enter an integer."},
        {"out of range", IDC_CHANCE_TO_HIT, L"500", "Please enter an integer between 1 and 100."},
        {"an empty field", IDC_MINUTES, L"\b", "Please enter an integer."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Type(row.id, row.typed);
        HWND box = nullptr;
        std::string text;
        WindowWatch::Instance().Expect(L"#32770", L"Morvane", [&](HWND found) {
            box = found;
            text = StaticTextsOf(found);
            // The box belongs to the form, which waits for it.
            EXPECT_EQ(GetWindow(found, GW_OWNER), window);
            EXPECT_EQ(IsWindowEnabled(window), 0);
            SendMessageW(GetDlgItem(found, IDOK), BM_CLICK, 0, 0);
        });
        Click(IDOK);  // Exit reads the form first
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(text, row.message);
        EXPECT_EQ(IsWindow(box), 0);
        EXPECT_FALSE(form.IsModalEnded());
        // Back in the form, the refused field has the keyboard, its text selected.
        EXPECT_TRUE(PumpUntil([&] { return GetFocus() == Native(row.id); }));
        EXPECT_EQ(form.FocusId(), row.id);
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(Native(row.id), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, static_cast<DWORD>(WindowTextOf(Native(row.id)).size()));
        Type(row.id, L"1");  // mended, for the next row
    }
}

// The skill edit's focus-loss check runs as the form loses the activation to the Read Me that
// F1 opens: its warning shows over the Read Me, and closing it leaves the form waiting for the
// Read Me, as a modal window's owner does.
TEST_F(MainFormWin32, AWarningAsTheReadMeOpensLeavesTheFormWaitingForIt) {
    // A warrior at level 20 with a double attack skill above the cap, the keyboard on it.
    ChooseClass(kWarrior);
    Focus(IDC_LEVEL_SPIN);
    PostKey(GetFocus(), VK_END);
    for (int level = kHighestLevel; level > kWarningLevel; level -= 5) {
        PostKey(GetFocus(), VK_NEXT);
    }
    PumpMessages();
    ASSERT_EQ(form.m_strLevel, std::to_string(kWarningLevel));
    Click(IDC_DOUBLE_ATTACK);
    ASSERT_EQ(WindowTextOf(Native(IDC_DOUBLE_ATTACK_SKILL)), "105");  // the cap at level 20
    Type(IDC_DOUBLE_ATTACK_SKILL, L"106");

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("Read Me opened " + std::to_string(round) + " times");
        std::string warning;
        std::string warningOwner;
        bool readMeInFront = false;
        bool formWaited = false;
        WindowWatch::Instance().Expect(L"#32770", L"Morvane", [&](HWND box) {
            warning = StaticTextsOf(box);
            warningOwner = WindowTextOf(GetWindow(box, GW_OWNER));
            SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
            // Once the box is gone, the Read Me is in front and the form still waits.
            WindowWatch::Instance().Expect(L"#32770", L"Read Me", [&](HWND readMe) {
                readMeInFront = GetActiveWindow() == readMe;
                formWaited = IsWindowEnabled(window) == 0;
                const Win32DialogView* readMeView = Win32DialogView::FromWindow(readMe);
                ASSERT_NE(readMeView, nullptr);
                PostKey(NativeOf(readMeView->Dialog(), IDOK), VK_ESCAPE);
            });
        });
        PostKey(GetFocus(), VK_F1);
        PumpMessages();  // runs the Read Me's modal loop to its end
        EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == window; }));
        EXPECT_EQ(warning,
                  "Warning: Double Attack Skill is greater than the current cap for your level.");
        EXPECT_EQ(warningOwner, "Read Me");
        EXPECT_TRUE(readMeInFront);
        EXPECT_TRUE(formWaited);
        // Back in the form, the edit has the keyboard again; the watch fails the test on any
        // further box.
        EXPECT_TRUE(PumpUntil([&] { return GetFocus() == Native(IDC_DOUBLE_ATTACK_SKILL); }));
        EXPECT_EQ(form.FocusId(), IDC_DOUBLE_ATTACK_SKILL);
        EXPECT_EQ(WindowTextOf(Native(IDC_DOUBLE_ATTACK_SKILL)), "106");
    }
}

class Watchdog : public Win32GuiTest {};

// The watch that keeps the other tests from waiting for a user does fire: a message box and a
// modal dialog that no test answers each fail the test with their text, and are closed.
TEST_F(Watchdog, FailsTheTestWithTheTextOfAWindowNoTestExpects) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NONFATAL_FAILURE(AfxMessageBox("Nobody answers this box.", MessageIcon::Information),
                            "\"Morvane\": Nobody answers this box.");
    CAboutDlg about;
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = about.DoModal(), "\"About Morvane\"");
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(about.HasWindow());
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, 2 * WindowWatch::kDefaultLimit);
    EXPECT_LT(took, 2 * WindowWatch::kDefaultLimit + 15s);
}

}  // namespace
