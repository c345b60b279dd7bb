// Rules of the controls that every view follows alike: where a list's TABs stop, and what a
// view does with a kind of control it does not know.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Control.h"

namespace {

TEST(ListTabStopsTest, StopsCoverTheListsWidthInDialogUnits) {
    struct Row {
        std::string name;
        std::vector<int> set;
        std::vector<int> positions;
    };
    const Row rows[] = {
        {"none set: every 32", {}, {32, 64, 96, 128}},
        {"one set: every that many", {25}, {25, 50, 75, 100}},
        {"several: each, then every 32 past the last", {25, 45, 75}, {25, 45, 75, 107}},
        {"a stop not past the one before is never reached", {40, 20}, {40, 72, 104}},
        {"one stop of no width: every 32", {0}, {32, 64, 96, 128}},
    };
    const ControlTemplate list{1, ControlKind::ListBox, "", kUseTabStops, 0, 0, 100, 50};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Control c(list);
        c.tabStops = row.set;
        EXPECT_EQ(c.TabStopPositions(), row.positions);
    }
}

TEST(UnknownControlKindTest, EndsTheProgramNamingTheKind) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(UnknownControlKind(static_cast<ControlKind>(99)), "unknown kind 99");
}

}  // namespace
