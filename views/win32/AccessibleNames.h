#pragma once

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <string>
#include <vector>

struct IAccPropServices;

namespace win32 {

// What a screen reader hears of the windows beyond what the system's own accessible objects
// say: the kit's names for the controls, a figure box's figure as its value, the roles of a
// window and of read-only text, an entry's unavailable state, and the live region a window
// announces through. Each is an annotation of a window's accessible object (IAccPropServices),
// so the reader does not guess a name from whatever label happens to sit before a control.
//
// Setting the annotations needs COM and the annotation service, which a window does not need
// to appear: what is given before Annotate is kept and set there, and from then on at once.
// The view annotates once its window is on the screen, or as soon as a screen reader asks for
// a control's accessible object, whichever comes first. Does nothing where the system offers
// no annotation service, or where the service does not take annotations (Wine's answers that
// it does not implement them): the system's own objects then say what they say.
class AccessibleNames {
  public:
    AccessibleNames() = default;
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    void Set(HWND control, const std::string& name);
    // What the reader says after the name: for a picture, what the picture shows.
    void SetDescription(HWND control, const std::string& description);
    // What the reader says as the control's value: a figure box's figure, as its name is the
    // box's label.
    void SetValue(HWND control, const std::string& value);
    // The role the reader announces (ROLE_SYSTEM_*), and the state it reads (STATE_SYSTEM_*),
    // of the window or of one of its items (`child` 1 and on: a list's rows).
    void SetRole(HWND window, LONG role);
    void SetState(HWND window, LONG child, LONG state);
    void ClearState(HWND window, LONG child);
    // A live region: the reader says the window's name when the window reports a change of
    // it (EVENT_OBJECT_LIVEREGIONCHANGED), politely, after what it is saying.
    void SetPoliteLiveRegion(HWND window);
    // Forgets everything set for the window and its items.
    void Clear(HWND window);
    // Starts the annotation service and sets what was given so far; once.
    void Annotate();
    bool IsAnnotated() const { return m_annotated; }

  private:
    enum class Property { Name, Description, Value, Role, State, LiveSetting };
    struct Given {
        HWND window;
        LONG child;
        Property property;
        std::string text;  // the texts
        LONG number = 0;   // the role, the state, the live setting
    };

    void Apply(const Given& given);

    ::IAccPropServices* m_services = nullptr;
    bool m_annotated = false;
    std::vector<Given> m_given;  // until Annotate
    // Every window and item annotated, to clear as they go.
    std::vector<std::pair<HWND, LONG>> m_annotatedItems;
};

}  // namespace win32
