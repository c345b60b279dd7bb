// Morvane on Windows: the native platform and the application.
#include "ui/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <objbase.h>

#include "app/MorvaneApp.h"
#include "ui/Platform.h"
#include "ui/win32/Win32Platform.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                 ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
    // COM serves the screen readers' names of the controls and the shell's mail handler.
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));

    win32::Win32Platform platform;
    SetPlatform(&platform);
    theApp.InitInstance();
    SetPlatform(nullptr);
    if (com) {
        CoUninitialize();
    }
    return 0;
}
