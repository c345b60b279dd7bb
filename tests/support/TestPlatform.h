#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "ui/Menu.h"
#include "ui/Platform.h"

// The platform for tests: no windows. Message boxes and progress windows are recorded and
// must be taken by the test; modal dialogs are answered by a script the test gives per
// template id. Anything unexpected fails the test with its text instead of waiting for a user.
class TestPlatform : public Platform {
  public:
    struct Box {
        std::string caption;
        std::string text;
        MessageIcon icon;
        CDialog* owner = nullptr;  // the dialog it was shown over
        bool question = false;     // Yes and No, not OK
    };
    using ModalScript = std::function<void(CDialog&)>;
    // A long piece of work run behind the progress window, as the test saw it end.
    struct ProgressRun {
        std::string text;
        std::int64_t total;
        std::int64_t done;  // the units the work reported done at its end
        bool finished;      // what RunWithProgress answered
    };
    // What the user does with the progress window.
    enum class ProgressAnswer {
        Wait,            // lets the work run to its end
        CancelAtOnce,    // presses Cancel as the window appears: the work sees it at its first look
        CancelAsItEnds,  // presses Cancel just as the work ends, too late to stop it
    };

    TestPlatform();
    ~TestPlatform() override;

    std::string ProgramName() const override { return programName; }
    std::string ProgramDirectory() const override { return programDirectory; }
    std::string DataDirectory() const override { return dataDirectory; }
    void ShowMessageBox(CDialog* owner, const std::string& caption, const std::string& text,
                        MessageIcon icon) override;
    // Records the question as a box and answers `answerYes`.
    bool AskYesNo(CDialog* owner, const std::string& caption, const std::string& text,
                  MessageIcon icon) override;
    // No view; while `refuseWindows` holds a reason, a window is refused as a window system
    // refuses one, with that reason.
    std::unique_ptr<DialogView> CreateView(CDialog&) override;
    void RunModalLoop(CDialog& dialog) override;
    bool OpenUrl(const std::string& url) override;
    std::int64_t CalendarTimeSeconds() const override { return now; }
    // Runs the work here and now, and notes the window it would have shown.
    bool RunWithProgress(const std::string& text, std::int64_t total,
                         const std::function<void(ProgressControl&)>& work) override;
    // Notes the menu and answers with menuChoice: 0 chooses nothing; an entry the menu does
    // not offer (missing, disabled, a separator) fails the test and chooses nothing.
    UINT TrackPopupMenu(CDialog& dialog, const CMenu& menu) override;
    // Keeps the text in `clipboard` and answers clipboardResult.
    bool CopyTextToClipboard(const std::string& text) override;
    std::string DocumentsDirectory() const override { return documentsDirectory; }

    // Runs when a modal dialog on this template opens; it must end the dialog.
    void WhenModal(int templateId, ModalScript script);
    // Runs while a message box is shown (the box is already recorded).
    std::function<void(const Box&)> onMessageBox;
    // What the user answers a Yes/No question; No unless the test says otherwise.
    bool answerYes = false;
    // The boxes shown since the last call, oldest first.
    std::vector<Box> TakeMessageBoxes();
    std::vector<int> TakeModalRuns();
    // The progress windows shown since the last call, oldest first.
    std::vector<ProgressRun> TakeProgressRuns();
    ProgressAnswer progressAnswer = ProgressAnswer::Wait;

    // A context menu as it was shown.
    struct PopupMenu {
        int templateId;  // the dialog it was shown over
        int focusId;     // the control with the focus then
        std::vector<CMenu::Item> items;
    };
    // The context menus shown since the last call, oldest first.
    std::vector<PopupMenu> TakePopupMenus();
    UINT menuChoice = 0;

    // What the clipboard holds, as the program put it there; copies counts the calls.
    std::string clipboard;
    int copies = 0;
    bool clipboardResult = true;

    // A save dialog as it was asked.
    struct SaveQuestion {
        std::string suggestedName;
        std::string filterText;
        std::string folder;  // the folder the dialog opened in
    };
    std::vector<SaveQuestion> saveQuestions;
    std::string saveFileName;

    std::vector<std::string> openedUrls;
    bool openUrlResult = false;
    std::int64_t now = 1'000'000'000;
    std::string programName = "Morvane";
    std::string programDirectory;
    std::string documentsDirectory;
    std::string dataDirectory;

    std::optional<std::string> refuseWindows;

  protected:
    // Notes the question and answers saveFileName ("" is the user cancelling).
    std::string AskSaveFileNameIn(CDialog& owner, const std::string& folder,
                                  const std::string& suggestedName,
                                  const std::string& filterText) override;

  private:
    std::vector<Box> m_boxes;
    std::vector<int> m_modalRuns;
    std::vector<ProgressRun> m_progressRuns;
    std::vector<PopupMenu> m_popupMenus;
    std::map<int, ModalScript> m_scripts;
    Platform* m_previous;
};
