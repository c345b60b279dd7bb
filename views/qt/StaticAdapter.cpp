#include <QAccessible>
#include <QLabel>

#include "ui/Dialog.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/ControlCaptions.h"
#include "views/qt/FigureLabel.h"
#include "views/qt/QtDialogView.h"

namespace qt {

// A static: a caption for the control beside it, or, framed, a display of a value. Its text
// is the kit's.

namespace {

// A paragraph may need one line more in the substitute font than its template gives it.
// It takes the room below where that is free; otherwise its letters close up a little, so
// that no words are lost at the bottom.
void FitParagraph(QtDialogView& view, int index) {
    auto* label = static_cast<QLabel*>(view.ControlWidget(index));
    const QRect home = view.Home(index);
    QFont font = view.Window()->font();
    label->setFont(font);
    label->setGeometry(home);
    auto needed = [&] {
        const QFontMetrics metrics(label->font());
        // The last line needs no leading below it.
        return label->heightForWidth(home.width()) - metrics.leading();
    };
    if (needed() <= home.height()) {
        return;
    }
    const QRect taller(home.topLeft(), QSize(home.width(), needed()));
    // Group boxes only frame: a paragraph may grow over one, never over another control.
    const std::vector<Control>& controls = view.Dialog().Controls();
    bool free = view.Window()->rect().contains(taller);
    for (std::size_t i = 0; free && i < controls.size(); ++i) {
        free = static_cast<int>(i) == index || controls[i].kind == ControlKind::GroupBox ||
               !view.Home(static_cast<int>(i)).intersects(taller);
    }
    if (free) {
        label->setGeometry(taller);
        return;
    }
    for (int spacing = 98; spacing >= 90 && needed() > home.height(); spacing -= 2) {
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        label->setFont(font);
    }
}

class Static : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        const Control& c = view.Dialog().ControlAt(index);
        const ControlTemplate& t = *c.tmpl;
        // A named static shows a value; an unnamed one captions the control beside it.
        auto* label = AccessibleNameOf(c).isEmpty() ? new QLabel(view.Window())
                                                    : new FigureLabel(view.Window());
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(StaticAlignment(c));
        label->setWordWrap(c.Has(kWordWrap));
        if (c.Has(kSunken)) {
            label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        } else if (c.Has(kThinBorder)) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setLineWidth(1);
        } else if (c.Has(kRaisedFrame)) {
            label->setFrameStyle(QFrame::Panel | QFrame::Raised);
            label->setLineWidth(1);
        }
        label->setGeometry(view.Units().Rect(t.x, t.y, t.w, t.h));
        return label;
    }

    void Attach(QtDialogView& view, int index) const override {
        // A label names the control its template says, and no other: a screen reader reads
        // it with that control, and its mnemonic moves the focus there. A label that names
        // none shows its "&" marks taken out (Show), as Qt would otherwise draw them.
        const Control& c = view.Dialog().ControlAt(index);
        const int named = c.tmpl->labelFor != 0 ? view.Dialog().IndexOf(c.tmpl->labelFor) : -1;
        if (named >= 0) {
            static_cast<QLabel*>(view.ControlWidget(index))->setBuddy(view.ControlWidget(named));
        }
    }

    void Show(QtDialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        auto* label = static_cast<QLabel*>(view.ControlWidget(index));
        // Qt reads "&" as a mnemonic mark only in a label that names a control.
        const bool namesControl = label->buddy() != nullptr;
        QString text = ToQt(c.text);
        if (!namesControl && !c.Has(kNoPrefix)) {
            text = WithoutMnemonics(text);
        } else if (namesControl && c.Has(kNoPrefix)) {
            text.replace(u'&', QStringLiteral("&&"));
        }
        const QString before = label->text();
        label->setText(text);
        // A figure's text is its value to a screen reader, which hears of each new one.
        if (before != text && dynamic_cast<FigureLabel*>(label) != nullptr) {
            QAccessibleTextUpdateEvent changed(label, 0, before, text);
            QAccessible::updateAccessibility(&changed);
        }
        if (c.Has(kWordWrap)) {
            FitParagraph(view, index);
        } else {
            label->setGeometry(LabelRect(view.Home(index), c, *label));
        }
    }

    ShownState Shown(const Control&, const QWidget& widget) const override {
        return {.text = static_cast<const QLabel&>(widget).text().toStdString()};
    }
};

}  // namespace

const ControlAdapter& StaticAdapter() {
    static const Static adapter;
    return adapter;
}

}  // namespace qt
