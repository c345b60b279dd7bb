#pragma once

#include <QFrame>
#include <string>
#include <vector>

#include "ui/PixelGeometry.h"

namespace qt {

// A histogram's picture: the kit's drawing of its layout (the bars side by side over an axis,
// the axis labels under its two ends) in the colours of the system's palette (RoleColour), so
// that a high-contrast scheme shows it too. Screen readers hear it as a chart (AccessibleControls).
class HistogramWidget : public QFrame {
  public:
    explicit HistogramWidget(QWidget* parent) : QFrame(parent) {}

    // What it draws: a copy of the kit's state, taken when the kit says it changed.
    std::vector<int> bars;
    std::string lowLabel;
    std::string highLabel;

    int LabelHeight() const;
    PixelRect Client() const;
    PixelScale Scale() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qt
