#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Control.h"
#include "ui/Menu.h"
#include "ui/Platform.h"
#include "ui/Template.h"
#include "ui/Types.h"

class CDataExchange;

// Keys that move within the focused control rather than between controls.
enum class NavigationKey { Up, Down, PageUp, PageDown, Home, End, Left, Right };

// One message to a dialog: a control's notification or a window message.
struct Message {
    int id = kWindowMessage;
    Notification code = Notification::Clicked;
    NMUPDOWN* updown = nullptr;  // DeltaPos
    LRESULT* result = nullptr;   // DeltaPos: non-zero stops the spin
    UINT command = 0;            // SysCommand; Timer: the timer's id
    LPARAM lParam = 0;           // SysCommand
    HICON* icon = nullptr;       // QueryDragIcon
};

// A dialog made from a template: modal (DoModal) or modeless (Create, DestroyWindow,
// PostNcDestroy). It holds the state of its controls, runs the data exchange, routes
// notifications through the message map and offers the user's actions as calls, which the
// view and the tests use alike.
//
// Its members live in one file per concern:
//   Dialog.cpp          lifetime: the window, modal and modeless runs, owned popups, title,
//                       icons, system menu, message boxes
//   DialogControls.cpp  the controls' state as the program reads and writes it, the focus
//   DialogExchange.cpp  the data exchange
//   DialogInput.cpp     the user's actions
//   DialogMessages.cpp  dispatch through the message map and the default handlers
class CDialog {
  public:
    CDialog(const DialogTemplate& dialogTemplate, CDialog* parent);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Lifetime (Dialog.cpp).
    int DoModal();
    BOOL Create();
    BOOL DestroyWindow();
    void EndDialog(int result);
    bool HasWindow() const { return m_hasWindow; }
    bool IsModalEnded() const { return m_modalEnded; }
    // True from the start of DoModal to its end, before the window exists: a view shows a
    // modal dialog modal from its first appearance.
    bool IsModal() const { return m_modal; }
    int ModalResult() const { return m_modalResult; }
    void ShowWindow(bool visible);
    bool IsWindowVisible() const { return m_visible; }
    void SetActiveWindow();

    // Data exchange (DialogExchange.cpp): TRUE reads the controls into the fields, FALSE
    // writes the fields.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    bool IsExchangeRunning() const { return m_exchangeDepth > 0; }

    // Controls and the focus (DialogControls.cpp).
    const DialogTemplate& Template() const { return m_template; }
    const std::vector<Control>& Controls() const { return m_controls; }
    int IndexOf(int id) const;  // -1 when there is no such control
    const Control* FindControl(int id) const;
    void EnableControl(int id, bool enable);
    bool IsControlEnabled(int id) const;
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& text);
    int FocusId() const;
    int DefaultButtonId() const { return m_defaultButtonId; }
    void GotoDlgCtrl(int id);  // focus to a control and, for an edit, select its text

    // Window (Dialog.cpp).
    const std::string& GetWindowText() const { return m_title; }
    void SetWindowText(const std::string& title);
    // Says `text` once to a screen reader, politely (after what it is saying) and without
    // moving the focus: a command's result or the reason it was refused. Nothing is shown.
    void Announce(const std::string& text);
    // The last text announced, for tests; "" when none.
    const std::string& LastAnnouncement() const { return m_lastAnnouncement; }
    void SetIcon(HICON icon, BOOL big);
    HICON GetIcon(BOOL big) const { return big ? m_bigIcon : m_smallIcon; }
    CMenu* GetSystemMenu(BOOL revert);
    CDialog* GetParent() const { return m_pParentWnd; }
    // The dialog whose window owns this one's: its parent, else the application's main
    // window; none for the main window itself. Set when the window is made, before its view,
    // so a view places its window over its owner's.
    CDialog* Owner() const { return m_pOwner; }
    // The window the user returns to when this one closes: the window whose handler opened
    // it (or last brought it to the front), while that is open and shown; else its owner.
    // Null for none.
    CDialog* ReturnTarget() const;
    // The modal dialog this one waits for, or null.
    CDialog* ModalChild() const { return m_modalChild; }
    int MessageBox(const std::string& text, MessageIcon icon);
    // A question with Yes and No, captioned and placed as a message box is; true for Yes.
    bool AskYesNo(const std::string& text, MessageIcon icon);
    // The window's timers; they end with the window. SetTimer returns the id, 0 without a
    // window; setting a running id restarts it.
    UINT SetTimer(UINT id, UINT milliseconds);
    BOOL KillTimer(UINT id);
    bool HasTimer(UINT id) const;

    // The user's actions (DialogInput.cpp). Each applies the control's own rules, then
    // notifies the dialog.
    // They do nothing on a closed window, a missing or disabled control, or while a modal
    // dialog owned by this one is open.
    void TypeText(int id, std::string_view typed);  // select all, then type these keys
    // Select all, then paste: the edit then holds this text, whatever put it there.
    void PasteText(int id, std::string_view pasted);
    void Click(int id);
    // A drop-down's entry: refused when greyed (CComboBox::EnableEntry).
    void SelectEntry(int id, int index);
    void StepSpin(int id, int delta);
    // A navigation key on the focused control; true when the control used it. A spin with
    // the focus steps: Up and Down by one, Page Up and Page Down by five, Home and End to
    // the ends of its range, each as one change request, as a click on an arrow asks. A
    // chart with the focus and points moves its cursor: Left and Right by one point, Home
    // and End to the first and the last; from no point, Right and Home go to the first and
    // Left and End to the last. A move notifies SelChange. A drop-down list with greyed
    // entries and the focus steps over them: Up and Left to the previous entry that can be
    // chosen, Down and Right to the next, Home and End to the first and the last (a view whose
    // toolkit skips greyed entries itself keeps its own keys). A list box with the focus and
    // rows moves its current row: Up and Down by one, Page Up and Page Down by the rows shown
    // less one, Home and End to the first and the last; from no current row, Down goes to
    // the first. The row is scrolled into view; in a list with selection it is selected, as
    // a click selects it, and in one without it shows the focus mark only.
    bool PressKey(NavigationKey key);
    // The mouse is over point `point` of a chart (the view's hit test): the cursor goes to
    // it, with SelChange, as a key moves it. No point (-1) leaves the cursor where it is.
    void HoverChart(int id, int point);
    void MoveFocus(int id);
    void PressTab(bool backwards = false);
    // A row of a list box: selected, or in a list without selection made current.
    void ClickRow(int id, int row);
    void DoubleClickRow(int id, int row);
    // The user scrolled a list: this row is now on top. Scrolling notifies no one.
    void ScrollList(int id, int topRow);
    // Enter: a double-click of the list box with the focus (which acts on its selected row),
    // when the list tells its double-clicks (kNotify) and its dialog acts on them; otherwise
    // a click of the push button with the focus, else of the default button, else the
    // dialog's OK command.
    void PressEnter();
    // True while a list's double-click notice comes from Enter (PressEnter), not the mouse: a
    // dialog may treat a row that Enter leaves alone apart from one a double-click acts on.
    bool IsEnterOnRow() const { return m_enterOnRow; }
    void PressEscape();
    void PressCloseBox();
    void ChooseSystemCommand(UINT command);
    void PressHelp();  // F1: the window's own help, else the application's
    // A running timer's tick: Notification::Timer with message.command = id. A timer that is
    // not running does not tick.
    void TimerFired(UINT id);
    // The user asked for the context menu of this control: Notification::ContextMenu.
    void OpenContextMenu(int id);
    void PressCopy();  // Ctrl+C: Notification::Copy to the window
    // The window lost the activation to another window (a dialog of its own, a message box,
    // another program): the control with the focus loses the keyboard with it, and its
    // focus-loss notice goes out once. While inactive, the dialog's focus control gets no
    // notices; it takes the keyboard back when the window is activated again.
    void WindowDeactivated();
    void WindowActivated();
    bool IsWindowActive() const { return m_windowActive; }
    bool AcceptsInput() const;

    // Dispatch (DialogMessages.cpp). Sends a message through the message map, then to the
    // default handlers; true when one of them took it. Control notifications are dropped
    // while an exchange runs. An exception that escapes a handler goes no further: a message
    // box (stop icon) says what went wrong (EscapedErrorText), the dialog takes input again,
    // and the message counts as taken.
    bool SendNotification(Message& message);
    bool Notify(int id, Notification code);

    // For the control bindings (DialogControls.cpp): the view of a changed control is told.
    void ControlChanged(int index);
    void SetSpinPosition(int index, int pos);
    // The state of a control, read-only: views and tests change it only through the user's
    // actions above, the program through its bindings and the exchange.
    const Control& ControlAt(int index) const { return m_controls[index]; }
    DialogView* View() const { return m_view.get(); }

  protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void PostNcDestroy() {}
    // The message map of a derived dialog; true when it handled the message.
    virtual bool OnMessage(Message& message);
    void DefaultSysCommand(UINT command);
    void OnSysCommand(UINT command, LPARAM lParam);

  private:
    // While it lives, this dialog's handler runs: a window made or brought to the front
    // meanwhile was opened from it.
    class HandlerScope {
      public:
        explicit HandlerScope(CDialog& dialog);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

      private:
        CDialog* m_previous;
        std::weak_ptr<const int> m_previousAlive;
    };
    void NoteOpener();

    // The bindings and the exchange are the program's hands on its controls.
    friend class CWndBinding;
    friend void DDX_Check(CDataExchange* pDX, int id, int& value);

    // Lifetime (Dialog.cpp).
    bool CreateWindowFromTemplate();
    void DestroyWindowOnly();

    // Controls and the focus (DialogControls.cpp).
    Control* MutableControl(int id);
    void SetFocusIndex(int index, bool selectAll);
    void GiveKeyboardTo(int index);
    void TakeKeyboardAway();

    // The user's actions (DialogInput.cpp).
    Control* ActiveControl(int id);
    bool MoveChartCursor(int index, NavigationKey key);
    bool StepPastGreyedEntries(int index, NavigationKey key);
    bool MoveListRow(int index, NavigationKey key);
    void ApplyUserText(Control& control, std::string text);

    // Dispatch (DialogMessages.cpp): the message map, then the default handlers.
    bool DispatchToHandlers(Message& message);

    const DialogTemplate& m_template;
    CDialog* m_pParentWnd;
    CDialog* m_pOwner = nullptr;
    CDialog* m_opener = nullptr;  // valid while m_openerAlive lives
    std::weak_ptr<const int> m_openerAlive;
    std::vector<CDialog*> m_ownedPopups;
    std::vector<UINT> m_timers;  // the running timers' ids
    std::vector<Control> m_controls;
    std::unique_ptr<DialogView> m_view;
    std::string m_title;
    std::string m_lastAnnouncement;
    CMenu m_systemMenu;
    HICON m_bigIcon = 0;
    HICON m_smallIcon = 0;
    int m_focusIndex = -1;
    // The control that was last told it has the keyboard and not yet that it lost it: the
    // focus control while the window is active, none while it is not.
    int m_keyboardIndex = -1;
    bool m_windowActive = true;
    int m_defaultButtonId = 0;
    int m_exchangeDepth = 0;
    int m_openModalChildren = 0;
    CDialog* m_modalChild = nullptr;  // the innermost modal run this one waits for
    bool m_hasWindow = false;
    bool m_visible = false;
    bool m_modalEnded = false;
    bool m_modal = false;
    bool m_enterOnRow = false;
    int m_modalResult = -1;
    // Expires when the object goes: dispatch learns that a handler freed its dialog.
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

// The application's main window, the owner of dialogs made without a parent.
CDialog* AfxGetMainWnd();

// A message box captioned with the program's name, with an OK button and one icon, shown
// over the main window (see MessageBoxOwner).
int AfxMessageBox(const std::string& text, MessageIcon icon);

// The dialog a message box that `asking` shows belongs to: the window in front of it, which
// waits for the box. That is `asking` itself or, while it waits for a modal dialog of its own,
// that dialog (and so on down): never a window that waits, because the box would free it
// again as it closes while its modal dialog is still open. Null without a window.
CDialog* MessageBoxOwner(CDialog* asking);

// What the user reads when an exception escapes a handler: what went wrong (`what`, the
// exception's own words; none for an exception that gives none), and that the program goes
// on without finishing what the user was doing.
std::string EscapedErrorText(std::string_view what);
