// The What If window on the Win32 view, opened from a real simulation's Fight Statistics
// window: its choices with the greyed ones refused, curves drawn and cancelled, the chart's
// cursor moved by the keys and the pointer, Ctrl+C, and its picture mirroring the kit's layout.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/WhatIfDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "ui/ChartLayout.h"
#include "views/win32/ControlAdapter.h"
#include "views/win32/Utf16.h"
#include "win32/Win32GuiTest.h"

namespace {

using namespace std::chrono_literals;

// The drop-down's entries.
constexpr int kLevel = 0;
constexpr int kDoubleAttack = 1;
constexpr int kDualWield = 2;
constexpr int kChanceToHit = 3;

class WhatIfWin32 : public MainFormWin32 {
  protected:
    // A warrior of level 50 with both skills ticked at their caps and a weapon in each hand:
    // every choice can vary, and the level curve's last point is the studied fight.
    void WarriorWithEverySkill() {
        ChooseClass(kWarrior);
        Focus(IDC_LEVEL_SPIN);
        PostKey(Native(IDC_LEVEL_SPIN), VK_END);
        PumpMessages();
        ASSERT_EQ(WindowTextOf(Native(IDC_LEVEL)), "50");
        Type(IDC_RIGHT_DAMAGE, L"12");
        Type(IDC_RIGHT_DELAY, L"30");
        Click(IDC_DOUBLE_ATTACK);
        Type(IDC_DOUBLE_ATTACK_SKILL, L"200");
        Click(IDC_DUAL_WIELD);
        Type(IDC_DUAL_WIELD_SKILL, L"200");
        Type(IDC_LEFT_DAMAGE, L"8");
        Type(IDC_LEFT_DELAY, L"24");
    }

    // A wizard, whose class has neither skill: both are greyed.
    void WizardWithoutSkills() {
        ChooseClass(kWizard);
        Type(IDC_RIGHT_DAMAGE, L"12");
        Type(IDC_RIGHT_DELAY, L"30");
    }

    // Simulates, opens the Fight Statistics window and from it the What If window, each by
    // its button.
    void OpenWhatIf() {
        Click(IDC_SIMULATE);
        ASSERT_NE(form.m_pSimDlg, nullptr);
        PostMessageW(NativeOf(*form.m_pSimDlg, IDC_STATISTICS), BM_CLICK, 0, 0);
        PumpMessages();
        ASSERT_NE(form.m_pStatsDlg, nullptr);
        PostMessageW(NativeOf(*form.m_pStatsDlg, IDC_WHAT_IF), BM_CLICK, 0, 0);
        PumpMessages();
        ASSERT_NE(form.m_pWhatIfDlg, nullptr);
        whatIf = form.m_pWhatIfDlg;
        whatIfWindow = ViewOf(*whatIf)->Window();
        ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == whatIfWindow; }));
        vary = NativeOf(*whatIf, IDC_VARY);
        chart = NativeOf(*whatIf, IDC_SWEEP_CHART);
    }

    void FocusIn(int id) {
        SetFocus(NativeOf(*whatIf, id));
        PumpMessages();
        ASSERT_EQ(whatIf->FocusId(), id);
    }

    // Chooses an entry from the keyboard: Home, then Down to it.
    void ChooseByKeys(int entry) {
        FocusIn(IDC_VARY);
        PostKey(vary, VK_HOME);
        for (int i = 0; i < entry; ++i) {
            PostKey(vary, VK_DOWN);
        }
        PumpMessages();
    }

    // Types the fights per point and clicks Draw.
    void StartDrawing(int fightsPerPoint) {
        HWND fights = NativeOf(*whatIf, IDC_FIGHTS_PER_POINT);
        FocusIn(IDC_FIGHTS_PER_POINT);
        SendMessageW(fights, EM_SETSEL, 0, -1);
        PostChars(fights, std::to_wstring(fightsPerPoint));
        PumpMessages();
        PostMessageW(NativeOf(*whatIf, IDC_DRAW), BM_CLICK, 0, 0);
        PumpMessages();
    }

    // Draws with few fights and waits for the window's timer to show the curve.
    void Draw() {
        StartDrawing(20);
        ASSERT_TRUE(PumpUntil([&] { return !whatIf->IsWorking(); }, 60s));
    }

    const Control& Chart() const { return *whatIf->FindControl(IDC_SWEEP_CHART); }
    const std::vector<int>& GreyedEntries() const {
        return whatIf->FindControl(IDC_VARY)->disabledEntries;
    }

    // The chart's layout as the view draws it: its client area, its font's measures.
    ChartLayout DrawnLayout() const {
        const ShownState shown =
            ViewOf(*whatIf)->AdapterAt(whatIf->IndexOf(IDC_SWEEP_CHART)).Shown(Chart(), chart);
        if (!shown.picture) {
            ADD_FAILURE() << "the chart shows no picture";
            return {};
        }
        const ShownPicture& p = *shown.picture;
        return LayOutChart(Chart().chartPoints, Chart().chartMark, p.client, p.labelHeight,
                           p.textWidth, p.scale);
    }

    CWhatIfDlg* whatIf = nullptr;
    HWND whatIfWindow = nullptr;
    HWND vary = nullptr;
    HWND chart = nullptr;
};

TEST_F(WhatIfWin32, EveryChoiceDrawsItsCurveAndThePictureMirrorsTheKit) {
    WarriorWithEverySkill();
    OpenWhatIf();
    EXPECT_EQ(WindowTextOf(whatIfWindow), "What If");
    EXPECT_EQ(ClassNameOf(chart), "MorvaneChart");
    EXPECT_NE(GetWindowLongW(chart, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    ExpectControlsAtTemplateRectangles(*whatIf);
    ExpectViewMirrorsKit(*whatIf);  // the empty chart
    EXPECT_TRUE(GreyedEntries().empty());

    struct Case {
        int entry;
        const char* status;
        std::size_t points;
    };
    const Case cases[] = {
        {kLevel, "Level, 50 points, 20 fights each", 50},
        {kDoubleAttack, "Double attack skill, 51 points, 20 fights each", 51},
        {kDualWield, "Dual wield skill, 51 points, 20 fights each", 51},
        {kChanceToHit, "Chance to hit, 51 points, 20 fights each", 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        ChooseByKeys(c.entry);
        ASSERT_EQ(whatIf->m_comboVary.GetCurSel(), c.entry);
        ASSERT_EQ(SendMessageW(vary, CB_GETCURSEL, 0, 0), c.entry);
        Draw();
        EXPECT_EQ(whatIf->GetDlgItemText(IDC_SWEEP_STATUS).rfind(c.status, 0), 0u)
            << whatIf->GetDlgItemText(IDC_SWEEP_STATUS);
        EXPECT_EQ(Chart().chartPoints.size(), c.points);
        EXPECT_TRUE(Chart().chartMark.has_value());
        EXPECT_EQ(WindowTextOf(chart), Chart().text);
        EXPECT_FALSE(Chart().text.empty());
        ExpectViewMirrorsKit(*whatIf);
    }
}

TEST_F(WhatIfWin32, AGreyedSkillIsDrawnGreyAndCannotBeChosen) {
    WizardWithoutSkills();
    OpenWhatIf();
    ASSERT_EQ(GreyedEntries(), (std::vector<int>{kDoubleAttack, kDualWield}));
    ASSERT_EQ(whatIf->m_comboVary.GetCurSel(), kLevel);

    // The keys step over the greyed skills: Down from the level to the chance to hit, Up
    // back, End to the last.
    FocusIn(IDC_VARY);
    PostKey(vary, VK_DOWN);
    PumpMessages();
    EXPECT_EQ(whatIf->m_comboVary.GetCurSel(), kChanceToHit);
    EXPECT_EQ(SendMessageW(vary, CB_GETCURSEL, 0, 0), kChanceToHit);
    PostKey(vary, VK_UP);
    PumpMessages();
    EXPECT_EQ(whatIf->m_comboVary.GetCurSel(), kLevel);
    EXPECT_EQ(SendMessageW(vary, CB_GETCURSEL, 0, 0), kLevel);
    PostKey(vary, VK_END);
    PumpMessages();
    EXPECT_EQ(whatIf->m_comboVary.GetCurSel(), kChanceToHit);
    EXPECT_EQ(SendMessageW(vary, CB_GETCURSEL, 0, 0), kChanceToHit);

    // The open list draws the greyed entries in the grey of disabled text, the others in the
    // text colour (the chosen one highlighted); a click on a greyed one leaves the choice.
    SendMessageW(vary, CB_SHOWDROPDOWN, 1, 0);
    PumpMessages();
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_NE(GetComboBoxInfo(vary, &info), 0);
    HWND list = info.hwndList;
    ASSERT_NE(IsWindowVisible(list), 0);
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const ScreenPixels drawn = ClientPixels(list);
    const std::uint32_t grey = RgbOf(GetSysColor(COLOR_GRAYTEXT));
    const std::uint32_t text = RgbOf(GetSysColor(COLOR_WINDOWTEXT));
    const std::uint32_t highlight = RgbOf(GetSysColor(COLOR_HIGHLIGHT));
    ASSERT_NE(grey, text);
    for (int entry = kLevel; entry <= kChanceToHit; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        RECT row{};
        ASSERT_NE(SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(entry),
                               reinterpret_cast<LPARAM>(&row)),
                  LB_ERR);
        int greyInk = 0;
        int textInk = 0;
        int highlighted = 0;
        for (int y = row.top; y < row.bottom && y < drawn.height; ++y) {
            for (int x = row.left; x < row.right && x < drawn.width; ++x) {
                greyInk += drawn.At(x, y) == grey ? 1 : 0;
                textInk += drawn.At(x, y) == text ? 1 : 0;
                highlighted += drawn.At(x, y) == highlight ? 1 : 0;
            }
        }
        const bool greyed = entry == kDoubleAttack || entry == kDualWield;
        const bool chosen = entry == kChanceToHit;
        EXPECT_EQ(greyInk > 0, greyed);
        EXPECT_EQ(textInk > 0, !greyed && !chosen);
        EXPECT_EQ(highlighted > 0, chosen);
    }
    RECT greyedRow{};
    SendMessageW(list, LB_GETITEMRECT, kDualWield, reinterpret_cast<LPARAM>(&greyedRow));
    PostClick(list, POINT{(greyedRow.left + greyedRow.right) / 2,
                          (greyedRow.top + greyedRow.bottom) / 2});
    PumpMessages();
    EXPECT_EQ(SendMessageW(vary, CB_GETDROPPEDSTATE, 0, 0), 0) << "the click closes the list";
    EXPECT_EQ(whatIf->m_comboVary.GetCurSel(), kChanceToHit);
    EXPECT_EQ(SendMessageW(vary, CB_GETCURSEL, 0, 0), kChanceToHit);
    ExpectViewMirrorsKit(*whatIf);
}

TEST_F(WhatIfWin32, TheKeysAndThePointerMoveTheCursorAndTheReadoutFollows) {
    WarriorWithEverySkill();
    OpenWhatIf();
    Draw();
    ASSERT_EQ(Chart().chartPoints.size(), 50u);
    EXPECT_EQ(Chart().chartCursor, 49) << "the cursor starts on the studied level";

    // Tab reaches the chart (Cancel is disabled); it takes the arrows.
    FocusIn(IDC_DRAW);
    PostKey(GetFocus(), VK_TAB);
    PumpMessages();
    ASSERT_EQ(GetFocus(), chart);
    EXPECT_EQ(whatIf->FocusId(), IDC_SWEEP_CHART);
    EXPECT_NE(SendMessageW(chart, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, 0);

    struct Step {
        UINT key;
        int cursor;
        const char* readout;
    };
    const Step steps[] = {
        {VK_HOME, 0, "Level 1: "},   {VK_RIGHT, 1, "Level 2: "}, {VK_RIGHT, 2, "Level 3: "},
        {VK_LEFT, 1, "Level 2: "},   {VK_END, 49, "Level 50: "}, {VK_RIGHT, 49, "Level 50: "},
        {VK_LEFT, 48, "Level 49: "},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.readout);
        PostKey(chart, step.key);
        PumpMessages();
        EXPECT_EQ(GetFocus(), chart);
        EXPECT_EQ(Chart().chartCursor, step.cursor);
        const std::string readout = whatIf->GetDlgItemText(IDC_SWEEP_READOUT);
        EXPECT_EQ(readout.rfind(step.readout, 0), 0u) << readout;
        EXPECT_EQ(WindowTextOf(NativeOf(*whatIf, IDC_SWEEP_READOUT)), readout);
    }
    ExpectViewMirrorsKit(*whatIf);  // with the cursor and the focus frame

    // The focus frame stands in the margin while the chart has the keyboard, and only then.
    const auto framePixels = [&] {
        const ShownState shown =
            ViewOf(*whatIf)->AdapterAt(whatIf->IndexOf(IDC_SWEEP_CHART)).Shown(Chart(), chart);
        int ink = 0;
        for (int y = 0; y < shown.picture->height; ++y) {
            ink += shown.picture->At(1, y) != shown.picture->background ? 1 : 0;
        }
        return ink;
    };
    EXPECT_GT(framePixels(), 0);

    // The pointer over the plot puts the cursor on the nearest point; Up and Down are not
    // the chart's.
    const ChartLayout layout = DrawnLayout();
    ASSERT_FALSE(layout.IsEmpty());
    const PixelPoint tenth = layout.line[9];
    PostMessageW(chart, WM_MOUSEMOVE, 0, MAKELPARAM(tenth.x, layout.plot.top + 1));
    PumpMessages();
    EXPECT_EQ(Chart().chartCursor, 9);
    EXPECT_EQ(whatIf->GetDlgItemText(IDC_SWEEP_READOUT).rfind("Level 10: ", 0), 0u);
    PostMessageW(chart, WM_MOUSEMOVE, 0, MAKELPARAM(layout.plot.left - 5, layout.plot.top + 1));
    PumpMessages();
    EXPECT_EQ(Chart().chartCursor, 9) << "beside the plot the cursor stays";
    ExpectViewMirrorsKit(*whatIf);

    // A click elsewhere gives the keyboard to another control, and a click on the chart takes
    // it back and moves the cursor.
    FocusIn(IDC_FIGHTS_PER_POINT);
    EXPECT_EQ(framePixels(), 0);
    const PixelPoint twentieth = layout.line[19];
    PostClick(chart, POINT{twentieth.x, twentieth.y});
    PumpMessages();
    EXPECT_EQ(GetFocus(), chart);
    EXPECT_EQ(whatIf->FocusId(), IDC_SWEEP_CHART);
    EXPECT_EQ(Chart().chartCursor, 19);

    // Left and Right stay the edit's own in an edit.
    HWND fights = NativeOf(*whatIf, IDC_FIGHTS_PER_POINT);
    FocusIn(IDC_FIGHTS_PER_POINT);
    SendMessageW(fights, EM_SETSEL, 0, 0);
    PostKey(fights, VK_RIGHT);
    PumpMessages();
    DWORD start = 0;
    SendMessageW(fights, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(Chart().chartCursor, 19);
}

TEST_F(WhatIfWin32, CancelKeepsThePreviousCurveCtrlCCopiesItAndEscapeCloses) {
    WarriorWithEverySkill();
    OpenWhatIf();
    Draw();
    const std::vector<ChartPoint> drawn = Chart().chartPoints;
    ASSERT_EQ(drawn.size(), 50u);
    ExpectViewMirrorsKit(*whatIf);

    // A long drawing, cancelled from its button: the curve shown stays.
    StartDrawing(100000);
    ASSERT_TRUE(whatIf->IsWorking());
    HWND cancel = NativeOf(*whatIf, IDC_CANCEL_SWEEP);
    EXPECT_NE(IsWindowEnabled(cancel), 0);
    EXPECT_EQ(IsWindowEnabled(NativeOf(*whatIf, IDC_DRAW)), 0);
    PostMessageW(cancel, BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !whatIf->IsWorking(); }, 10s));
    EXPECT_EQ(whatIf->GetDlgItemText(IDC_SWEEP_STATUS)
                  .rfind("Cancelled; the curve shown is the previous one: Level, 50 points", 0),
              0u)
        << whatIf->GetDlgItemText(IDC_SWEEP_STATUS);
    ASSERT_EQ(Chart().chartPoints.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(Chart().chartPoints[i].mean, drawn[i].mean) << "point " << i;
    }
    EXPECT_EQ(IsWindowEnabled(cancel), 0);
    ExpectViewMirrorsKit(*whatIf);

    // Ctrl+C: a header row, then a row of four tab-separated columns for every level.
    FocusIn(IDC_SWEEP_CHART);
    SetClipboardText(L"before");
    {
        const HeldKeys control({VK_CONTROL});
        PostKey(GetFocus(), 'C');
        PumpMessages();
    }
    const std::optional<std::wstring> copied = ClipboardText();
    ASSERT_TRUE(copied.has_value());
    std::vector<std::wstring> rows;
    std::size_t from = 0;
    for (std::size_t end = copied->find(L"\r\n"); end != std::wstring::npos;
         end = copied->find(L"\r\n", from)) {
        rows.push_back(copied->substr(from, end - from));
        from = end + 2;
    }
    EXPECT_EQ(from, copied->size()) << "every row ends with CR LF";
    ASSERT_EQ(rows.size(), drawn.size() + 1);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const std::wstring& row = rows[i + 1];
        EXPECT_EQ(row.find(L'\n'), std::wstring::npos) << "a line ended without CR";
        EXPECT_EQ(std::count(row.begin(), row.end(), L'\t'), 3) << Narrow(row);
        EXPECT_EQ(row.substr(0, row.find(L'\t')), std::to_wstring(i + 1)) << Narrow(row);
    }

    // Escape closes the window, and the main form forgets it.
    PostKey(GetFocus(), VK_ESCAPE);
    PumpMessages();
    EXPECT_EQ(form.m_pWhatIfDlg, nullptr);
    EXPECT_EQ(IsWindow(whatIfWindow), 0);
}

}  // namespace
