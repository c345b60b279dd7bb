// The weapon picker under Wine: it opens with the keyboard in its list, on the first weapon,
// and a long list is read behind the progress window, whose Cancel leaves the form as it was.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <string>

#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
#include "views/win32/ControlAdapter.h"
#include "win32/Win32GuiTest.h"

namespace {

constexpr wchar_t kDialogClass[] = L"#32770";

const char* const kWeapons =
    "; test list\n"
    "* 1-Handed Blunt Weapons\n"
    "Bronze Mace, 6, 30, 1\n"
    "Oak Cudgel, 5, 27, 1\n"
    "* Bows\n"
    "Ash Shortbow, 5, 40, 2\n";
enum WeaponRow : int { kBluntHeader, kBronzeMace, kOakCudgel, kBowsHeader, kAshShortbow };

TEST_F(MainFormWin32, ThePickerOpensWithTheKeyboardOnTheFirstWeaponAndTheKeysPick) {
    const TempFolder folder;  // the current folder, where the program looks for weapons.dat
    folder.Write("weapons.dat", kWeapons);
    ChooseClass(kWarrior);
    bool seen = false;
    WindowWatch::Instance().Expect(kDialogClass, L"Weapons", [&](HWND picker) {
        seen = true;
        const CDialog& dialog = Win32DialogView::FromWindow(picker)->Dialog();
        HWND list = NativeOf(dialog, IDC_WEAPON_LIST);
        EXPECT_TRUE(PumpUntil([&] { return GetFocus() == list; })) << "the keyboard is elsewhere";
        EXPECT_EQ(dialog.FocusId(), IDC_WEAPON_LIST);
        EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), kBronzeMace);
        ExpectViewMirrorsKit(dialog);
        PostKey(list, VK_DOWN);
        PumpMessages();
        EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), kOakCudgel);
        EXPECT_EQ(dialog.FindControl(IDC_WEAPON_LIST)->curSel, kOakCudgel);
        PostKey(list, VK_RETURN);
    });
    Click(IDC_PICK_WEAPON1);
    EXPECT_TRUE(seen);
    EXPECT_EQ(form.GetDlgItemText(IDC_DAMAGE1), "5");
    EXPECT_EQ(form.GetDlgItemText(IDC_DELAY1), "27");
    EXPECT_EQ(FindWindowW(kDialogClass, L"Weapons"), nullptr);
}

// A Quick Jump makes its header the current row: back in the list, Enter there leaves the
// picker open and Down goes to the section's first weapon.
TEST_F(MainFormWin32, AQuickJumpLeavesTheKeysOnItsSection) {
    const TempFolder folder;
    folder.Write("weapons.dat", kWeapons);
    ChooseClass(kWarrior);
    bool seen = false;
    WindowWatch::Instance().Expect(kDialogClass, L"Weapons", [&](HWND picker) {
        seen = true;
        const CDialog& dialog = Win32DialogView::FromWindow(picker)->Dialog();
        HWND list = NativeOf(dialog, IDC_WEAPON_LIST);
        EXPECT_TRUE(PumpUntil([&] { return GetFocus() == list; }));
        HWND bows = NativeOf(dialog, IDC_JUMP_BOWS);
        PostClick(bows, POINT{5, 5});
        PumpMessages();
        EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), kBowsHeader);
        PostKey(GetFocus(), VK_TAB);  // to Cancel
        PumpMessages();
        PostKey(GetFocus(), VK_TAB);  // back in the list
        PumpMessages();
        ASSERT_EQ(GetFocus(), list);
        PostKey(list, VK_RETURN);
        PumpMessages();
        EXPECT_TRUE(IsWindow(picker)) << "Enter on a section's row closed the picker";
        PostKey(list, VK_DOWN);
        PumpMessages();
        EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), kAshShortbow);
        EXPECT_EQ(dialog.FindControl(IDC_WEAPON_LIST)->curSel, kAshShortbow);
        PostKey(list, VK_RETURN);
    });
    Click(IDC_PICK_WEAPON1);
    EXPECT_TRUE(seen);
    EXPECT_EQ(form.GetDlgItemText(IDC_DAMAGE1), "5");
    EXPECT_EQ(form.GetDlgItemText(IDC_DELAY1), "40");
}

// 2,000,001 lines, some 56 MB: long enough to read that the progress window is there to be
// cancelled.
std::string LongWeaponList() {
    std::string list = "* 1-Handed Blunt Weapons\r\n";
    list.reserve(60'000'000);
    for (int i = 1; i <= 2'000'000; ++i) {
        list += "Mace " + std::to_string(i) + ", 6, 30, 1\r\n";
    }
    return list;
}

TEST_F(MainFormWin32, ALongListIsReadBehindTheProgressWindowAndCancelChangesNothing) {
    const TempFolder folder;
    folder.Write("weapons.dat", LongWeaponList());
    ChooseClass(kWarrior);
    Type(IDC_DAMAGE1, L"77");  // typed, not read
    bool seen = false;
    bool formWaited = false;
    std::string text;
    WindowWatch::Instance().Expect(kDialogClass, L"Morvane", [&](HWND progress) {
        seen = true;
        text = StaticTextsOf(progress);
        formWaited = IsWindowEnabled(window) == 0;
        PostMessageW(GetDlgItem(progress, IDCANCEL), BM_CLICK, 0, 0);
    });
    Click(IDC_PICK_WEAPON1);
    EXPECT_TRUE(seen);
    EXPECT_EQ(text, "Reading the weapon list...");
    EXPECT_TRUE(formWaited) << "the form took input while the list was read";
    EXPECT_EQ(FindWindowW(kDialogClass, L"Weapons"), nullptr) << "a picker opened";
    EXPECT_EQ(form.GetDlgItemText(IDC_DAMAGE1), "77") << "the form was written";
    EXPECT_EQ(WindowTextOf(Native(IDC_DAMAGE1)), "77");
    EXPECT_NE(IsWindowEnabled(window), 0);
    EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == window; }));

    // Left to run, the reading ends in the picker, with every row.
    WindowWatch::Instance().Expect(kDialogClass, L"Morvane", [](HWND) {});
    int rows = 0;
    WindowWatch::Instance().Expect(kDialogClass, L"Weapons", [&](HWND picker) {
        const CDialog& dialog = Win32DialogView::FromWindow(picker)->Dialog();
        PumpMessages();
        HWND list = NativeOf(dialog, IDC_WEAPON_LIST);
        rows = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
        PostKey(GetFocus(), VK_ESCAPE);
    });
    Click(IDC_PICK_WEAPON1);
    EXPECT_EQ(rows, 2'000'001);
}

}  // namespace
