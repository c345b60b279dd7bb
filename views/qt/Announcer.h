#pragma once

#include <QString>
#include <QWidget>

namespace qt {

// The place in a dialog's window where screen readers hear the dialog's announcements: a
// notification that takes no room and no focus. Each Say shows it anew with the text as its
// name, and a screen reader speaks a notification as it appears, after what it is saying and
// without moving its focus.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* window);

    void Say(const QString& text);
};

}  // namespace qt
