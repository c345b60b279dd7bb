// Where the program's windows open on the screen under Wine, which window the user is back in
// when one closes, the level spin's focus rectangle, and the folder the save dialog opens in.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <commdlg.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/WhatIfDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
#include "views/win32/Utf16.h"
#include "win32/Win32GuiTest.h"

namespace {

RECT WindowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

RECT WorkAreaOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The middle of a rectangle, doubled: whole numbers however odd its size.
POINT DoubleCentre(const RECT& r) {
    return POINT{r.left + r.right, r.top + r.bottom};
}

// Centred within a pixel of each other.
void ExpectCentredOver(const RECT& inner, const RECT& outer) {
    const POINT a = DoubleCentre(inner);
    const POINT b = DoubleCentre(outer);
    EXPECT_LE(std::abs(a.x - b.x), 1) << a.x << " against " << b.x;
    EXPECT_LE(std::abs(a.y - b.y), 1) << a.y << " against " << b.y;
}

// True when `upper` is in front of `lower` on the screen.
bool InFrontOf(HWND upper, HWND lower) {
    for (HWND w = GetWindow(upper, GW_HWNDNEXT); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == lower) {
            return true;
        }
    }
    return false;
}

class WindowPlacesWin32 : public MainFormWin32 {
  protected:
    // Moves the main form so that its top left corner is here.
    void MoveMainWindow(int left, int top) {
        SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        PumpMessages();
    }

    // A warrior's fight, simulated: the Simulation window opens.
    void Simulate() {
        ChooseClass(kWarrior);
        Type(IDC_RIGHT_DAMAGE, L"12");
        Type(IDC_RIGHT_DELAY, L"30");
        Click(IDC_SIMULATE);
        ASSERT_NE(form.m_pSimDlg, nullptr);
        simulation = ViewOf(*form.m_pSimDlg)->Window();
        ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == simulation; }));
    }

    // Gives the button the keyboard, then presses it with Space, as a keyboard user does.
    static void PressButton(const CDialog& dialog, int id) {
        HWND button = NativeOf(dialog, id);
        SetFocus(button);
        PumpMessages();
        ASSERT_EQ(dialog.FocusId(), id);
        PostMessageW(button, WM_KEYDOWN, VK_SPACE, 0);
        PostMessageW(button, WM_KEYUP, VK_SPACE, 0xC0000001);
        PumpMessages();
    }

    HWND simulation = nullptr;
};

TEST_F(WindowPlacesWin32, TheMainWindowOpensInTheMiddleOfItsScreensWorkArea) {
    const RECT area = WorkAreaOf(window);
    const RECT main = WindowRect(window);
    ExpectCentredOver(main, area);
    EXPECT_TRUE(Inside(main, area));
    // Not where the template's origin would have put it.
    EXPECT_NE(main.left, area.left);
}

TEST_F(WindowPlacesWin32, AModalDialogOpensCentredOverItsOwner) {
    const RECT area = WorkAreaOf(window);
    // Well inside the screen, away from its middle, so a dialog centred on the screen would
    // show.
    MoveMainWindow(area.left + 20, area.top + 20);
    const RECT main = WindowRect(window);
    RECT about{};
    WindowWatch::Instance().Expect(L"#32770", L"About Morvane", [&](HWND dialog) {
        about = WindowRect(dialog);
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    PostMessageW(Native(IDC_ABOUT), BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return about.right != 0; }));
    ExpectCentredOver(about, main);
    EXPECT_TRUE(Inside(about, area));
}

TEST_F(WindowPlacesWin32, TheSimulationWindowOpensBesideTheMainWindow) {
    const RECT area = WorkAreaOf(window);
    const int width = WindowRect(window).right - WindowRect(window).left;
    const int height = WindowRect(window).bottom - WindowRect(window).top;
    struct Row {
        const char* name;
        int left;
        int top;
    };
    const Row rows[] = {
        {"against the left edge: to its right", area.left, area.top + 10},
        {"against the right edge: to its left", area.right - width, area.top + 10},
        {"partly below the bottom edge: to its right, moved up into the work area", area.left,
         area.bottom - height / 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (form.m_pSimDlg != nullptr) {
            PostMessageW(simulation, WM_CLOSE, 0, 0);  // its close box
            PumpMessages();
            ASSERT_EQ(form.m_pSimDlg, nullptr);
        }
        MoveMainWindow(row.left, row.top);
        const RECT main = WindowRect(window);
        ASSERT_NO_FATAL_FAILURE(Simulate());
        const RECT sim = WindowRect(simulation);
        EXPECT_TRUE(Inside(sim, area));
        // Beside it: no column of the main window is covered.
        EXPECT_TRUE(sim.left >= main.right || sim.right <= main.left)
            << sim.left << ".." << sim.right << " against " << main.left << ".." << main.right;
        if (main.left == area.left) {
            EXPECT_EQ(sim.left, main.right);
        } else {
            EXPECT_EQ(sim.right, main.left);
        }
        if (main.bottom <= area.bottom) {
            EXPECT_EQ(sim.top, main.top);  // top edges level
        } else {
            EXPECT_EQ(sim.bottom, area.bottom);
        }
    }
}

TEST_F(WindowPlacesWin32, AWorkWindowOverAMainWindowNearTheTopStaysOnTheScreen) {
    const RECT area = WorkAreaOf(window);
    MoveMainWindow(area.left + 30, area.top);
    const RECT main = WindowRect(window);
    ASSERT_NO_FATAL_FAILURE(Simulate());
    PressButton(*form.m_pSimDlg, IDC_STATISTICS);
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    const RECT stats = WindowRect(ViewOf(*form.m_pStatsDlg)->Window());
    // Taller than the main window: centred across it, its top held at the work area's.
    EXPECT_GT(stats.bottom - stats.top, main.bottom - main.top);
    EXPECT_EQ(stats.top, area.top);
    EXPECT_LE(std::abs((stats.left + stats.right) - (main.left + main.right)), 1);
    EXPECT_TRUE(Inside(stats, area));
}

TEST_F(WindowPlacesWin32, ClosingAWorkWindowReturnsToTheWindowItWasOpenedFrom) {
    ASSERT_NO_FATAL_FAILURE(Simulate());
    CSimulationDlg& sim = *form.m_pSimDlg;
    PressButton(sim, IDC_STATISTICS);
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    CStatisticsDlg& stats = *form.m_pStatsDlg;
    HWND statsWindow = ViewOf(stats)->Window();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == statsWindow; }));
    PressButton(stats, IDC_WHAT_IF);
    ASSERT_NE(form.m_pWhatIfDlg, nullptr);
    HWND whatIfWindow = ViewOf(*form.m_pWhatIfDlg)->Window();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == whatIfWindow; }));

    // What If closes: back in Fight Statistics, on its What If button.
    PressButton(*form.m_pWhatIfDlg, IDCANCEL);
    EXPECT_EQ(form.m_pWhatIfDlg, nullptr);
    EXPECT_EQ(GetActiveWindow(), statsWindow);
    EXPECT_EQ(GetFocus(), NativeOf(stats, IDC_WHAT_IF));
    EXPECT_EQ(stats.FocusId(), IDC_WHAT_IF);

    // Fight Statistics closes: back in the Simulation window, on its Statistics button, in
    // front of the main window.
    PressButton(stats, IDCANCEL);
    EXPECT_EQ(form.m_pStatsDlg, nullptr);
    EXPECT_EQ(GetActiveWindow(), simulation);
    EXPECT_EQ(GetFocus(), NativeOf(sim, IDC_STATISTICS));
    EXPECT_EQ(sim.FocusId(), IDC_STATISTICS);
    EXPECT_TRUE(InFrontOf(simulation, window));
    EXPECT_EQ(form.FocusId(), IDC_SIMULATE);  // the main window kept its own focus
}

TEST_F(WindowPlacesWin32, AWindowWhoseOpenerClosedReturnsToItsOwner) {
    ASSERT_NO_FATAL_FAILURE(Simulate());
    PressButton(*form.m_pSimDlg, IDC_STATISTICS);
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    PressButton(*form.m_pStatsDlg, IDC_WHAT_IF);
    ASSERT_NE(form.m_pWhatIfDlg, nullptr);
    form.m_pStatsDlg->DestroyWindow();  // What If stays: the main window owns it
    PumpMessages();
    ASSERT_NE(form.m_pWhatIfDlg, nullptr);
    HWND whatIfWindow = ViewOf(*form.m_pWhatIfDlg)->Window();
    SetActiveWindow(whatIfWindow);
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == whatIfWindow; }));

    PressButton(*form.m_pWhatIfDlg, IDCANCEL);
    EXPECT_EQ(GetActiveWindow(), window);
    EXPECT_EQ(GetFocus(), Native(IDC_SIMULATE));
}

// ---- The level spin's focus ----

// The pixels of a window's client area that differ between two pictures of it.
std::vector<POINT> Differences(const ScreenPixels& a, const ScreenPixels& b) {
    std::vector<POINT> points;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                points.push_back(POINT{x, y});
            }
        }
    }
    return points;
}

ScreenPixels DrawnPicture(HWND control) {
    PumpMessages();
    UpdateWindow(control);
    return ClientPixels(control);
}

TEST_F(WindowPlacesWin32, TheLevelSpinShowsAFocusRectangleWhileItHasTheKeyboard) {
    ChooseClass(kWarrior);  // the level spin opens
    HWND spin = Native(IDC_LEVEL_SPIN);
    Focus(IDC_RIGHT_DAMAGE);
    const ScreenPixels without = DrawnPicture(spin);
    ASSERT_GT(without.width, 6);
    ASSERT_GT(without.height, 6);

    // The user's Tab or click, and the program's own move of the focus.
    const struct {
        const char* name;
        std::function<void()> give;
    } ways[] = {
        {"the keyboard moved to it", [&] { SetFocus(spin); }},
        {"the program moved the focus", [&] { form.GotoDlgCtrl(IDC_LEVEL_SPIN); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        way.give();
        PumpMessages();
        ASSERT_EQ(GetFocus(), spin);
        const ScreenPixels with = DrawnPicture(spin);
        const std::vector<POINT> marked = Differences(without, with);
        // A rectangle two pixels inside the edge: some of its dots on each of its four sides,
        // and nothing anywhere else.
        const int right = with.width - 3;
        const int bottom = with.height - 3;
        int sides[4] = {};
        for (const POINT& p : marked) {
            const bool onLeft = p.x == 2 && p.y >= 2 && p.y <= bottom;
            const bool onRight = p.x == right && p.y >= 2 && p.y <= bottom;
            const bool onTop = p.y == 2 && p.x >= 2 && p.x <= right;
            const bool onBottom = p.y == bottom && p.x >= 2 && p.x <= right;
            EXPECT_TRUE(onLeft || onRight || onTop || onBottom)
                << "changed off the rectangle at " << p.x << "," << p.y;
            sides[0] += onLeft ? 1 : 0;
            sides[1] += onRight ? 1 : 0;
            sides[2] += onTop ? 1 : 0;
            sides[3] += onBottom ? 1 : 0;
        }
        for (int side : sides) {
            EXPECT_GE(side, 2);
        }

        // Without the keyboard the spin shows no mark: its picture is the one taken before
        // it had the keyboard.
        Focus(IDC_RIGHT_DAMAGE);
        const ScreenPixels after = DrawnPicture(spin);
        EXPECT_TRUE(Differences(without, after).empty());
    }
}

// ---- The save dialog's folder ----

// The folder the save dialog shows, as the dialog itself says.
std::wstring FolderShown(HWND dialog) {
    std::vector<wchar_t> path(MAX_PATH * 4, L'\0');
    SendMessageW(dialog, CDM_GETFOLDERPATH, static_cast<WPARAM>(path.size()),
                 reinterpret_cast<LPARAM>(path.data()));
    return path.data();
}

bool SameFolder(const std::wstring& a, const std::wstring& b) {
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(a), std::filesystem::path(b), error);
}

// The platform the program starts with: nothing saved yet in this run.
class FreshPlatform {
  public:
    FreshPlatform() : m_previous(CurrentPlatform()) { SetPlatform(&platform); }
    ~FreshPlatform() { SetPlatform(m_previous); }
    FreshPlatform(const FreshPlatform&) = delete;
    FreshPlatform& operator=(const FreshPlatform&) = delete;

    Win32TestPlatform platform;

  private:
    Platform* m_previous;
};

TEST_F(WindowPlacesWin32, TheSaveDialogOpensInDocumentsThenInTheLastFolderSavedTo) {
    const FreshPlatform fresh;
    const std::wstring documents = Widen(fresh.platform.DocumentsDirectory());
    ASSERT_FALSE(documents.empty());
    ASSERT_TRUE(std::filesystem::is_directory(documents));
    // The temporary folder is not the current folder, where a dialog might open by itself.
    const std::filesystem::path start = std::filesystem::current_path();
    const TempFolder folder;
    std::filesystem::current_path(start);
    const std::wstring saved = (folder.Path() / L"fight.txt").native();

    struct Step {
        const char* name;
        std::wstring opensIn;
        std::wstring typed;  // empty: Cancel
    };
    const Step steps[] = {
        {"the first time: Documents", documents, L""},
        {"after a cancel: Documents again", documents, saved},
        {"after a save: that folder", folder.Path().native(), L""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        std::wstring shown;
        WindowWatch::Instance().Expect(L"#32770", L"Save As", [&](HWND dialog) {
            shown = FolderShown(dialog);
            if (step.typed.empty()) {
                PostMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
                return;
            }
            constexpr int kNameEdit = 0x480;
            constexpr int kNameCombo = 0x47C;
            HWND name = GetDlgItem(dialog, kNameEdit);
            if (name == nullptr || IsWindowVisible(name) == 0) {
                name = GetDlgItem(dialog, kNameCombo);
            }
            SetWindowTextW(name, step.typed.c_str());
            PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        });
        const std::string answer =
            GetPlatform().AskSaveFileName(form, "simulation-log.txt", "Text files (*.txt)");
        EXPECT_EQ(answer.empty(), step.typed.empty()) << answer;
        EXPECT_TRUE(SameFolder(shown, step.opensIn))
            << Narrow(shown) << " against " << Narrow(step.opensIn);
    }
    // Not the program's own folder.
    EXPECT_FALSE(SameFolder(documents, Widen(fresh.platform.ProgramDirectory())));
}

}  // namespace
