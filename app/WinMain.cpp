// Morvane on Windows: the native platform and the application.
#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include "app/MorvaneApp.h"
#include "ui/Platform.h"
#include "views/win32/ComApartment.h"
#include "views/win32/Win32Platform.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                 ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);

    win32::Win32Platform platform;
    SetPlatform(&platform);
    theApp.InitInstance();
    SetPlatform(nullptr);
    // COM starts when first needed (the screen readers' names, the save dialog, the mail
    // program), and ends here if it started.
    win32::EndCom();
    return 0;
}
