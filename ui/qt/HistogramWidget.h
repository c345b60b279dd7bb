#pragma once

#include <QFrame>
#include <QString>
#include <vector>

#include "ui/PixelGeometry.h"

namespace qt {

// A histogram's picture: the bars side by side over an axis, the axis labels under its two
// ends, where the kit's layout puts them, in the colours of the system's palette so that a
// high-contrast scheme shows it too. Screen readers hear it as a chart (AccessibleControls).
class HistogramWidget : public QFrame {
  public:
    explicit HistogramWidget(QWidget* parent) : QFrame(parent) {}

    // What it draws: a copy of the kit's state, taken when the kit says it changed.
    std::vector<int> bars;
    QString lowLabel;
    QString highLabel;

    int LabelHeight() const;
    PixelRect Client() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qt
