#include "ui/qt/ControlCaptions.h"

#include <QLabel>
#include <algorithm>
#include <climits>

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

// The label nearest above the control (sharing some of its columns) or to its left (sharing
// some of its lines). The templates list captions after the controls, so their position, not
// their order, tells which caption belongs to which field.
int FindLabel(const std::vector<Control>& controls, int index) {
    const Control& c = controls[index];
    // A spin shares its buddy's label.
    if (c.buddyIndex >= 0) {
        return FindLabel(controls, c.buddyIndex);
    }
    const ControlTemplate& t = *c.tmpl;
    int best = -1;
    int bestGap = INT_MAX;
    for (std::size_t j = 0; j < controls.size(); ++j) {
        if (static_cast<int>(j) == index || !IsLabelStatic(controls[j])) {
            continue;
        }
        const ControlTemplate& l = *controls[j].tmpl;
        const bool sharesColumns = l.x < t.x + t.w && t.x < l.x + l.w;
        const bool sharesLines = l.y < t.y + t.h && t.y < l.y + l.h;
        int gap = INT_MAX;
        if (sharesColumns && l.y + l.h <= t.y) {
            gap = t.y - (l.y + l.h);
        } else if (sharesLines && l.x + l.w <= t.x) {
            gap = t.x - (l.x + l.w);
        }
        if (gap < bestGap) {
            bestGap = gap;
            best = static_cast<int>(j);
        }
    }
    return best;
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
