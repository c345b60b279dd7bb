// The simulation log's context menu: Copy puts every row on the clipboard, Save Log As
// writes them to a UTF-8 text file, whole or not at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
const std::string kNl = "\r\n";
#else
const std::string kNl = "\n";
#endif

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file written half would be left under a name ending in ".part".
bool HasPartFile(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".part") {
            return true;
        }
    }
    return false;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(Utf8(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

class SimulationLogMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dlg.Create());
        dlg.SelectEntry(IDC_CLASS, kWarrior);
        dlg.TypeText(IDC_RIGHT_DAMAGE, "12");
        dlg.TypeText(IDC_RIGHT_DELAY, "30");
        dlg.Click(IDC_SIMULATE);
        ASSERT_NE(dlg.m_pSimDlg, nullptr);
    }
    CSimulationDlg& Window() { return *dlg.m_pSimDlg; }
    // The log as a text file holds it.
    std::string LogText() {
        const Control& log = *Window().FindControl(IDC_LOG);
        std::string text;
        for (int i = 0; i < log.RowCount(); ++i) {
            text += log.RowText(i) + kNl;
        }
        return text;
    }
    void Choose(UINT entry) {
        platform.menuChoice = entry;
        Window().OpenContextMenu(IDC_LOG);
    }

    TempFolder folder;
    TestPlatform platform;
    CMorvaneDlg dlg;
};

TEST_F(SimulationLogMenuTest, TheMenuOffersCopyAndSaveLogAs) {
    Choose(0);  // the user chooses nothing: nothing happens
    const auto menus = platform.TakePopupMenus();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].templateId, IDD_SIMULATION);
    ASSERT_EQ(menus[0].items.size(), 2u);
    EXPECT_EQ(menus[0].items[0].text, "&Copy");
    EXPECT_EQ(menus[0].items[0].id, ID_LOG_COPY);
    EXPECT_EQ(menus[0].items[1].text, "Save Log &As...");
    EXPECT_EQ(menus[0].items[1].id, ID_LOG_SAVE_AS);
    for (const CMenu::Item& item : menus[0].items) {
        EXPECT_TRUE(item.enabled);
        EXPECT_FALSE(item.separator);
    }
    EXPECT_EQ(platform.copies, 0);
    EXPECT_TRUE(platform.saveQuestions.empty());
}

TEST_F(SimulationLogMenuTest, CopyPutsEveryRowOnTheClipboard) {
    Choose(ID_LOG_COPY);
    const std::string text = LogText();
    EXPECT_EQ(platform.clipboard, text);
    EXPECT_TRUE(text.ends_with(kNl + kNl + "End of Simulation." + kNl)) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), Window().m_listLog.GetCount());

    platform.clipboardResult = false;
    Choose(ID_LOG_COPY);
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Stop);
}

TEST_F(SimulationLogMenuTest, SaveLogAsWritesTheRowsToTheChosenFile) {
    struct Row {
        std::string_view name;
        fs::path file;
        const char* before;  // what the file held before; null: no file
    };
    // A name beyond ASCII reaches the file system as the user typed it.
    const fs::path folderName = fs::path(u8"Journ\u00e9es \u2013 \u0431\u043e\u0439");
    const Row rows[] = {
        {"a new file", "my log.txt", nullptr},
        {"over a file the user agreed to replace", "old.txt", "an older, longer log\n\n\n\n\n"},
        {"in a folder named beyond ASCII", folderName / u8"journal \u00e9t\u00e9.txt", nullptr},
    };
    fs::create_directory(folder.Path() / folderName);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path target = folder.Path() / row.file;
        if (row.before != nullptr) {
            folder.Write(row.file, row.before);
        }
        platform.saveFileName = Utf8(target);
        Choose(ID_LOG_SAVE_AS);
        EXPECT_EQ(Bytes(target), LogText());
        EXPECT_TRUE(platform.TakeMessageBoxes().empty());
        EXPECT_FALSE(HasPartFile(target.parent_path()));
    }
    ASSERT_EQ(platform.saveQuestions.size(), 3u);
    EXPECT_EQ(platform.saveQuestions[0].suggestedName, "simulation-log.txt");
    EXPECT_EQ(platform.saveQuestions[0].filterText, "Text files (*.txt)");
}

TEST_F(SimulationLogMenuTest, CancellingTheSaveDialogWritesNothing) {
    platform.saveFileName = "";
    Choose(ID_LOG_SAVE_AS);
    EXPECT_EQ(platform.saveQuestions.size(), 1u);
    EXPECT_TRUE(Names(folder.Path()).empty());
}

TEST_F(SimulationLogMenuTest, AFailedSaveSaysWhyAndLeavesWhatWasThere) {
    struct Row {
        std::string_view name;
        fs::path target;
        std::string reason;
    };
    fs::create_directory(folder.Path() / "a folder.txt");
    folder.Write(fs::path("a folder.txt") / "inside.txt", "kept");
    const Row rows[] = {
        {"a folder that is not there", folder.Path() / "missing" / "log.txt",
         "No such file or directory"},
        {"a folder where the file would go", folder.Path() / "a folder.txt", "Is a directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform.saveFileName = Utf8(row.target);
        Choose(ID_LOG_SAVE_AS);
        const auto boxes = platform.TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, MessageIcon::Stop);
        const std::string start =
            "Error: the log cannot be saved.\n" + Utf8(row.target) + " could not be written";
        EXPECT_EQ(boxes[0].text.rfind(start, 0), 0u) << boxes[0].text;
#ifndef _WIN32
        EXPECT_EQ(boxes[0].text, start + ": " + row.reason + ".");
#endif
    }
    // The folder in the way is as it was, and no part of a log is left anywhere.
    EXPECT_EQ(Bytes(folder.Path() / "a folder.txt" / "inside.txt"), "kept");
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"a folder.txt"}));
}

}  // namespace
