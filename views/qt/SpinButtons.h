#pragma once

#include <QWidget>

class QToolButton;

namespace qt {

// A spin: two arrow buttons stacked in the control's rectangle and nothing else. Its position
// shows in its buddy, which the kit writes; the widget keeps a copy of the kit's position and
// range only to tell screen readers, which hear it as a spin button with its value. As a tab
// stop it takes the focus from the keyboard (a click on an arrow leaves the focus where the
// user is working) and shows it with a focus frame around the arrows; its keys reach the kit
// through the dialog's window.
class SpinButtons : public QWidget {
    Q_OBJECT
  public:
    explicit SpinButtons(QWidget* parent);

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

    // The kit's position and range (lowest first), as the view last showed them; a change of
    // the position is reported to screen readers.
    void ShowPosition(int pos, int lowest, int highest);
    int Position() const { return m_pos; }
    int Lowest() const { return m_lowest; }
    int Highest() const { return m_highest; }
    // A screen reader asks for a position: one change request of the difference, as the
    // arrows and keys ask, which the kit may refuse.
    void RequestPosition(int pos);

  signals:
    // The user pressed an arrow (+1 for up, -1 for down, repeated while it is held), or asked
    // for a position that far away.
    void stepped(int delta);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QToolButton* m_up;
    QToolButton* m_down;
    int m_pos = 0;
    int m_lowest = 0;
    int m_highest = 0;
};

}  // namespace qt
