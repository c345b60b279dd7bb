#include "views/qt/AccessibleControls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QListView>

#include "views/qt/AccessibleChart.h"
#include "views/qt/AccessibleDropDownList.h"
#include "views/qt/AccessibleListBox.h"
#include "views/qt/Announcer.h"
#include "views/qt/ChartWidget.h"
#include "views/qt/ControlCaptions.h"
#include "views/qt/DialogWindow.h"
#include "views/qt/FigureLabel.h"
#include "views/qt/HistogramWidget.h"
#include "views/qt/QtDialogView.h"
#include "views/qt/ReadOnlyText.h"
#include "views/qt/SpinButtons.h"

namespace qt {

namespace {

// A drop-down list. Qt names a combo box by its entry on Linux, leaving the name to the
// label; here it keeps the name the view gives every control, and the entry is its value
// and its text, the one chosen item of the closed box (the text reads as selected), which
// is what a screen reader reads as a drop-down's value. The list it opens is its one child,
// as in Qt's own.
class AccessibleDropDown : public QAccessibleWidget, public ReadOnlyText {
  public:
    explicit AccessibleDropDown(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox), ReadOnlyText(true) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Combo()->currentText() : QAccessibleWidget::text(t);
    }
    QString Shown() const override { return Combo()->currentText(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Combo()->view()->isVisible();
        return s;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == Combo()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // Opening and closing the list, as the keyboard does; and taking the focus, as any
    // control does.
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (Combo()->view()->isVisible()) {
            Combo()->hidePopup();
        } else {
            Combo()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

// A spin: a spin button whose value is the kit's position, within the kit's range. A value a
// screen reader sets, or a step it asks for, is one change request to the kit, as the arrows
// and the keys make.
class AccessibleSpin : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit AccessibleSpin(SpinButtons* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? QString::number(Spin()->Position())
                                       : QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return Spin()->Position(); }
    void setCurrentValue(const QVariant& value) override { Spin()->RequestPosition(value.toInt()); }
    QVariant maximumValue() const override { return Spin()->Highest(); }
    QVariant minimumValue() const override { return Spin()->Lowest(); }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == increaseAction()) {
            emit Spin()->stepped(+1);
        } else if (action == decreaseAction()) {
            emit Spin()->stepped(-1);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    SpinButtons* Spin() const { return static_cast<SpinButtons*>(widget()); }
};

// A static that shows a value: a read-only text field named by the template, whose text is
// the figure it shows.
class AccessibleFigure : public QAccessibleWidget, public ReadOnlyText {
  public:
    explicit AccessibleFigure(FigureLabel* label)
        : QAccessibleWidget(label, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.focusable = false;
        return s;
    }

    // A figure that captions a control shows its mnemonic mark underlined, not as a "&".
    QString Shown() const override {
        const auto* label = static_cast<const QLabel*>(widget());
        return label->buddy() != nullptr ? WithoutMnemonics(label->text()) : label->text();
    }

    // A figure may caption a control too ("Total WIS" before the stat's field): it labels
    // that control as any label does.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        QWidget* buddy = static_cast<const QLabel*>(widget())->buddy();
        if ((match & QAccessible::Labelled) != 0 && buddy != nullptr) {
            found.append({QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
        }
        return found;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
};

// A dialog's window: the program's own window is a frame, a window owned by another one a
// dialog, as screen readers tell a main window from the dialogs it opens.
QAccessibleInterface* WindowInterface(DialogWindow* window) {
    return new QAccessibleWidget(
        window, window->parentWidget() == nullptr ? QAccessible::Window : QAccessible::Dialog);
}

bool IsDialogsDropDown(const QComboBox* combo) {
    return combo != nullptr && qobject_cast<DialogWindow*>(combo->parentWidget()) != nullptr;
}

// Builds the interface of the kit's controls that need one of their own; null for any other
// object, which Qt then serves as usual. A combo box counts only on a dialog's window: Qt's
// own dialogs (the save dialog's) keep theirs.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* spin = qobject_cast<SpinButtons*>(object)) {
        return new AccessibleSpin(spin);
    }
    if (auto* combo = qobject_cast<QComboBox*>(object); IsDialogsDropDown(combo)) {
        return new AccessibleDropDown(combo);
    }
    if (auto* figure = dynamic_cast<FigureLabel*>(object)) {
        return new AccessibleFigure(figure);
    }
    if (auto* announcer = dynamic_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    if (auto* window = qobject_cast<DialogWindow*>(object)) {
        return WindowInterface(window);
    }
    // A drop-down's list sits in the popup frame the combo box opens.
    if (auto* list = qobject_cast<QListView*>(object);
        list != nullptr && list->parentWidget() != nullptr &&
        IsDialogsDropDown(qobject_cast<QComboBox*>(list->parentWidget()->parentWidget()))) {
        return new AccessibleDropDownList(list);
    }
    if (auto* list = dynamic_cast<ListBoxView*>(object)) {
        return new AccessibleListBox(list);
    }
    if (auto* histogram = dynamic_cast<HistogramWidget*>(object)) {
        // Its name and its summary (the description) are set by the view (ControlCaptions).
        return new QAccessibleWidget(histogram, QAccessible::Chart);
    }
    if (auto* chart = dynamic_cast<ChartWidget*>(object)) {
        // Its name and the curve's description are set by the view (ControlCaptions).
        return new AccessibleChart(chart);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace qt
