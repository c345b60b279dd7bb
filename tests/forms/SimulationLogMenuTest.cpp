// The simulation log's context menu: Copy puts every row on the clipboard, Save Log As
// writes them to a UTF-8 text file, whole or not at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/LogText.h"
#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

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

// A log of `count` rows, each "Swing " and its number in nine digits: 15 characters.
class NumberedRows : public ListRows {
  public:
    explicit NumberedRows(int count) : m_count(count) {}
    int Count() const override { return m_count; }
    std::string Row(int index) const override {
        char row[16];
        std::snprintf(row, sizeof row, "Swing %09d", index);
        return row;
    }

  private:
    int m_count;
};

// The log Copy and Save ask about first: more than a million lines.
constexpr int kLongLog = 1'000'001;
// The bytes of a numbered row as a line of text.
const std::size_t kLine = 15 + kNl.size();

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
    // Puts a log of numbered rows in the window in place of the fight's.
    void ShowNumberedLog(int rows) {
        Window().m_listLog.SetRows(std::make_shared<NumberedRows>(rows));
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

// Ctrl+C in the log copies what the menu's Copy copies; elsewhere in the window it copies
// nothing.
TEST_F(SimulationLogMenuTest, CtrlCInTheLogCopiesWhatTheMenusCopyCopies) {
    Window().MoveFocus(IDC_STATISTICS);
    Window().PressCopy();
    EXPECT_EQ(platform.copies, 0);

    Window().MoveFocus(IDC_LOG);
    Window().PressCopy();
    EXPECT_EQ(platform.copies, 1);
    EXPECT_EQ(platform.clipboard, LogText());
}

// A log of more than a million lines is copied only once the user says so, behind the
// progress window, where Cancel leaves the clipboard as it was.
TEST_F(SimulationLogMenuTest, CopyOfALongLogAsksFirstAndRunsBehindTheProgressWindow) {
    struct Row {
        std::string_view name;
        int lines;
        bool yes;
        TestPlatform::ProgressAnswer progress;
        bool copied;
    };
    using P = TestPlatform::ProgressAnswer;
    const Row rows[] = {
        {"a million lines: no question", 1'000'000, false, P::Wait, true},
        {"more, and the user says no", kLongLog, false, P::Wait, false},
        {"more, and the user says yes", kLongLog, true, P::Wait, true},
        {"more, then Cancel", kLongLog, true, P::CancelAtOnce, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ShowNumberedLog(row.lines);
        platform.answerYes = row.yes;
        platform.progressAnswer = row.progress;
        platform.clipboard = "before";
        platform.copies = 0;
        Choose(ID_LOG_COPY);

        const auto boxes = platform.TakeMessageBoxes();
        const auto runs = platform.TakeProgressRuns();
        if (row.lines > 1'000'000) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_TRUE(boxes[0].question);
            const std::string megabytes = kLine == 16 ? "16" : "17";
            EXPECT_EQ(boxes[0].text,
                      "The log has 1,000,001 lines (about " + megabytes + " MB). Copy it all?");
            EXPECT_EQ(boxes[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(boxes[0].owner, &Window());
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        if (row.yes) {
            ASSERT_EQ(runs.size(), 1u);
            EXPECT_EQ(runs[0].text, "Copying the log...");
            EXPECT_EQ(runs[0].total, row.lines);
            EXPECT_EQ(runs[0].finished, row.copied);
        } else {
            EXPECT_TRUE(runs.empty());
        }
        EXPECT_EQ(platform.copies, row.copied ? 1 : 0);
        if (row.copied) {
            ASSERT_EQ(platform.clipboard.size(), kLine * static_cast<std::size_t>(row.lines));
            EXPECT_EQ(platform.clipboard.substr(0, 2 * kLine),
                      "Swing 000000000" + kNl + "Swing 000000001" + kNl);
            EXPECT_TRUE(platform.clipboard.ends_with(
                "Swing " + std::string(row.lines == kLongLog ? "001000000" : "000999999") + kNl));
        } else {
            EXPECT_EQ(platform.clipboard, "before");
        }
    }
}

// A long log is saved behind the progress window; Cancel leaves the file as it was.
TEST_F(SimulationLogMenuTest, SaveOfALongLogRunsBehindTheProgressWindow) {
    using P = TestPlatform::ProgressAnswer;
    const fs::path target = folder.Path() / "long.txt";
    platform.saveFileName = Utf8(target);
    ShowNumberedLog(1'000'000);
    Choose(ID_LOG_SAVE_AS);
    EXPECT_TRUE(platform.TakeProgressRuns().empty()) << "a million lines are saved at once";
    EXPECT_EQ(fs::file_size(target), kLine * 1'000'000);

    ShowNumberedLog(kLongLog);
    platform.progressAnswer = P::CancelAtOnce;
    Choose(ID_LOG_SAVE_AS);
    auto runs = platform.TakeProgressRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "Saving the log...");
    EXPECT_EQ(runs[0].total, kLongLog);
    EXPECT_FALSE(runs[0].finished);
    EXPECT_EQ(fs::file_size(target), kLine * 1'000'000) << "the file was left as it was";
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"long.txt"}));

    platform.progressAnswer = P::Wait;
    Choose(ID_LOG_SAVE_AS);
    runs = platform.TakeProgressRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].finished);
    EXPECT_EQ(runs[0].done, kLongLog);
    EXPECT_EQ(fs::file_size(target), kLine * kLongLog);
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"long.txt"}));
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

// A log's size is told from rows spread over the whole log, not from its first rows, and in
// whole megabytes, never "0 MB".
TEST(LogTextTest, TheQuestionTellsTheLogsSizeFromRowsSpreadOverIt) {
    // Short rows, then rows ten times as long.
    class HalfAndHalf : public ListRows {
      public:
        int Count() const override { return 2'000'000; }
        std::string Row(int index) const override {
            return std::string(index < 1'000'000 ? 9 : 99, 'x');
        }
    };
    const auto exact = static_cast<double>(1'000'000 * (9 + kNl.size() + 99 + kNl.size()));
    EXPECT_NEAR(static_cast<double>(EstimatedLogBytes(HalfAndHalf())), exact, exact / 100);
    EXPECT_EQ(EstimatedLogBytes(NumberedRows(0)), 0);

    struct Row {
        int lines;
        std::int64_t bytes;
        std::string text;
    };
    const Row rows[] = {
        {1'000'001, 400'000, "The log has 1,000,001 lines (about 1 MB). Copy it all?"},
        {15'000'000, 257'499'999, "The log has 15,000,000 lines (about 257 MB). Copy it all?"},
        {15'000'000, 257'500'000, "The log has 15,000,000 lines (about 258 MB). Copy it all?"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CopyLongLogQuestion(row.lines, row.bytes), row.text);
    }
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

#ifndef _WIN32
// Saving over a file keeps its permissions; over a symbolic link, it writes the file the link
// leads to (through a chain of links, or one that leads to no file yet), and the link stays.
// The file is still written whole beside its target and renamed over it.
TEST_F(SimulationLogMenuTest, SaveLogAsKeepsPermissionsAndWritesThroughLinks) {
    using fs::perms;
    const fs::path elsewhere = folder.Path() / "elsewhere";
    fs::create_directory(elsewhere);
    struct Row {
        std::string_view name;
        fs::path chosen;                // the name the user chose, in the test's folder
        std::vector<fs::path> links;    // each a link to the next, the last to `file`
        std::vector<fs::path> targets;  // what each link holds, as written
        fs::path file;                  // the file written, in the test's folder
        bool fileBefore;
        perms permissions;
    };
    const Row rows[] = {
        {"a file readable by its group only",
         "private.txt",
         {},
         {},
         "private.txt",
         true,
         perms::owner_read | perms::owner_write | perms::group_read},
        {"a file only its owner reads",
         "mine.txt",
         {},
         {},
         "mine.txt",
         true,
         perms::owner_read | perms::owner_write},
        {"a link to a file in another folder",
         "link.txt",
         {"link.txt"},
         {elsewhere / "target.txt"},
         "elsewhere/target.txt",
         true,
         perms::owner_read | perms::owner_write | perms::group_read | perms::group_write},
        {"a relative link",
         "relative.txt",
         {"relative.txt"},
         {"elsewhere/relative-target.txt"},
         "elsewhere/relative-target.txt",
         true,
         perms::owner_read | perms::owner_write},
        {"a chain of links",
         "first.txt",
         {"first.txt", "elsewhere/second.txt"},
         {"elsewhere/second.txt", "chained.txt"},
         "elsewhere/chained.txt",
         true,
         perms::owner_read | perms::owner_write | perms::others_read},
        {"a link to no file yet",
         "dangling.txt",
         {"dangling.txt"},
         {"elsewhere/new.txt"},
         "elsewhere/new.txt",
         false,
         perms::none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path file = folder.Path() / row.file;
        if (row.fileBefore) {
            folder.Write(row.file, "an older log\n");
            fs::permissions(file, row.permissions);
        }
        for (std::size_t i = 0; i < row.links.size(); ++i) {
            fs::create_symlink(row.targets[i], folder.Path() / row.links[i]);
        }
        struct stat old {};
        if (row.fileBefore) {
            ASSERT_EQ(::stat(file.c_str(), &old), 0);
        }
        platform.saveFileName = Utf8(folder.Path() / row.chosen);
        Choose(ID_LOG_SAVE_AS);
        EXPECT_TRUE(platform.TakeMessageBoxes().empty());

        EXPECT_EQ(Bytes(file), LogText());
        for (std::size_t i = 0; i < row.links.size(); ++i) {
            const fs::path link = folder.Path() / row.links[i];
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << link;
            EXPECT_EQ(fs::read_symlink(link), row.targets[i]);
        }
        if (row.fileBefore) {
            EXPECT_EQ(fs::status(file).permissions(), row.permissions);
            struct stat now {};
            ASSERT_EQ(::stat(file.c_str(), &now), 0);
            EXPECT_NE(now.st_ino, old.st_ino) << "a new file, renamed over the old";
        }
        EXPECT_FALSE(HasPartFile(folder.Path()));
        EXPECT_FALSE(HasPartFile(elsewhere));
    }
}
#endif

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
