#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "ui/Platform.h"

// The platform for tests: no windows. Message boxes are recorded and must be taken by the
// test; modal dialogs are answered by a script the test gives per template id. Anything
// unexpected fails the test with its text instead of waiting for a user.
class TestPlatform : public Platform {
  public:
    struct Box {
        std::string caption;
        std::string text;
        MessageIcon icon;
    };
    using ModalScript = std::function<void(CDialog&)>;

    TestPlatform();
    ~TestPlatform() override;

    std::string ProgramName() const override { return "Morvane"; }
    std::string ProgramDirectory() const override { return programDirectory; }
    std::string DataDirectory() const override { return dataDirectory; }
    void ShowMessageBox(const std::string& caption, const std::string& text,
                        MessageIcon icon) override;
    std::unique_ptr<DialogView> CreateView(CDialog&) override { return nullptr; }
    void RunModalLoop(CDialog& dialog) override;
    bool OpenUrl(const std::string& url) override;
    std::int64_t CalendarTimeSeconds() const override { return now; }

    // Runs when a modal dialog on this template opens; it must end the dialog.
    void WhenModal(int templateId, ModalScript script);
    // Runs while a message box is shown (the box is already recorded).
    std::function<void(const Box&)> onMessageBox;
    // The boxes shown since the last call, oldest first.
    std::vector<Box> TakeMessageBoxes();
    std::vector<int> TakeModalRuns();

    std::vector<std::string> openedUrls;
    bool openUrlResult = false;
    std::int64_t now = 1'000'000'000;
    std::string programDirectory;
    std::string dataDirectory;

  private:
    std::vector<Box> m_boxes;
    std::vector<int> m_modalRuns;
    std::map<int, ModalScript> m_scripts;
    Platform* m_previous;
};
