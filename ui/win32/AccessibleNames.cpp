/*
 * Keeps one annotation service for the object's lifetime and through it writes, or takes back, the
 * accessible name and description of a control's window.
 */
#include "ui/win32/AccessibleNames.h"
// The view's header first: see WindowsApi.h.
#include <oleacc.h>

#include "ui/win32/Utf16.h"

namespace win32 {

AccessibleNames::AccessibleNames() {
    void* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, &services))) {
        m_services = static_cast<IAccPropServices*>(services);
    }
}

AccessibleNames::~AccessibleNames() {
    if (m_services != nullptr) {
        // The object owns the reference CoCreateInstance returned, so it must be destroyed before
        // COM is shut down on its thread.
        m_services->Release();
    }
}

void AccessibleNames::Set(HWND control, const std::string& name) {
    // An empty name leaves an earlier one in place; Clear takes it away.
    if (m_services == nullptr || name.empty()) {
        return;
    }
    const std::wstring text = Widen(name);
    m_services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                               PROPID_ACC_NAME, text.c_str());
}

// Unlike in Set, an empty text is passed on too.
void AccessibleNames::SetDescription(HWND control, const std::string& description) {
    if (m_services == nullptr) {
        return;
    }
    const std::wstring text = Widen(description);
    m_services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                               PROPID_ACC_DESCRIPTION, text.c_str());
}

void AccessibleNames::Clear(HWND control) {
    if (m_services == nullptr) {
        return;
    }
    // The count passed below must match this array's length.
    MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    m_services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties,
                               2);
}

}  // namespace win32
