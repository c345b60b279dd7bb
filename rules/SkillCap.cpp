/*
 * Reads a skill cap out of label text, and tests skills against two limits at once: a fixed one
 * and one that grows with level.
 */
#include "rules/SkillCap.h"

#include <cstdint>

#include "numbers/NumberText.h"
#include "rules/ClassRules.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// 5 x level + 5, wide enough for any level a text holds.
bool AboveLevelCap(int skill, int level) {
    return skill > static_cast<std::int64_t>(level) * 5 + 5;
}

}  // namespace

int CapFromLabel(std::string_view label) {
    std::size_t i = 0;
    while (i < label.size() && IsBlank(label[i])) {
        ++i;
    }
    while (i < label.size() && !IsBlank(label[i])) {
        ++i;
    }
    if (i >= label.size()) {
        return 0;  // nothing after the first word
    }
    // Here i is at the blank that ended the first word: 4 in "Cap: 75", which passes on "75".
    return TextToInt(label.substr(i + 1));
}

bool DualWieldAboveCap(int skill, int classIndex, int level) {
    // The lower limit decides: a rogue of level 40 is above the cap from 206, not 211.
    const int limit = classIndex == kMonk ? 250 : classIndex == kRogue ? 210 : 200;
    return skill > limit || AboveLevelCap(skill, level);
}

bool DoubleAttackAboveCap(int skill, int level) {
    return skill > 200 || AboveLevelCap(skill, level);
}
