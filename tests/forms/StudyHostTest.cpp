// The Fight Statistics and What If windows know their host by StudyHost alone: a host that is
// not the main form serves them as well.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "forms/PickedWeapon.h"
#include "forms/StatisticsDlg.h"
#include "forms/StudyHost.h"
#include "forms/WhatIfDlg.h"
#include "forms/WorkFollower.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/FightFixtures.h"
#include "support/TestPlatform.h"

namespace {

using namespace std::chrono_literals;

// Stands in for the host with no form behind it: it hands out whatever fight a test puts in it and
// records each call a window makes, so that counts and pointers can be checked afterwards.
class RecordingHost : public StudyHost {
  public:
    // The pointer leads into this host's own optional, so it holds only until the fight is
    // replaced or the host is destroyed. Null means there is no fight to study yet.
    const StudiedFight* LastFight() const override { return fight ? &*fight : nullptr; }
    void OpenWhatIf() override { ++whatIfOpened; }
    bool PutWeaponsInHands(const std::optional<PickedWeapon>& right,
                           const std::optional<PickedWeapon>& left) override {
        hands.push_back({right, left});
        return true;
    }
    void StudyWindowGone(const CDialog* window) override { gone.push_back(window); }

    std::optional<StudiedFight> fight;
    int whatIfOpened = 0;
    struct Hands {
        std::optional<PickedWeapon> right;
        std::optional<PickedWeapon> left;
    };
    std::vector<Hands> hands;
    std::vector<const CDialog*> gone;
};

// Fires the work timer by hand until the window no longer has it, which is how the end of the work
// shows. After 60 s the assertion fails instead of looping forever, but it returns from this
// helper only, so the calling test still runs its next checks.
void WaitForTheWork(CDialog& window) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (window.HasTimer(WorkFollower::kWorkTimer)) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the work did not end";
        std::this_thread::sleep_for(1ms);
        window.TimerFired(WorkFollower::kWorkTimer);
    }
}

TEST(StudyHostTest, TheStatisticsWindowAsksItsHost) {
    TestPlatform platform;
    RecordingHost host;
    auto* window = new CStatisticsDlg(nullptr, host);
    ASSERT_TRUE(window->Create());

    window->Click(IDC_RUN);  // no fight yet: nothing to play
    EXPECT_FALSE(window->IsWorking());
    EXPECT_EQ(window->GetDlgItemText(IDC_STATISTICS_STATUS), "");

    // The fight arrives after the window was created and had already refused one run, so the
    // second click passes only if the window asks its host again.
    host.fight = StudiedFight{BothHands(), 7u, kWarrior};
    window->TypeText(IDC_FIGHTS, "10");
    window->Click(IDC_RUN);
    WaitForTheWork(*window);
    EXPECT_EQ(window->GetDlgItemText(IDC_STATISTICS_STATUS), "10 fights from base seed 7.");

    window->Click(IDC_WHAT_IF);
    EXPECT_EQ(host.whatIfOpened, 1);
    EXPECT_TRUE(host.hands.empty());

    window->Click(IDCANCEL);  // the window frees itself, and tells its host first
    ASSERT_EQ(host.gone.size(), 1u);
    // The window is already freed here, so the pointers may be compared but not followed.
    EXPECT_EQ(host.gone[0], window);
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

TEST(StudyHostTest, TheWhatIfWindowAsksItsHost) {
    TestPlatform platform;
    RecordingHost host;
    host.fight = StudiedFight{BothHands(), 7u, kWarrior};
    auto* window = new CWhatIfDlg(nullptr, host);
    ASSERT_TRUE(window->Create());
    window->SelectEntry(IDC_VARY, 3);  // chance to hit
    // Two fights at each of the 51 points make a run of 102 fights.
    window->TypeText(IDC_FIGHTS_PER_POINT, "2");
    window->Click(IDC_DRAW);
    WaitForTheWork(*window);
    EXPECT_EQ(window->GetDlgItemText(IDC_SWEEP_STATUS),
              "Chance to hit, 51 points, 2 fights each from base seed 7.");
    window->PressEscape();
    ASSERT_EQ(host.gone.size(), 1u);
    EXPECT_EQ(host.gone[0], window);
}

}  // namespace
