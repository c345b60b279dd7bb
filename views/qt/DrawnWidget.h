#pragma once

#include <QColor>
#include <QFrame>
#include <cstdint>

#include "ui/Control.h"
#include "ui/Drawing.h"
#include "ui/ShownState.h"

class QPainter;

// What the view's drawn controls (the histogram, the chart) share: the frame the template
// asks for, their place, the carrying out of the kit's drawing, and the picture they show as
// the GUI tests read it back.
namespace qt {

class QtDialogView;

// 0xRRGGBB, as the kit's pictures hold colours.
std::uint32_t Rgb(const QColor& colour);

// Frames `widget` as the control's style says (sunken, or a plain line) and puts it where the
// template places the control.
void PlaceDrawnWidget(QFrame& widget, const Control& c, const QtDialogView& view);

// The scale the kit lays the widget's picture out at: the widget's logical dpi. Qt sizes the
// widget's font in logical pixels at that dpi and maps logical pixels to the screen's by the
// device pixel ratio itself, so the picture grows with the text and is not scaled twice: 96
// dpi (a scale of 1) on a screen Qt scales by its ratio.
PixelScale ScaleOf(const QWidget& widget);

// The colour the view gives a role of the kit's drawings: from `widget`'s palette in its
// current group, so a disabled control is drawn grey and a high-contrast scheme shows.
QColor RoleColour(const QWidget& widget, ColourRole role);

// Carries out `drawing` with `painter`, item by item in its order, in the colours `widget`
// gives the roles; texts in the painter's font.
void PaintDrawing(QPainter& painter, const Drawing& drawing, const QWidget& widget);

// The widget drawn into an image of its own, as it draws itself on the screen: the picture's
// size and pixels; the caller adds its layout's client area and colours.
ShownPicture GrabPicture(const QWidget& widget);

}  // namespace qt
