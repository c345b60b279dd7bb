#pragma once

#include <stdexcept>
#include <string>

namespace win32 {

// The system's own words for its last error on this thread (GetLastError), without the
// full stop and line end it ends them with: "Not enough memory resources are available to
// process this command", say. The number when the system has no words for it.
std::string LastErrorText();

// A call of the API that the program cannot do without failed: `what` says which, in the
// user's terms ("the window could not be made"), followed by the system's reason.
class SystemFailure : public std::runtime_error {
  public:
    explicit SystemFailure(const std::string& what)
        : std::runtime_error(what + ": " + LastErrorText()) {}
};

}  // namespace win32
