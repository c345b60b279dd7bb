/*
 * Stands in for the windowed platform while it lives, answering each request at once from fields
 * and scripts the test sets beforehand. What the program asks for is recorded until a Take call
 * hands it over and empties the record. Message boxes and progress runs still recorded at
 * destruction fail the test.
 */
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace {
const char* IconName(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Stop:
            return "stop";
        case MessageIcon::Exclamation:
            return "exclamation";
        case MessageIcon::Information:
            return "information";
    }
    return "?";
}
}  // namespace

// The platform in use is remembered before this one replaces it, and the destructor puts it back.
// Nested instances must therefore end in reverse order.
TestPlatform::TestPlatform() : m_previous(CurrentPlatform()) {
    SetPlatform(this);
}

TestPlatform::~TestPlatform() {
    for (const Box& box : m_boxes) {
        ADD_FAILURE() << "message box not expected by the test (" << IconName(box.icon)
                      << "): " << box.text;
    }
    for (const ProgressRun& run : m_progressRuns) {
        ADD_FAILURE() << "progress window not expected by the test: " << run.text;
    }
    SetPlatform(m_previous);
}

void TestPlatform::ShowMessageBox(CDialog* owner, const std::string& caption,
                                  const std::string& text, MessageIcon icon) {
    m_boxes.push_back({caption, text, icon, owner});
    if (onMessageBox) {
        onMessageBox(m_boxes.back());
    }
}

bool TestPlatform::AskYesNo(CDialog* owner, const std::string& caption, const std::string& text,
                            MessageIcon icon) {
    m_boxes.push_back({caption, text, icon, owner, true});
    if (onMessageBox) {
        onMessageBox(m_boxes.back());
    }
    // Read after the hook has run, so the hook can still choose the answer for this very question.
    return answerYes;
}

std::unique_ptr<DialogView> TestPlatform::CreateView(CDialog&) {
    if (refuseWindows) {
        throw std::runtime_error(*refuseWindows);
    }
    return nullptr;
}

void TestPlatform::RunModalLoop(CDialog& dialog) {
    const int id = dialog.Template().id;
    // Noted before the script is looked up, so a dialog without one is recorded too.
    m_modalRuns.push_back(id);
    auto script = m_scripts.find(id);
    if (script == m_scripts.end()) {
        ADD_FAILURE() << "modal dialog " << id << " (\"" << dialog.GetWindowText()
                      << "\") opened without a script";
        // The failure does not stop the test, so the dialog is ended as cancelled and the code
        // that opened it can go on.
        dialog.EndDialog(IDCANCEL);
        return;
    }
    script->second(dialog);
    if (!dialog.IsModalEnded()) {
        ADD_FAILURE() << "the script for modal dialog " << id << " did not close it";
        dialog.EndDialog(IDCANCEL);
    }
}

bool TestPlatform::RunWithProgress(const std::string& text, std::int64_t total,
                                   const std::function<void(ProgressControl&)>& work) {
    ProgressControl control(total);
    // Set before the work starts, so that its first look already finds the cancel.
    control.cancel = progressAnswer == ProgressAnswer::CancelAtOnce;
    work(control);
    if (progressAnswer == ProgressAnswer::CancelAsItEnds) {
        control.cancel = true;
    }
    // A late cancel still counts as not finished, even with all units done: 200 of 200 is then
    // recorded with finished false.
    const bool finished = !control.cancel;
    m_progressRuns.push_back({text, total, control.done.load(), finished});
    return finished;
}

bool TestPlatform::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return openUrlResult;
}

void TestPlatform::WhenModal(int templateId, ModalScript script) {
    // A second script for the same template replaces the first.
    m_scripts[templateId] = std::move(script);
}

std::vector<TestPlatform::Box> TestPlatform::TakeMessageBoxes() {
    std::vector<Box> boxes;
    // The swap leaves the record empty, so the destructor reports only boxes shown after this
    // call.
    boxes.swap(m_boxes);
    return boxes;
}

std::vector<TestPlatform::ProgressRun> TestPlatform::TakeProgressRuns() {
    return std::exchange(m_progressRuns, {});
}

std::vector<int> TestPlatform::TakeModalRuns() {
    std::vector<int> runs;
    runs.swap(m_modalRuns);
    return runs;
}

UINT TestPlatform::TrackPopupMenu(CDialog& dialog, const CMenu& menu) {
    // Recorded before the choice is made, so a menu closed without choosing is noted as well.
    m_popupMenus.push_back({dialog.Template().id, dialog.FocusId(), menu.Items()});
    if (menuChoice == 0) {
        return 0;
    }
    for (const CMenu::Item& item : menu.Items()) {
        // A separator never matches, so choosing its id ends in the missing entry failure below.
        if (!item.separator && item.id == menuChoice) {
            if (item.enabled) {
                return item.id;
            }
            ADD_FAILURE() << "menu entry " << menuChoice << " (\"" << item.text
                          << "\") is disabled: the user cannot choose it";
            return 0;
        }
    }
    ADD_FAILURE() << "the menu has no entry " << menuChoice;
    return 0;
}

std::vector<TestPlatform::PopupMenu> TestPlatform::TakePopupMenus() {
    return std::exchange(m_popupMenus, {});
}

bool TestPlatform::CopyTextToClipboard(const std::string& text) {
    ++copies;
    // A refused copy is counted but leaves the earlier clipboard text in place.
    if (clipboardResult) {
        clipboard = text;
    }
    return clipboardResult;
}

std::string TestPlatform::AskSaveFileNameIn(CDialog&, const std::string& folder,
                                            const std::string& suggestedName,
                                            const std::string& filterText) {
    saveQuestions.push_back({suggestedName, filterText, folder});
    return saveFileName;
}
