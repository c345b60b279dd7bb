#pragma once

#include "ui/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <string>

struct IAccPropServices;

namespace win32 {

// The names a screen reader says for the controls: the kit's, set on each native control as
// an annotation of its accessible object (IAccPropServices), so the reader does not guess a
// name from whatever label happens to sit before the control. Does nothing where the
// system offers no annotation service (COM not started, or no such service).
class AccessibleNames {
  public:
    AccessibleNames();
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    void Set(HWND control, const std::string& name);
    // What the reader says after the name: for a picture, what the picture shows.
    void SetDescription(HWND control, const std::string& description);
    void Clear(HWND control);

  private:
    ::IAccPropServices* m_services = nullptr;
};

}  // namespace win32
