#include "views/qt/ListFocus.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qt {

namespace {

// The list whose focus report is awaited, and the row it goes to.
QPointer<QWidget> awaitedList;
int awaitedRow = -1;
QAccessible::UpdateHandler previousHandler = nullptr;
bool catching = false;

void Catch(QAccessibleEvent* event);

// Hands an event on as if no handler were installed: to the handler there was, else to
// the platform's bridge, which Qt calls when there is none.
void HandOn(QAccessibleEvent* event) {
    if (previousHandler != nullptr) {
        previousHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Catch);
}

void StopCatching() {
    if (catching) {
        QAccessible::installUpdateHandler(previousHandler);
        previousHandler = nullptr;
        catching = false;
    }
    awaitedList = nullptr;
    awaitedRow = -1;
}

void Catch(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus && event->child() < 0 && awaitedList != nullptr &&
        event->object() == awaitedList.data()) {
        QAccessibleEvent row(awaitedList.data(), QAccessible::Focus);
        row.setChild(awaitedRow);
        StopCatching();
        QAccessible::updateAccessibility(&row);
        return;
    }
    HandOn(event);
}

}  // namespace

void ReportFocusOnCurrentRow(QWidget& list, int currentRow) {
    if (!QAccessible::isActive() || currentRow < 0) {
        return;
    }
    awaitedList = &list;
    awaitedRow = currentRow;
    if (!catching) {
        previousHandler = QAccessible::installUpdateHandler(&Catch);
        catching = true;
    }
    // Qt reports the focus before control returns to the event loop; should it not, the
    // catch ends there and the row is reported all the same.
    QTimer::singleShot(0, &list, [target = QPointer<QWidget>(&list), currentRow] {
        if (!catching || awaitedList != target || target == nullptr) {
            return;
        }
        StopCatching();
        if (target->hasFocus()) {
            QAccessibleEvent row(target.data(), QAccessible::Focus);
            row.setChild(currentRow);
            QAccessible::updateAccessibility(&row);
        }
    });
}

}  // namespace qt
