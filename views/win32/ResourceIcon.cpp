/*
 * Loads an icon from the program's own module at the system's icon size; an id of zero or below
 * gives null.
 */
#include "views/win32/ResourceIcon.h"

namespace win32 {

WinHICON LoadResourceIcon(int id, bool big) {
    if (id <= 0) {
        return nullptr;
    }
    const int size = GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON);
    return static_cast<WinHICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                            IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace win32
