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

// What a class has at a level: which skills and whether mana, the texts under the two skill
// boxes, and the caption over the stat input (none: the caption keeps what it shows).
struct ClassRule {
    bool dualWield;
    bool doubleAttack;
    bool mana;
    std::string dualWieldCap;
    std::string doubleAttackCap;
    std::optional<std::string> statLabel;
};

// The rule for a class 0-13 at any level; a level below a class's first range (0, or a
// negative level) falls into the lowest range.
ClassRule ClassRuleFor(int classIndex, int level);

// "Cap: " and level x 5 + 5, or "Cap: <limit>" once that passes the limit.
std::string SkillCapText(int level, int limit);

// The general skill caps beside the level: level x 5 + 5 and level x 4 + 4, at most 255.
std::string GeneralCap5Text(int level);
std::string GeneralCap4Text(int level);
