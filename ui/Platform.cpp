#include "ui/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace {
Platform* g_platform = nullptr;
}

Platform& GetPlatform() {
    if (g_platform == nullptr) {
        std::fputs("Morvane: no window platform was set up\n", stderr);
        std::abort();
    }
    return *g_platform;
}

void SetPlatform(Platform* platform) {
    g_platform = platform;
}

Platform* CurrentPlatform() {
    return g_platform;
}
