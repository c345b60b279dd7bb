// The class rules: which skills and mana a class has at a level, the caps of the two skills,
// the caption over the stat input, and the general caps beside the level.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/ClassRules.h"

namespace {

const SkillCapRule kNA{std::nullopt, NoCap::NA};
const SkillCapRule kCapNA{std::nullopt, NoCap::CapNA};
const SkillCapRule kNone{std::nullopt, NoCap::Blank};
SkillCapRule Cap(int cap) {
    return {cap, NoCap::Blank};
}
constexpr const char* kWis = "Total WIS";
constexpr const char* kInt = "Total INT";
constexpr const char* kUnchanged = nullptr;  // the caption keeps what it shows

TEST(ClassRuleForTest, EveryClassAtTheEdgesOfItsLevelRanges) {
    struct Row {
        std::string_view name;
        int classIndex;
        int level;
        bool dualWield;
        bool doubleAttack;
        bool mana;
        SkillCapRule dualWieldCap;
        SkillCapRule doubleAttackCap;
        const char* statLabel;
    };
    // clang-format off
    const Row rows[] = {
        {"bard at level 1",                     kBard,  1,  false, false, false, kCapNA,    kCapNA, kUnchanged},
        {"bard before dual wield",              kBard,  16, false, false, false, kCapNA,    kCapNA, kUnchanged},
        {"bard gains dual wield",               kBard,  17, true,  false, false, Cap(90), kCapNA, kUnchanged},
        {"bard's dual wield cap at its limit",  kBard,  50, true,  false, false, Cap(200), kCapNA, kUnchanged},
        {"cleric: mana with WIS from level 1",  kCleric, 1,  false, false, true, kCapNA, kCapNA, kWis},
        {"cleric at the top level",             kCleric, 50, false, false, true, kCapNA, kCapNA, kWis},
        {"druid: mana with INT",                kDruid,       25, false, false, true, kCapNA, kCapNA, kInt},
        {"enchanter: mana with INT",            kEnchanter,   25, false, false, true, kCapNA, kCapNA, kInt},
        {"magician: mana with INT",             kMagician,    25, false, false, true, kCapNA, kCapNA, kInt},
        {"necromancer: mana with INT",          kNecromancer, 25, false, false, true, kCapNA, kCapNA, kInt},
        {"shaman: mana with WIS",               kShaman,      25, false, false, true, kCapNA, kCapNA, kWis},
        {"wizard: mana with INT",               kWizard,      25, false, false, true, kCapNA, kCapNA, kInt},
        {"monk dual wields from level 1",       kMonk, 1,  true, false, false, Cap(10),  kCapNA,     kUnchanged},
        {"monk before double attack",           kMonk, 14, true, false, false, Cap(75),  kCapNA,     kUnchanged},
        {"monk gains double attack",            kMonk, 15, true, true,  false, Cap(80),  Cap(80),  kUnchanged},
        {"monk's limits 250 and 200",           kMonk, 50, true, true,  false, Cap(250), Cap(200), kUnchanged},
        {"monk below level 1 falls into its first range", kMonk, -1, true, false, false, Cap(0), kCapNA, kUnchanged},
        {"paladin before mana",                 kPaladin, 8,  false, false, false, kCapNA, kCapNA,     kUnchanged},
        {"paladin gains mana",                  kPaladin, 9,  false, false, true,  kCapNA, kCapNA,     kWis},
        {"paladin before double attack",        kPaladin, 19, false, false, true,  kCapNA, kCapNA,     kWis},
        {"paladin gains double attack",         kPaladin, 20, false, true,  true,  kCapNA, Cap(105), kWis},
        {"paladin's double attack at its limit", kPaladin, 50, false, true, true,  kCapNA, Cap(200), kWis},
        {"ranger before mana",                  kRanger, 8,  false, false, false, kNA,        kNA,        kUnchanged},
        {"ranger gains mana",                   kRanger, 9,  false, false, true,  kNA,        kNA,        kWis},
        {"ranger before dual wield",            kRanger, 16, false, false, true,  kNA,        kNA,        kWis},
        {"ranger gains dual wield",             kRanger, 17, true,  false, true,  Cap(90),  kNA,        kWis},
        {"ranger before double attack",         kRanger, 19, true,  false, true,  Cap(100), kNA,        kWis},
        {"ranger gains double attack",          kRanger, 20, true,  true,  true,  Cap(105), Cap(105), kWis},
        {"ranger at both limits",               kRanger, 50, true,  true,  true,  Cap(200), Cap(200), kWis},
        {"rogue before dual wield",             kRogue, 14, false, false, false, kNA,        kNA,        kUnchanged},
        {"rogue gains dual wield",              kRogue, 15, true,  false, false, Cap(80),  kNA,        kUnchanged},
        {"rogue gains double attack",           kRogue, 16, true,  true,  false, Cap(85),  Cap(85),  kUnchanged},
        {"rogue's dual wield limit 210",        kRogue, 42, true,  true,  false, Cap(210), Cap(200), kUnchanged},
        {"rogue at level 0 falls into its first range", kRogue, 0, false, false, false, kNA, kNA, kUnchanged},
        {"shadowknight before mana",            kShadowknight, 8,  false, false, false, kNA,    kNA,        kUnchanged},
        {"shadowknight gains mana with INT",    kShadowknight, 9,  false, false, true,  kNA,    kNA,        kInt},
        {"shadowknight before double attack",   kShadowknight, 19, false, false, true,  kNA,    kNA,        kInt},
        {"shadowknight gains double attack",    kShadowknight, 20, false, true,  true,  kCapNA, Cap(105), kInt},
        {"warrior before dual wield",           kWarrior, 12, false, false, false, kCapNA,     kCapNA,     kUnchanged},
        {"warrior gains dual wield",            kWarrior, 13, true,  false, false, Cap(70),  kNA,        kUnchanged},
        {"warrior before double attack",        kWarrior, 14, true,  false, false, Cap(75),  kNA,        kUnchanged},
        {"warrior gains double attack",         kWarrior, 15, true,  true,  false, Cap(80),  Cap(80),  kUnchanged},
        {"warrior at both limits",              kWarrior, 50, true,  true,  false, Cap(200), Cap(200), kUnchanged},
        {"no class of the list: nothing",       kNoClass, 25, false, false, false, kNone,      kNone,      kUnchanged},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ClassRule rule = ClassRuleFor(row.classIndex, row.level);
        EXPECT_EQ(rule.dualWield, row.dualWield);
        EXPECT_EQ(rule.doubleAttack, row.doubleAttack);
        EXPECT_EQ(rule.mana, row.mana);
        EXPECT_EQ(rule.dualWieldCap, row.dualWieldCap);
        EXPECT_EQ(rule.doubleAttackCap, row.doubleAttackCap);
        const std::optional<std::string> statLabel =
            row.statLabel != nullptr ? std::optional<std::string>(row.statLabel) : std::nullopt;
        EXPECT_EQ(rule.statLabel, statLabel);
    }
}

TEST(ClassRuleForTest, HybridsArePaladinRangerAndShadowknight) {
    std::vector<int> hybrids;
    for (int classIndex = kBard; classIndex <= kWizard; ++classIndex) {
        if (IsHybridClass(classIndex)) {
            hybrids.push_back(classIndex);
        }
    }
    EXPECT_EQ(hybrids, (std::vector<int>{kPaladin, kRanger, kShadowknight}));
}

TEST(GeneralCapsTest, FiveAndFourPerLevelUpTo255) {
    struct Row {
        std::string_view name;
        int level;
        int cap5;
        int cap4;
    };
    const Row rows[] = {
        {"level 1", 1, 10, 8},
        {"the opening level", 25, 130, 104},
        {"five per level reaches 255 first", 50, 255, 204},
        {"four per level still climbs", 51, 255, 208},
        {"both at 255", 70, 255, 255},
        {"the largest level a text holds does not overflow", INT_MAX, 255, 255},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GeneralCap5(row.level), row.cap5);
        EXPECT_EQ(GeneralCap4(row.level), row.cap4);
    }
}

TEST(LevelSkillCapTest, FivePerLevelUpToTheLimit) {
    struct Row {
        std::string_view name;
        int level;
        int limit;
        int cap;
    };
    const Row rows[] = {
        {"below the limit", 15, 210, 80},
        {"exactly the rogue's limit", 41, 210, 210},
        {"one level past the rogue's limit", 42, 210, 210},
        {"exactly the usual limit", 39, 200, 200},
        {"exactly the monk's limit", 49, 250, 250},
        {"the largest level a text holds does not overflow", INT_MAX, 200, 200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LevelSkillCap(row.level, row.limit), row.cap);
    }
}

}  // namespace
