#pragma once

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <string>
#include <vector>

struct IAccPropServices;

namespace win32 {

// The names a screen reader says for the controls: the kit's, set on each native control as
// an annotation of its accessible object (IAccPropServices), so the reader does not guess a
// name from whatever label happens to sit before the control.
//
// Setting the annotations needs COM and the annotation service, which a window does not need
// to appear: names and descriptions given before Annotate are kept and set there, and from
// then on at once. The view annotates once its window is on the screen, or as soon as a
// screen reader asks for a control's accessible object, whichever comes first. Does nothing
// where the system offers no annotation service.
class AccessibleNames {
  public:
    AccessibleNames() = default;
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    void Set(HWND control, const std::string& name);
    // What the reader says after the name: for a picture, what the picture shows.
    void SetDescription(HWND control, const std::string& description);
    void Clear(HWND control);
    // Starts the annotation service and sets what was given so far; once.
    void Annotate();
    bool IsAnnotated() const { return m_annotated; }

  private:
    enum class Property { Name, Description };
    struct Given {
        HWND control;
        Property property;
        std::string text;
    };

    void Apply(const Given& given);

    ::IAccPropServices* m_services = nullptr;
    bool m_annotated = false;
    std::vector<Given> m_given;  // until Annotate
};

}  // namespace win32
