#pragma once

#include <optional>
#include <string>

// Positions in the sorted class list.
enum ClassIndex : int {
    kNoClass = -1,
    kBard = 0,
    kCleric,
    kDruid,
    kEnchanter,
    kMagician,
    kMonk,
    kNecromancer,
    kPaladin,
    kRanger,
    kRogue,
    kShadowknight,
    kShaman,
    kWarrior,
    kWizard,
};

// Paladin, Ranger and Shadowknight: mana only from level 9 on.
bool IsHybridClass(int classIndex);

// How a skill without a cap is shown under its box, as the class's row of the table gives
// it: "N/A" or "Cap: N/A"; a class outside the list shows nothing.
enum class NoCap { NA, CapNA, Blank };

// A skill's cap at a level: level x 5 + 5, at most the class's limit; none where the class's
// row has no cap for the skill.
struct SkillCapRule {
    std::optional<int> cap;
    NoCap none = NoCap::Blank;  // what shows without a cap
    bool operator==(const SkillCapRule&) const = default;
};

// What a class has at a level: which skills and whether mana, the caps of the two skills,
// and the caption over the stat input (none: the caption keeps what it shows).
struct ClassRule {
    bool dualWield;
    bool doubleAttack;
    bool mana;
    SkillCapRule dualWieldCap;
    SkillCapRule doubleAttackCap;
    std::optional<std::string> statLabel;
};

// The rule for a class 0-13 at any level; a level below a class's first range (0, or a
// negative level) falls into the lowest range.
ClassRule ClassRuleFor(int classIndex, int level);

// Level x 5 + 5, or the limit once that passes it.
int LevelSkillCap(int level, int limit);

// The general skill caps beside the level: level x 5 + 5 and level x 4 + 4, at most 255.
int GeneralCap5(int level);
int GeneralCap4(int level);
