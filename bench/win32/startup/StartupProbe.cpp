// Starts two Windows programs by turns, several times each, and measures for each start the
// time from CreateProcess to its window shown (visible, and it and every control in it
// painted) and the memory the program holds once it has sat idle for a while after that
// (its working set: what it keeps in memory, shared libraries included). Prints every start,
// the medians and the first program's ratios to the second's:
//
//   startup_probe.exe [--runs=N] [--settle=MILLISECONDS] PROGRAM.exe BASELINE.exe
//
// Each program starts in its own folder. The two windows must hold as many controls, or the
// comparison says nothing; the probe checks that and fails otherwise.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
// windows.h first: the header below builds on it.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr DWORD kShowLimitMilliseconds = 20000;

struct Start {
    double shownMs = 0;
    double workingSetMiB = 0;
    int controls = 0;
};

double Now() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / frequency;
}

// The first visible top-level window with a caption of this process.
HWND CaptionedWindowOf(DWORD processId) {
    struct Search {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s.processId && IsWindowVisible(window) != 0 &&
                (GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// True once the window and every window inside it have painted what they were asked to.
bool IsPainted(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE) != 0) {
        return false;
    }
    bool painted = true;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            if (IsWindowVisible(child) != 0 && GetUpdateRect(child, nullptr, FALSE) != 0) {
                *reinterpret_cast<bool*>(data) = false;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&painted));
    return painted;
}

int ChildCount(HWND window) {
    int count = 0;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        ++count;
    }
    return count;
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

std::optional<Start> StartOnce(const std::wstring& program, DWORD settleMs) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    const std::wstring folder = FolderOf(program);
    const double begin = Now();
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       folder.c_str(), &startup, &process) == 0) {
        std::fwprintf(stderr, L"startup_probe: could not start %ls (error %lu)\n", program.c_str(),
                      GetLastError());
        return std::nullopt;
    }
    std::optional<Start> start;
    HWND window = nullptr;
    while (Now() - begin < kShowLimitMilliseconds &&
           WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        window = window != nullptr ? window : CaptionedWindowOf(process.dwProcessId);
        if (window != nullptr && IsPainted(window)) {
            start = Start{.shownMs = Now() - begin};
            break;
        }
        Sleep(1);
    }
    if (start) {
        Sleep(settleMs);
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof(memory);
        if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory)) != 0) {
            start->workingSetMiB = static_cast<double>(memory.WorkingSetSize) / (1024.0 * 1024.0);
        }
        start->controls = ChildCount(window);
    } else {
        std::fwprintf(stderr, L"startup_probe: %ls showed no window\n", program.c_str());
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return start;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 != 0 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::wstring NameOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int runs = 7;
    DWORD settleMs = 1500;
    std::vector<std::wstring> programs;
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if (argument.starts_with(L"--runs=")) {
            runs = std::max(1, _wtoi(argument.c_str() + 7));
        } else if (argument.starts_with(L"--settle=")) {
            settleMs = static_cast<DWORD>(std::max(0, _wtoi(argument.c_str() + 9)));
        } else {
            programs.push_back(argument);
        }
    }
    if (programs.size() != 2) {
        std::fwprintf(stderr,
                      L"usage: startup_probe.exe [--runs=N] [--settle=MILLISECONDS] PROGRAM.exe "
                      L"BASELINE.exe\n");
        return 2;
    }
    std::vector<Start> starts[2];
    for (int run = 0; run < runs; ++run) {
        // By turns, each program first every other run: neither always meets a cold or a
        // warm system.
        for (int k = 0; k < 2; ++k) {
            const std::size_t which = static_cast<std::size_t>((run + k) % 2);
            const std::optional<Start> start = StartOnce(programs[which], settleMs);
            if (!start) {
                return 1;
            }
            std::wprintf(
                L"run %-3d %-20ls %8.1f ms to the window shown  %6.1f MiB idle  "
                L"%d controls\n",
                run + 1, NameOf(programs[which]).c_str(), start->shownMs, start->workingSetMiB,
                start->controls);
            std::fflush(stdout);
            starts[which].push_back(*start);
        }
    }
    double shown[2];
    double memory[2];
    for (std::size_t which = 0; which < 2; ++which) {
        std::vector<double> ms;
        std::vector<double> mib;
        for (const Start& s : starts[which]) {
            ms.push_back(s.shownMs);
            mib.push_back(s.workingSetMiB);
        }
        shown[which] = Median(ms);
        memory[which] = Median(mib);
        std::wprintf(L"median of %d %-16ls %8.1f ms to the window shown  %6.1f MiB idle\n", runs,
                     NameOf(programs[which]).c_str(), shown[which], memory[which]);
    }
    std::wprintf(L"ratio %ls / %ls: start-up %.2f, idle memory %.2f\n", NameOf(programs[0]).c_str(),
                 NameOf(programs[1]).c_str(), shown[0] / shown[1], memory[0] / memory[1]);
    const int controls[2] = {starts[0].front().controls, starts[1].front().controls};
    if (controls[0] != controls[1]) {
        std::fwprintf(stderr, L"startup_probe: the windows hold %d and %d controls\n", controls[0],
                      controls[1]);
        return 1;
    }
    return 0;
}
