#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>

#include "ui/Dialog.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/ControlCaptions.h"
#include "views/qt/QtDialogView.h"

namespace qt {

// An edit: a line edit whose text and selection are the kit's.

namespace {

// The kit counts text positions in bytes of UTF-8, Qt in UTF-16 code units.
int QtOffset(const std::string& text, int bytes) {
    const int clamped = std::clamp(bytes, 0, static_cast<int>(text.size()));
    return static_cast<int>(QString::fromUtf8(text.data(), clamped).size());
}

// True when the line edit would insert this key's text: Ctrl and Ctrl+Shift make shortcuts
// (Ctrl+V pastes), and keys without a printable text edit rather than type; everything else
// types, Alt and AltGr held or not.
bool TypesText(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.isEmpty()) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return false;
    }
    const QChar first = text.front();
    return first.isPrint() || first.isHighSurrogate() || first.category() == QChar::Other_Format ||
           first.category() == QChar::Other_PrivateUse;
}

// Judges whatever would be typed into an edit, however it is typed: a key (Alt or AltGr held
// too), a dead-key composition or an input method's text. The kit's rule says which part the
// edit takes; the rest is refused with a beep before the edit sees it. Pasting and dropping
// are not typing, so they pass.
class TypedTextFilter : public QObject {
  public:
    TypedTextFilter(QtDialogView& view, int index, QLineEdit* edit)
        : QObject(edit), m_view(&view), m_index(index) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit == nullptr || m_view == nullptr || !m_view->Dialog().HasWindow()) {
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (!TypesText(key)) {
                return false;
            }
            const QString taken = Taken(key.text());
            if (taken == key.text()) {
                return false;
            }
            QApplication::beep();
            if (!taken.isEmpty()) {
                edit->insert(taken);
            }
            return true;
        }
        if (event->type() == QEvent::InputMethod) {
            const auto& input = static_cast<const QInputMethodEvent&>(*event);
            const QString taken = Taken(input.commitString());
            if (taken == input.commitString()) {
                return false;
            }
            QApplication::beep();
            // The composition still shows and ends as the input method says; only its text
            // changes. What it would have replaced stays when nothing of the text is taken.
            QInputMethodEvent judged(input.preeditString(), input.attributes());
            if (!taken.isEmpty()) {
                judged.setCommitString(taken, input.replacementStart(), input.replacementLength());
            }
            QCoreApplication::sendEvent(edit, &judged);
            return true;
        }
        return false;
    }

  private:
    QString Taken(const QString& typed) const {
        const Control& c = m_view->Dialog().ControlAt(m_index);
        return QString::fromStdString(c.TakenFromTyped(typed.toStdString()));
    }

    QPointer<QtDialogView> m_view;
    int m_index;
};

class Edit : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        const Control& c = view.Dialog().ControlAt(index);
        const ControlTemplate& t = *c.tmpl;
        auto* edit = new QLineEdit(view.Window());
        if (c.Has(kDigitsOnly)) {
            edit->installEventFilter(new TypedTextFilter(view, index, edit));
            // Input methods and on-screen keyboards offer digits first.
            edit->setInputMethodHints(Qt::ImhDigitsOnly);
        }
        edit->setGeometry(view.Units().Rect(t.x, t.y, t.w, t.h));
        return edit;
    }

    void Connect(QtDialogView& view, int index) const override {
        const int id = view.Dialog().ControlAt(index).id;
        // Every change of the text is the user's: typed, pasted, or set by a screen reader
        // through the edit's accessible text. The kit's own writes come while the view
        // copies its state, with the edit's signals blocked.
        QObject::connect(static_cast<QLineEdit*>(view.ControlWidget(index)),
                         &QLineEdit::textChanged, &view, [&view, index, id](const QString& text) {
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

    ShownState Shown(const Control&, const QWidget& widget) const override {
        return {.text = static_cast<const QLineEdit&>(widget).text().toStdString()};
    }
};

}  // namespace

const ControlAdapter& EditAdapter() {
    static const Edit adapter;
    return adapter;
}

}  // namespace qt
