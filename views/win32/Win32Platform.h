#pragma once

#include "ui/Platform.h"

namespace win32 {

// The platform on Windows: native dialogs, message boxes and the desktop's handlers.
class Win32Platform : public Platform {
  public:
    std::string ProgramName() const override;
    void ShowMessageBox(CDialog* owner, const std::string& caption, const std::string& text,
                        MessageIcon icon) override;
    // MessageBoxW with Yes (the default button) and No.
    bool AskYesNo(CDialog* owner, const std::string& caption, const std::string& text,
                  MessageIcon icon) override;
    std::unique_ptr<DialogView> CreateView(CDialog& dialog) override;
    // Runs the messages of every window until the dialog's run ends. Its owner is disabled
    // meanwhile (the view does it when the dialog is shown).
    void RunModalLoop(CDialog& dialog) override;
    bool OpenUrl(const std::string& url) override;
    bool RunWithProgress(const std::string& text, std::int64_t total,
                         const std::function<void(ProgressControl&)>& work) override;
    std::int64_t CalendarTimeSeconds() const override;
    std::string ProgramDirectory() const override;
    UINT TrackPopupMenu(CDialog& dialog, const CMenu& menu) override;
    bool CopyTextToClipboard(const std::string& text) override;
    // The shell's Documents known folder.
    std::string DocumentsDirectory() const override;

  protected:
    // GetSaveFileNameW, opened in `folder` (lpstrInitialDir).
    std::string AskSaveFileNameIn(CDialog& owner, const std::string& folder,
                                  const std::string& suggestedName,
                                  const std::string& filterText) override;
};

}  // namespace win32
