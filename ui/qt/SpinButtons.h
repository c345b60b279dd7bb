#pragma once

#include <QWidget>

class QToolButton;

// A spin: two arrow buttons stacked in the control's rectangle and nothing else. Its position shows
// in its buddy, which the kit writes, so the widget holds no number of its own.
class SpinButtons : public QWidget {
    Q_OBJECT
  public:
    explicit SpinButtons(QWidget* parent);

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

  signals:
    // The user pressed an arrow: +1 for up, -1 for down (repeated while it is held).
    void stepped(int delta);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // Up and Down step it as its arrows do.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QToolButton* m_up;
    QToolButton* m_down;
};
