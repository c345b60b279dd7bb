#pragma once

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <optional>
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/ShownState.h"
#include "views/win32/NativeTemplate.h"

namespace win32 {

class Win32DialogView;

// Everything the Windows view does with one kind of control, kept together: the native
// class and styles its template item names, how it shows the kit's state and how its
// notifications become the kit's user actions. Adapters hold no state; what belongs to one
// control lives in its native window or in the view. The view calls them for each control
// in template order.
class ControlAdapter {
  public:
    virtual ~ControlAdapter() = default;

    // The native class and styles of the control's template item.
    virtual NativeClass Class(const Control& c) const = 0;
    // The text of the control's template item.
    virtual std::wstring TemplateText(const Control& c) const;

    // Called once every control has its window: ties this one to the windows it works with.
    virtual void Attach(Win32DialogView& /*view*/, int /*index*/) const {}

    // Shows the kit's state of the control on its window. The view calls it behind its
    // updating guard, so nothing written here comes back as input; it has already set the
    // enabled state. `fromUserInput` is true when the user's input on this very control
    // caused the change.
    virtual void Show(Win32DialogView& view, int index, bool fromUserInput) const = 0;

    // True for a control that shows the kit's state once the current message is handled
    // rather than at every change (a list that a handler fills row by row).
    virtual bool ShowsLater() const { return false; }

    // A WM_COMMAND notification from the control.
    virtual void Command(Win32DialogView& /*view*/, int /*index*/, WORD /*code*/) const {}
    // A WM_NOTIFY notification from the control; true when handled, with its result.
    virtual bool Notify(Win32DialogView& /*view*/, int /*index*/, const NMHDR& /*header*/,
                        LRESULT& /*result*/) const {
        return false;
    }
    // An owner-drawn control's item.
    virtual void DrawItem(Win32DialogView& /*view*/, int /*index*/,
                          const DRAWITEMSTRUCT& /*item*/) const {}
    // A message the control is about to handle, with its parameters (a key's code, a
    // mouse button's point).
    virtual void BeforeMessage(Win32DialogView& /*view*/, int /*index*/, UINT /*message*/,
                               WPARAM /*wParam*/, LPARAM /*lParam*/) const {}
    // A message the control received, after the control handled it.
    virtual void AfterMessage(Win32DialogView& /*view*/, int /*index*/, UINT /*message*/) const {}
    // The control gained or lost the keyboard, whoever moved it (the user or the kit).
    virtual void FocusMoved(Win32DialogView& /*view*/, int /*index*/) const {}
    // True for a control whose client area the view paints instead of the native control
    // (WM_PAINT, WM_PRINTCLIENT), keeping its class, styles and frame: PaintClient paints it.
    virtual bool PaintsClient(const Control& /*c*/) const { return false; }
    virtual void PaintClient(Win32DialogView& /*view*/, int /*index*/, HDC /*dc*/) const {}

    // What the control shows now; the GUI tests compare it with the kit.
    virtual ShownState Shown(const Control& c, HWND window) const = 0;
};

// The adapter of each kind: the one place that chooses by kind.
const ControlAdapter& AdapterFor(ControlKind kind);

// The adapters, one file each.
const ControlAdapter& EditAdapter();
const ControlAdapter& StaticAdapter();
const ControlAdapter& IconAdapter();
const ControlAdapter& PushButtonAdapter();
const ControlAdapter& CheckBoxAdapter();
const ControlAdapter& GroupBoxAdapter();
const ControlAdapter& DropDownListAdapter();
const ControlAdapter& ListBoxAdapter();
const ControlAdapter& SpinAdapter();
const ControlAdapter& ProgressBarAdapter();
const ControlAdapter& HistogramAdapter();
const ControlAdapter& ChartAdapter();

// Shared by the adapters: the window's text as UTF-8, and the tab-stop style.
std::string WindowTextOf(HWND window);
void SetWindowTextIfChanged(HWND window, const std::string& text);
DWORD TabStopStyle(const Control& c);

}  // namespace win32
