#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "ui/Dialog.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/ControlCaptions.h"
#include "views/qt/QtDialogView.h"

namespace qt {

// A push button: its caption is the kit's, the dialog's default button shows as the default,
// and a click is the kit's Click.

namespace {

// A push button that shows the keyboard's focus with the style's focus frame inside its face,
// the default button too: a style may draw the default button and the focused one alike.
class FocusFramedButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
            return;
        }
        QStyleOptionButton button;
        initStyleOption(&button);
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(button);
        frame.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
        frame.backgroundColor = palette().color(QPalette::Button);
        QStylePainter painter(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
};

class PushButton : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        const ControlTemplate& t = *view.Dialog().ControlAt(index).tmpl;
        auto* button = new FocusFramedButton(view.Window());
        button->setAutoDefault(false);  // Enter belongs to the kit
        button->setGeometry(view.Units().Rect(t.x, t.y, t.w, t.h));
        return button;
    }

    void Connect(QtDialogView& view, int index) const override {
        const int id = view.Dialog().ControlAt(index).id;
        QObject::connect(
            static_cast<QPushButton*>(view.ControlWidget(index)), &QPushButton::clicked, &view,
            [&view, index, id] { view.Forward(index, [&] { view.Dialog().Click(id); }); });
    }

    void Show(QtDialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        auto* button = static_cast<QPushButton*>(view.ControlWidget(index));
        button->setText(ToQt(c.text));
        button->setDefault(c.id == view.Dialog().DefaultButtonId());
    }

    ShownState Shown(const Control&, const QWidget& widget) const override {
        const auto& button = static_cast<const QPushButton&>(widget);
        return {.text = button.text().toStdString(), .isDefaultButton = button.isDefault()};
    }
};

}  // namespace

const ControlAdapter& PushButtonAdapter() {
    static const PushButton adapter;
    return adapter;
}

}  // namespace qt
