/*
 * Holds what the adapters share: the default template text, the choice of an adapter by kind, and
 * window text read and written as UTF-8. Text is widened on its way to the system and narrowed on
 * its way back. Writing goes through reading first, so a text the window already shows is not set
 * again.
 */
#include "views/win32/ControlAdapter.h"

#include "views/win32/Utf16.h"

namespace win32 {

std::wstring ControlAdapter::TemplateText(const Control& c) const {
    return Widen(c.tmpl->text);
}

const ControlAdapter& AdapterFor(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
            return EditAdapter();
        case ControlKind::Static:
            return StaticAdapter();
        case ControlKind::IconStatic:
            return IconAdapter();
        case ControlKind::PushButton:
            return PushButtonAdapter();
        case ControlKind::CheckBox:
            return CheckBoxAdapter();
        case ControlKind::GroupBox:
            return GroupBoxAdapter();
        case ControlKind::DropDownList:
            return DropDownListAdapter();
        case ControlKind::ListBox:
            return ListBoxAdapter();
        case ControlKind::Spin:
            return SpinAdapter();
        case ControlKind::ProgressBar:
            return ProgressBarAdapter();
        case ControlKind::Histogram:
            return HistogramAdapter();
        case ControlKind::Chart:
            return ChartAdapter();
    }
    // Every kind is listed above (-Wswitch says so); a value outside the enum is a fault.
    UnknownControlKind(kind);
}

std::string WindowTextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // The extra character is room for the terminating null: a text of 5 needs a buffer of 6.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // Cuts off the null and any surplus, as the length asked for may exceed the text copied; a
    // failure gives an empty string.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return Narrow(text);
}

void SetWindowTextIfChanged(HWND window, const std::string& text) {
    if (WindowTextOf(window) != text) {
        SetWindowTextW(window, Widen(text).c_str());
    }
}

DWORD TabStopStyle(const Control& c) {
    return c.Has(kTabStop) ? WS_TABSTOP : 0;
}

}  // namespace win32
