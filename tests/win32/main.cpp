#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <gtest/gtest.h>

#include "views/win32/ComApartment.h"
#include "win32/Win32GuiTest.h"

// The program's start (app/WinMain.cpp): its control classes; COM starts when first needed.
int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                 ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
    testing::InitGoogleTest(&argc, argv);
    Win32TestPlatform platform;
    SetPlatform(&platform);
    WindowWatch::Instance().Start();
    const int result = RUN_ALL_TESTS();
    SetPlatform(nullptr);
    win32::EndCom();
    return result;
}
