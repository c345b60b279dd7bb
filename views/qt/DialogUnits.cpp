/*
 * Turns a template's font request into a QFont and measures that font once into two base sizes,
 * which scale template units through MulDiv. DialogUnits keeps the sizes, not the font, so another
 * font needs a new object.
 */
#include "views/qt/DialogUnits.h"

#include <QFontMetrics>
#include <QStringList>
#include <climits>
#include <cstdint>

namespace qt {

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) {
        return -1;
    }
    std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    // Widened before the sign flip, since -INT_MIN does not fit an int; with a positive divisor
    // the product's sign alone picks the rounding branch.
    std::int64_t divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    // (2p + d) / 2d rounds a positive quotient half up; mirror it for negative ones.
    const std::int64_t rounded = product >= 0 ? (2 * product + divisor) / (2 * divisor)
                                              : -((-2 * product + divisor) / (2 * divisor));
    if (rounded > INT_MAX || rounded < INT_MIN) {
        return -1;  // an overflow
    }
    return static_cast<int>(rounded);
}

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    QFont font;
    const QString face = QString::fromStdString(dialogTemplate.fontFace);
    if (face == QLatin1String("MS Sans Serif")) {
        font.setFamilies({face, QStringLiteral("Microsoft Sans Serif"),
                          QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    } else {
        font.setFamilies({face});
    }
    font.setStyleHint(QFont::SansSerif);
    // Qt rejects point sizes of zero or less, so such a template gets 8.
    font.setPointSize(dialogTemplate.fontPoints > 0 ? dialogTemplate.fontPoints : 8);
    return font;
}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // 52 letters over 26 give twice the average width; adding 1 before halving rounds it: 345
    // gives 13, then 7.
    m_baseWidth = (alphabet / 26 + 1) / 2;
    m_baseHeight = metrics.height();
}

}  // namespace qt
