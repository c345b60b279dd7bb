#include "views/win32/Announcer.h"
// The view's header first: see WindowsApi.h.
#include "views/win32/Utf16.h"

namespace win32 {

namespace {

// The live region's event, which headers for older systems lack.
constexpr DWORD kLiveRegionChanged = 0x8019;

}  // namespace

HWND MakeAnnouncer(HWND dialog) {
    HWND announcer = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0,
                                     0, 0, dialog, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (announcer != nullptr) {
        SetWindowPos(announcer, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    return announcer;
}

void SayThrough(HWND announcer, const std::string& text) {
    SetWindowTextW(announcer, Widen(text).c_str());
    NotifyWinEvent(kLiveRegionChanged, announcer, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace win32
