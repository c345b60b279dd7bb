#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/Types.h"

class CDialog;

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
};

// The few things that need a real window system.
class Platform {
  public:
    virtual ~Platform() = default;
    // The program's name: the executable's file name without its extension.
    virtual std::string ProgramName() const = 0;
    virtual void ShowMessageBox(const std::string& caption, const std::string& text,
                                MessageIcon icon) = 0;
    // Makes the window of a dialog whose controls now exist; may return null (no view).
    virtual std::unique_ptr<DialogView> CreateView(CDialog& dialog) = 0;
    // Runs until dialog.IsModalEnded().
    virtual void RunModalLoop(CDialog& dialog) = 0;
    // Hands a URL to the desktop; true when something took it.
    virtual bool OpenUrl(const std::string& url) = 0;
    // The calendar time in whole seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t CalendarTimeSeconds() const = 0;
    // The folder the program file is in; empty when unknown.
    virtual std::string ProgramDirectory() const { return {}; }
    // The folder the installation keeps the program's data in; empty when unknown.
    virtual std::string DataDirectory() const { return {}; }
};

// The platform in use; set once by main() or a test fixture.
Platform& GetPlatform();
void SetPlatform(Platform* platform);
Platform* CurrentPlatform();  // null before one is set
