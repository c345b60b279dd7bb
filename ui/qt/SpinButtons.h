#pragma once

#include <QWidget>

class QToolButton;

namespace qt {

// A spin: two arrow buttons stacked in the control's rectangle and nothing else. Its position
// shows in its buddy, which the kit writes, so the widget holds no number of its own. As a tab
// stop it takes the focus from the keyboard (a click on an arrow leaves the focus where the
// user is working) and shows it with a focus frame around the arrows; its keys reach the kit
// through the dialog's window.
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
    void paintEvent(QPaintEvent* event) override;

  private:
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace qt
