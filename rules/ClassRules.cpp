/*
 * Answers what a class can do at a level: dual wield, double attack, mana, the caps of the two
 * skills and the stat label. ClassRuleFor searches the constant table kRules, and CapAt turns the
 * cap cells of the row it finds into limits for that level. The general caps use the same
 * per-level formula but depend on the level alone. Nothing here keeps state, so calls may come in
 * any order.
 */
#include "rules/ClassRules.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// A skill-cap column of the table: no cap, shown one of two ways, or a cap with its limit.
struct CapCell {
    // Chooses the field that counts: CapAt reads limit when this is true and none when it is
    // false.
    bool hasCap;
    NoCap none;
    int limit;
};
constexpr CapCell kNA{false, NoCap::NA, 0};
constexpr CapCell kCapNA{false, NoCap::CapNA, 0};
constexpr CapCell Cap(int limit) {
    return {true, NoCap::Blank, limit};
}

struct Row {
    int classIndex;
    // The first row that reaches the level wins, so the rows of a class must stand in ascending
    // order of this field.
    int lastLevel;  // the row covers the levels after the previous row of its class up to this
    bool dualWield;
    bool doubleAttack;
    bool mana;
    CapCell dualWieldCap;
    CapCell doubleAttackCap;
    const char* statLabel;  // null: unchanged
};

// Closes the last row of each class. No int lies above it, so a listed class finds a row at any
// level.
constexpr int kAny = INT_MAX;
constexpr const char* kWis = "Total WIS";
constexpr const char* kInt = "Total INT";
// Becomes an empty optional in ClassRuleFor, which tests for null before it makes a string.
constexpr const char* kUnchanged = nullptr;

// clang-format off
constexpr Row kRules[] = {
    {kBard,         16,   false, false, false, kCapNA,   kCapNA,   kUnchanged},
    {kBard,         kAny, true,  false, false, Cap(200), kCapNA,   kUnchanged},
    {kCleric,       kAny, false, false, true,  kCapNA,   kCapNA,   kWis},
    {kDruid,        kAny, false, false, true,  kCapNA,   kCapNA,   kInt},
    {kEnchanter,    kAny, false, false, true,  kCapNA,   kCapNA,   kInt},
    {kMagician,     kAny, false, false, true,  kCapNA,   kCapNA,   kInt},
    {kMonk,         14,   true,  false, false, Cap(250), kCapNA,   kUnchanged},
    {kMonk,         kAny, true,  true,  false, Cap(250), Cap(200), kUnchanged},
    {kNecromancer,  kAny, false, false, true,  kCapNA,   kCapNA,   kInt},
    {kPaladin,      8,    false, false, false, kCapNA,   kCapNA,   kUnchanged},
    {kPaladin,      19,   false, false, true,  kCapNA,   kCapNA,   kWis},
    {kPaladin,      kAny, false, true,  true,  kCapNA,   Cap(200), kWis},
    {kRanger,       8,    false, false, false, kNA,      kNA,      kUnchanged},
    {kRanger,       16,   false, false, true,  kNA,      kNA,      kWis},
    {kRanger,       19,   true,  false, true,  Cap(200), kNA,      kWis},
    {kRanger,       kAny, true,  true,  true,  Cap(200), Cap(200), kWis},
    {kRogue,        14,   false, false, false, kNA,      kNA,      kUnchanged},
    {kRogue,        15,   true,  false, false, Cap(210), kNA,      kUnchanged},
    {kRogue,        kAny, true,  true,  false, Cap(210), Cap(200), kUnchanged},
    {kShadowknight, 8,    false, false, false, kNA,      kNA,      kUnchanged},
    {kShadowknight, 19,   false, false, true,  kNA,      kNA,      kInt},
    {kShadowknight, kAny, false, true,  true,  kCapNA,   Cap(200), kInt},
    {kShaman,       kAny, false, false, true,  kCapNA,   kCapNA,   kWis},
    {kWarrior,      12,   false, false, false, kCapNA,   kCapNA,   kUnchanged},
    {kWarrior,      14,   true,  false, false, Cap(200), kNA,      kUnchanged},
    {kWarrior,      kAny, true,  true,  false, Cap(200), Cap(200), kUnchanged},
    {kWizard,       kAny, false, false, true,  kCapNA,   kCapNA,   kInt},
};
// clang-format on

SkillCapRule CapAt(const CapCell& cell, int level) {
    if (!cell.hasCap) {
        return {std::nullopt, cell.none};
    }
    // The table's limit is only the ceiling; the level may set a lower cap.
    return {LevelSkillCap(level, cell.limit), NoCap::Blank};
}

// level x perLevel + perLevel without overflow for any level a text can hold.
std::int64_t PerLevel(int level, int perLevel) {
    // The cast comes before the multiplication, so the product is 64-bit: level 2147483647 with 5
    // gives 10737418240, which an int cannot hold.
    return static_cast<std::int64_t>(level) * perLevel + perLevel;
}

}  // namespace

// These are the classes whose rows in kRules gain mana at level 9. The test does not read the
// table, so a change to one does not carry over to the other.
bool IsHybridClass(int classIndex) {
    return classIndex == kPaladin || classIndex == kRanger || classIndex == kShadowknight;
}

// A rogue of level 15 passes the row ending at 14 and stops at the one ending at 15: dual wield
// with a cap of 15 x 5 + 5 = 80, and no double attack yet.
ClassRule ClassRuleFor(int classIndex, int level) {
    for (const Row& row : kRules) {
        if (row.classIndex == classIndex && level <= row.lastLevel) {
            return {row.dualWield,
                    row.doubleAttack,
                    row.mana,
                    CapAt(row.dualWieldCap, level),
                    CapAt(row.doubleAttackCap, level),
                    row.statLabel != nullptr ? std::optional<std::string>(row.statLabel)
                                             : std::nullopt};
        }
    }
    return {false, false, false, {}, {}, std::nullopt};  // not a class of the list
}

// With a limit of 200, level 38 gives 195, and level 39 reaches 200 and stays there.
int LevelSkillCap(int level, int limit) {
    const std::int64_t cap = PerLevel(level, 5);
    return cap <= limit ? static_cast<int>(cap) : limit;
}

int GeneralCap5(int level) {
    // Reaches 255 at level 50. The lower bound only keeps the cast within an int; it does not
    // raise a negative result to 0.
    return static_cast<int>(std::clamp<std::int64_t>(PerLevel(level, 5), INT_MIN, 255));
}

int GeneralCap4(int level) {
    // Level 62 gives 252; level 63 would give 256 and is held at 255.
    return static_cast<int>(std::clamp<std::int64_t>(PerLevel(level, 4), INT_MIN, 255));
}
