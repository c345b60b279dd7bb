#include "views/win32/DocumentsFolder.h"

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <objbase.h>

#include "views/win32/SystemLibrary.h"

namespace win32 {

namespace {

// FOLDERID_Documents.
constexpr GUID kDocuments = {
    0xFDD39AD0, 0x238F, 0x46AF, {0xAD, 0xB4, 0x6C, 0x85, 0x48, 0x03, 0x69, 0xC7}};

// SHGetKnownFolderPath, from shell32 when first needed (SystemLibrary.h).
using KnownFolderPath = HRESULT WINAPI(const GUID&, DWORD, HANDLE, PWSTR*);

}  // namespace

std::wstring DocumentsFolder() {
    auto* knownFolderPath = SystemFunction<KnownFolderPath>(L"shell32.dll", "SHGetKnownFolderPath");
    auto* freeMemory = SystemFunction<decltype(CoTaskMemFree)>(L"ole32.dll", "CoTaskMemFree");
    if (knownFolderPath == nullptr || freeMemory == nullptr) {
        return {};
    }
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(knownFolderPath(kDocuments, 0, nullptr, &path)) && path != nullptr) {
        folder = path;
    }
    // The shell's memory, even when it failed.
    freeMemory(path);
    return folder;
}

}  // namespace win32
