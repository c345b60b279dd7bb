#pragma once

#include <QGroupBox>

namespace qt {

// A group box whose frame line runs through the middle of its caption. Qt's styles put the
// caption above the frame instead, which pushes the line down onto the first row of labels
// the templates place just inside it.
//
// It only frames: clicks pass through it to the controls inside, whichever of them lie above
// or below it in the stacking order.
class GroupFrame : public QGroupBox {
  public:
    explicit GroupFrame(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qt
