#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/BackgroundWork.h"
#include "ui/SaveFolder.h"
#include "ui/Types.h"

class CDialog;
class CMenu;

// What a dialog's window shows. The kit tells its view about every change of its state; the
// view only mirrors it and turns real input back into the dialog's user actions.
class DialogView {
  public:
    virtual ~DialogView() = default;
    // The control at this position in the template changed (text, state, rows, range...).
    virtual void ControlChanged(int index) = 0;
    virtual void FocusChanged(int index) = 0;
    virtual void TitleChanged() = 0;
    virtual void IconChanged() = 0;
    virtual void Show(bool visible) = 0;
    virtual void Activate() = 0;
    // The modal loop running for this dialog may return.
    virtual void ModalEnded() = 0;
    virtual void StartSystemMove() = 0;
    // A timer of the window: every `milliseconds` the view calls CDialog::TimerFired(id) on
    // the user-interface thread, until StopTimer(id) or the window's end. Starting a running
    // id restarts it.
    virtual void StartTimer(UINT id, UINT milliseconds) = 0;
    virtual void StopTimer(UINT id) = 0;
    // Says `text` to a screen reader once, politely, without moving the focus (see
    // CDialog::Announce). A view without a screen reader's interface says nothing.
    virtual void Announce(const std::string& text) { (void)text; }
};

// The few things that need a real window system.
class Platform {
  public:
    virtual ~Platform() = default;
    // The program's name: the executable's file name without its extension.
    virtual std::string ProgramName() const = 0;
    // A message box over `owner`'s window (the kit's MessageBoxOwner; null: over none),
    // which waits until the user closes it.
    virtual void ShowMessageBox(CDialog* owner, const std::string& caption, const std::string& text,
                                MessageIcon icon) = 0;
    // A question with Yes and No buttons over `owner`'s window, placed as ShowMessageBox
    // places a message, which waits for the answer: true for Yes, false for whatever else
    // closed it.
    virtual bool AskYesNo(CDialog* owner, const std::string& caption, const std::string& text,
                          MessageIcon icon) = 0;
    // Makes the window of a dialog whose controls now exist; may return null (no view). When
    // the window system refuses the window, throws an exception that says why: the dialog
    // then gets no window, and says so to the user.
    virtual std::unique_ptr<DialogView> CreateView(CDialog& dialog) = 0;
    // Runs until dialog.IsModalEnded().
    virtual void RunModalLoop(CDialog& dialog) = 0;
    // Hands a URL to the desktop; true when something took it.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Runs a long piece of work of `total` units to its end, or until the user cancels it, in
    // a modal window that shows `text`, the per cent done and a Cancel button, while every
    // window keeps drawing. True when the work ran to its end; false when the user cancelled,
    // and then whatever the work made is to be dropped. The work may run on another thread:
    // it touches nothing of the kit. An exception it throws comes out of this call. By
    // default the work runs on the calling thread and shows nothing.
    virtual bool RunWithProgress(const std::string& text, std::int64_t total,
                                 const std::function<void(ProgressControl&)>& work);
    // The calendar time in whole seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t CalendarTimeSeconds() const = 0;
    // The folder the program file is in; empty when unknown.
    virtual std::string ProgramDirectory() const { return {}; }
    // The folder the installation keeps the program's data in; empty when unknown.
    virtual std::string DataDirectory() const { return {}; }
    // Shows `menu` as a context menu of `dialog` at the pointer (or, from the keyboard, at
    // the control with the focus) and returns the chosen entry's id; 0 when none was chosen.
    virtual UINT TrackPopupMenu(CDialog& dialog, const CMenu& menu) = 0;
    // Puts plain text (UTF-8; the view converts) on the clipboard; false when it could not.
    virtual bool CopyTextToClipboard(const std::string& text) = 0;
    // Asks for the name of a file to save to, with the system's save dialog (which itself
    // asks before an existing file is replaced); "" when the user cancelled. `suggestedName`
    // is the file name offered; `filterText` like "Text files (*.txt)". The dialog opens in
    // the user's documents folder the first time, then in the folder of the last file saved
    // (SaveFolder).
    std::string AskSaveFileName(CDialog& owner, const std::string& suggestedName,
                                const std::string& filterText);
    // The user's documents folder as the system names it (UTF-8); empty when unknown.
    virtual std::string DocumentsDirectory() const { return {}; }

  protected:
    // The system's save dialog, opened in `folder` ("" leaves it to the dialog).
    virtual std::string AskSaveFileNameIn(CDialog& owner, const std::string& folder,
                                          const std::string& suggestedName,
                                          const std::string& filterText) = 0;

  private:
    SaveFolder m_saveFolder;
};

// The platform in use; set once by main() or a test fixture.
Platform& GetPlatform();
void SetPlatform(Platform* platform);
Platform* CurrentPlatform();  // null before one is set
