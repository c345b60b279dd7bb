#include "gui/GuiTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

void GuiTestPlatform::ShowMessageBox(const std::string& caption, const std::string& text,
                                     MessageIcon icon) {
    m_boxes.push_back({caption, text, icon});
}

void GuiTestPlatform::RunModalLoop(CDialog& dialog) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&dialog] {
        ADD_FAILURE() << "the modal dialog \"" << dialog.GetWindowText()
                      << "\" was still open after 10 s";
        dialog.EndDialog(IDCANCEL);
    });
    watchdog.start(10'000);
    QtPlatform::RunModalLoop(dialog);
}

std::vector<GuiTestPlatform::Box> GuiTestPlatform::TakeMessageBoxes() {
    return std::exchange(m_boxes, {});
}

void GuiTest::TearDown() {
    for (const GuiTestPlatform::Box& box : TestPlatform().TakeMessageBoxes()) {
        ADD_FAILURE() << "unexpected message box: " << box.text;
    }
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

void ExpectViewMirrorsKit(const CDialog& dialog) {
    QtDialogView* view = ViewOf(dialog);
    ASSERT_NE(view, nullptr);
    // List boxes catch up with the kit once control is back in the event loop.
    QCoreApplication::processEvents();
    const std::vector<Control>& controls = dialog.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        SCOPED_TRACE("control " + std::to_string(c.id) + " at " + std::to_string(i));
        QWidget* widget = view->ControlWidget(static_cast<int>(i));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->isEnabled(), c.enabled);
        const QString text = QString::fromStdString(c.text);
        switch (c.kind) {
            case ControlKind::Edit:
                EXPECT_EQ(qobject_cast<QLineEdit*>(widget)->text(), text);
                break;
            case ControlKind::Static:
                EXPECT_EQ(qobject_cast<QLabel*>(widget)->text(), text);
                break;
            case ControlKind::PushButton: {
                auto* button = qobject_cast<QPushButton*>(widget);
                EXPECT_EQ(button->text(), text);
                EXPECT_EQ(button->isDefault(), c.id == dialog.DefaultButtonId());
                break;
            }
            case ControlKind::CheckBox: {
                auto* box = qobject_cast<QCheckBox*>(widget);
                EXPECT_EQ(box->text(), text);
                const Qt::CheckState expected = c.check == 1   ? Qt::Checked
                                                : c.check == 2 ? Qt::PartiallyChecked
                                                               : Qt::Unchecked;
                EXPECT_EQ(box->checkState(), expected);
                break;
            }
            case ControlKind::GroupBox:
                EXPECT_EQ(qobject_cast<QGroupBox*>(widget)->title(), text);
                break;
            case ControlKind::DropDownList: {
                auto* combo = qobject_cast<QComboBox*>(widget);
                ASSERT_EQ(combo->count(), c.RowCount());
                for (int row = 0; row < combo->count(); ++row) {
                    EXPECT_EQ(combo->itemText(row), QString::fromStdString(c.RowText(row)));
                }
                EXPECT_EQ(combo->currentIndex(), c.curSel);
                break;
            }
            case ControlKind::ListBox: {
                auto* list = qobject_cast<QAbstractItemView*>(widget);
                EXPECT_EQ(list->model()->rowCount(), c.RowCount());
                if (!c.Has(kNoSelection)) {
                    EXPECT_EQ(list->currentIndex().row(), c.curSel);
                }
                break;
            }
            case ControlKind::IconStatic:
            case ControlKind::Spin:
                break;
        }
    }
}
