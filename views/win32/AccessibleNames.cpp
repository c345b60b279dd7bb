/*
 * Attaches names, descriptions, values, roles, states and a live-region mark to windows and their
 * child items, through the system's accessibility annotation service. Until Annotate runs,
 * requests only collect in m_given; Annotate then creates the service and replays them through
 * Apply, and from then on Apply writes straight to the service. Apply also notes each window and
 * child it annotates, so that Clear can later find them. If the service cannot be created,
 * requests are dropped without an error.
 */
#include "views/win32/AccessibleNames.h"
// The view's header first: see WindowsApi.h.
#include <objbase.h>
#include <oleacc.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "views/win32/ComApartment.h"
#include "views/win32/SystemLibrary.h"
#include "views/win32/Utf16.h"

namespace win32 {

namespace {

// UI Automation's LiveSetting property, which the system's bridge from these objects to UI
// Automation takes as an annotation, and its value Polite.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

}  // namespace

AccessibleNames::~AccessibleNames() {
    if (m_services != nullptr) {
        m_services->Release();
    }
}

// An empty name is ignored, so it does not remove one given earlier; SetDescription and SetValue
// pass an empty text on.
void AccessibleNames::Set(HWND control, const std::string& name) {
    if (!name.empty()) {
        Apply({control, CHILDID_SELF, Property::Name, name});
    }
}

void AccessibleNames::SetDescription(HWND control, const std::string& description) {
    Apply({control, CHILDID_SELF, Property::Description, description});
}

void AccessibleNames::SetValue(HWND control, const std::string& value) {
    Apply({control, CHILDID_SELF, Property::Value, value});
}

void AccessibleNames::SetRole(HWND window, LONG role) {
    Apply({window, CHILDID_SELF, Property::Role, {}, role});
}

// A later state replaces the earlier one whole: bits are not merged, so pass the full set each
// time.
void AccessibleNames::SetState(HWND window, LONG child, LONG state) {
    Apply({window, child, Property::State, {}, state});
}

// Before Annotate this drops the waiting request; afterwards it removes only the state from the
// service. The item stays in m_annotatedItems because its other properties may still be set.
void AccessibleNames::ClearState(HWND window, LONG child) {
    if (!m_annotated) {
        std::erase_if(m_given, [&](const Given& g) {
            return g.window == window && g.child == child && g.property == Property::State;
        });
        return;
    }
    if (m_services == nullptr) {
        return;
    }
    MSAAPROPID state = PROPID_ACC_STATE;
    m_services->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(child),
                               &state, 1);
}

void AccessibleNames::SetPoliteLiveRegion(HWND window) {
    Apply({window, CHILDID_SELF, Property::LiveSetting, {}, kPolite});
}

void AccessibleNames::Apply(const Given& given) {
    if (!m_annotated) {
        // The latest of each property is the one that counts.
        std::erase_if(m_given, [&](const Given& g) {
            return g.window == given.window && g.child == given.child &&
                   g.property == given.property;
        });
        m_given.push_back(given);
        return;
    }
    // No service at this point means that creating it failed. Queuing would be no use, as Annotate
    // does not run its work twice.
    if (m_services == nullptr) {
        return;
    }
    // One entry per window and child is enough, whatever the number of properties: a name and a
    // value on the same window give one pair with CHILDID_SELF.
    const std::pair item{given.window, given.child};
    if (std::find(m_annotatedItems.begin(), m_annotatedItems.end(), item) ==
        m_annotatedItems.end()) {
        m_annotatedItems.push_back(item);
    }
    const auto object = static_cast<DWORD>(OBJID_CLIENT);
    const auto child = static_cast<DWORD>(given.child);
    switch (given.property) {
        case Property::Name:
        case Property::Description:
        case Property::Value: {
            const std::wstring text = Widen(given.text);
            const MSAAPROPID property = given.property == Property::Name ? PROPID_ACC_NAME
                                        : given.property == Property::Description
                                            ? PROPID_ACC_DESCRIPTION
                                            : PROPID_ACC_VALUE;
            m_services->SetHwndPropStr(given.window, object, child, property, text.c_str());
            break;
        }
        case Property::Role:
        case Property::State:
        case Property::LiveSetting: {
            VARIANT number{};
            number.vt = VT_I4;
            number.lVal = given.number;
            const MSAAPROPID property = given.property == Property::Role    ? PROPID_ACC_ROLE
                                        : given.property == Property::State ? PROPID_ACC_STATE
                                                                            : kLiveSettingProperty;
            m_services->SetHwndProp(given.window, object, child, property, number);
            break;
        }
    }
}

// Windows may reuse the handle of a destroyed window, so an entry left behind could end up
// describing a later one.
void AccessibleNames::Clear(HWND window) {
    if (!m_annotated) {
        std::erase_if(m_given, [&](const Given& g) { return g.window == window; });
        return;
    }
    if (m_services == nullptr) {
        return;
    }
    // Must list each property that Apply can set; one missing here would survive Clear.
    MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_VALUE,
                               PROPID_ACC_ROLE, PROPID_ACC_STATE,       kLiveSettingProperty};
    for (const auto& [annotated, child] : m_annotatedItems) {
        if (annotated == window) {
            m_services->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT),
                                       static_cast<DWORD>(child), properties,
                                       static_cast<int>(std::size(properties)));
        }
    }
    // Runs after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(m_annotatedItems, [&](const auto& item) { return item.first == window; });
}

void AccessibleNames::Annotate() {
    if (m_annotated) {
        return;
    }
    // First: setting an annotation may itself ask the control for its accessible object.
    m_annotated = true;
    auto* create = SystemFunction<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
    void* services = nullptr;
    // COM has to be started on this thread before the service object can be created.
    if (StartCom() && create != nullptr &&
        SUCCEEDED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         &services))) {
        m_services = static_cast<IAccPropServices*>(services);
    }
    // The exchange empties m_given before the replay, so the loop walks a list that no nested call
    // can change.
    for (const Given& given : std::exchange(m_given, {})) {
        Apply(given);
    }
}

}  // namespace win32
