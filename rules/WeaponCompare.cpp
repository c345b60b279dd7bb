#include "rules/WeaponCompare.h"

#include "numbers/NumberText.h"

CompareTexts CompareWeapons(int damage1, int delay1, int damage2, int delay2) {
    enum class Choice { None, First, Second };
    CompareTexts texts;
    int complete = 0;
    double best = 0.0;
    Choice choice = Choice::None;

    if (delay1 != 0 && damage1 != 0) {
        const double ratio = static_cast<double>(damage1) / static_cast<double>(delay1);
        texts.ratio1 = FormatFixed(ratio, 4);
        ++complete;
        if (ratio > 0) {
            best = ratio;
            choice = Choice::First;
        }
    }
    if (delay2 != 0 && damage2 != 0) {
        // Compared at full precision, not as shown: 106/107 and 107/108 both show 0.9907.
        const double ratio = static_cast<double>(damage2) / static_cast<double>(delay2);
        texts.ratio2 = FormatFixed(ratio, 4);
        ++complete;
        if (ratio > best) {
            choice = Choice::Second;
        }
    }
    // Without a winner the verdict is emptied: one left from an earlier calculation would
    // name a weapon that did not win this one.
    if (complete == 2 && choice == Choice::First) {
        texts.verdict = kFirstWeaponVerdict;
    } else if (complete == 2 && choice == Choice::Second) {
        texts.verdict = kSecondWeaponVerdict;
    }
    return texts;
}
