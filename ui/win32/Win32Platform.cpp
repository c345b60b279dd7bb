#include "ui/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <ctime>
#include <filesystem>

#include "ui/Dialog.h"
#include "ui/win32/Utf16.h"
#include "ui/win32/Win32DialogView.h"
#include "ui/win32/Win32Platform.h"

namespace {

UINT IconStyle(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Stop:
            return MB_ICONSTOP;
        case MessageIcon::Exclamation:
            return MB_ICONEXCLAMATION;
        case MessageIcon::Information:
            return MB_ICONINFORMATION;
    }
    return 0;
}

// The window of the dialog that owns a new one: its parent, else the main window, as the
// kit itself decides ownership.
HWND OwnerWindow(const CDialog& dialog) {
    CDialog* owner = dialog.GetParent() != nullptr ? dialog.GetParent() : AfxGetMainWnd();
    if (owner == nullptr || owner == &dialog || !owner->HasWindow()) {
        return nullptr;
    }
    auto* view = dynamic_cast<Win32DialogView*>(owner->View());
    return view != nullptr ? view->Window() : nullptr;
}

// The window in front: the active one or, while that waits for a modal window of its own
// (disabled meanwhile), the enabled window it owns. The active window can be one that waits:
// a modal window's activation first tells the window it takes over from, whose handlers may
// show a box before the modal window is the active one.
HWND WindowInFront() {
    HWND window = GetActiveWindow();
    while (window != nullptr && IsWindowEnabled(window) == 0) {
        struct Search {
            HWND owner;
            HWND found;
        } search{window, nullptr};
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND candidate, LPARAM data) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(data);
                if (GetWindow(candidate, GW_OWNER) == s.owner && IsWindowVisible(candidate) != 0 &&
                    IsWindowEnabled(candidate) != 0) {
                    s.found = candidate;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        window = search.found;
    }
    return window;
}

std::filesystem::path ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string Utf8Of(const std::filesystem::path& path) {
    return Narrow(path.native());
}

}  // namespace

std::string Win32Platform::ProgramName() const {
    const std::string name = Utf8Of(ProgramPath().stem());
    return name.empty() ? "Morvane" : name;
}

void Win32Platform::ShowMessageBox(const std::string& caption, const std::string& text,
                                   MessageIcon icon) {
    // The box belongs to the window in front, which waits for it. Never to a window that
    // waits for a modal window of its own: a message box enables its owner again as it
    // closes, which would free that window while the modal one is still open.
    MessageBoxW(WindowInFront(), Widen(text).c_str(), Widen(caption).c_str(),
                MB_OK | IconStyle(icon));
}

std::unique_ptr<DialogView> Win32Platform::CreateView(CDialog& dialog) {
    return std::make_unique<Win32DialogView>(dialog, OwnerWindow(dialog));
}

void Win32Platform::RunModalLoop(CDialog& dialog) {
    MSG message{};
    while (dialog.HasWindow() && !dialog.IsModalEnded()) {
        const int got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The session is ending: the dialog is cancelled, and the quit passes on to the
            // loop outside this one.
            if (got == 0) {
                PostQuitMessage(static_cast<int>(message.wParam));
            }
            dialog.EndDialog(IDCANCEL);
            break;
        }
        if (!Win32DialogView::PreTranslate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

bool Win32Platform::OpenUrl(const std::string& url) {
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        GetActiveWindow(), L"open", Widen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

std::int64_t Win32Platform::CalendarTimeSeconds() const {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::string Win32Platform::ProgramDirectory() const {
    return Utf8Of(ProgramPath().parent_path());
}
