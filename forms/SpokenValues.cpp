/*
 * Joins texts for announcing, with a separator only between parts that have something to say.
 */
#include "forms/SpokenValues.h"

std::string SpokenValues(const CDialog& window, std::initializer_list<int> ids) {
    std::string spoken;
    for (int id : ids) {
        const Control* control = window.FindControl(id);
        if (control == nullptr || control->text.empty()) {
            continue;
        }
        if (!spoken.empty()) {
            spoken += "; ";
        }
        spoken += control->tmpl->accessibleName + ": " + control->text;
    }
    return spoken;
}

std::string SpokenSentences(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) {
        return first + second;
    }
    // `first` isn't empty here, so back() is valid; "Done." and "Best: 5" give "Done. Best: 5",
    // without a doubled period.
    const bool ended = first.back() == '.';
    return first + (ended ? " " : ". ") + second;
}
