#include "views/win32/AccessibleNames.h"
// The view's header first: see WindowsApi.h.
#include <objbase.h>
#include <oleacc.h>

#include <algorithm>
#include <utility>

#include "views/win32/ComApartment.h"
#include "views/win32/SystemLibrary.h"
#include "views/win32/Utf16.h"

namespace win32 {

AccessibleNames::~AccessibleNames() {
    if (m_services != nullptr) {
        m_services->Release();
    }
}

void AccessibleNames::Set(HWND control, const std::string& name) {
    if (!name.empty()) {
        Apply({control, Property::Name, name});
    }
}

void AccessibleNames::SetDescription(HWND control, const std::string& description) {
    Apply({control, Property::Description, description});
}

void AccessibleNames::Apply(const Given& given) {
    if (!m_annotated) {
        // The latest of each control's name and description is the one that counts.
        std::erase_if(m_given, [&](const Given& g) {
            return g.control == given.control && g.property == given.property;
        });
        m_given.push_back(given);
        return;
    }
    if (m_services == nullptr) {
        return;
    }
    const std::wstring text = Widen(given.text);
    m_services->SetHwndPropStr(
        given.control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
        given.property == Property::Name ? PROPID_ACC_NAME : PROPID_ACC_DESCRIPTION, text.c_str());
}

void AccessibleNames::Clear(HWND control) {
    if (!m_annotated) {
        std::erase_if(m_given, [&](const Given& g) { return g.control == control; });
        return;
    }
    if (m_services == nullptr) {
        return;
    }
    MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    m_services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties,
                               2);
}

void AccessibleNames::Annotate() {
    if (m_annotated) {
        return;
    }
    // First: setting an annotation may itself ask the control for its accessible object.
    m_annotated = true;
    auto* create = SystemFunction<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
    void* services = nullptr;
    if (StartCom() && create != nullptr &&
        SUCCEEDED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         &services))) {
        m_services = static_cast<IAccPropServices*>(services);
    }
    for (const Given& given : std::exchange(m_given, {})) {
        Apply(given);
    }
}

}  // namespace win32
