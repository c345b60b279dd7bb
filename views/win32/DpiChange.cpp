#include "views/win32/DpiChange.h"
// The view's header first: see WindowsApi.h.
#include "ui/Dialog.h"
#include "views/win32/ControlAdapter.h"
#include "views/win32/ViewMessages.h"
#include "views/win32/Win32DialogView.h"

namespace win32 {

UINT ListRowHeight(HWND dialog) {
    RECT r{0, 0, 0, 8};
    MapDialogRect(dialog, &r);
    return static_cast<UINT>(r.bottom);
}

bool FollowDpiChange(Win32DialogView& view, UINT message) {
    HWND window = view.Window();
    if (message == WM_DPICHANGED) {
        // Posted: it arrives once the system's rescale, which follows this message, is done.
        PostMessageW(window, kDpiSettledMessage, 0, 0);
        return false;
    }
    if (message != kDpiSettledMessage) {
        return false;
    }
    const CDialog& dialog = view.Dialog();
    const UINT rowHeight = ListRowHeight(window);
    for (std::size_t i = 0; i < dialog.Controls().size(); ++i) {
        const int index = static_cast<int>(i);
        HWND control = view.ControlWindow(index);
        if (control == nullptr) {
            continue;
        }
        switch (dialog.ControlAt(index).kind) {
            case ControlKind::ListBox:
                SendMessageW(control, LB_SETITEMHEIGHT, 0, static_cast<LPARAM>(rowHeight));
                break;
            case ControlKind::DropDownList:
                // Its heights are those of a plain drop-down list in the dialog's font, which
                // the adapter measures as it takes the control.
                AdapterFor(ControlKind::DropDownList).Attach(view, index);
                break;
            default:
                break;
        }
    }
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return true;
}

}  // namespace win32
