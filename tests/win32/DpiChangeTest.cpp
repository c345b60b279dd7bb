// A window moved to a screen of another DPI (WM_DPICHANGED, which Windows sends a window of a
// per-monitor aware program): once the system has rescaled the dialog, the view measures
// again what it measured in pixels, an owner-drawn list's rows and a drop-down list's field,
// in the dialog's font as it now is. Wine has one DPI for every screen, so the message is
// sent here as Windows sends it, with the window's own rectangle as the one suggested.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "views/win32/DpiChange.h"
#include "win32/Win32GuiTest.h"

namespace {

void SendDpiChanged(HWND window) {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    RECT suggested{};
    GetWindowRect(window, &suggested);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    PumpMessages();
}

TEST_F(MainFormWin32, ANewDpiMeasuresTheListsRowsAgain) {
    // The drop-down list's field as a plain drop-down list has it in the dialog's font.
    HWND classes = Native(IDC_CLASS);
    const LRESULT field = SendMessageW(classes, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    ASSERT_GT(field, 3);
    SendMessageW(classes, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 3);
    SendDpiChanged(window);
    EXPECT_EQ(SendMessageW(classes, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), field);

    // The simulation log's rows: a line of the dialog's font.
    ChooseClass(kWarrior);
    Type(IDC_RIGHT_DAMAGE, L"12");
    Type(IDC_RIGHT_DELAY, L"30");
    Click(IDC_SIMULATE);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    PumpMessages();
    HWND simulation = ViewOf(*form.m_pSimDlg)->Window();
    HWND log = NativeOf(*form.m_pSimDlg, IDC_LOG);
    const auto rows = static_cast<int>(SendMessageW(log, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(rows, static_cast<int>(ListRowHeight(simulation)));
    SendMessageW(log, LB_SETITEMHEIGHT, 0, 3);
    SendDpiChanged(simulation);
    EXPECT_EQ(SendMessageW(log, LB_GETITEMHEIGHT, 0, 0), rows);
    ExpectViewMirrorsKit(*form.m_pSimDlg);
}

}  // namespace
