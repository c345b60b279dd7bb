#pragma once

#include <QPointer>
#include <QWidget>

namespace qt {

class QtDialogView;

// The top-level window of one dialog. The kit, not Qt, decides when a dialog closes, which
// control has the focus next, what Enter, Escape and the navigation keys do and what losing
// the activation means, so the window turns those events into the kit's user actions through
// its view and never acts on them itself.
class DialogWindow : public QWidget {
    Q_OBJECT
  public:
    DialogWindow(QtDialogView* view, QWidget* owner, Qt::WindowFlags flags);

    // The view is gone; from now on the window only waits to be deleted.
    void Detach() { m_view = nullptr; }

  protected:
    // The window's activation is the kit's to know: it decides what losing it means.
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    QPointer<QtDialogView> m_view;
};

}  // namespace qt
