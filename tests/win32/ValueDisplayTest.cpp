// Every value display (a static with a frame: the level, the skill caps, the mana table, the
// damage ratios, the simulation's totals, the fight statistics) shows its whole text inside
// its frame at the screen's DPI: its text as drawn inks as many pixels, over as many rows and
// columns, as the same text written apart in the control's own font.
//
// The suite runs at 96 dpi, and these tests again at 144 and 192 in Wine prefixes of their own
// (tests/win32/CMakeLists.txt); MORVANE_TEST_DPI names the DPI a run is meant to have.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "views/win32/ControlAdapter.h"
#include "views/win32/Utf16.h"
#include "win32/Win32GuiTest.h"

namespace {

using namespace std::chrono_literals;

// Where a picture differs from its background.
struct Ink {
    int pixels = 0;
    int rows = 0;
    int columns = 0;
};

Ink InkOf(const ScreenPixels& picture, std::uint32_t background) {
    Ink ink;
    int top = picture.height;
    int bottom = -1;
    int left = picture.width;
    int right = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y) != background) {
                ++ink.pixels;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ink.rows = bottom < 0 ? 0 : bottom - top + 1;
    ink.columns = right < 0 ? 0 : right - left + 1;
    return ink;
}

// The colour most of the picture has.
std::uint32_t BackgroundOf(const ScreenPixels& picture) {
    std::map<std::uint32_t, int> counts;
    for (std::uint32_t pixel : picture.pixels) {
        ++counts[pixel];
    }
    std::uint32_t background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            background = colour;
            most = count;
        }
    }
    return background;
}

// The text written in the control's font and the dialogs' text colour, with room all around.
ScreenPixels WrittenApart(HWND control, const std::wstring& text, std::uint32_t background) {
    HDC memory = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldFont =
        SelectObject(memory, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(memory, &metrics);
    SIZE extent{};
    GetTextExtentPoint32W(memory, text.c_str(), static_cast<int>(text.size()), &extent);
    const int margin = metrics.tmMaxCharWidth;
    ScreenPixels written;
    written.width = extent.cx + 2 * margin;
    written.height = metrics.tmHeight + 2 * margin;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = written.width;
    info.bmiHeader.biHeight = -written.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(
        RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF));
    const RECT all{0, 0, written.width, written.height};
    FillRect(memory, &all, brush);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, GetSysColor(COLOR_WINDOWTEXT));
    TextOutW(memory, margin, margin, text.c_str(), static_cast<int>(text.size()));
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    written.pixels.assign(pixels, pixels + static_cast<std::size_t>(written.width) *
                                               static_cast<std::size_t>(written.height));
    for (std::uint32_t& pixel : written.pixels) {
        pixel &= 0xFFFFFFu;
    }
    SelectObject(memory, oldBitmap);
    SelectObject(memory, oldFont);
    DeleteObject(brush);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return written;
}

void ExpectValueDisplaysWhole(const CDialog& dialog) {
    HWND window = ViewOf(dialog)->Window();
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages();
    int displays = 0;
    for (const Control& c : dialog.Controls()) {
        if (c.kind != ControlKind::Static ||
            !(c.Has(kThinBorder) || c.Has(kSunken) || c.Has(kRaisedFrame))) {
            continue;
        }
        ++displays;
        HWND native = NativeOf(dialog, c.id);
        const std::string text = WindowTextOf(native);
        SCOPED_TRACE("\"" + c.tmpl->accessibleName + "\" showing \"" + text + "\"");
        ASSERT_FALSE(text.empty());
        const ScreenPixels drawn = ClientPixels(native);
        const std::uint32_t background = BackgroundOf(drawn);
        const Ink shown = InkOf(drawn, background);
        const Ink whole = InkOf(WrittenApart(native, Widen(text), background), background);
        EXPECT_EQ(shown.rows, whole.rows) << "client area " << drawn.width << " x " << drawn.height;
        EXPECT_EQ(shown.columns, whole.columns);
        EXPECT_EQ(shown.pixels, whole.pixels);
    }
    EXPECT_GT(displays, 0);
}

class ValueDisplaysWin32 : public MainFormWin32 {
  protected:
    void SetUp() override {
        MainFormWin32::SetUp();
        HDC screen = GetDC(nullptr);
        dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        if (const char* expected = std::getenv("MORVANE_TEST_DPI"); expected != nullptr) {
            ASSERT_EQ(dpi, std::atoi(expected)) << "the screen is not at the DPI the run is for";
        }
    }

    int dpi = 0;
};

TEST_F(ValueDisplaysWin32, ShowTheirWholeTextAtTheScreensDpi) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    // The main form with its mana table and its damage ratios filled.
    ChooseClass(kCleric);
    Type(IDC_TOTAL_STAT, L"180");
    Click(IDC_CALCULATE_MANA);
    Type(IDC_DAMAGE1, L"29");
    Type(IDC_DELAY1, L"40");
    Type(IDC_DAMAGE2, L"16");
    Type(IDC_DELAY2, L"22");
    Click(IDC_CALCULATE_COMPARE);
    {
        SCOPED_TRACE("the main window");
        ExpectValueDisplaysWhole(form);
    }

    // The simulation's totals of a warrior's fight with both hands.
    ChooseClass(kWarrior);
    Type(IDC_RIGHT_DAMAGE, L"12");
    Type(IDC_RIGHT_DELAY, L"30");
    Click(IDC_DUAL_WIELD);
    Type(IDC_LEFT_DAMAGE, L"7");
    Type(IDC_LEFT_DELAY, L"19");
    Click(IDC_DOUBLE_ATTACK);
    Click(IDC_SIMULATE);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    {
        SCOPED_TRACE("the simulation window");
        ExpectValueDisplaysWhole(*form.m_pSimDlg);
    }

    // The statistics of a run.
    PostMessageW(NativeOf(*form.m_pSimDlg, IDC_STATISTICS), BM_CLICK, 0, 0);
    PumpMessages();
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    CStatisticsDlg& statistics = *form.m_pStatsDlg;
    PostMessageW(NativeOf(statistics, IDC_RUN), BM_CLICK, 0, 0);
    PumpMessages();
    ASSERT_TRUE(PumpUntil([&] { return !statistics.IsWorking(); }, 30s));
    SCOPED_TRACE("the statistics window");
    ExpectValueDisplaysWhole(statistics);
}

}  // namespace
