/*
 * Keeps the one window platform the program reaches through free functions, and supplies the base
 * class's unthreaded progress run and folder-remembering save prompt.
 */
#include "ui/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace {
Platform* g_platform = nullptr;
}

bool Platform::RunWithProgress(const std::string&, std::int64_t total,
                               const std::function<void(ProgressControl&)>& work) {
    ProgressControl control(total);
    work(control);
    // Read only after the work returns, so a cancel never interrupts it here.
    return !control.cancel;
}

std::string Platform::AskSaveFileName(CDialog& owner, const std::string& suggestedName,
                                      const std::string& filterText) {
    std::string chosen = AskSaveFileNameIn(owner, m_saveFolder.StartIn(DocumentsDirectory()),
                                           suggestedName, filterText);
    m_saveFolder.Saved(chosen);
    return chosen;
}

Platform& GetPlatform() {
    if (g_platform == nullptr) {
        std::fputs("Morvane: no window platform was set up\n", stderr);
        std::abort();
    }
    return *g_platform;
}

void SetPlatform(Platform* platform) {
    // Not owned: the caller keeps the object alive until another pointer, or null, replaces it.
    g_platform = platform;
}

Platform* CurrentPlatform() {
    return g_platform;
}
