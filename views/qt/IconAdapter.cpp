#include <QLabel>

#include "ui/Dialog.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/QtDialogView.h"
#include "views/qt/ResourceIcon.h"

namespace qt {

// An icon static: the application's icon, nothing the kit changes.

namespace {

class Icon : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        const ControlTemplate& t = *view.Dialog().ControlAt(index).tmpl;
        // It takes the icon's own size, whatever its template says.
        auto* label = new QLabel(view.Window());
        label->setPixmap(ResourceIcon(kApplicationIcon).pixmap(QSize(32, 32)));
        label->setGeometry(view.Units().X(t.x), view.Units().Y(t.y), 32, 32);
        return label;
    }

    void Show(QtDialogView&, int, bool) const override {}

    ShownState Shown(const Control&, const QWidget&) const override { return {}; }
};

}  // namespace

const ControlAdapter& IconAdapter() {
    static const Icon adapter;
    return adapter;
}

}  // namespace qt
