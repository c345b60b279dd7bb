/*
 * Chooses the adapter that creates, connects, shows and reads back a control, from the control's
 * kind alone.
 */
#include "views/qt/ControlAdapter.h"

namespace qt {

// The caller gets a reference and owns nothing: the check box's and the chart's adapters, for
// instance, are single static objects shared by all controls of their kind.
const ControlAdapter& AdapterFor(ControlKind kind) {
    // A default label here would silence the compiler's warning about a kind left out.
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

}  // namespace qt
