/*
 * Starts COM once for the user-interface thread and remembers the outcome in one shared state, so
 * that EndCom undoes only an initialisation that StartCom made. Both COM functions are looked up
 * in ole32.dll when they are needed. Further calls of StartCom answer from the state until EndCom
 * resets it.
 */
#include "views/win32/ComApartment.h"

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <objbase.h>

#include "views/win32/SystemLibrary.h"

namespace win32 {

namespace {

enum class ComState { NotStarted, StartedHere, RunsAnyway, Unavailable };
ComState g_state = ComState::NotStarted;

}  // namespace

bool StartCom() {
    if (g_state == ComState::NotStarted) {
        auto* initialize = SystemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        const HRESULT result =
            initialize != nullptr ? initialize(nullptr, COINIT_APARTMENTTHREADED) : E_FAIL;
        if (SUCCEEDED(result)) {
            g_state = ComState::StartedHere;  // S_FALSE too: it counts, and is ended
        } else if (result == RPC_E_CHANGED_MODE) {
            g_state = ComState::RunsAnyway;  // started by someone else, in the other model
        } else {
            // A failure is remembered too, so later calls return false without trying again.
            g_state = ComState::Unavailable;
        }
    }
    return g_state == ComState::StartedHere || g_state == ComState::RunsAnyway;
}

void EndCom() {
    if (g_state == ComState::StartedHere) {
        if (auto* uninitialize =
                SystemFunction<decltype(CoUninitialize)>(L"ole32.dll", "CoUninitialize")) {
            uninitialize();
        }
    }
    g_state = ComState::NotStarted;
}

}  // namespace win32
