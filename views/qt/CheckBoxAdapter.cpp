#include <QCheckBox>

#include "ui/Dialog.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/ControlCaptions.h"
#include "views/qt/QtDialogView.h"

namespace qt {

// A check box: caption and check state are the kit's, and a click is the kit's Click (an
// automatic check box toggles there, before its owner hears of it).

namespace {

class CheckBox : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        const ControlTemplate& t = *view.Dialog().ControlAt(index).tmpl;
        auto* box = new QCheckBox(view.Window());
        box->setGeometry(view.Units().Rect(t.x, t.y, t.w, t.h));
        return box;
    }

    void Connect(QtDialogView& view, int index) const override {
        const int id = view.Dialog().ControlAt(index).id;
        // Every change of the tick is the user's click: the mouse, the space bar, or a screen
        // reader's Toggle action, which changes the tick without a click. The kit's own
        // changes come while the view copies its state, with the box's signals blocked.
        QObject::connect(
            static_cast<QCheckBox*>(view.ControlWidget(index)), &QCheckBox::toggled, &view,
            [&view, index, id] { view.Forward(index, [&] { view.Dialog().Click(id); }); });
    }

    void Show(QtDialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        auto* box = static_cast<QCheckBox*>(view.ControlWidget(index));
        box->setText(ToQt(c.text));
        box->setCheckState(c.check == 2   ? Qt::PartiallyChecked
                           : c.check != 0 ? Qt::Checked
                                          : Qt::Unchecked);
    }

    ShownState Shown(const Control&, const QWidget& widget) const override {
        const auto& box = static_cast<const QCheckBox&>(widget);
        const int check = box.checkState() == Qt::Checked            ? 1
                          : box.checkState() == Qt::PartiallyChecked ? 2
                                                                     : 0;
        return {.text = box.text().toStdString(), .check = check};
    }
};

}  // namespace

const ControlAdapter& CheckBoxAdapter() {
    static const CheckBox adapter;
    return adapter;
}

}  // namespace qt
