#pragma once

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Platform.h"
#include "ui/ViewContract.h"
#include "views/win32/AccessibleNames.h"
#include "views/win32/OwnedHandles.h"

class CDialog;

namespace win32 {

class ControlAdapter;

// The real window of one kit dialog: a native dialog made from an in-memory template built
// from the kit's, with native controls. It mirrors the kit's control state into the controls
// and turns their notifications into the kit's user actions; it decides nothing itself. The
// kit creates it when the dialog's window is made and destroys it with it.
// Each control is made (through its template item), shown and heard by the adapter of its
// kind (ControlAdapter.h); the view owns what is the window's: focus, title, icons, the
// system menu, modality, keys.
// Win32DialogView.cpp builds the window and copies the kit's state into it; the user's
// input goes back to the kit in Win32DialogViewInput.cpp.
//
// Every dialog, modal or not, is a modeless native dialog: the kit makes the window and
// runs its initialisation before a modal run starts, so the platform's modal loop disables
// the owner and feeds the messages of every window through PreTranslate.
class Win32DialogView : public DialogView {
  public:
    class Updating;

    // `owner` is the window of the dialog that owns this one, or null for a top-level one.
    Win32DialogView(CDialog& dialog, HWND owner);
    ~Win32DialogView() override;
    Win32DialogView(const Win32DialogView&) = delete;
    Win32DialogView& operator=(const Win32DialogView&) = delete;

    // The view of a window of ours, or null.
    static Win32DialogView* FromWindow(HWND window);
    // Handles the keys a window of ours gives the kit (Enter, Escape, F1, Ctrl+C, the
    // context-menu keys, a spin's and a chart's navigation keys), then the dialog keys (Tab,
    // mnemonics); true when the message was used and is not to be dispatched.
    static bool PreTranslate(MSG& message);

    CDialog& Dialog() const { return m_dialog; }
    HWND Window() const { return m_window.get(); }
    HWND ControlWindow(int index) const { return m_items[static_cast<std::size_t>(index)].window; }
    int IndexOfWindow(HWND window) const;
    const ControlAdapter& AdapterAt(int index) const {
        return *m_items[static_cast<std::size_t>(index)].adapter;
    }
    // Pixels of a length in horizontal dialog units of this window.
    int PixelsX(int units) const;
    // What a screen reader says after the control's name (a picture's summary).
    void SetAccessibleDescription(int index, const std::string& description);
    // What a screen reader reads as a figure box's value: the figure it shows.
    void SetAccessibleValue(int index, const std::string& value);
    // Whether a screen reader hears the row `row` of the list window `list` (a drop-down's
    // own list) as unavailable: an entry the kit greys.
    void SetAccessibleRowUnavailable(HWND list, int row, bool unavailable);
    // True once the controls' accessible names are set: after the window first shows and
    // draws, or when a screen reader asked a control first (AccessibleNames.h).
    bool AccessibleNamesSet() const { return m_names.IsAnnotated(); }
    // Where a context menu of this window opens, in screen coordinates: where the user asked
    // for it (the pointer, or from the keyboard the control with the focus).
    POINT ContextMenuPoint() const;

    // Hands the user's input on the control at `index` (-1: on the window) to the kit:
    // `action` calls one of the kit's user actions. Nothing is handed on while the view
    // copies the kit's state into the controls; afterwards the control shows the kit's
    // state again, in case the kit refused the input or made another change of it.
    void Forward(int index, const std::function<void()>& action);
    bool IsUpdatingFromKit() const { return m_contract.IsUpdatingFromKit(); }
    // Shows the control again once the current message is handled: for a list that a
    // handler fills row by row.
    void ShowLater(int index);

    // DialogView: the kit's changes.
    void ControlChanged(int index) override;
    void FocusChanged(int index) override;
    void TitleChanged() override;
    void IconChanged() override;
    void Show(bool visible) override;
    void Activate() override;
    void ModalEnded() override;
    void StartSystemMove() override;
    // Native timers of the window (SetTimer); their WM_TIMER ticks go to the kit.
    void StartTimer(UINT id, UINT milliseconds) override;
    void StopTimer(UINT id) override;
    // Says the text through the window's announcement region (Announcer.h).
    void Announce(const std::string& text) override;

  private:
    // One control. Its window's procedure is ControlProc, which finds the item in the
    // window's user data (so the items never move: m_items keeps its size) and passes every
    // message on to the control's own procedure, through the view while the view holds it.
    // A window procedure of our own, rather than the common controls' subclassing, which
    // looks up a window property for each message, and Wine asks its server for that.
    struct Item {
        const ControlAdapter* adapter = nullptr;
        HWND window = nullptr;
        WNDPROC nativeProc = nullptr;
        Win32DialogView* view = nullptr;  // null once the view lets go of the control
        bool waiting = false;             // for the kit's state, until the window first shows
    };

    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    LRESULT OnControlMessage(int index, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleKey(const MSG& message);
    // Shift+F10 or the Menu key: the context menu of the control with the focus.
    void ContextMenuKey();
    void OpenContextMenu(HWND window, LPARAM where);
    // The index of the control that is this window or holds it, or -1.
    int IndexOfControlHolding(HWND window) const;
    POINT KeyboardMenuPoint(int index) const;
    void InitWindow(HWND window);
    void SyncControl(int index, bool fromUserInput, bool now = false);
    void SyncSystemMenu();
    void ReleaseOwner();
    // Opens the window where the kit's placement rule puts it on its owner's screen.
    void Place();
    // As an active window closes, the window the user came from takes the activation (and
    // with it gives the keyboard back to its focus control), rather than whichever window
    // the system would choose.
    void ReturnActivation();
    void ActivationChanged(bool active);
    // Gives the keyboard to the kit's focus control; false when it cannot take it.
    bool TakeKitFocus();

    CDialog& m_dialog;
    HWND m_owner;
    OwnedWindow m_window;  // destroyed by the destructor once the view has let go of it
    std::vector<Item> m_items;
    AccessibleNames m_names;
    // The child whose name is the last announcement, made at the first one.
    HWND m_announcer = nullptr;
    // The drop-downs' lists whose rows are annotated, to clear as the window goes.
    std::vector<HWND> m_annotatedLists;
    std::size_t m_systemMenuItems = 0;  // the kit's system menu entries already appended
    bool m_ownerDisabled = false;
    bool m_shownOnce = false;
    ViewContract m_contract;
    // Where the context menu being asked for opens, while the request is with the kit.
    std::optional<POINT> m_menuPoint;
};

// Marks the kit-to-control copying, so that nothing the controls report meanwhile is taken
// for the user's input.
class Win32DialogView::Updating : public ViewContract::Updating {
  public:
    explicit Updating(Win32DialogView& view) : ViewContract::Updating(view.m_contract) {}
};

}  // namespace win32
