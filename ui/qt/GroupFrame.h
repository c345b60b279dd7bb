#pragma once

#include <QGroupBox>

// A group box drawn as the old dialogs drew it: the frame line runs through the middle of
// the caption. Qt's styles put the caption above the frame instead, which pushes the line
// down onto the first row of labels the templates place just inside it.
class GroupFrame : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
