#include "views/win32/Announcer.h"
// The view's header first: see WindowsApi.h.
#include "views/win32/Utf16.h"

namespace win32 {

HWND MakeAnnouncer(HWND dialog) {
    HWND announcer = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0,
                                     0, 0, dialog, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (announcer != nullptr) {
        SetWindowPos(announcer, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    return announcer;
}

// Windows reports the new text as a change of the name (EVENT_OBJECT_NAMECHANGE, from the
// window's default handling of WM_SETTEXT); the live region's own event is what a reader
// speaks on.
void SayThrough(HWND announcer, const std::string& text) {
    SetWindowTextW(announcer, Widen(text).c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, announcer, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace win32
