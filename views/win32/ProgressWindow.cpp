// A long piece of work behind a modal progress window: the work runs on a thread of its
// own while this thread keeps every window drawing and reads the work's count.
#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <exception>
#include <vector>

#include "ui/BackgroundWork.h"
#include "views/win32/NativeTemplate.h"
#include "views/win32/OwnedHandles.h"
#include "views/win32/Utf16.h"
#include "views/win32/Win32Platform.h"

namespace win32 {

namespace {

constexpr int kTextId = 100;
constexpr int kBarId = 101;
// How often the window reads the work's count.
constexpr DWORD kPollMilliseconds = 50;

NativeDialog ProgressDialog(const std::string& caption, const std::string& text) {
    NativeDialog dialog;
    dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CENTER | DS_3DLOOK;
    dialog.w = 214;
    dialog.h = 58;
    dialog.caption = Widen(caption);
    dialog.fontFace = kTemplateFace;
    dialog.fontPoints = 8;
    dialog.items = {
        {{kStaticAtom, nullptr, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0},
         Widen(text),
         7,
         7,
         200,
         10,
         kTextId},
        {{0, PROGRESS_CLASSW, WS_CHILD | WS_VISIBLE, 0}, L"", 7, 20, 200, 10, kBarId},
        {{kButtonAtom, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
         L"Cancel",
         82,
         37,
         50,
         14,
         IDCANCEL},
    };
    return dialog;
}

INT_PTR CALLBACK ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* worker = reinterpret_cast<BackgroundWork*>(GetWindowLongPtrW(window, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrW(window, DWLP_USER, lParam);
            SendDlgItemMessageW(window, kBarId, PBM_SETRANGE32, 0, 100);
            return 1;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL && worker != nullptr) {
                worker->Cancel();
                EnableWindow(GetDlgItem(window, IDCANCEL), 0);
            }
            return 1;
        case WM_CLOSE:
            if (worker != nullptr) {
                worker->Cancel();
            }
            return 1;
        default:
            return 0;
    }
}

// Every enabled top-level window of this thread but `except`: the progress window is modal
// to the whole program, as the work may change what any window shows.
std::vector<HWND> ThreadWindows(HWND except) {
    std::vector<HWND> windows;
    struct Search {
        HWND except;
        std::vector<HWND>* windows;
    } search{except, &windows};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (window != s.except && IsWindowEnabled(window) != 0 &&
                IsWindowVisible(window) != 0) {
                s.windows->push_back(window);
            }
            return 1;
        },
        reinterpret_cast<LPARAM>(&search));
    return windows;
}

// The program's other windows wait while this lives, and are usable again after, however the
// work ends.
class WaitingWindows {
  public:
    explicit WaitingWindows(HWND except) : m_windows(ThreadWindows(except)) {
        for (HWND window : m_windows) {
            EnableWindow(window, 0);
        }
    }
    ~WaitingWindows() {
        for (HWND window : m_windows) {
            EnableWindow(window, 1);
        }
    }
    WaitingWindows(const WaitingWindows&) = delete;
    WaitingWindows& operator=(const WaitingWindows&) = delete;

  private:
    std::vector<HWND> m_windows;
};

}  // namespace

bool Win32Platform::RunWithProgress(const std::string& text, std::int64_t total,
                                    const std::function<void(ProgressControl&)>& work) {
    HWND owner = GetActiveWindow();
    const std::vector<DWORD> bytes = BuildNativeTemplate(ProgressDialog(ProgramName(), text));
    // Without its window (the system refused to make it) the work still runs to its end,
    // with every window of the program waiting for it, only without a bar and Cancel.
    OwnedWindow window(CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                                  reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
                                                  owner, ProgressProc, 0));
    std::exception_ptr failure;
    bool cancelled = false;
    bool quit = false;
    int quitCode = 0;
    {
        const WaitingWindows waiting(window.get());
        // Only the work runs on the thread; every window stays with this one, and waits for
        // it from before it starts.
        BackgroundWork worker(total, work);
        if (window) {
            SetWindowLongPtrW(window.get(), DWLP_USER, reinterpret_cast<LONG_PTR>(&worker));
            ShowWindow(window.get(), SW_SHOW);
            SetForegroundWindow(window.get());
        }
        while (!worker.Ended()) {
            MsgWaitForMultipleObjects(0, nullptr, 0, kPollMilliseconds, QS_ALLINPUT);
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
                if (message.message == WM_QUIT) {
                    // The session is ending: the work stops, and the quit passes on.
                    quit = true;
                    quitCode = static_cast<int>(message.wParam);
                    worker.Cancel();
                    continue;
                }
                if (!window || IsDialogMessageW(window.get(), &message) == 0) {
                    TranslateMessage(&message);
                    DispatchMessageW(&message);
                }
            }
            if (window) {
                SendDlgItemMessageW(window.get(), kBarId, PBM_SETPOS,
                                    static_cast<WPARAM>(worker.Progress().Percent()), 0);
            }
        }
        failure = worker.Join();
        cancelled = worker.IsCancelled();
        if (window) {
            SetWindowLongPtrW(window.get(), DWLP_USER, 0);
        }
    }
    window.reset();
    if (owner != nullptr && IsWindow(owner) != 0) {
        SetActiveWindow(owner);
    }
    if (quit) {
        PostQuitMessage(quitCode);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return !cancelled;
}

}  // namespace win32
