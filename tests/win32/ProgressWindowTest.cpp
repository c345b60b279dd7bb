// The Windows progress window: long work runs on a thread of its own while the window shows
// its progress and every window keeps drawing; Cancel stops it, and the program's windows are
// usable again afterwards.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>

#include "win32/Win32GuiTest.h"

namespace {

constexpr std::int64_t kUnits = 1000;

// The progress window, as the watch finds it: the program's name is its caption.
constexpr wchar_t kDialogClass[] = L"#32770";
constexpr wchar_t kCaption[] = L"Morvane";

class ProgressWindowWin32 : public MainFormWin32 {
  protected:
    Win32TestPlatform platform;
};

TEST_F(ProgressWindowWin32, CancelStopsTheWorkAndTheWindowsAreUsableAgain) {
    std::atomic<bool> formWaited{false};
    int shownPercent = -1;
    std::string shownText;
    // The bar shows the work's count within a poll or two: the watch looks again until it
    // does (or gives up), then cancels.
    int looks = 0;
    std::function<void(HWND)> look = [&](HWND progress) {
        shownText = StaticTextsOf(progress);
        shownPercent = static_cast<int>(SendMessageW(
            FindWindowExW(progress, nullptr, PROGRESS_CLASSW, nullptr), PBM_GETPOS, 0, 0));
        if (shownPercent != 50 && ++looks < 30) {
            WindowWatch::Instance().Expect(kDialogClass, kCaption, look);
            return;
        }
        PostMessageW(GetDlgItem(progress, IDCANCEL), BM_CLICK, 0, 0);
    };
    WindowWatch::Instance().Expect(kDialogClass, kCaption, look);
    const bool finished = platform.RunWithProgress("Simulating a long fight...", kUnits,
                                                   [&](ProgressControl& control) {
                                                       control.done = kUnits / 2;
                                                       formWaited = IsWindowEnabled(window) == 0;
                                                       while (!control.cancel) {
                                                           Sleep(1);
                                                       }
                                                   });
    EXPECT_FALSE(finished);
    EXPECT_EQ(shownText, "Simulating a long fight...");
    EXPECT_EQ(shownPercent, 50);
    EXPECT_TRUE(formWaited) << "the form took input while the work ran";
    EXPECT_NE(IsWindowEnabled(window), 0);
    EXPECT_EQ(FindWindowW(kDialogClass, kCaption), nullptr) << "the progress window stayed";
}

TEST_F(ProgressWindowWin32, WorkThatEndsReportsItsEndAndItsFailure) {
    // Work shorter than the watch's first look: the window comes and goes by itself.
    EXPECT_TRUE(platform.RunWithProgress("Working...", kUnits,
                                         [](ProgressControl& control) { control.done = kUnits; }));
    EXPECT_THROW(platform.RunWithProgress(
                     "Working...", kUnits,
                     [](ProgressControl&) { throw std::runtime_error("out of memory"); }),
                 std::runtime_error);
    EXPECT_NE(IsWindowEnabled(window), 0);
    EXPECT_EQ(FindWindowW(kDialogClass, kCaption), nullptr);
}

}  // namespace
