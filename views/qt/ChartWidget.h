#pragma once

#include <QFont>
#include <QFrame>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "ui/ChartLayout.h"
#include "ui/PixelGeometry.h"

namespace qt {

// A chart's picture: the kit's drawing of its layout (the curve with its band, the axes with
// their ticks and labels, the marker and the cursor) in the colours of the system's palette
// (RoleColour), so that a high-contrast scheme shows it too. The mouse over it and a click on it
// are handed on through `pointed`; its keys reach the window, which hands them to the kit. Screen
// readers hear it as a chart (AccessibleControls).
class ChartWidget : public QFrame {
  public:
    explicit ChartWidget(QWidget* parent);

    // What it draws: a copy of the kit's state, taken when the kit says it changed.
    std::vector<ChartPoint> points;
    std::optional<ChartMark> mark;
    int cursor = -1;
    // What the point under the cursor says; screen readers hear it as that point takes the
    // focus (AccessibleChart).
    QString cursorText;

    // The mouse moved over column `x` of the widget, or pressed a button there.
    std::function<void(int x)> pointed;

    PixelRect Client() const;
    PixelScale Scale() const;
    // The labels' font: the widget's, which is the dialog's, drawn without blending its
    // letters' edges into the background.
    QFont LabelFont() const;
    int TextHeight() const;
    // The labels' width as they are drawn.
    TextWidth Measure() const;
    ChartLayout Layout() const;

    // Tells a screen reader that the point under the cursor has the focus, when the chart
    // has it and the point's words changed since it was last told.
    void ReportCursor();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QString m_reportedText;
    int m_reportedCursor = -1;
};

}  // namespace qt
