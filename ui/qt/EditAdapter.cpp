#include <QLineEdit>
#include <algorithm>

#include "ui/Dialog.h"
#include "ui/qt/ControlAdapter.h"
#include "ui/qt/ControlCaptions.h"
#include "ui/qt/QtDialogView.h"

// An edit: a line edit whose text and selection are the kit's.

namespace {

// The kit counts text positions in bytes of UTF-8, Qt in UTF-16 code units.
int QtOffset(const std::string& text, int bytes) {
    const int clamped = std::clamp(bytes, 0, static_cast<int>(text.size()));
    return static_cast<int>(QString::fromUtf8(text.data(), clamped).size());
}

class Edit : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        const Control& c = view.Dialog().ControlAt(index);
        const ControlTemplate& t = *c.tmpl;
        auto* edit = new QLineEdit(view.Window());
        if (c.Has(kDigitsOnly)) {
            // The window refuses typed characters other than digits before the edit sees them.
            edit->installEventFilter(view.Window());
        }
        edit->setGeometry(view.Units().Rect(t.x, t.y, t.w, t.h));
        return edit;
    }

    void Connect(QtDialogView& view, int index) const override {
        const int id = view.Dialog().ControlAt(index).id;
        // textEdited comes from the user only; the kit's own writes use setText.
        QObject::connect(static_cast<QLineEdit*>(view.ControlWidget(index)), &QLineEdit::textEdited,
                         &view, [&view, index, id](const QString& text) {
                             view.Forward(index,
                                          [&] { view.Dialog().PasteText(id, text.toStdString()); });
                         });
    }

    void Show(QtDialogView& view, int index, bool fromUserInput) const override {
        const Control& c = view.Dialog().ControlAt(index);
        auto* edit = static_cast<QLineEdit*>(view.ControlWidget(index));
        const QString text = ToQt(c.text);
        // While the user types, the edit already shows what the kit took; setting it again
        // would only throw the caret to the end.
        const bool replaced = edit->text() != text;
        if (replaced) {
            edit->setText(text);
        }
        if (replaced || !fromUserInput) {
            const int start = QtOffset(c.text, std::min(c.selStart, c.selEnd));
            const int end = QtOffset(c.text, std::max(c.selStart, c.selEnd));
            if (start == end) {
                edit->setCursorPosition(end);
            } else {
                edit->setSelection(start, end - start);
            }
        }
    }

    bool NamedByLabel(const Control&) const override { return true; }

    ShownState Shown(const Control&, const QWidget& widget) const override {
        return {.text = static_cast<const QLineEdit&>(widget).text().toStdString()};
    }
};

}  // namespace

const ControlAdapter& EditAdapter() {
    static const Edit adapter;
    return adapter;
}
