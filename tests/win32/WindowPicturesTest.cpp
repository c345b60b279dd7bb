// Every window of the program in the Windows view under Wine, each opened as a user opens it
// and drawn with the same fight (the clock is fixed, so the seed is too), and each checked
// whole at the screen's DPI: laid out in dialog units that grow with the DPI, every control
// where its template puts it and inside the window, every label's text whole in its control,
// and every control showing the kit's state (a chart's and a histogram's pictures drawn at
// the window's scale, pixel by pixel). With MORVANE_PICTURES set to a folder, each window's
// client area is also saved there as a 24-bit BMP named after its template, so two builds can
// be compared picture by picture (scripts/window-pictures.sh).
//
// The suite runs at 96 dpi, and this test again at 144 and 192 in Wine prefixes of their own
// (tests/win32/CMakeLists.txt); MORVANE_TEST_DPI names the DPI a run is meant to have.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/WhatIfDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
#include "ui/ChartLayout.h"
#include "views/win32/ControlAdapter.h"
#include "views/win32/Utf16.h"
#include "win32/Win32GuiTest.h"

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kFixedTime = 1'700'000'000;

// The window's client area as it is drawn on the screen now, as bottom-up 24-bit BMP bytes.
std::string ClientPicture(HWND window) {
    const ScreenPixels drawn = ClientPixels(window);
    if (drawn.width <= 0 || drawn.height <= 0) {
        return {};
    }
    const std::size_t stride = (static_cast<std::size_t>(drawn.width) * 3 + 3) & ~std::size_t{3};
    const std::size_t pixels = stride * static_cast<std::size_t>(drawn.height);
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42;  // "BM"
    header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    header.bfSize = static_cast<DWORD>(header.bfOffBits + pixels);
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = drawn.width;
    info.biHeight = drawn.height;  // bottom row first, as a BMP file holds it
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    std::string file;
    file.append(reinterpret_cast<const char*>(&header), sizeof(header));
    file.append(reinterpret_cast<const char*>(&info), sizeof(info));
    for (int y = drawn.height - 1; y >= 0; --y) {
        std::string row(stride, '\0');
        for (int x = 0; x < drawn.width; ++x) {
            const std::uint32_t pixel = drawn.At(x, y);
            row[static_cast<std::size_t>(x) * 3] = static_cast<char>(pixel & 0xFF);  // blue first
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<char>((pixel >> 8) & 0xFF);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<char>((pixel >> 16) & 0xFF);
        }
        file += row;
    }
    return file;
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// The dialog units the templates are laid out in: MS Sans Serif 8's at 96 dpi, 6 x 13 pixels
// for 4 x 8 units.
constexpr double kUnitsX96 = 6.0;
constexpr double kUnitsY96 = 13.0;

// The colour most of a picture has.
std::uint32_t BackgroundOf(const ScreenPixels& picture) {
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t pixel : picture.pixels) {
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

int InkOf(const ScreenPixels& picture, std::uint32_t background) {
    return static_cast<int>(picture.pixels.size()) - picture.Count(background);
}

// How many pixels `text` inks written on one line in `control`'s font and the dialogs' text
// colour, with room all around.
int InkWrittenApart(HWND control, const std::wstring& text, std::uint32_t background) {
    HDC memory = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldFont =
        SelectObject(memory, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(memory, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(memory, &metrics);
    const int margin = metrics.tmMaxCharWidth;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = extent.cx + 2 * margin;
    info.bmiHeader.biHeight = -(metrics.tmHeight + 2 * margin);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    const COLORREF paper =
        RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF);
    HBRUSH brush = CreateSolidBrush(paper);
    const RECT all{0, 0, info.bmiHeader.biWidth, -info.bmiHeader.biHeight};
    FillRect(memory, &all, brush);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, GetSysColor(COLOR_WINDOWTEXT));
    TextOutW(memory, margin, margin, text.c_str(), static_cast<int>(text.size()));
    GdiFlush();
    ScreenPixels written;
    written.width = all.right;
    written.height = all.bottom;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    written.pixels.assign(pixels, pixels + static_cast<std::size_t>(all.right) *
                                               static_cast<std::size_t>(all.bottom));
    for (std::uint32_t& pixel : written.pixels) {
        pixel &= 0xFFFFFFu;
    }
    SelectObject(memory, oldBitmap);
    SelectObject(memory, oldFont);
    DeleteObject(brush);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return InkOf(written, background);
}

// Every label shows its whole text: the static inks as many pixels as its text written apart
// in its font, however the static wraps it; a pixel less is a letter cut at its edge or a line
// it has no room for. (The value displays are ValueDisplaysWin32's; a label with a mnemonic or
// a greyed one draws more than its letters.)
void ExpectLabelsWhole(const CDialog& dialog) {
    const Win32DialogView* view = ViewOf(dialog);
    for (std::size_t i = 0; i < dialog.Controls().size(); ++i) {
        const Control& c = dialog.Controls()[i];
        if (c.kind != ControlKind::Static || c.Has(kThinBorder) || c.Has(kSunken) ||
            c.Has(kRaisedFrame) || !c.enabled) {
            continue;
        }
        HWND native = view->ControlWindow(static_cast<int>(i));
        const std::wstring text = Widen(WindowTextOf(native));
        const bool mnemonic = (GetWindowLongW(native, GWL_STYLE) & SS_NOPREFIX) == 0 &&
                              text.find(L'&') != std::wstring::npos;
        if (text.empty() || mnemonic) {
            continue;
        }
        SCOPED_TRACE("\"" + Narrow(text) + "\"");
        const ScreenPixels drawn = ClientPixels(native);
        const std::uint32_t background = BackgroundOf(drawn);
        EXPECT_EQ(InkOf(drawn, background), InkWrittenApart(native, text, background))
            << "client area " << drawn.width << " x " << drawn.height;
    }
}

// The window of a dialog of ours at the screen's DPI, checked whole (see the top of the file).
void ExpectWholeAtTheScreensDpi(HWND window) {
    const Win32DialogView* view = Win32DialogView::FromWindow(window);
    ASSERT_NE(view, nullptr);
    const CDialog& dialog = view->Dialog();
    const int dpi = ScreenDpi();
    SCOPED_TRACE(std::to_string(dpi) + " dpi");

    // The dialog units grow with the DPI, in proportion (each within the pixel a font's
    // rounding takes), so the window does too.
    RECT units{0, 0, 4, 8};
    MapDialogRect(window, &units);
    EXPECT_NEAR(units.right, kUnitsX96 * dpi / 96, 1.0);
    EXPECT_NEAR(units.bottom, kUnitsY96 * dpi / 96, 1.0);
    const DialogTemplate& t = dialog.Template();
    const RECT size = PixelsOf(window, {0, 0, t.w, t.h});
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);

    ExpectControlsAtTemplateRectangles(dialog);
    for (std::size_t i = 0; i < dialog.Controls().size(); ++i) {
        const RECT r = RectInDialog(view->ControlWindow(static_cast<int>(i)));
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right &&
                    r.bottom <= client.bottom)
            << "control " << dialog.Controls()[i].id << " passes the window's edge";
    }
    ExpectLabelsWhole(dialog);
    ExpectViewMirrorsKit(dialog);
}

// Draws the window, checks it whole at the screen's DPI and, when pictures are asked for,
// saves it as NAME.bmp.
void Picture(HWND window, const std::string& name) {
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(name);
    SetForegroundWindow(window);
    PumpMessages();
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages();
    ExpectWholeAtTheScreensDpi(window);
    const std::string picture = ClientPicture(window);
    EXPECT_FALSE(picture.empty()) << name;
    if (const char* folder = std::getenv("MORVANE_PICTURES"); folder != nullptr && *folder) {
        std::ofstream(std::filesystem::path(folder) / (name + ".bmp"), std::ios::binary) << picture;
    }
}

// The chart's strokes in its picture, at the chart's scale: every tick mark a line wide and
// the tick length long, with the window's colour just past its end, and the curve a line
// wide (a line of two pixels covers the pixel up and left of each point too).
void ExpectChartStrokesAtItsScale(const CDialog& dialog, int chartId) {
    const Win32DialogView* view = ViewOf(dialog);
    const int index = dialog.IndexOf(chartId);
    ASSERT_GE(index, 0);
    const Control& chart = dialog.ControlAt(index);
    const ShownState shown = view->AdapterAt(index).Shown(chart, view->ControlWindow(index));
    ASSERT_TRUE(shown.picture);
    const ShownPicture& p = *shown.picture;
    EXPECT_EQ(p.scale.dpi, ScreenDpi());
    const ChartLayout layout = LayOutChart(chart.chartPoints, chart.chartMark, p.client,
                                           p.labelHeight, p.textWidth, p.scale);
    ASSERT_FALSE(layout.IsEmpty());
    const int tick = p.scale.Length(kChartTickLength);
    const int line = p.scale.Line();
    for (const ChartTick& t : layout.horizontalTicks) {
        SCOPED_TRACE("tick " + t.text);
        EXPECT_EQ(t.mark.Height(), tick);
        EXPECT_EQ(t.mark.Width(), line);
        int ink = 0;
        for (int y = t.mark.top; y < t.mark.bottom; ++y) {
            for (int x = t.mark.left; x < t.mark.right; ++x) {
                ink += p.At(x, y) == p.textColour ? 1 : 0;
            }
        }
        EXPECT_EQ(ink, tick * line);
        for (int x = t.mark.left; x < t.mark.right; ++x) {
            EXPECT_EQ(p.At(x, t.mark.bottom), p.background) << "the mark runs on at x " << x;
        }
    }
    const int first = -(line / 2);
    for (const PixelPoint& point : layout.line) {
        for (int dy = first; dy < first + line; ++dy) {
            for (int dx = first; dx < first + line; ++dx) {
                const int x = point.x + dx;
                const int y = point.y + dy;
                // The axes and the marker are drawn over the curve.
                if (!layout.marker.Contains(x, y) && !layout.verticalAxis.Contains(x, y) &&
                    !layout.horizontalAxis.Contains(x, y)) {
                    EXPECT_EQ(p.At(x, y), p.lineColour)
                        << "the curve at (" << x << ", " << y << ")";
                }
            }
        }
    }
    if (ScreenDpi() == 192) {
        EXPECT_EQ(tick, 6);
        EXPECT_EQ(line, 2);
    }
}

class WindowPicturesWin32 : public MainFormWin32 {
  protected:
    void SetUp() override {
        platform = dynamic_cast<Win32TestPlatform*>(&GetPlatform());
        ASSERT_NE(platform, nullptr);
        platform->fixedTime = kFixedTime;
        MainFormWin32::SetUp();
        if (const char* expected = std::getenv("MORVANE_TEST_DPI"); expected != nullptr) {
            ASSERT_EQ(ScreenDpi(), std::atoi(expected))
                << "the screen is not at the DPI the run is for";
        }
    }
    void TearDown() override {
        platform->fixedTime.reset();
        MainFormWin32::TearDown();
    }

    // Opens a modal window of this caption with `open`, pictures it once shown, then closes
    // it with its close box.
    void PictureModal(const wchar_t* caption, const std::string& name,
                      const std::function<void()>& open) {
        bool seen = false;
        WindowWatch::Instance().Expect(L"#32770", caption, [&](HWND dialog) {
            seen = true;
            Picture(dialog, name);
            PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        });
        open();
        EXPECT_TRUE(seen) << name;
    }

    Win32TestPlatform* platform = nullptr;
};

TEST_F(WindowPicturesWin32, EveryWindowOpensAndDraws) {
    const TempFolder folder;
    std::ifstream shipped(std::filesystem::path(MORVANE_SOURCE_DIR) / "res" / "weapons.dat",
                          std::ios::binary);
    ASSERT_TRUE(shipped.good());
    std::ostringstream bytes;
    bytes << shipped.rdbuf();
    folder.Write("weapons.dat", bytes.str());

    ChooseClass(kWarrior);
    Type(IDC_RIGHT_DAMAGE, L"20");
    Type(IDC_RIGHT_DELAY, L"30");
    Type(IDC_MINUTES, L"2");
    Type(IDC_DAMAGE1, L"20");
    Type(IDC_DELAY1, L"30");
    Type(IDC_DAMAGE2, L"9");
    Type(IDC_DELAY2, L"24");
    Click(IDC_CALCULATE_COMPARE);
    Picture(window, "main");

    PictureModal(L"About Morvane", "about", [&] { Click(IDC_ABOUT); });
    PictureModal(L"Read Me", "readme", [&] { Click(IDC_README); });
    PictureModal(L"Weapons", "picker", [&] { Click(IDC_PICK_RIGHT); });

    Click(IDC_SIMULATE);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    Picture(ViewOf(*form.m_pSimDlg)->Window(), "simulation");

    PostMessageW(NativeOf(*form.m_pSimDlg, IDC_STATISTICS), BM_CLICK, 0, 0);
    PumpMessages();
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    CStatisticsDlg& stats = *form.m_pStatsDlg;
    HWND statsWindow = ViewOf(stats)->Window();
    Picture(statsWindow, "statistics-empty");
    PostMessageW(NativeOf(stats, IDC_RUN), BM_CLICK, 0, 0);
    PumpMessages();
    ASSERT_TRUE(PumpUntil([&] { return !stats.IsWorking(); }, 30s));
    Picture(statsWindow, "statistics-run");
    PostMessageW(NativeOf(stats, IDC_RANK_WEAPONS), BM_CLICK, 0, 0);
    PumpMessages();
    ASSERT_TRUE(PumpUntil([&] { return !stats.IsWorking(); }, 60s));
    Picture(statsWindow, "statistics-ranking");

    PostMessageW(NativeOf(stats, IDC_WHAT_IF), BM_CLICK, 0, 0);
    PumpMessages();
    ASSERT_NE(form.m_pWhatIfDlg, nullptr);
    CWhatIfDlg& whatIf = *form.m_pWhatIfDlg;
    HWND whatIfWindow = ViewOf(whatIf)->Window();
    Picture(whatIfWindow, "whatif-empty");
    HWND fightsPerPoint = NativeOf(whatIf, IDC_FIGHTS_PER_POINT);
    SetFocus(fightsPerPoint);
    SendMessageW(fightsPerPoint, EM_SETSEL, 0, -1);
    PostChars(fightsPerPoint, L"50");
    PumpMessages();
    PostMessageW(NativeOf(whatIf, IDC_DRAW), BM_CLICK, 0, 0);
    PumpMessages();
    ASSERT_TRUE(PumpUntil([&] { return !whatIf.IsWorking(); }, 120s));
    Picture(whatIfWindow, "whatif-curve");
    ExpectChartStrokesAtItsScale(whatIf, IDC_SWEEP_CHART);
}

}  // namespace
