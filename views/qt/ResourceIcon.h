#pragma once

#include <QIcon>

#include "ui/Types.h"

namespace qt {

// The kit names icons by resource id; these are the ones the program ships.
constexpr HICON kApplicationIcon = 128;

// The pixels of an icon resource; a null icon for an id that has none (0 means "no icon").
QIcon ResourceIcon(HICON id);

}  // namespace qt
