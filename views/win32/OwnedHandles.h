#pragma once

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <utility>

namespace win32 {

// A handle of the system that this object releases, once, when it goes: a window, a GDI
// object, a memory device context, a menu. Empty (null) when the call that made it failed,
// which the maker checks with `if (!handle)`.
template <class Handle, auto Release>
class Owned {
  public:
    Owned() = default;
    explicit Owned(Handle handle) : m_handle(handle) {}
    ~Owned() { reset(); }
    Owned(Owned&& other) noexcept : m_handle(other.release()) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            reset(other.release());
        }
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    Handle get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    // Lets go of the handle without releasing it: someone else owns it now.
    Handle release() { return std::exchange(m_handle, nullptr); }
    void reset(Handle handle = nullptr) {
        if (Handle old = std::exchange(m_handle, handle); old != nullptr) {
            Release(old);
        }
    }

  private:
    Handle m_handle = nullptr;
};

using OwnedWindow = Owned<HWND, &::DestroyWindow>;
using GdiObject = Owned<HGDIOBJ, &::DeleteObject>;
using MemoryDc = Owned<HDC, &::DeleteDC>;
using OwnedMenu = Owned<HMENU, &::DestroyMenu>;

// An object selected into a device context while this lives; the one it replaced is
// selected again after.
class SelectedObject {
  public:
    // Nothing is selected when there is no object (a font the system could not give).
    SelectedObject(HDC dc, HGDIOBJ object)
        : m_dc(dc), m_old(object != nullptr ? SelectObject(dc, object) : nullptr) {}
    ~SelectedObject() {
        if (m_old != nullptr && m_old != HGDI_ERROR) {
            SelectObject(m_dc, m_old);
        }
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

  private:
    HDC m_dc;
    HGDIOBJ m_old;
};

}  // namespace win32
