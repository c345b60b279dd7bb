#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rules/RankingCandidates.h"
#include "rules/WeaponList.h"
#include "support/FightFixtures.h"

namespace {

// Two one-handers and a two-hander, with a section row between them.
constexpr const char* kList =
    "* 1-Handed Blunt Weapons\n"
    "Stick, 5, 20, 1\n"
    "* 2-Handed Blunt Weapons\n"
    "Great Maul, 40, 30, 2\n"
    "* Piercing Weapons\n"
    "Pin, 3, 10, 1\n";

// A candidate as "right|left|dual wield": "-" for a hand the character keeps, and the
// numbers the fight plays each hand with.
std::string Described(const RankingCandidate& c) {
    const auto hand = [](const std::optional<ListedWeapon>& weapon) {
        return weapon ? weapon->name : std::string("-");
    };
    return hand(c.right) + "|" + hand(c.left) + "|" + (c.input.dualWield ? "on" : "off") + " " +
           std::to_string(c.input.rightDamage) + "/" + std::to_string(c.input.rightDelay) + " " +
           std::to_string(c.input.leftDamage) + "/" + std::to_string(c.input.leftDelay);
}

TEST(RankingCandidatesTest, WhatEachChoiceOfHandsPlays) {
    SimulationInput dualWieldOff = BothHands();  // right 11/24, left 7/19
    dualWieldOff.dualWield = false;
    const struct {
        const char* name;
        SimulationInput character;
        RankedHands hands;
        std::vector<std::string> candidates;
        RankingNote note;
    } cases[] = {
        {"right hand: every weapon, a two-hander with dual wield off",
         BothHands(),
         RankedHands::Right,
         {"Stick|-|on 5/20 7/19", "Great Maul|-|off 40/30 7/19", "Pin|-|on 3/10 7/19"},
         RankingNote::None},
        {"left hand: the one-handers beside the studied right hand",
         BothHands(),
         RankedHands::Left,
         {"-|Stick|on 11/24 5/20", "-|Pin|on 11/24 3/10"},
         RankingNote::None},
        {"left hand with dual wield off: nothing",
         dualWieldOff,
         RankedHands::Left,
         {},
         RankingNote::LeftHandIdle},
        {"both hands: two-handers alone, every ordered pair of one-handers",
         BothHands(),
         RankedHands::Both,
         {"Stick|Stick|on 5/20 5/20", "Stick|Pin|on 5/20 3/10", "Great Maul|-|off 40/30 7/19",
          "Pin|Stick|on 3/10 5/20", "Pin|Pin|on 3/10 3/10"},
         RankingNote::None},
        {"both hands with dual wield off: the one-handers alone",
         dualWieldOff,
         RankedHands::Both,
         {"Stick|-|off 5/20 7/19", "Great Maul|-|off 40/30 7/19", "Pin|-|off 3/10 7/19"},
         RankingNote::OneHandersAlone},
    };
    const std::vector<std::string> rows = ReadWeaponRows(kList);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const RankingPlan plan = PlanRanking(row.character, rows, row.hands);
        std::vector<std::string> described;
        for (const RankingCandidate& candidate : plan.candidates) {
            described.push_back(Described(candidate));
            // Only the weapons change: the rest of the fight is the character's.
            EXPECT_EQ(candidate.input.chanceToHit, row.character.chanceToHit);
            EXPECT_EQ(candidate.input.dualWieldSkill, row.character.dualWieldSkill);
            EXPECT_EQ(candidate.input.minutes, row.character.minutes);
        }
        EXPECT_EQ(described, row.candidates);
        EXPECT_EQ(plan.note, row.note);
        EXPECT_EQ(CandidateCount(row.character, rows, row.hands),
                  static_cast<std::int64_t>(plan.candidates.size()));
    }
}

// A garbled or binary row reads as 0/0 for the picker, yet is no weapon to rank: every row
// whose damage or delay is not a number is left out, and counted.
TEST(RankingCandidatesTest, RowsWhoseDamageOrDelayIsNoNumberAreLeftOut) {
    const std::vector<std::string> rows = ReadWeaponRows(
        "* 1-Handed Blunt Weapons\n"
        "Stick, 5, 20, 1\n"
        "\x7f\x01\x02\xff\xfe\n"  // binary bytes
        "Sword, sharp, 20, 1\n"   // no damage
        "Dagger, 4, quick, 1\n"   // no delay
        "Pin, 3, 10, 1\n"
        "Zero, 0, 0, 1\n"          // numbers, though zero: ranked as written
        "Maul, 40, 30, heavy\n");  // hands not a number: one-handed, as a Pick takes it
    const std::vector<ListedWeapon> weapons = ListedWeapons(rows);
    std::vector<std::string> names;
    for (const ListedWeapon& weapon : weapons) {
        names.push_back(weapon.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Stick", "Pin", "Zero", "Maul"}));
    EXPECT_EQ(UnreadableWeaponRows(rows), 3);
    for (RankedHands hands : {RankedHands::Right, RankedHands::Left, RankedHands::Both}) {
        const RankingPlan plan = PlanRanking(BothHands(), rows, hands);
        EXPECT_EQ(plan.leftOutRows, 3);
        EXPECT_EQ(CandidateCount(BothHands(), rows, hands),
                  static_cast<std::int64_t>(plan.candidates.size()));
    }
    EXPECT_EQ(PlanRanking(BothHands(), rows, RankedHands::Both).candidates.size(), 16u);
    EXPECT_EQ(UnreadableWeaponRows(ReadWeaponRows(kList)), 0);
}

TEST(RankingCandidatesTest, AWeaponIsReadOnceFromItsRow) {
    const std::vector<ListedWeapon> weapons =
        ListedWeapons({"* Bows", "6\t30\t 1\tBronze Mace", "9\t9", "40\t30\t 2\tMaul\tmore"});
    ASSERT_EQ(weapons.size(), 3u);
    EXPECT_EQ(weapons[0].row, "6\t30\t 1\tBronze Mace");
    EXPECT_EQ(weapons[0].name, "Bronze Mace");
    EXPECT_EQ(weapons[1].name, "(null)");
    EXPECT_EQ(weapons[1].hands, 0);  // unknown: held in one hand, as a Pick takes it
    EXPECT_EQ(weapons[2].name, "Maul");
    EXPECT_EQ(weapons[2].damage, 40);
    EXPECT_EQ(weapons[2].delay, 30);
    EXPECT_EQ(weapons[2].hands, 2);
}

}  // namespace
