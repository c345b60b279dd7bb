// The Win32 view under load: a day-long fight from a click on the real "Simulate!" button to
// a filled and drawn log list, against the kit alone; and a million-row log handed to the
// native list, shown and scrolled to its end, against the same list filled and drawn straight
// through the API.
#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchPlatform.h"
#include "forms/LogRows.h"
#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "rules/SimulationLog.h"
#include "views/win32/ComApartment.h"
#include "views/win32/Utf16.h"
#include "views/win32/Win32DialogView.h"
#include "views/win32/Win32Platform.h"

namespace {

// The seed of a run is the calendar time; both platforms give the kit-alone platform's, so
// every run is the same fight and the two measures compare like with like.
constexpr std::int64_t kFixedCalendarTime = 1'700'000'000;

// The real Windows platform, with a fixed calendar time and no message box to wait for: a
// message here means the fight was refused, and the benchmark reports it instead of hanging.
class BenchWin32Platform : public win32::Win32Platform {
  public:
    void ShowMessageBox(CDialog*, const std::string&, const std::string& text,
                        MessageIcon) override {
        std::fprintf(stderr, "unexpected message: %s\n", text.c_str());
        ++messages;
    }
    std::int64_t CalendarTimeSeconds() const override { return kFixedCalendarTime; }

    int messages = 0;
};

BenchWin32Platform* g_win32 = nullptr;

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Runs every message waiting, paints included, as the program's message loop does; so each
// list's deferred refresh has run and every invalid window has drawn when it returns.
void PumpMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
        if (!win32::Win32DialogView::PreTranslate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

HWND ControlWindowOf(const CDialog& dialog, int id) {
    auto* view = dynamic_cast<win32::Win32DialogView*>(dialog.View());
    return view != nullptr ? view->ControlWindow(dialog.IndexOf(id)) : nullptr;
}

int NativeCount(HWND list) {
    return static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
}

int NativeTop(HWND list) {
    return static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
}

// The lowest and highest row a list drew since the last Reset, seen from its parent's
// WM_DRAWITEM: the benchmark's own proof that the rows it waited for were painted.
struct DrawnRows {
    HWND list = nullptr;
    int lowest = -1;
    int highest = -1;
    void Reset() { lowest = highest = -1; }
};

LRESULT CALLBACK WatchDrawnRows(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR data) {
    if (message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        auto& drawn = *reinterpret_cast<DrawnRows*>(data);
        const int row = static_cast<int>(item.itemID);
        if (item.hwndItem == drawn.list && row >= 0) {
            drawn.lowest = drawn.lowest < 0 ? row : std::min(drawn.lowest, row);
            drawn.highest = std::max(drawn.highest, row);
        }
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
constexpr UINT_PTR kWatchId = 0x4D6F72;

// The inputs of the Linux benchmark: a level-50 warrior, both hands, double attack and dual
// wield, a day, time stamps.
void EnterDayLongFight(CMorvaneDlg& dlg) {
    dlg.SelectEntry(IDC_CLASS, kWarrior);
    for (int step = 25; step < 50; ++step) {
        dlg.StepSpin(IDC_LEVEL_SPIN, +1);
    }
    dlg.PasteText(IDC_RIGHT_DAMAGE, "11");
    dlg.PasteText(IDC_RIGHT_DELAY, "24");
    dlg.Click(IDC_DOUBLE_ATTACK);
    dlg.Click(IDC_DUAL_WIELD);
    dlg.PasteText(IDC_LEFT_DAMAGE, "7");
    dlg.PasteText(IDC_LEFT_DELAY, "19");
    dlg.PasteText(IDC_MINUTES, "1440");
    dlg.Click(IDC_SHOW_TIME);
}

// "Simulate!" on a day-long fight, to the filled window. Each round times the kit alone (no
// view: the engine, the rows handed over, the window's state) and then the same click on the
// real button of the shown main window, through to the simulation window made, its list's
// deferred refresh run and the window drawn. Both start without a simulation window.
void BM_DayLongFightFromTheClick(benchmark::State& state) {
    std::unique_ptr<BenchPlatform> kitPlatform = std::make_unique<BenchPlatform>();
    CMorvaneDlg kitDlg;
    kitDlg.Create();
    EnterDayLongFight(kitDlg);

    SetPlatform(g_win32);
    CMorvaneDlg dlg;
    dlg.Create();
    dlg.ShowWindow(true);
    EnterDayLongFight(dlg);
    PumpMessages();
    HWND simulate = ControlWindowOf(dlg, IDC_SIMULATE);
    if (simulate == nullptr || IsWindowEnabled(simulate) == 0) {
        state.SkipWithError("no enabled Simulate! button");  // the loop below then never runs
    }

    double kitMs = 0;
    double viewMs = 0;
    double clickMs = 0;
    int kitLines = 0;
    int lines = 0;
    DrawnRows drawn;
    for (auto _ : state) {
        SetPlatform(kitPlatform.get());
        if (kitDlg.m_pSimDlg != nullptr) {
            kitDlg.m_pSimDlg->PressEscape();
        }
        auto start = std::chrono::steady_clock::now();
        kitDlg.Click(IDC_SIMULATE);
        kitMs += Milliseconds(std::chrono::steady_clock::now() - start);
        if (kitDlg.m_pSimDlg == nullptr) {
            state.SkipWithError("the kit alone opened no simulation window");
            break;
        }
        kitLines = kitDlg.m_pSimDlg->FindControl(IDC_LOG)->RowCount();

        SetPlatform(g_win32);
        if (dlg.m_pSimDlg != nullptr) {
            dlg.m_pSimDlg->PressEscape();  // a fresh window each time
            PumpMessages();
        }
        start = std::chrono::steady_clock::now();
        SendMessageW(simulate, BM_CLICK, 0, 0);
        clickMs += Milliseconds(std::chrono::steady_clock::now() - start);
        // The new window is made and shown, its list's refresh posted and nothing painted
        // yet: watching its rows from here sees every one the pump draws.
        if (dlg.m_pSimDlg != nullptr) {
            drawn.list = ControlWindowOf(*dlg.m_pSimDlg, IDC_LOG);
            drawn.Reset();
            SetWindowSubclass(GetParent(drawn.list), WatchDrawnRows, kWatchId,
                              reinterpret_cast<DWORD_PTR>(&drawn));
        }
        PumpMessages();
        const auto end = std::chrono::steady_clock::now();
        viewMs += Milliseconds(end - start);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());

        if (dlg.m_pSimDlg == nullptr || g_win32->messages != 0) {
            state.SkipWithError("the click opened no simulation window");
            break;
        }
        const Control& log = *dlg.m_pSimDlg->FindControl(IDC_LOG);
        lines = log.RowCount();
        if (NativeCount(drawn.list) != lines || lines != kitLines || drawn.lowest != 0) {
            state.SkipWithError("the native list does not show the kit's rows");
            break;
        }
    }
    SetPlatform(g_win32);
    if (dlg.m_pSimDlg != nullptr) {
        dlg.m_pSimDlg->PressEscape();
    }
    dlg.DestroyWindow();
    PumpMessages();
    SetPlatform(kitPlatform.get());
    kitDlg.DestroyWindow();
    kitPlatform.reset();
    SetPlatform(g_win32);

    if (state.iterations() == 0) {
        return;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["lines"] = lines;
    state.counters["kit_alone_ms"] = kitMs / runs;
    state.counters["view_over_kit_alone"] = viewMs / kitMs;
    // Where the view's time goes: the click handled (the run, the window made and shown),
    // then the messages it left (the list's refresh, the painting).
    state.counters["click_ms"] = clickMs / runs;
    state.counters["pump_ms"] = (viewMs - clickMs) / runs;
}
BENCHMARK(BM_DayLongFightFromTheClick)->UseManualTime()->Unit(benchmark::kMillisecond);

// A million log lines in the shape a long fight writes: a time stamp, a hit and a blank
// line at a time, then the end line.
SimulationLog MillionLines() {
    SimulationLog log;
    log.reserve(1'000'000);
    for (int i = 0; static_cast<int>(log.size()) < 999'998; ++i) {
        log.push_back({i, LogRecord::Time, LogRecord::Primary});
        log.push_back({i % 21 + 1, LogRecord::Hit, LogRecord::Primary});
        log.push_back({0, LogRecord::Blank, LogRecord::Primary});
    }
    log.resize(999'998);
    log.push_back({0, LogRecord::Blank, LogRecord::Primary});
    log.push_back({0, LogRecord::End, LogRecord::Primary});
    return log;
}

// The same job without the kit: a list of the same class, styles, size and font in a plain
// window, told its count and its top row directly, drawing each row's text as the view does.
// Its window stands beside the model's, so neither hides a part of the other.
class BareList {
  public:
    BareList(HWND model, const SimulationLog& log, std::vector<INT> tabStops)
        : m_log(log), m_tabStops(std::move(tabStops)) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"MorvaneBenchBareList";
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        RegisterClassW(&windowClass);
        RECT r{};
        GetWindowRect(model, &r);
        const int width = r.right - r.left;
        const int height = r.bottom - r.top;
        RECT beside{};
        GetWindowRect(GetAncestor(model, GA_ROOT), &beside);
        m_window = CreateWindowExW(0, windowClass.lpszClassName, L"Bare list", WS_POPUP,
                                   beside.right + 10, beside.top, width + 20, height + 20, nullptr,
                                   nullptr, windowClass.hInstance, this);
        m_list = CreateWindowExW(
            static_cast<DWORD>(GetWindowLongPtrW(model, GWL_EXSTYLE)), L"LISTBOX", L"",
            static_cast<DWORD>(GetWindowLongPtrW(model, GWL_STYLE)) | WS_VISIBLE, 10, 10, width,
            height, m_window, nullptr, windowClass.hInstance, nullptr);
        SendMessageW(m_list, WM_SETFONT, SendMessageW(model, WM_GETFONT, 0, 0), 0);
        SendMessageW(m_list, LB_SETITEMHEIGHT, 0, SendMessageW(model, LB_GETITEMHEIGHT, 0, 0));
        ShowWindow(m_window, SW_SHOWNOACTIVATE);
        PumpMessages();
    }
    ~BareList() {
        DestroyWindow(m_window);
        UnregisterClassW(L"MorvaneBenchBareList", GetModuleHandleW(nullptr));
    }
    BareList(const BareList&) = delete;
    BareList& operator=(const BareList&) = delete;

    HWND List() const { return m_list; }
    DrawnRows drawn;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<BareList*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_DRAWITEM && self != nullptr) {
            self->Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return 1;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void Draw(const DRAWITEMSTRUCT& item) {
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        HDC dc = item.hDC;
        FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        const int row = static_cast<int>(item.itemID);
        if (row >= 0 && static_cast<std::size_t>(row) < m_log.size()) {
            drawn.lowest = drawn.lowest < 0 ? row : std::min(drawn.lowest, row);
            drawn.highest = std::max(drawn.highest, row);
            const std::wstring text =
                win32::Widen(FormatLogLine(m_log[static_cast<std::size_t>(row)]));
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            const int left = item.rcItem.left + 2;
            TabbedTextOutW(dc, left, item.rcItem.top, text.c_str(), static_cast<int>(text.size()),
                           static_cast<int>(m_tabStops.size()), m_tabStops.data(), left);
        }
    }

    const SimulationLog& m_log;
    std::vector<INT> m_tabStops;
    HWND m_window = nullptr;
    HWND m_list = nullptr;
};

// The tab stops the view draws the log at, in pixels of the simulation window.
std::vector<INT> TabStopPixels(HWND dialog, const Control& c) {
    std::vector<INT> stops;
    for (int stop : c.tabStops.empty() ? std::vector<int>{32} : c.tabStops) {
        RECT r{0, 0, stop, 0};
        MapDialogRect(dialog, &r);
        stops.push_back(r.right);
    }
    return stops;
}

// Rows a list shows whole or in part, from its client height.
int RowsShown(HWND list) {
    RECT r{};
    GetClientRect(list, &r);
    const auto height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    return height > 0 ? (r.bottom + height - 1) / height : 0;
}

// A million-row log handed to the simulation window's list, shown, and scrolled to its end
// through the kit (its top row set, the view's LB_SETTOPINDEX) with the last row drawn. Each
// round then does the same with the bare list, the baseline. The rows are made before the
// clock starts: the program hands the list the log it ran, moved, not a copy.
void BM_MillionRowLogShownAndScrolledToItsEnd(benchmark::State& state) {
    CMorvaneDlg form;
    form.Create();
    auto* window = new CSimulationDlg(&form, form);  // frees itself with the form
    window->Create();
    window->ShowWindow(true);
    PumpMessages();
    const SimulationLog log = MillionLines();
    const int count = static_cast<int>(log.size());
    HWND list = ControlWindowOf(*window, IDC_LOG);
    HWND dialog = GetParent(list);
    DrawnRows drawn{list};
    SetWindowSubclass(dialog, WatchDrawnRows, kWatchId, reinterpret_cast<DWORD_PTR>(&drawn));
    BareList bare(list, log, TabStopPixels(dialog, *window->FindControl(IDC_LOG)));

    double viewMs = 0;
    double bareMs = 0;
    auto rows = std::make_shared<LogRows>(log);
    for (auto _ : state) {
        drawn.Reset();
        auto start = std::chrono::steady_clock::now();
        window->m_listLog.SetRows(std::move(rows));
        PumpMessages();
        window->m_listLog.SetTopIndex(count - 1);
        PumpMessages();
        UpdateWindow(list);
        auto end = std::chrono::steady_clock::now();
        viewMs += Milliseconds(end - start);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());

        const int top = NativeTop(list);
        const int kitTop = window->FindControl(IDC_LOG)->topRow;
        if (NativeCount(list) != count || top != kitTop || top + RowsShown(list) < count ||
            drawn.highest != count - 1) {
            state.SkipWithError("the native list is not at the kit's last rows");
            break;
        }

        bare.drawn.Reset();
        start = std::chrono::steady_clock::now();
        SendMessageW(bare.List(), LB_SETCOUNT, static_cast<WPARAM>(count), 0);
        PumpMessages();
        SendMessageW(bare.List(), LB_SETTOPINDEX, static_cast<WPARAM>(count - 1), 0);
        UpdateWindow(bare.List());
        end = std::chrono::steady_clock::now();
        bareMs += Milliseconds(end - start);
        if (NativeCount(bare.List()) != count || bare.drawn.highest != count - 1) {
            state.SkipWithError("the bare list did not draw its last row");
            break;
        }

        window->m_listLog.ResetContent();
        SendMessageW(bare.List(), LB_RESETCONTENT, 0, 0);
        PumpMessages();
        rows = std::make_shared<LogRows>(log);
    }
    const double runs =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["rows"] = count;
    state.counters["bare_list_ms"] = bareMs / runs;
    state.counters["view_over_bare_list"] = viewMs / bareMs;
    RemoveWindowSubclass(dialog, WatchDrawnRows, kWatchId);
    form.DestroyWindow();
    PumpMessages();
}
BENCHMARK(BM_MillionRowLogShownAndScrolledToItsEnd)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Started as Morvane.exe starts: the same control classes; COM starts when first needed.
int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                 ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
    BenchWin32Platform platform;
    g_win32 = &platform;
    SetPlatform(&platform);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetPlatform(nullptr);
    win32::EndCom();
    return 0;
}
