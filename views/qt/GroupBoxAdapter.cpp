#include "ui/Dialog.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/ControlCaptions.h"
#include "views/qt/GroupFrame.h"
#include "views/qt/QtDialogView.h"

namespace qt {

// A group box: a frame with the kit's caption, and nothing else.

namespace {

class GroupBox : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        const ControlTemplate& t = *view.Dialog().ControlAt(index).tmpl;
        auto* frame = new GroupFrame(view.Window());
        frame->setGeometry(view.Units().Rect(t.x, t.y, t.w, t.h));
        return frame;
    }

    void Attach(QtDialogView& view, int index) const override {
        // A group box only frames: it goes behind everything, so it never paints over a
        // control that comes after it in the template (its clicks pass through in any case).
        view.ControlWidget(index)->lower();
    }

    void Show(QtDialogView& view, int index, bool) const override {
        static_cast<GroupFrame*>(view.ControlWidget(index))
            ->setTitle(ToQt(view.Dialog().ControlAt(index).text));
    }

    ShownState Shown(const Control&, const QWidget& widget) const override {
        return {.text = static_cast<const GroupFrame&>(widget).title().toStdString()};
    }
};

}  // namespace

const ControlAdapter& GroupBoxAdapter() {
    static const GroupBox adapter;
    return adapter;
}

}  // namespace qt
