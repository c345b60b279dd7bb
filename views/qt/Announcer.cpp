#include "views/qt/Announcer.h"

namespace qt {

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Say(const QString& text) {
    // A notification is spoken as it becomes showing: the same text twice is two
    // announcements, so it is hidden first.
    hide();
    setAccessibleName(text);
    show();
}

}  // namespace qt
