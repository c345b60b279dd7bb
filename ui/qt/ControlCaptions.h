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

// An unframed static: a caption for the control beside it. A framed static is a value
// display, not a caption.
bool IsLabelStatic(const Control& c);

// The index of the label beside the control at `index`, or -1: for a control with no
// caption of its own (ControlAdapter::NamedByLabel), the label that names it.
int FindLabel(const std::vector<Control>& controls, int index);

Qt::Alignment StaticAlignment(const Control& c);

// Where a static's text goes: `rect`, widened when an unframed one-line label needs more.
QRect LabelRect(const QRect& rect, const Control& c, const QLabel& label);
