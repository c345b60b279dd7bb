#pragma once

#include "ui/Platform.h"

namespace qt {

// The kit's platform on Qt Widgets: real windows, message boxes and nested event loops.
// Tests derive from it to record message boxes instead of showing them.
class QtPlatform : public Platform {
  public:
    std::string ProgramName() const override;
    void ShowMessageBox(CDialog* owner, const std::string& caption, const std::string& text,
                        MessageIcon icon) override;
    // A QMessageBox with Yes (the default button) and No; Escape and the close box are No.
    bool AskYesNo(CDialog* owner, const std::string& caption, const std::string& text,
                  MessageIcon icon) override;
    std::unique_ptr<DialogView> CreateView(CDialog& dialog) override;
    void RunModalLoop(CDialog& dialog) override;
    bool OpenUrl(const std::string& url) override;
    // The work runs on a thread of its own behind a modal progress window over the active
    // window; Qt's event loop runs meanwhile, so every window keeps drawing.
    bool RunWithProgress(const std::string& text, std::int64_t total,
                         const std::function<void(ProgressControl&)>& work) override;
    std::int64_t CalendarTimeSeconds() const override;
    std::string ProgramDirectory() const override;
    // Where an installation keeps weapons.dat: a setting of the build.
    std::string DataDirectory() const override;
    // A menu over the dialog's window, at the pointer or beside the focused control.
    UINT TrackPopupMenu(CDialog& dialog, const CMenu& menu) override;
    bool CopyTextToClipboard(const std::string& text) override;
    // QStandardPaths' documents location.
    std::string DocumentsDirectory() const override;

  protected:
    // The desktop's save dialog, which asks before it lets an existing file be replaced.
    std::string AskSaveFileNameIn(CDialog& owner, const std::string& folder,
                                  const std::string& suggestedName,
                                  const std::string& filterText) override;
};

}  // namespace qt
