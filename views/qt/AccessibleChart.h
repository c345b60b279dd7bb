#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include "views/qt/ChartWidget.h"

namespace qt {

// A chart read by its points: each point of the curve is a child, and the point under the
// cursor takes the screen reader's focus as the cursor moves onto it (ChartWidget), named by
// what the kit says of it. A reader speaks a change of focus; a change of the chart's own
// description it would not say.
class AccessibleChart : public QAccessibleWidget {
  public:
    explicit AccessibleChart(ChartWidget* chart);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

  protected:
    ~AccessibleChart() override;

  private:
    ChartWidget* Chart() const;

    // The points a screen reader has asked for, by index; they read the chart live.
    mutable QHash<int, QAccessible::Id> m_points;
};

// One point of a chart.
class AccessibleChartPoint : public QAccessibleInterface {
  public:
    AccessibleChartPoint(ChartWidget* chart, int point) : m_chart(chart), m_point(point) {}

    bool IsPointOf(const ChartWidget* chart) const { return m_chart == chart; }
    int Point() const { return m_point; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

  protected:
    ~AccessibleChartPoint() override = default;

  private:
    QPointer<ChartWidget> m_chart;
    int m_point;
};

}  // namespace qt
