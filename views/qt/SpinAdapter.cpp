#include <algorithm>

#include "ui/Dialog.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/QtDialogView.h"
#include "views/qt/SpinButtons.h"

namespace qt {

// A spin: two arrows whose steps are the kit's StepSpin. Its position shows in its buddy,
// which the kit writes; the spin itself only tells screen readers its position and range. Its
// keys are the kit's too: the window hands them to CDialog::PressKey.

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
        // A spin that is a tab stop takes the focus from the keyboard only: a click on an
        // arrow steps it and leaves the focus where the user is working.
        QWidget* spin = view.ControlWidget(index);
        if (spin->focusPolicy() != Qt::NoFocus) {
            spin->setFocusPolicy(Qt::TabFocus);
        }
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

    void Show(QtDialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        static_cast<SpinButtons*>(view.ControlWidget(index))
            ->ShowPosition(c.pos, std::min(c.lower, c.upper), std::max(c.lower, c.upper));
    }

    ShownState Shown(const Control&, const QWidget&) const override { return {}; }
};

}  // namespace

const ControlAdapter& SpinAdapter() {
    static const Spin adapter;
    return adapter;
}

}  // namespace qt
