// A progress bar and a histogram in native Win32 windows, and the actions around them: a
// window's timers, context menus by right-click and by key, Ctrl+C, the clipboard and the
// save dialog. On a small window of the test's own, then on the program's Fight Statistics
// window opened from a real simulation.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <numeric>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
#include "ui/ControlBindings.h"
#include "ui/DataExchange.h"
#include "ui/Menu.h"
#include "views/win32/ControlAdapter.h"
#include "views/win32/Utf16.h"
#include "win32/Win32GuiTest.h"

namespace {

using namespace std::chrono_literals;
using K = ControlKind;

constexpr int kToolTemplateId = 950;
enum : int { kName = 10, kLog = 11, kChart = 12, kBar = 13 };

constexpr UINT kTickTimer = 7;
// At 10 steps every 20 ms, the 1000 steps of the bar last 100 ticks, about two seconds. The timer
// test needs that room: it expects the position to be exactly the number of ticks times 10, which
// a full bar could not show.
constexpr UINT kTickMilliseconds = 20;
constexpr int kBarSteps = 1000;
constexpr int kStepPerTick = 10;

// The log's context menu: Save is offered but disabled.
constexpr UINT kMenuCopy = 100;
constexpr UINT kMenuSave = 101;
constexpr UINT kMenuClear = 102;

constexpr wchar_t kMenuClass[] = L"#32768";  // a popup menu's window
// The system's class for dialogs, which message boxes share, so a watch needs the caption or the
// owner as well to tell one from another.
constexpr wchar_t kDialogClass[] = L"#32770";
constexpr wchar_t kSaveCaption[] = L"Save As";

// The context menu test clicks the row at index 1, so the log needs at least two rows.
const char* const kLogRows[] = {"Time:  0:00.0", "You hit an enemy for 12 points of damage. (P)",
                                "End of Simulation."};

// The template is built on the first call and lives until the program ends, so the reference
// handed to the window's base class stays valid for as long as a window can need it.
const DialogTemplate& ToolTemplate() {
    static const DialogTemplate t{
        kToolTemplateId,
        "Tool",
        kDialogNoStyle,
        20,
        20,
        220,
        120,
        "MS Sans Serif",
        8,
        {
            {kName, K::Edit, "", kTabStop | kBorder | kAutoHScroll, 7, 7, 100, 14, "Name"},
            {kLog, K::ListBox, "", kTabStop | kBorder | kVerticalScroll | kNotify, 7, 25, 100, 60,
             "Log"},
            // No name of its own: the summary names it.
            {kChart, K::Histogram, "", kNoStyle, 112, 7, 101, 78},
            {kBar, K::ProgressBar, "", kNoStyle, 7, 90, 206, 10, "Progress"},
            {IDOK, K::PushButton, "OK", kTabStop | kDefaultButton, 163, 103, 50, 14},
        },
        {}};
    return t;
}

// A window with a log, a histogram and a progress bar: timer ticks step the bar, the log's
// context menu and Ctrl+C go to the platform, and every message is noted.
class ToolWindow : public CDialog {
  public:
    // The order, texts and states given here are what the context menu test expects to read back
    // from the native menu. The mnemonics c, s and l differ, so a single character picks one entry
    // at once.
    ToolWindow() : CDialog(ToolTemplate(), nullptr) {
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, kMenuCopy, "&Copy");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING | MF_GRAYED, kMenuSave, "&Save Log As...");
        menu.AppendMenu(MF_STRING, kMenuClear, "C&lear");
    }

    CProgressCtrl m_bar;
    CHistogramCtrl m_chart;
    CListBox m_log;
    CMenu menu;
    std::string copyText;
    // The sender's id and the code of each message, in order of arrival; a test clears it before
    // the step it wants to observe.
    std::vector<std::pair<int, Notification>> notices;
    std::vector<UINT> ticks;        // the timer id of each tick
    std::vector<UINT> menuChoices;  // what each context menu of the log returned
    std::vector<bool> copies;       // what each copy to the clipboard returned

  protected:
    // Ties the three members to their controls by id; the tests work the bar, the chart and the
    // log through these members, and the native windows are expected to follow.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kBar, m_bar);
        DDX_Control(pDX, kChart, m_chart);
        DDX_Control(pDX, kLog, m_log);
    }

    // The message is noted before it is handled, so one with no case of its own leaves a trace
    // too. Timer, context menu and copy messages return true whatever their outcome; of the rest,
    // only those from OK and Cancel return false.
    bool OnMessage(Message& message) override {
        notices.emplace_back(message.id, message.code);
        switch (message.code) {
            case Notification::Timer:
                // For a timer message, command carries the timer's id; the timer test compares it
                // with the id it started.
                ticks.push_back(message.command);
                m_bar.SetPos(m_bar.GetPos() + kStepPerTick);
                return true;
            case Notification::ContextMenu:
                if (message.id == kLog) {
                    // The call returns only once the menu is closed, with the chosen command or 0
                    // after Escape. A test must therefore arrange its answer to the menu before it
                    // asks for one.
                    menuChoices.push_back(GetPlatform().TrackPopupMenu(*this, menu));
                }
                return true;
            case Notification::Copy:
                copies.push_back(GetPlatform().CopyTextToClipboard(copyText));
                return true;
            default:
                return message.id != IDOK && message.id != IDCANCEL;
        }
    }
};

class ToolWindowWin32 : public Win32GuiTest {
  protected:
    // The window has to be created and shown before its view and native handle are taken. The
    // notices are cleared last, so that a test sees only messages it caused itself and not those
    // of the window's opening.
    void SetUp() override {
        ASSERT_TRUE(tool.Create());
        tool.ShowWindow(true);
        view = ViewOf(tool);
        ASSERT_NE(view, nullptr);
        window = view->Window();
        // Keyboard focus and shortcuts depend on the window being active, and activation may take
        // a few messages to arrive, so it is waited for and not just checked.
        ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == window; }))
            << "the window did not become the active window";
        for (const char* row : kLogRows) {
            tool.m_log.AddString(row);
        }
        PumpMessages();
        tool.notices.clear();
    }

    HWND Native(int id) const { return NativeOf(tool, id); }
    // Moves the native focus and checks that the kit learned of it. A failed ASSERT here leaves
    // only this helper: the calling test goes on, with the failure recorded.
    void Focus(int id) {
        SetFocus(Native(id));
        PumpMessages();
        ASSERT_EQ(tool.FocusId(), id);
    }
    // Looks for the pair anywhere in the notices; neither its position nor how often it came
    // matters.
    bool Noticed(int id, Notification code) const {
        return std::find(tool.notices.begin(), tool.notices.end(), std::pair{id, code}) !=
               tool.notices.end();
    }

    ToolWindow tool;
    Win32DialogView* view = nullptr;
    HWND window = nullptr;
};

TEST_F(ToolWindowWin32, TheProgressBarAndTheHistogramShowTheKitsState) {
    EXPECT_EQ(ClassNameOf(Native(kBar)), "msctls_progress32");
    EXPECT_EQ(ClassNameOf(Native(kChart)), "Static");
    EXPECT_EQ(GetWindowLongPtrW(Native(kChart), GWL_STYLE) & SS_TYPEMASK, SS_OWNERDRAW);
    ExpectControlsAtTemplateRectangles(tool);
    ExpectViewMirrorsKit(tool);  // 0 in 0 to 100; no bars, no labels

    tool.m_bar.SetRange32(0, kBarSteps);
    // A quarter of the range: 1000 / 4 = 250, which the native bar must give back as the same
    // number, not scaled to a percentage.
    tool.m_bar.SetPos(kBarSteps / 4);
    PumpMessages();
    EXPECT_EQ(SendMessageW(Native(kBar), PBM_GETPOS, 0, 0), kBarSteps / 4);
    ExpectViewMirrorsKit(tool);

    struct Row {
        std::string_view name;
        std::vector<int> bars;
        const char* low;
        const char* high;
        const char* summary;
    };
    // The summaries are handed over ready-made, and their counts agree with the bars: 0 + 3 + 12 +
    // 1 + 0 + 6 = 22 fights in the second row, 1,000 in the third. The first row has a single bin
    // and the second has empty ones at the start and in the middle, the edge cases for drawing.
    const Row rows[] = {
        {"one bin", {7}, "120", "120", "All 7 fights dealt 120 damage."},
        {"empty bins between full ones",
         {0, 3, 12, 1, 0, 6},
         "96",
         "480",
         "22 fights from 96 to 480 damage; most near 240."},
        {"twenty bins of a thousand fights",
         {1, 4, 9, 22, 41, 70, 98, 121, 133, 127, 110, 88, 63, 45, 30, 19, 11, 5, 2, 1},
         "1,020",
         "2,114",
         "1,000 fights from 1,020 to 2,114 damage; most near 1,560."},
        {"bins without labels", {5, 5, 5}, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tool.m_chart.SetData(row.bars, row.low, row.high, row.summary);
        PumpMessages();
        // The summary is the window text a screen reader reads.
        EXPECT_EQ(WindowTextOf(Native(kChart)), row.summary);
        ExpectViewMirrorsKit(tool);
    }

    // Cleared, no bar is drawn any more.
    tool.m_chart.Clear();
    PumpMessages();
    // Takes what the native control really draws, as a picture. With the chart cleared, not one
    // pixel may have the bars' colour, which shows that the old bars were painted over and not
    // merely forgotten by the kit.
    const ShownState cleared =
        view->AdapterAt(tool.IndexOf(kChart)).Shown(*tool.FindControl(kChart), Native(kChart));
    // The picture is optional, so it must be known to exist before the count below dereferences
    // it.
    ASSERT_TRUE(cleared.picture.has_value());
    EXPECT_EQ(std::count(cleared.picture->pixels.begin(), cleared.picture->pixels.end(),
                         cleared.picture->barColour),
              0);
    ExpectViewMirrorsKit(tool);
}

TEST_F(ToolWindowWin32, ATimerTicksIntoTheKitUntilItIsKilledOrItsWindowEnds) {
    tool.m_bar.SetRange32(0, kBarSteps);
    ASSERT_EQ(tool.SetTimer(kTickTimer, kTickMilliseconds), kTickTimer);
    // Three ticks show that the timer repeats. More may have come by the time the loop ends, so
    // the checks below use the real number of ticks: 3 ticks put the bar at 30, 4 at 40.
    ASSERT_TRUE(PumpUntil([&] { return tool.ticks.size() >= 3; }));
    EXPECT_EQ(tool.ticks, std::vector<UINT>(tool.ticks.size(), kTickTimer));
    EXPECT_TRUE(Noticed(kWindowMessage, Notification::Timer));
    // Each tick stepped the bar, and the native bar followed.
    EXPECT_EQ(tool.m_bar.GetPos(), static_cast<int>(tool.ticks.size()) * kStepPerTick);
    ExpectViewMirrorsKit(tool);

    EXPECT_TRUE(tool.KillTimer(kTickTimer));
    // Counted after KillTimer, so a tick that came before it is not held against it. The wait is
    // then expected to run out: 10 periods of 20 ms pass without another tick.
    const std::size_t ticked = tool.ticks.size();
    EXPECT_FALSE(PumpUntil([&] { return tool.ticks.size() > ticked; }, 10 * 20ms));

    // Started again, the timer ends with the window.
    tool.SetTimer(kTickTimer, kTickMilliseconds);
    ASSERT_TRUE(PumpUntil([&] { return tool.ticks.size() > ticked; }));
    // The window ends with its timer still running, without a KillTimer. The tool object outlives
    // its native window, so its tick list can still be read to see that nothing more arrives.
    tool.DestroyWindow();
    EXPECT_FALSE(tool.HasTimer(kTickTimer));
    const std::size_t atEnd = tool.ticks.size();
    EXPECT_FALSE(PumpUntil([&] { return tool.ticks.size() > atEnd; }, 10 * 20ms));
}

// An entry of a native popup menu, as the user sees it.
struct MenuEntry {
    std::string text;
    bool separator;
    bool grayed;
    // Compares text, separator and grayed together, which lets a whole menu be checked as one
    // vector.
    bool operator==(const MenuEntry&) const = default;
};

// GoogleTest calls this to print an entry in a failure message. It is found through the type's
// namespace, so it must stay in the same one as MenuEntry.
void PrintTo(const MenuEntry& entry, std::ostream* out) {
    *out << (entry.separator ? "separator" : "\"" + entry.text + "\"")
         << (entry.grayed ? " grayed" : "");
}

// Reads the entries from the menu's own window, so they are what the system shows and not what the
// kit holds. The handle still belongs to the open menu and is not destroyed here. If the count
// fails it is -1, the loop does not run and the list is empty.
std::vector<MenuEntry> EntriesOf(HWND menuWindow) {
    auto* menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    std::vector<MenuEntry> entries;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        wchar_t text[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        // A separator is never chosen; whether the system calls it grayed says nothing.
        const bool separator = (state & MF_SEPARATOR) != 0;
        entries.push_back({Narrow(text), separator, !separator && (state & MF_GRAYED) != 0});
    }
    return entries;
}

TEST_F(ToolWindowWin32, AContextMenuAskedByClickOrKeyOffersTheKitsEntriesAndReturnsTheChoice) {
    HWND log = Native(kLog);
    RECT secondRow{};
    SendMessageW(log, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&secondRow));
    // A point in the log's client area, 10 pixels into the second row and halfway down it. The
    // click takes client coordinates, while a window's rectangle is in screen coordinates, hence
    // the converted copy.
    const POINT clicked{secondRow.left + 10, (secondRow.top + secondRow.bottom) / 2};
    POINT clickedOnScreen = clicked;
    ClientToScreen(log, &clickedOnScreen);
    RECT logOnScreen{};
    GetWindowRect(log, &logOnScreen);

    enum class Asked { RightClick, ShiftF10, MenuKey };
    struct Row {
        std::string_view name;
        Asked asked;
        UINT answer;  // a mnemonic, or Escape
        UINT chosen;
    };
    // The letters are the characters after the & in the entries: l in "C&lear" and c in "&Copy".
    // Escape chooses nothing, so 0 is expected as the command.
    const Row rows[] = {
        {"a right-click, then an entry's mnemonic", Asked::RightClick, L'l', kMenuClear},
        {"Shift+F10, then the first entry's mnemonic", Asked::ShiftF10, L'c', kMenuCopy},
        {"the Menu key, then Escape", Asked::MenuKey, VK_ESCAPE, 0},
    };
    const std::vector<MenuEntry> offered = {{"&Copy", false, false},
                                            {"", true, false},
                                            {"&Save Log As...", false, true},
                                            {"C&lear", false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Focus(kLog);
        tool.notices.clear();
        tool.menuChoices.clear();
        std::vector<MenuEntry> entries;
        RECT shownAt{};
        // The watch is set before the menu is asked for, because the menu runs a message loop of
        // its own and PumpMessages does not return until it is closed. The callback writes to
        // locals of this row, which live until then.
        WindowWatch::Instance().Expect(kMenuClass, L"", [&](HWND menu) {
            entries = EntriesOf(menu);
            GetWindowRect(menu, &shownAt);
            // Escape is a key and not a character, so it goes as a key press; a mnemonic goes
            // straight to the menu as WM_CHAR.
            if (row.answer == VK_ESCAPE) {
                PostKey(menu, VK_ESCAPE);
            } else {
                PostMessageW(menu, WM_CHAR, row.answer, 1);
            }
        });
        switch (row.asked) {
            case Asked::RightClick:
                PostRightClick(log, clicked);
                PumpMessages();
                break;
            case Asked::ShiftF10: {
                // Shift must still be down when the F10 messages are handled, so the pump runs
                // inside this block, before the held key goes out of scope.
                const HeldKeys shift({VK_SHIFT});
                // Windows reports F10 as a system key, hence WM_SYSKEYDOWN and WM_SYSKEYUP. In the
                // second message the 3 shifted by 30 sets bits 30 and 31: the key was down before
                // and is now released. The 1 is the repeat count.
                PostMessageW(log, WM_SYSKEYDOWN, VK_F10, 1);
                PostMessageW(log, WM_SYSKEYUP, VK_F10, 1 | (LPARAM{3} << 30));
                PumpMessages();
                break;
            }
            case Asked::MenuKey:
                PostKey(log, VK_APPS);
                PumpMessages();
                break;
        }
        // Asked once, answered once: the system asked no second time.
        EXPECT_EQ(tool.menuChoices, std::vector<UINT>{row.chosen});
        EXPECT_TRUE(Noticed(kLog, Notification::ContextMenu));
        EXPECT_EQ(entries, offered);
        if (row.asked == Asked::RightClick) {
            // At the pointer.
            EXPECT_EQ(shownAt.left, clickedOnScreen.x);
            EXPECT_EQ(shownAt.top, clickedOnScreen.y);
        } else {
            // At the control with the keyboard.
            EXPECT_TRUE(PtInRect(&logOnScreen, POINT{shownAt.left, shownAt.top}))
                << "the menu opened at (" << shownAt.left << ", " << shownAt.top << ")";
        }
        // The window has the keyboard back.
        EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == window; }));
    }
}

TEST_F(ToolWindowWin32, CtrlCCopiesThroughTheKitButAnEditCopiesItsOwnSelection) {
    // The bytes C2 B1 are the plus-minus sign in UTF-8, which must arrive as the single UTF-16
    // character 00B1. The bare line feeds must reach the clipboard as carriage return and line
    // feed.
    tool.copyText = "Mean\t1,234.5\n\xC2\xB1 95 %\t12.3\n";
    tool.SetDlgItemText(kName, "Lowen");
    PumpMessages();
    struct Row {
        std::string_view name;
        int focus;
        int selStart, selEnd;  // of the edit
        bool kitCopies;
        std::wstring clipboard;
    };
    // In "Lowen" the selection from 1 to 4 covers "owe", as the end is not included. From 2 to 2
    // is only a caret with nothing selected, so the copy falls to the window.
    const Row rows[] = {
        {"the log has the keyboard", kLog, 0, 0, true, L"Mean\t1,234.5\r\n\u00B1 95 %\t12.3\r\n"},
        {"an edit without a selection", kName, 2, 2, true,
         L"Mean\t1,234.5\r\n\u00B1 95 %\t12.3\r\n"},
        {"an edit with a selection", kName, 1, 4, false, L"owe"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A known text goes in first, so that a copy that did nothing shows up as "before" and is
        // not mistaken for the result of the previous row.
        SetClipboardText(L"before");
        Focus(row.focus);
        // Set after the focus has moved, so that nothing the move does to the selection can affect
        // the row. It is harmless in the log's row, where the edit does not have the keyboard.
        SendMessageW(Native(kName), EM_SETSEL, static_cast<WPARAM>(row.selStart), row.selEnd);
        tool.notices.clear();
        tool.copies.clear();
        {
            const HeldKeys control({VK_CONTROL});
            PostKey(GetFocus(), 'C');
            PumpMessages();
        }
        EXPECT_EQ(Noticed(kWindowMessage, Notification::Copy), row.kitCopies);
        // One successful copy when the kit is to act and no attempt at all when the edit copies
        // for itself.
        EXPECT_EQ(tool.copies, row.kitCopies ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(ClipboardText(), row.clipboard);
    }
}

// The file name field of the system's save dialog: an edit (edt1), or a combo box whose text
// is the edit's inside it (cmb13).
HWND FileNameField(HWND dialog) {
    constexpr int kNameEdit = 0x480;
    constexpr int kNameCombo = 0x47C;
    HWND edit = GetDlgItem(dialog, kNameEdit);
    // A hidden edit does not count: the combo box is then the field in use. The result is null if
    // the dialog has neither, which the caller has to check.
    return edit != nullptr && IsWindowVisible(edit) != 0 ? edit : GetDlgItem(dialog, kNameCombo);
}

// The first file type the save dialog offers.
std::string FirstFileType(HWND dialog) {
    constexpr int kTypeList = 0x470;  // cmb1
    HWND types = GetDlgItem(dialog, kTypeList);
    wchar_t text[128] = {};
    // CB_GETLBTEXT takes no buffer size, so the length is asked first: 127 characters still fit
    // with their terminator, 128 do not. An empty list reports an error, which is negative and
    // passes, and the zeroed buffer then gives an empty string.
    if (types == nullptr || SendMessageW(types, CB_GETLBTEXTLEN, 0, 0) >= 128) {
        return {};
    }
    SendMessageW(types, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    return Narrow(text);
}

TEST_F(ToolWindowWin32, TheSaveDialogOffersTheNameAndTheFilterAndAsksBeforeReplacing) {
    const TempFolder folder;
    // The file has to exist before the dialog opens, or the third row would get no question about
    // replacing it.
    folder.Write("taken.txt", "a log saved before\r\n");
    struct Row {
        std::string_view name;
        std::wstring typed;  // in the folder; empty: the user cancels
        bool replaceQuestion;
        std::wstring answered;  // in the folder; empty: nothing
    };
    // The first two rows both end at fight.txt, yet neither expects a question: asking for a name
    // must not create the file, or the second row would be asked whether to replace it.
    const Row rows[] = {
        {"a new file", L"fight.txt", false, L"fight.txt"},
        {"a name without an extension takes the filter's", L"fight", false, L"fight.txt"},
        {"a file that is there, replaced once the user agrees", L"taken.txt", true, L"taken.txt"},
        {"cancelled", L"", false, L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string offeredName;
        std::string offeredType;
        HWND owner = nullptr;
        bool ownerWaited = false;
        std::string question;
        // Runs while AskSaveFileName below is still waiting for the dialog, so this is the one
        // moment when the owner can be seen disabled. What it finds is kept in locals and checked
        // after the call returns.
        WindowWatch::Instance().Expect(kDialogClass, kSaveCaption, [&](HWND dialog) {
            owner = GetWindow(dialog, GW_OWNER);
            ownerWaited = IsWindowEnabled(window) == 0;
            HWND name = FileNameField(dialog);
            ASSERT_NE(name, nullptr);
            offeredName = WindowTextOf(name);
            offeredType = FirstFileType(dialog);
            if (row.typed.empty()) {
                PostMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
                return;
            }
            // The full path is typed, so the answer does not depend on the folder in which the
            // dialog happens to open.
            SetWindowTextW(name, (folder.Path() / row.typed).c_str());
            // This second watch must be in place before OK is pressed, since it is OK that brings
            // up the question. It goes by the owner, because the box has the same class as the
            // save dialog.
            if (row.replaceQuestion) {
                // The question is a message box over the save dialog.
                WindowWatch::Instance().ExpectOwnedBy(kDialogClass, dialog, [&](HWND box) {
                    question = StaticTextsOf(box);
                    PostMessageW(GetDlgItem(box, IDYES), BM_CLICK, 0, 0);
                });
            }
            PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        });
        const std::string answer =
            GetPlatform().AskSaveFileName(tool, "simulation-log.txt", "Text files (*.txt)");
        EXPECT_EQ(answer,
                  row.answered.empty() ? "" : Narrow((folder.Path() / row.answered).native()));
        EXPECT_EQ(offeredName, "simulation-log.txt");
        EXPECT_EQ(offeredType, "Text files (*.txt)");
        EXPECT_EQ(owner, window);
        EXPECT_TRUE(ownerWaited);
        // The text stays empty unless the box appeared, so this checks both ways: the question
        // comes when the file is there and does not come otherwise.
        EXPECT_EQ(!question.empty(), row.replaceQuestion) << question;
        EXPECT_NE(IsWindowEnabled(window), 0);
    }
}

// The program's own windows: the simulation window's log and the Fight Statistics window,
// reached from a real simulation of a warrior.
class StatisticsWin32 : public MainFormWin32 {
  protected:
    // The steps build on each other: the class and the weapon are entered first, then Simulate
    // opens the window whose pointer is kept here for the tests.
    void SetUp() override {
        MainFormWin32::SetUp();
        ChooseClass(kWarrior);
        Type(IDC_RIGHT_DAMAGE, L"12");
        Type(IDC_RIGHT_DELAY, L"30");
        Click(IDC_SIMULATE);
        ASSERT_NE(form.m_pSimDlg, nullptr);
        simulation = form.m_pSimDlg;
        PumpMessages();
    }

    CSimulationDlg* simulation = nullptr;
};

TEST_F(StatisticsWin32, TheLogsContextMenuCopiesEveryRow) {
    HWND log = NativeOf(*simulation, IDC_LOG);
    const Control& rows = *simulation->FindControl(IDC_LOG);
    ASSERT_GE(rows.RowCount(), 3);
    std::wstring expected;
    // The expected text is built from the kit's rows, each ended by carriage return and line feed,
    // the last one included.
    for (int row = 0; row < rows.RowCount(); ++row) {
        expected += Widen(rows.RowText(row)) + L"\r\n";
    }
    SetClipboardText(L"before");
    std::vector<MenuEntry> entries;
    WindowWatch::Instance().Expect(kMenuClass, L"", [&](HWND menu) {
        entries = EntriesOf(menu);
        // The character c picks "&Copy"; the other entry has its mnemonic on the A of "As", so the
        // two do not compete.
        PostMessageW(menu, WM_CHAR, L'c', 1);
    });
    PostRightClick(log, POINT{20, 10});
    PumpMessages();
    EXPECT_EQ(entries,
              (std::vector<MenuEntry>{{"&Copy", false, false}, {"Save Log &As...", false, false}}));
    EXPECT_EQ(ClipboardText(), expected);
}

TEST_F(StatisticsWin32, TheFightStatisticsWindowRunsAndShowsItsNumbersBarAndHistogram) {
    PostMessageW(NativeOf(*simulation, IDC_STATISTICS), BM_CLICK, 0, 0);
    PumpMessages();
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    CStatisticsDlg& statistics = *form.m_pStatsDlg;
    Win32DialogView* statisticsView = ViewOf(statistics);
    ASSERT_NE(statisticsView, nullptr);
    HWND statisticsWindow = statisticsView->Window();
    EXPECT_NE(IsWindowVisible(statisticsWindow), 0);
    EXPECT_EQ(WindowTextOf(statisticsWindow), "Fight Statistics");
    EXPECT_EQ(GetWindow(statisticsWindow, GW_OWNER), window);  // the main form's, as the log's
    ExpectControlsAtTemplateRectangles(statistics);
    ExpectViewMirrorsKit(statistics);

    // A run of 500 fights, typed and started as a user does.
    constexpr int kFights = 500;
    HWND fights = NativeOf(statistics, IDC_FIGHTS);
    SetFocus(fights);
    // Selects the whole number in the box, so that the typed 500 replaces it instead of being
    // added to it.
    SendMessageW(fights, EM_SETSEL, 0, -1);
    PostChars(fights, std::to_wstring(kFights));
    PumpMessages();
    PostMessageW(NativeOf(statistics, IDC_RUN), BM_CLICK, 0, 0);
    PumpMessages();
    // The run goes on while messages are pumped, so the test keeps pumping until the window
    // reports that it is idle, for 30 seconds at most.
    ASSERT_TRUE(PumpUntil([&] { return !statistics.IsWorking(); }, 30s));

    // Every result is shown, and the histogram counts every fight in its bins.
    for (int id : {IDC_MEAN, IDC_INTERVAL, IDC_DEVIATION, IDC_SMALLEST, IDC_MEDIAN, IDC_LARGEST,
                   IDC_DAMAGE_PER_SECOND}) {
        EXPECT_FALSE(statistics.GetDlgItemText(id).empty()) << "result " << id;
    }
    const Control& histogram = *statistics.FindControl(IDC_HISTOGRAM);
    // The bins must add up to exactly 500: a fight dropped at the edge of the range, or counted in
    // two bins, would change the sum.
    EXPECT_EQ(std::accumulate(histogram.bars.begin(), histogram.bars.end(), 0), kFights);
    EXPECT_FALSE(histogram.text.empty());
    EXPECT_EQ(statistics.FindControl(IDC_PROGRESS)->pos, WorkFollower::kProgressSteps);
    ExpectViewMirrorsKit(statistics);

    // Ctrl+C in the window copies the results, the mean among them.
    SetClipboardText(L"before");
    // The key goes to whichever control has the focus, so the test first waits for the statistics
    // window to be the active one; otherwise the shortcut could reach another window of the
    // program.
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == statisticsWindow; }));
    {
        const HeldKeys control({VK_CONTROL});
        PostKey(GetFocus(), 'C');
        PumpMessages();
    }
    const std::optional<std::wstring> copied = ClipboardText();
    // The clipboard may hold no text at all, so this must stop the test before the value is used.
    ASSERT_TRUE(copied.has_value());
    EXPECT_NE(copied->find(Widen(statistics.GetDlgItemText(IDC_MEAN))), std::wstring::npos)
        << Narrow(*copied);
}

}  // namespace
