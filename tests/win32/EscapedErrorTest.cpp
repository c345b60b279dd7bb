// A handler that throws, in a native Win32 window: the kit's dispatch shows the platform's
// real message box over the window, and the window goes on answering its user.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <string>
#include <vector>

#include "support/ThrowingDialog.h"
#include "win32/Win32GuiTest.h"

namespace {

constexpr int kName = ThrowingDialog::kName;
constexpr int kRun = ThrowingDialog::kRun;

// The icon a message box shows, as its icon static holds it; null for none.
WinHICON IconOf(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassNameOf(child) == "Static" &&
            (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            return reinterpret_cast<WinHICON>(SendMessageW(child, STM_GETICON, 0, 0));
        }
    }
    return nullptr;
}

class EscapedErrorWin32 : public Win32GuiTest {};

TEST_F(EscapedErrorWin32, AThrowingHandlerShowsTheBoxAndTheWindowGoesOn) {
    ThrowingDialog dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(true);
    HWND window = ViewOf(dlg)->Window();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == window; }))
        << "the window did not become the active window";

    bool seen = false;
    std::string text;
    HWND owner = nullptr;
    WinHICON icon = nullptr;
    WindowWatch::Instance().Expect(L"#32770", L"Morvane", [&](HWND box) {
        seen = true;
        text = StaticTextsOf(box);
        owner = GetWindow(box, GW_OWNER);
        icon = IconOf(box);
        SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    });
    SendMessageW(NativeOf(dlg, kRun), BM_CLICK, 0, 0);
    PumpMessages();
    ASSERT_TRUE(seen);
    EXPECT_EQ(text, EscapedErrorText(ThrowingDialog::kReason));
    EXPECT_EQ(owner, window);
    EXPECT_EQ(icon, LoadIconW(nullptr, IDI_HAND));
    EXPECT_EQ(dlg.log, std::vector<std::string>{"run"});

    // The window answers: typing reaches the kit, and the button its handler.
    dlg.throws = false;
    dlg.log.clear();
    HWND name = NativeOf(dlg, kName);
    SetFocus(name);
    PumpMessages();
    ASSERT_EQ(GetFocus(), name);
    PostChars(name, L"Ax");
    PumpMessages();
    SendMessageW(NativeOf(dlg, kRun), BM_CLICK, 0, 0);
    PumpMessages();
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"name A", "name Ax", "run"}));
    EXPECT_EQ(dlg.GetDlgItemText(kName), "Ax");
    ExpectViewMirrorsKit(dlg);
}

}  // namespace
