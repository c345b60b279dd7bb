#pragma once

#include <QPointer>
#include <QWidget>

class QtDialogView;

// The top-level window of one dialog. The kit, not Qt, decides when a dialog closes, which
// control has the focus next and what Enter and Escape do, so the window turns those events
// into the kit's user actions through its view and never acts on them itself.
class DialogWindow : public QWidget {
    Q_OBJECT
  public:
    DialogWindow(QtDialogView* view, QWidget* owner, Qt::WindowFlags flags);

    // The view is gone; from now on the window only waits to be deleted.
    void Detach() { m_view = nullptr; }

    // Digits-only edits: typed characters other than digits are refused here, before the
    // edit sees them. Pasted text is not typed, so it goes through.
    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    QPointer<QtDialogView> m_view;
};
