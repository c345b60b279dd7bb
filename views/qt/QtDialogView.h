#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/Platform.h"
#include "ui/ViewContract.h"
#include "views/qt/DialogUnits.h"

class CDialog;
class CMenu;
enum class NavigationKey;
class QEventLoop;
class QKeyEvent;
class QTimer;
class QWidget;

namespace qt {

class Announcer;
class ControlAdapter;
class DialogWindow;

// The keys that move within a control (Qt's key codes); the kit decides what they do on its
// focus control.
std::optional<NavigationKey> NavigationKeyOf(int key);

// The real window of one kit dialog. It mirrors the kit's control state into widgets placed
// from the template and turns real input into the kit's user actions; it decides nothing
// itself. The kit creates it when the dialog's window is made and destroys it with it.
// Each control's widget is made, shown and connected by the adapter of its kind
// (ControlAdapter.h); the view holds the widgets, runs the adapters over them in template
// order and owns what is the window's: focus, title, icon, placement, modality, keys,
// timers, context menus and the copy key.
// QtDialogView.cpp builds the window and copies the kit's state into it; the user's input
// goes back to the kit in QtDialogViewInput.cpp.
class QtDialogView : public QObject, public DialogView {
    Q_OBJECT
  public:
    class Updating;

    // `owner` is the window of the dialog that owns this one, or null for a top-level one.
    QtDialogView(CDialog& dialog, QWidget* owner);
    ~QtDialogView() override;

    // The kit's dialog: the adapters read its controls and call its user actions.
    CDialog& Dialog() const { return m_dialog; }
    QWidget* Window() const;
    // The widget of the control at this template index.
    QWidget* ControlWidget(int index) const;
    const DialogUnits& Units() const { return m_units; }
    // The control's own place in pixels: its template rectangle, unless its adapter moved it
    // there for good (SetHome). A widget that grows to fit its text grows from here.
    QRect Home(int index) const { return m_items[index].home; }
    void SetHome(int index, const QRect& home);

    // Hands the user's input on the control at `index` (-1: on the window) to the kit:
    // `action` calls one of the kit's user actions. Nothing is handed on while the view
    // copies the kit's state into the widgets; afterwards the control shows the kit's state
    // again, in case the kit refused the input or made another change of it.
    void Forward(int index, const std::function<void()>& action);

    // DialogView: the kit's changes.
    void ControlChanged(int index) override;
    void FocusChanged(int index) override;
    void TitleChanged() override;
    void IconChanged() override;
    void Show(bool visible) override;
    void Activate() override;
    void ModalEnded() override;
    void StartSystemMove() override;
    void StartTimer(UINT id, UINT milliseconds) override;
    void StopTimer(UINT id) override;
    void Announce(const std::string& text) override;

    // The platform's modal loop for this dialog, whose window Show has made modal to its
    // owner: ModalEnded (or the window's end) quits the loop.
    void BeginModal(QEventLoop* loop);
    void EndModal();

    // Real input on the window itself.
    void PressTab(bool backwards);
    void PressEnter();
    void PressEscape();
    void PressCloseBox();
    void PressHelp();
    // A navigation key that the focused widget left unused, handed to the kit; false when
    // the kit's focus control did not use it either.
    bool PressKey(NavigationKey key);
    // The window gained or lost the activation: the kit hears of it once the view is not
    // copying its state, and only when the window's state differs from the kit's.
    void ActivationChanged();
    void ShowSystemMenu(const QPoint& globalPos);
    // Shows a menu of the kit's as a context menu of this window: where the user asked for
    // it (the pointer, or the focused control from the keyboard), else beside the control
    // with the focus. Returns the chosen entry's command; 0 when none was chosen or the
    // window went meanwhile.
    UINT ShowPopupMenu(const CMenu& menu);
    bool IsPassiveWidget(const QWidget* widget) const;
    bool IsUpdatingFromKit() const { return m_contract.IsUpdatingFromKit(); }
    ViewContract& Contract() { return m_contract; }

  protected:
    // Watches the application's input for this window's Ctrl+C, context-menu requests and a
    // list's navigation keys, which reach the focused widget before the window could see them.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Item {
        const ControlAdapter* adapter = nullptr;
        QWidget* widget = nullptr;
        QRect home;
    };

    void CreateControls();
    void SyncControl(int index, bool fromUserInput);
    void SyncAccessibleName(int index);
    void OnQtFocusChanged(QWidget* now);
    int IndexOfWidget(const QWidget* widget) const;
    int KitFocusIndex() const;
    void Place();
    bool OnCopyKey(QWidget* target);
    bool OnListKey(QWidget* target, const QKeyEvent& key);
    bool OnContextMenuRequest(QWidget* target, const QPoint& globalPos);

    CDialog& m_dialog;
    DialogWindow* m_window;  // deleted after this object: see the destructor
    Announcer* m_announcer;  // a child of the window
    DialogUnits m_units;
    std::vector<Item> m_items;
    QHash<const QWidget*, int> m_indexOfWidget;
    QHash<UINT, QTimer*> m_timers;  // the window's running timers, children of this view
    QEventLoop* m_modalLoop = nullptr;
    ViewContract m_contract;
    bool m_placed = false;
    // Where the context menu the user asked for goes, while the kit handles the request.
    std::optional<QPoint> m_popupAt;
};

// Marks the kit-to-widget copying, so that nothing Qt reports meanwhile is taken for the
// user's input. An adapter that shows the kit's state later than its Show call (a list
// catching up from the event loop) opens one itself.
class QtDialogView::Updating : public ViewContract::Updating {
  public:
    explicit Updating(QtDialogView& view) : ViewContract::Updating(view.m_contract) {}
};

}  // namespace qt
