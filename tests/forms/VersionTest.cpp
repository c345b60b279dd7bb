// The program's own texts that name its version take it from the build (the project's in
// CMake): the title, the About box and the Read Me name exactly that version.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/ReadMeText.h"
#include "forms/templates/Templates.h"
#include "support/TestPlatform.h"

namespace {

const std::string kVersion = MORVANE_PROJECT_VERSION;

TEST(VersionTest, TheProgramsTextsNameTheBuildsVersion) {
    TestPlatform platform;
    CMorvaneDlg dlg;
    ASSERT_TRUE(dlg.Create());

    // The About box's line with the version, wherever it sits among the box's texts.
    std::vector<std::string> aboutVersion;
    for (const ControlTemplate& control : AboutTemplate().controls) {
        if (control.text.starts_with("Morvane Version")) {
            aboutVersion.push_back(control.text);
        }
    }
    const std::vector<std::string> readMe = ReadMeLines();
    ASSERT_FALSE(readMe.empty());

    EXPECT_EQ(dlg.GetWindowText(), "Morvane " + kVersion) << "the main form's title";
    EXPECT_EQ(aboutVersion, std::vector<std::string>{"Morvane Version " + kVersion})
        << "the About box";
    EXPECT_EQ(readMe.front(), "Morvane Version " + kVersion + " By Harvel - Kestrin Server")
        << "the Read Me's first row";
}

}  // namespace
