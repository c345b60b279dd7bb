#pragma once

#include <string>
#include <vector>

// The built-in help text, one list row per line, in order.
std::vector<std::string> ReadMeLines();
