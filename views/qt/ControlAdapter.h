#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/ShownState.h"
#include "ui/Template.h"

class QWidget;

namespace qt {

class QtDialogView;

// Everything the Qt view does with one kind of control, kept together: it makes the
// widget, shows the kit's state on it and turns its input into the kit's user actions.
// Adapters hold no state of their own; all that belongs to one control lives in its widget
// or in the view. The view calls them for each control in template order.
class ControlAdapter {
  public:
    virtual ~ControlAdapter() = default;

    // Makes the widget of the control at `index` in the view's window, at its template
    // rectangle (a kind may take its own size there).
    virtual QWidget* Create(QtDialogView& view, int index) const = 0;

    // Called once every control has its widget: ties this one to the widgets it works with
    // and settles its place among them.
    virtual void Attach(QtDialogView& /*view*/, int /*index*/) const {}

    // Connects the widget's input to the kit's user actions, handed on through
    // QtDialogView::Forward: a view changes the kit only through those.
    virtual void Connect(QtDialogView& /*view*/, int /*index*/) const {}

    // Shows the kit's state of the control on its widget. The view calls it behind its
    // updating guard with the widget's signals blocked, so nothing written here comes back
    // as input; it has already set the enabled state. `fromUserInput` is true when the
    // user's input on this very control caused the change.
    virtual void Show(QtDialogView& view, int index, bool fromUserInput) const = 0;

    // The view goes before its widgets, which are deleted once the current event is handled:
    // a widget that reads the kit lets go of it here.
    virtual void Release(QWidget& /*widget*/) const {}

    // What the widget shows now; the GUI tests compare it with the kit.
    virtual ShownState Shown(const Control& c, const QWidget& widget) const = 0;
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

}  // namespace qt
