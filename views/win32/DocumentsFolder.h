#pragma once

#include <string>

namespace win32 {

// The user's documents folder as the shell knows it (the Documents known folder); empty when
// the shell cannot say.
std::wstring DocumentsFolder();

}  // namespace win32
