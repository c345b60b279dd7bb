// Every window of the program in the Windows view under Wine, each opened as a user opens it
// and drawn with the same fight (the clock is fixed, so the seed is too). With
// MORVANE_PICTURES set to a folder, each window's client area is also saved there as a
// 24-bit BMP named after its template, so two builds can be compared picture by picture
// (scripts/window-pictures.sh).

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/WhatIfDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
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

// Draws the window and, when pictures are asked for, saves it as NAME.bmp.
void Picture(HWND window, const std::string& name) {
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    PumpMessages();
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages();
    const std::string picture = ClientPicture(window);
    EXPECT_FALSE(picture.empty()) << name;
    if (const char* folder = std::getenv("MORVANE_PICTURES"); folder != nullptr && *folder) {
        std::ofstream(std::filesystem::path(folder) / (name + ".bmp"), std::ios::binary) << picture;
    }
}

class WindowPicturesWin32 : public MainFormWin32 {
  protected:
    void SetUp() override {
        platform = dynamic_cast<Win32TestPlatform*>(&GetPlatform());
        ASSERT_NE(platform, nullptr);
        platform->fixedTime = kFixedTime;
        MainFormWin32::SetUp();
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
}

}  // namespace
