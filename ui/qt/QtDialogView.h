#pragma once

#include <QHash>
#include <QObject>
#include <QRect>
#include <vector>

#include "ui/Platform.h"
#include "ui/qt/DialogUnits.h"

class CDialog;
class DialogWindow;
class QEventLoop;
class QPoint;
class QWidget;

// The real window of one kit dialog. It mirrors the kit's control state into widgets placed
// from the template and turns real input into the kit's user actions; it decides nothing
// itself. The kit creates it when the dialog's window is made and destroys it with it.
// QtDialogView.cpp builds the window and copies the kit's state into it; the user's input
// goes back to the kit in QtDialogViewInput.cpp.
class QtDialogView : public QObject, public DialogView {
    Q_OBJECT
  public:
    // `owner` is the window of the dialog that owns this one, or null for a top-level one.
    QtDialogView(CDialog& dialog, QWidget* owner);
    ~QtDialogView() override;

    QWidget* Window() const;
    // The widget of the control at this template index.
    QWidget* ControlWidget(int index) const;
    const DialogUnits& Units() const { return m_units; }

    // DialogView: the kit's changes.
    void ControlChanged(int index) override;
    void FocusChanged(int index) override;
    void TitleChanged() override;
    void IconChanged() override;
    void Show(bool visible) override;
    void Activate() override;
    void ModalEnded() override;
    void StartSystemMove() override;

    // The platform's modal loop for this dialog: the window becomes modal to its owner, and
    // ModalEnded (or the window's end) quits the loop.
    void BeginModal(QEventLoop* loop);
    void EndModal();

    // Real input on the window itself.
    void PressTab(bool backwards);
    void PressEnter();
    void PressEscape();
    void PressCloseBox();
    void PressHelp();
    // Up and Down step a spin while it or its buddy has the focus; false when none has.
    bool StepSpinFromKeyboard(int delta);
    void ShowSystemMenu(const QPoint& globalPos);
    bool IsPassiveWidget(const QWidget* widget) const;
    bool IsUpdatingFromKit() const { return m_updating > 0; }

  private:
    struct Item {
        QWidget* widget = nullptr;
        QRect home;      // its place in pixels: the template rectangle, or the spin layout
        int label = -1;  // index of the static that names this control, or -1
        bool listRefreshPending = false;
    };
    class Updating;

    void CreateControls();
    void AttachSpinToBuddy(int index);
    void ConnectInput(int index);
    void SyncControl(int index, bool fromUserInput);
    void SyncAccessibleName(int index);
    void FitParagraph(int index);
    void ScheduleListRefresh(int index);
    void RefreshList(int index);
    void OnQtFocusChanged(QWidget* now);
    int IndexOfWidget(const QWidget* widget) const;
    int KitFocusIndex() const;
    void Place();
    template <class Action>
    void Forward(int index, Action action);

    CDialog& m_dialog;
    DialogWindow* m_window;  // deleted after this object: see the destructor
    DialogUnits m_units;
    std::vector<Item> m_items;
    QHash<const QWidget*, int> m_indexOfWidget;
    QEventLoop* m_modalLoop = nullptr;
    int m_updating = 0;     // > 0 while kit state is copied into the widgets
    int m_forwarding = -1;  // the control whose user input is being handed to the kit
    bool m_placed = false;
};

// Marks the kit-to-widget copying, so that nothing Qt reports meanwhile is taken for the
// user's input.
class QtDialogView::Updating {
  public:
    explicit Updating(QtDialogView& view) : m_view(view) { ++m_view.m_updating; }
    ~Updating() { --m_view.m_updating; }
    Updating(const Updating&) = delete;
    Updating& operator=(const Updating&) = delete;

  private:
    QtDialogView& m_view;
};
