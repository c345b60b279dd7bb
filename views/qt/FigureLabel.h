#pragma once

#include <QLabel>

namespace qt {

// A static that shows a value (a figure, a ratio, a status line) rather than captioning a
// control: a screen reader reads it as a read-only text field named by the template, whose
// text is what it shows (AccessibleControls.cpp).
class FigureLabel : public QLabel {
  public:
    using QLabel::QLabel;
};

}  // namespace qt
