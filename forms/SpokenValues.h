#pragma once

#include <initializer_list>
#include <string>

#include "ui/Dialog.h"

// What a window announces of the values it shows: each value box's accessible name and the
// text it shows, "Mean total damage: 1000.5; Mean damage per second: 8.34", boxes that show
// nothing left out. The names are the ones a screen reader reads the boxes by, so the
// announcement and a later look at a box say the same words.
std::string SpokenValues(const CDialog& window, std::initializer_list<int> ids);

// `first` and `second` as one announcement: "first. second", either left out when empty.
std::string SpokenSentences(const std::string& first, const std::string& second);
