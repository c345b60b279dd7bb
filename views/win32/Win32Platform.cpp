#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "ui/Dialog.h"
#include "views/win32/ComApartment.h"
#include "views/win32/DocumentsFolder.h"
#include "views/win32/OwnedHandles.h"
#include "views/win32/SystemError.h"
#include "views/win32/SystemLibrary.h"
#include "views/win32/Utf16.h"
#include "views/win32/Win32DialogView.h"
#include "views/win32/Win32Platform.h"

namespace win32 {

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

// The window of a kit dialog; null for none.
HWND WindowOf(const CDialog* dialog) {
    auto* view = dialog != nullptr ? dynamic_cast<Win32DialogView*>(dialog->View()) : nullptr;
    return view != nullptr ? view->Window() : nullptr;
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

void Win32Platform::ShowMessageBox(CDialog* owner, const std::string& caption,
                                   const std::string& text, MessageIcon icon) {
    // The owner waits for the box, disabled, and is enabled again as it closes.
    MessageBoxW(WindowOf(owner), Widen(text).c_str(), Widen(caption).c_str(),
                MB_OK | IconStyle(icon));
}

bool Win32Platform::AskYesNo(CDialog* owner, const std::string& caption, const std::string& text,
                             MessageIcon icon) {
    // With Yes and No alone the system offers no Escape and no close box: the answer is one
    // of the two.
    return MessageBoxW(WindowOf(owner), Widen(text).c_str(), Widen(caption).c_str(),
                       MB_YESNO | MB_DEFBUTTON1 | IconStyle(icon)) == IDYES;
}

std::unique_ptr<DialogView> Win32Platform::CreateView(CDialog& dialog) {
    return std::make_unique<Win32DialogView>(dialog, WindowOf(dialog.Owner()));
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
    // The shell hands the address to the program registered for it, maybe through COM.
    auto* shellExecute = SystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (shellExecute == nullptr) {
        return false;
    }
    StartCom();
    const auto result = reinterpret_cast<INT_PTR>(shellExecute(
        GetActiveWindow(), L"open", Widen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

std::int64_t Win32Platform::CalendarTimeSeconds() const {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::string Win32Platform::ProgramDirectory() const {
    return Utf8Of(ProgramPath().parent_path());
}

UINT Win32Platform::TrackPopupMenu(CDialog& dialog, const CMenu& menu) {
    auto* view = dynamic_cast<Win32DialogView*>(dialog.View());
    if (view == nullptr || view->Window() == nullptr) {
        return 0;
    }
    const OwnedMenu popup(CreatePopupMenu());
    bool made = static_cast<bool>(popup);
    // The kit's flags are the system's: MF_STRING, MF_GRAYED and MF_SEPARATOR.
    for (const CMenu::Item& item : menu.Items()) {
        if (!made) {
            break;
        }
        made =
            (item.separator ? AppendMenuW(popup.get(), MF_SEPARATOR, 0, nullptr)
                            : AppendMenuW(popup.get(), MF_STRING | (item.enabled ? 0 : MF_GRAYED),
                                          item.id, Widen(item.text).c_str())) != 0;
    }
    if (!made) {
        // A menu with entries missing would offer what the program does not mean to offer.
        ShowMessageBox(&dialog, ProgramName(),
                       "Error: the menu could not be opened: " + LastErrorText() + ".",
                       MessageIcon::Stop);
        return 0;
    }
    const POINT at = view->ContextMenuPoint();
    // A menu of a window in the background would not close when the user clicks elsewhere.
    SetForegroundWindow(view->Window());
    const BOOL chosen = TrackPopupMenuEx(popup.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y,
                                         view->Window(), nullptr);
    return static_cast<UINT>(chosen);
}

namespace {

// Plain text the Windows way: lines end in CR LF.
std::wstring WithCrLf(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) {
            out += L'\r';
        }
        out += text[i];
    }
    return out;
}

// Another program may hold the clipboard for a moment.
bool OpenClipboardSoon(HWND owner) {
    constexpr int kTries = 10;
    constexpr DWORD kWaitMilliseconds = 10;
    for (int i = 0; i < kTries; ++i) {
        if (OpenClipboard(owner) != 0) {
            return true;
        }
        Sleep(kWaitMilliseconds);
    }
    return false;
}

// The file pattern of a filter text like "Text files (*.txt)": what the brackets hold.
std::wstring PatternOf(const std::wstring& filterText) {
    const std::size_t open = filterText.rfind(L'(');
    const std::size_t close = filterText.rfind(L')');
    if (open == std::wstring::npos || close == std::wstring::npos || close <= open + 1) {
        return L"*.*";
    }
    return filterText.substr(open + 1, close - open - 1);
}

}  // namespace

bool Win32Platform::CopyTextToClipboard(const std::string& text) {
    const std::wstring wide = WithCrLf(Widen(text));
    // The clipboard takes data only from an open clipboard with an owner window.
    HWND owner = GetActiveWindow();
    OwnedWindow ownWindow;
    if (owner == nullptr) {
        ownWindow.reset(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        GetModuleHandleW(nullptr), nullptr));
        owner = ownWindow.get();
    }
    bool copied = false;
    if (owner != nullptr && OpenClipboardSoon(owner)) {
        const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        void* target = memory != nullptr ? GlobalLock(memory) : nullptr;
        if (target != nullptr) {
            std::memcpy(target, wide.c_str(), bytes);
            GlobalUnlock(memory);
            // Once set, the data is the clipboard's.
            copied = EmptyClipboard() != 0 && SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        if (!copied && memory != nullptr) {
            GlobalFree(memory);
        }
        CloseClipboard();
    }
    return copied;
}

std::string Win32Platform::DocumentsDirectory() const {
    return Narrow(DocumentsFolder());
}

std::string Win32Platform::AskSaveFileNameIn(CDialog& owner, const std::string& folder,
                                             const std::string& suggestedName,
                                             const std::string& filterText) {
    auto* view = dynamic_cast<Win32DialogView*>(owner.View());
    // The filter and its pattern, then every file; each string ends in a null, the list in
    // another.
    const std::wstring description = Widen(filterText);
    const std::wstring pattern = PatternOf(description);
    std::wstring filter = description + L'\0' + pattern + L'\0';
    filter += std::wstring(L"All files (*.*)") + L'\0' + L"*.*" + L'\0';
    // A name typed without an extension takes the filter's ("log" saves "log.txt").
    std::wstring extension;
    if (pattern.starts_with(L"*.") && pattern.find_first_of(L"*?;", 2) == std::wstring::npos) {
        extension = pattern.substr(2);
    }
    // Room for a long path.
    std::vector<wchar_t> file(32768, L'\0');
    const std::wstring suggested = Widen(suggestedName);
    suggested.copy(file.data(), std::min(suggested.size(), file.size() - 1));

    OPENFILENAMEW question{};
    question.lStructSize = sizeof(question);
    question.hwndOwner = view != nullptr ? view->Window() : GetActiveWindow();
    question.lpstrFilter = filter.c_str();
    question.nFilterIndex = 1;
    question.lpstrFile = file.data();
    question.nMaxFile = static_cast<DWORD>(file.size());
    question.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    const std::wstring startFolder = Widen(folder);
    question.lpstrInitialDir = startFolder.empty() ? nullptr : startFolder.c_str();
    question.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    // The dialog shows the shell's folders, through COM.
    auto* askName = SystemFunction<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
    StartCom();
    if (askName == nullptr || askName(&question) == 0) {
        return {};
    }
    return Narrow(file.data());
}

}  // namespace win32
