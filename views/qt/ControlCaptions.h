#pragma once

#include <QRect>
#include <QString>
#include <Qt>
#include <string>

#include "ui/Control.h"

class QLabel;
class QWidget;

namespace qt {

// How the controls' texts become captions and labels in Qt, how the controls are named for
// screen readers, and where a static's text sits in its rectangle.

QString ToQt(const std::string& text);

// "&&" stands for one "&"; any other "&" marks the next character as the mnemonic.
QString WithoutMnemonics(const QString& text);

// The text a control shows as its own name, mnemonic marks taken out.
QString CaptionOf(const Control& c);

// An unframed static: a caption for the control beside it. A framed static is a value
// display, not a caption.
bool IsLabelStatic(const Control& c);

// The control's name for screen readers, as its template gives it; empty for a label or a
// group box, which Qt names by its own text.
QString AccessibleNameOf(const Control& c);

// Gives the control's widget its name for screen readers from the template, and a spin's
// arrows the spin's name with " up" and " down". A named static shows a value, read as its
// text (AccessibleControls.cpp), never as its name or description. A histogram's summary is
// its description, and names an unnamed one.
// Called whenever the control changes.
void NameForScreenReaders(QWidget& widget, const Control& c);

Qt::Alignment StaticAlignment(const Control& c);

// Where a static's text goes: `rect`, widened when an unframed one-line label needs more.
QRect LabelRect(const QRect& rect, const Control& c, const QLabel& label);

}  // namespace qt
