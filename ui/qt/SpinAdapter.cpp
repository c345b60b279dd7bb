#include <algorithm>

#include "ui/Dialog.h"
#include "ui/qt/ControlAdapter.h"
#include "ui/qt/QtDialogView.h"
#include "ui/qt/SpinButtons.h"

// A spin: two arrows whose steps are the kit's StepSpin. Its position shows in its buddy,
// which the kit writes, so there is nothing of the kit's to show on the spin itself.

namespace {

class Spin : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        const ControlTemplate& t = *view.Dialog().ControlAt(index).tmpl;
        auto* spin = new SpinButtons(view.Window());
        spin->setGeometry(view.Units().Rect(t.x, t.y, t.w, t.h));
        return spin;
    }

    void Attach(QtDialogView& view, int index) const override {
        // The spin sits against its buddy's right edge, inside the buddy's rectangle, and the
        // buddy gives up that width; where the template puts the spin it would cover the
        // start of the next label.
        const Control& c = view.Dialog().ControlAt(index);
        if (c.buddyIndex < 0) {
            return;
        }
        const ControlTemplate& buddy = *view.Dialog().ControlAt(c.buddyIndex).tmpl;
        const QRect b = view.Units().Rect(buddy.x, buddy.y, buddy.w, buddy.h);
        const int width = std::min(view.Units().X(c.tmpl->w), b.width() / 2);
        view.SetHome(c.buddyIndex, b.adjusted(0, 0, -width, 0));
        view.SetHome(index, QRect(b.right() + 1 - width, b.top(), width, b.height()));
    }

    void Connect(QtDialogView& view, int index) const override {
        const int id = view.Dialog().ControlAt(index).id;
        QObject::connect(static_cast<SpinButtons*>(view.ControlWidget(index)),
                         &SpinButtons::stepped, &view, [&view, index, id](int delta) {
                             view.Forward(index, [&] { view.Dialog().StepSpin(id, delta); });
                         });
    }

    void Show(QtDialogView&, int, bool) const override {}

    // Up and Down step the spin while it or its buddy has the focus.
    bool TakeWindowKey(QtDialogView& view, int index, int key) const override {
        if (key != Qt::Key_Up && key != Qt::Key_Down) {
            return false;
        }
        const CDialog& dialog = view.Dialog();
        const int focusId = dialog.FocusId();
        const int focus = focusId == 0 ? -1 : dialog.IndexOf(focusId);
        if (focus < 0 || (focus != index && focus != dialog.ControlAt(index).buddyIndex)) {
            return false;
        }
        const int id = dialog.ControlAt(index).id;
        const int delta = key == Qt::Key_Up ? +1 : -1;
        view.Forward(index, [&] { view.Dialog().StepSpin(id, delta); });
        return true;
    }

    bool NamedByLabel(const Control&) const override { return true; }

    ShownState Shown(const Control&, const QWidget&) const override { return {}; }
};

}  // namespace

const ControlAdapter& SpinAdapter() {
    static const Spin adapter;
    return adapter;
}
