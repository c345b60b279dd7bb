#include "views/qt/ControlCaptions.h"

#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "views/qt/SpinButtons.h"

namespace qt {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

QString WithoutMnemonics(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                plain += u'&';
                ++i;
            }
            continue;
        }
        plain += text[i];
    }
    return plain;
}

QString CaptionOf(const Control& c) {
    const QString text = ToQt(c.text);
    return c.Has(kNoPrefix) ? text : WithoutMnemonics(text);
}

bool IsLabelStatic(const Control& c) {
    return c.kind == ControlKind::Static && !c.Has(kSunken) && !c.Has(kThinBorder) &&
           !c.Has(kRaisedFrame);
}

QString AccessibleNameOf(const Control& c) {
    return ToQt(c.tmpl->accessibleName);
}

namespace {

// Qt reports a change of a name or description to screen readers each time one is set, and
// the view sets them on every change of the control.
void SetName(QWidget& widget, const QString& name) {
    if (widget.accessibleName() != name) {
        widget.setAccessibleName(name);
    }
}

void SetDescription(QWidget& widget, const QString& description) {
    if (widget.accessibleDescription() != description) {
        widget.setAccessibleDescription(description);
    }
}

}  // namespace

void NameForScreenReaders(QWidget& widget, const Control& c) {
    const QString name = AccessibleNameOf(c);
    SetName(widget, name);
    if (c.kind == ControlKind::Spin) {
        if (auto* spin = qobject_cast<SpinButtons*>(&widget)) {
            SetName(*spin->UpButton(), name + QStringLiteral(" up"));
            SetName(*spin->DownButton(), name + QStringLiteral(" down"));
        }
    }
    // A histogram or a chart is a picture: its summary says in words what it shows. It is
    // the description of a named one and the name of one the template leaves unnamed.
    if (c.kind == ControlKind::Histogram || c.kind == ControlKind::Chart) {
        SetDescription(widget, ToQt(c.text));
        if (name.isEmpty()) {
            SetName(widget, ToQt(c.text));
        }
    }
}

Qt::Alignment StaticAlignment(const Control& c) {
    const Qt::Alignment horizontal = c.Has(kCenter)       ? Qt::AlignHCenter
                                     : c.Has(kRightAlign) ? Qt::AlignRight
                                                          : Qt::AlignLeft;
    // A framed cell one line high has less room inside its frame than a line of the font
    // takes; centred, the frame cuts only the empty leading and descent, not the digits.
    const bool framed = c.Has(kSunken) || c.Has(kThinBorder) || c.Has(kRaisedFrame);
    return horizontal | (c.Has(kCenterVertically) || framed ? Qt::AlignVCenter : Qt::AlignTop);
}

// The template rectangle is widened when the text is longer. The substitute font runs a
// little wider than the one the templates were drawn for, and a label cut off mid-word reads
// worse than one reaching a few pixels into empty space. The text stays anchored where its
// alignment puts it.
QRect LabelRect(const QRect& rect, const Control& c, const QLabel& label) {
    if (!IsLabelStatic(c) || c.Has(kWordWrap)) {
        return rect;
    }
    int needed = 0;
    for (const QString& line : label.text().split(u'\n')) {
        needed = std::max(needed, label.fontMetrics().horizontalAdvance(line));
    }
    const int extra = needed - rect.width();
    if (extra <= 0) {
        return rect;
    }
    if (c.Has(kCenter)) {
        return rect.adjusted(-(extra / 2), 0, extra - extra / 2, 0);
    }
    if (c.Has(kRightAlign)) {
        return rect.adjusted(-extra, 0, 0, 0);
    }
    return rect.adjusted(0, 0, extra, 0);
}

}  // namespace qt
