#include "views/qt/SpinButtons.h"

#include <QAccessible>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>
#include <climits>

namespace qt {

namespace {

// The arrows leave this much of the spin's edge free for its focus frame.
constexpr int kFocusMargin = 1;

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // The spin never takes the focus from the control the user is working in.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    return button;
}

}  // namespace

SpinButtons::SpinButtons(QWidget* parent)
    : QWidget(parent), m_up(MakeArrow(this, Qt::UpArrow)), m_down(MakeArrow(this, Qt::DownArrow)) {
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    connect(m_up, &QToolButton::clicked, this, [this] { emit stepped(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

void SpinButtons::ShowPosition(int pos, int lowest, int highest) {
    const bool moved = pos != m_pos;
    m_pos = pos;
    m_lowest = lowest;
    m_highest = highest;
    if (moved && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, pos);
        QAccessible::updateAccessibility(&event);
    }
}

void SpinButtons::RequestPosition(int pos) {
    const long long delta = static_cast<long long>(pos) - m_pos;
    if (delta != 0) {
        emit stepped(static_cast<int>(std::clamp<long long>(delta, INT_MIN, INT_MAX)));
    }
}

void SpinButtons::resizeEvent(QResizeEvent*) {
    const QRect arrows =
        rect().marginsRemoved(QMargins(kFocusMargin, kFocusMargin, kFocusMargin, kFocusMargin));
    const int upHeight = arrows.height() / 2;
    m_up->setGeometry(arrows.left(), arrows.top(), arrows.width(), upHeight);
    m_down->setGeometry(arrows.left(), arrows.top() + upHeight, arrows.width(),
                        arrows.height() - upHeight);
}

void SpinButtons::paintEvent(QPaintEvent*) {
    // Qt repaints a widget that gains or loses the focus, so the frame comes and goes.
    if (!hasFocus()) {
        return;
    }
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Only the keyboard gives a spin the focus, so the frame always shows.
    option.state |= QStyle::State_KeyboardFocusChange;
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

}  // namespace qt
