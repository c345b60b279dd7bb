/*
 * Stands in for the user in GUI tests and checks what Qt shows against the kit's own state.
 * Message boxes pile up in one list on the platform, and a test takes the ones it expects;
 * teardown turns whatever is left into failures. Modal dialogs block their caller, so the test's
 * steps are queued on the event loop first and run inside it, with a timer as the way out.
 */
#include "gui/GuiTest.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>

#include "support/MirrorCheck.h"
#include "views/qt/ControlAdapter.h"

void GuiTestPlatform::ShowMessageBox(CDialog*, const std::string& caption, const std::string& text,
                                     MessageIcon icon) {
    m_boxes.push_back({caption, text, icon});
}

bool GuiTestPlatform::AskYesNo(CDialog*, const std::string& caption, const std::string& text,
                               MessageIcon icon) {
    m_boxes.push_back({caption, text, icon, true});
    return answerYes;
}

void GuiTestPlatform::RunModalLoop(CDialog& dialog) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The timer is local to this call, so a dialog that ends in time destroys it, and the captured
    // reference is not used after the loop.
    QObject::connect(&watchdog, &QTimer::timeout, [&dialog] {
        ADD_FAILURE() << "the modal dialog \"" << dialog.GetWindowText()
                      << "\" was still open after 10 s";
        dialog.EndDialog(IDCANCEL);
    });
    watchdog.start(10'000);
    QtPlatform::RunModalLoop(dialog);
}

std::int64_t GuiTestPlatform::CalendarTimeSeconds() const {
    return fixedTime ? *fixedTime : QtPlatform::CalendarTimeSeconds();
}

std::vector<GuiTestPlatform::Box> GuiTestPlatform::TakeMessageBoxes() {
    return std::exchange(m_boxes, {});
}

void GuiTest::TearDown() {
    // Taking the boxes also empties the list, so a leftover fails this test and is not reported
    // again by the next.
    for (const GuiTestPlatform::Box& box : TestPlatform().TakeMessageBoxes()) {
        ADD_FAILURE() << "unexpected message box: " << box.text;
    }
    // deleteLater() only posts an event; this delivers those pending for all objects without
    // waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QtDialogView* ViewOf(const CDialog& dialog) {
    return dynamic_cast<QtDialogView*>(dialog.View());
}

QWidget* WidgetOf(const CDialog& dialog, int id) {
    QtDialogView* view = ViewOf(dialog);
    return view != nullptr ? view->ControlWidget(dialog.IndexOf(id)) : nullptr;
}

int RunModal(CDialog& dialog, const std::function<void(QtDialogView&)>& whileOpen) {
    // Must be queued before DoModal, which blocks; the zero timer fires once events are processed.
    QTimer::singleShot(0, [&dialog, &whileOpen] {
        QtDialogView* view = ViewOf(dialog);
        if (view == nullptr) {
            ADD_FAILURE() << "the modal dialog has no window";
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view->Window()));
        whileOpen(*view);
    });
    return dialog.DoModal();
}

namespace {

// The kit's UTF-8 as a Qt widget holds it (a byte that is not UTF-8 becomes U+FFFD).
std::string AsShown(const std::string& kitText) {
    return QString::fromStdString(kitText).toStdString();
}

}  // namespace

// Each control's adapter reads back what its widget shows; whatever a kind shows must equal
// the kit's state of that control.
void ExpectViewMirrorsKit(const CDialog& dialog) {
    QtDialogView* view = ViewOf(dialog);
    ASSERT_NE(view, nullptr);
    // List boxes catch up with the kit once control is back in the event loop.
    QCoreApplication::processEvents();
    const std::vector<Control>& controls = dialog.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        SCOPED_TRACE("control " + std::to_string(c.id) + " at " + std::to_string(i));
        // Goes by position because WidgetOf finds only the first control with a given id.
        QWidget* widget = view->ControlWidget(static_cast<int>(i));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->isEnabled(), c.enabled);
        const ShownState shown = AdapterFor(c.kind).Shown(c, *widget);
        // AsShown puts the kit's text through the same conversion as the widget's: a stray byte
        // 0xFF compares as U+FFFD on both sides.
        ExpectShownMirrorsKit(c, shown, c.id == dialog.DefaultButtonId(), AsShown);
    }
}

PopupWatch::PopupWatch(std::function<void(QMenu&)> inPopup) : m_inPopup(std::move(inPopup)) {
    QObject::connect(&m_poll, &QTimer::timeout, [this] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // Stopped before the callback, which may process events itself and would otherwise be
            // entered again by the next tick.
            m_poll.stop();
            m_seen = true;
            m_inPopup(*menu);
        }
    });
    m_poll.start(5);
}

void RightClick(QWidget* widget, const QPoint& pos) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    // Delivery is synchronous, so the event can live on the stack.
    QApplication::sendEvent(widget, &event);
}
