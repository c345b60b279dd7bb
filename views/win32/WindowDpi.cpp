/*
 * Finds a window's dpi by asking the system for the window's own, then falling back to its device
 * context.
 */
#include "views/win32/WindowDpi.h"
// The view's header first: see WindowsApi.h.
#include "views/win32/SystemLibrary.h"

namespace win32 {

namespace {

using GetDpiForWindowFunction = UINT WINAPI(HWND);

UINT ScreenDpi(HWND window) {
    // A null window gets the whole screen's context here.
    HDC dc = GetDC(window);
    if (dc == nullptr) {
        return USER_DEFAULT_SCREEN_DPI;
    }
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(window, dc);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace

UINT WindowDpi(HWND window) {
    // Looked up once; a null result is kept too, so later calls go straight to ScreenDpi.
    static auto* const ownDpi =
        SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    if (ownDpi != nullptr && window != nullptr) {
        if (const UINT dpi = ownDpi(window); dpi != 0) {
            return dpi;
        }
    }
    return ScreenDpi(window);
}

PixelScale WindowScale(HWND window) {
    return {static_cast<int>(WindowDpi(window))};
}

}  // namespace win32
