// What a screen reader hears of the Windows view, asked as a reader asks: through the
// accessible objects of the windows (AccessibleObjectFromWindow) and the events they raise
// (a WinEvent hook, AccessibleObjectFromEvent). Only what Wine's accessibility answers is
// checked: Wine's annotation service takes no annotation, so its objects say what the
// controls show (a drop-down's chosen entry, a figure box's figure) as their name, where
// Windows says the kit's name and gives those as the value; the checks take either.

#include "win32/Win32GuiTest.h"
// The API first: see WindowsApi.h.
#include <oleacc.h>

#include <string>
#include <vector>

#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "views/win32/Utf16.h"

namespace {

// IAccessible's interface id, spelled here: both oleacc's import library and uuid's define
// IID_IAccessible, and the program links uuid.
constexpr IID kAccessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// What a reader reads of a window's accessible object.
struct Heard {
    std::string name;
    std::string value;
    LONG state = 0;
};

std::string TextOf(BSTR text) {
    std::string narrow = text != nullptr ? Narrow(text) : std::string();
    SysFreeString(text);
    return narrow;
}

Heard HearObject(IAccessible& object, VARIANT child) {
    Heard heard;
    BSTR text = nullptr;
    if (object.get_accName(child, &text) == S_OK) {
        heard.name = TextOf(text);
    }
    text = nullptr;
    if (object.get_accValue(child, &text) == S_OK) {
        heard.value = TextOf(text);
    }
    VARIANT state{};
    if (object.get_accState(child, &state) == S_OK && state.vt == VT_I4) {
        heard.state = state.lVal;
    }
    return heard;
}

Heard Hear(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          kAccessibleInterface,
                                          reinterpret_cast<void**>(&object)))) {
        ADD_FAILURE() << "no accessible object";
        return {};
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Heard heard = HearObject(*object, self);
    object->Release();
    return heard;
}

// Heard as its name (Wine) or as its value (Windows).
bool Says(const Heard& heard, const std::string& text) {
    return heard.name == text || heard.value == text;
}

// The live regions' changes, and the name a reader then reads, in order.
struct LiveChange {
    HWND window;
    std::string name;
};
std::vector<LiveChange> g_liveChanges;

void CALLBACK OnLiveRegionChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                                  DWORD) {
    IAccessible* accessible = nullptr;
    VARIANT item{};
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                         static_cast<DWORD>(child), &accessible, &item))) {
        g_liveChanges.push_back({window, "(no accessible object)"});
        return;
    }
    g_liveChanges.push_back({window, HearObject(*accessible, item).name});
    accessible->Release();
}

class AccessibilityWin32 : public MainFormWin32 {
  protected:
    void SetUp() override {
        MainFormWin32::SetUp();
        g_liveChanges.clear();
        // Out of context: the events come through this thread's message loop.
        hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED,
                               nullptr, OnLiveRegionChanged, GetCurrentProcessId(),
                               GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
        ASSERT_NE(hook, nullptr);
    }
    void TearDown() override {
        UnhookWinEvent(hook);
        MainFormWin32::TearDown();
    }
    HWINEVENTHOOK hook = nullptr;
};

// A command's result is said once, through a live region of the window that shows it, whose
// name a reader reads is the text; the next command's result replaces it.
TEST_F(AccessibilityWin32, ACommandsResultIsSaidThroughTheWindowsLiveRegion) {
    Type(IDC_DAMAGE1, L"29");
    Type(IDC_DELAY1, L"40");
    Type(IDC_DAMAGE2, L"16");
    Type(IDC_DELAY2, L"22");
    ASSERT_TRUE(g_liveChanges.empty()) << "typing says nothing";
    Click(IDC_CALCULATE_COMPARE);
    PumpMessages();
    const std::string said =
        "First weapon damage ratio: 0.7250; Second weapon damage ratio: 0.7273. The best weapon "
        "is the second one.";
    ASSERT_EQ(form.LastAnnouncement(), said);
    ASSERT_EQ(g_liveChanges.size(), 1u);
    EXPECT_EQ(g_liveChanges[0].name, said);
    const HWND region = g_liveChanges[0].window;
    EXPECT_EQ(GetParent(region), window);
    EXPECT_TRUE(IsWindowVisible(region)) << "a reader skips what is not shown";
    RECT r{};
    GetWindowRect(region, &r);
    EXPECT_TRUE(IsRectEmpty(&r)) << "no one sees it";
    EXPECT_EQ(GetWindowLongPtrW(region, GWL_STYLE) & WS_TABSTOP, 0);
    EXPECT_EQ(GetFocus(), Native(IDC_CALCULATE_COMPARE)) << "the focus stays";

    Type(IDC_DAMAGE2, L"0");
    Click(IDC_CALCULATE_COMPARE);
    PumpMessages();
    ASSERT_EQ(g_liveChanges.size(), 2u);
    EXPECT_EQ(g_liveChanges[1].window, region) << "one region a window";
    EXPECT_EQ(g_liveChanges[1].name, "First weapon damage ratio: 0.7250");
}

// The figures and the chosen entry are heard, and a closed control is heard as unavailable.
TEST_F(AccessibilityWin32, FiguresChoicesAndClosedControlsAreHeard) {
    // No class yet: the mana inputs are closed.
    EXPECT_NE(Hear(Native(IDC_TOTAL_STAT)).state & STATE_SYSTEM_UNAVAILABLE, 0);
    EXPECT_NE(Hear(Native(IDC_CALCULATE_MANA)).state & STATE_SYSTEM_UNAVAILABLE, 0);

    ChooseClass(kEnchanter);
    PumpMessages();
    EXPECT_TRUE(Says(Hear(Native(IDC_CLASS)), "Enchanter"));
    EXPECT_EQ(Hear(Native(IDC_TOTAL_STAT)).state & STATE_SYSTEM_UNAVAILABLE, 0);
    EXPECT_EQ(Hear(Native(IDC_CALCULATE_MANA)).state & STATE_SYSTEM_UNAVAILABLE, 0);

    Type(IDC_TOTAL_STAT, L"150");
    Type(IDC_MANA_ITEMS, L"20");
    Click(IDC_CALCULATE_MANA);
    PumpMessages();
    EXPECT_TRUE(Says(Hear(Native(IDC_MANA_CURRENT)), "820"));
    ASSERT_FALSE(g_liveChanges.empty());
    EXPECT_EQ(g_liveChanges.back().name, "This level: 25; Mana at this level: 820");

    ChooseClass(kWarrior);
    PumpMessages();
    EXPECT_TRUE(Says(Hear(Native(IDC_CLASS)), "Warrior"));
    EXPECT_NE(Hear(Native(IDC_TOTAL_STAT)).state & STATE_SYSTEM_UNAVAILABLE, 0)
        << "a warrior has no mana";
}

}  // namespace
