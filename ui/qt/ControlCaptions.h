#pragma once

#include <QRect>
#include <QString>
#include <Qt>
#include <string>
#include <vector>

#include "ui/Control.h"

class QLabel;

// How the controls' texts become captions, labels and accessible names in Qt, and where a
// static's text sits in its rectangle.

QString ToQt(const std::string& text);

// "&&" stands for one "&"; any other "&" marks the next character as the mnemonic.
QString WithoutMnemonics(const QString& text);

// The text a control shows as its own name, mnemonic marks taken out.
QString CaptionOf(const Control& c);

// An unframed static: a caption for the control beside it.
bool IsLabelStatic(const Control& c);

// Controls with no caption of their own are named by a label beside them; a framed static
// is a value display, not a caption.
bool NeedsLabel(const Control& c);

// The index of the label that names the control at `index`, or -1.
int FindLabel(const std::vector<Control>& controls, int index);

// The accessible name of the control at `index`: its own caption, or that of its label
// (`label`, -1 for none) when it has none of its own.
QString AccessibleNameOf(const std::vector<Control>& controls, int index, int label);

Qt::Alignment StaticAlignment(const Control& c);

// Where a static's text goes: `rect`, widened when an unframed one-line label needs more.
QRect LabelRect(const QRect& rect, const Control& c, const QLabel& label);
