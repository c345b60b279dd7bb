#include "ui/Platform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
Platform* g_platform = nullptr;
}

int ProgressControl::Percent() const {
    if (total <= 0) {
        return 0;
    }
    const double share =
        static_cast<double>(done.load(std::memory_order_relaxed)) / static_cast<double>(total);
    return static_cast<int>(std::clamp(share, 0.0, 1.0) * 100);
}

bool Platform::RunWithProgress(const std::string&, std::int64_t total,
                               const std::function<void(ProgressControl&)>& work) {
    ProgressControl control(total);
    work(control);
    return !control.cancel;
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
