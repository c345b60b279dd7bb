#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

#include "ui/Template.h"

namespace qt {

// a * b / c rounded to the nearest integer, halves away from zero, with a 64-bit product:
// the rounding of every dialog-unit conversion. It gives -1 for a zero divisor or a result
// beyond int.
int MulDiv(int number, int numerator, int denominator);

// The font a template asks for. "MS Sans Serif" is not on Linux machines; its nearest
// metric match comes first, because fontconfig's own fallback is the much wider DejaVu Sans
// and the form's labels would no longer fit their rectangles.
QFont DialogFont(const DialogTemplate& dialogTemplate);

// Dialog units to pixels for one dialog font. A horizontal unit is a quarter of the font's
// average character width, a vertical unit an eighth of its height, so a template keeps its
// proportions in any font. Pixels here are logical pixels: Qt scales them on high-DPI
// screens.
class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const { return MulDiv(units, m_baseWidth, 4); }
    int Y(int units) const { return MulDiv(units, m_baseHeight, 8); }
    QRect Rect(int x, int y, int w, int h) const { return QRect(X(x), Y(y), X(w), Y(h)); }
    QSize Size(int w, int h) const { return QSize(X(w), Y(h)); }

  private:
    int m_baseWidth;
    int m_baseHeight;
};

}  // namespace qt
