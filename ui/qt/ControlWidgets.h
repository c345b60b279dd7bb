#pragma once

#include <QRect>

#include "ui/Template.h"
#include "ui/qt/DialogUnits.h"

class CDialog;
class QWidget;

// The widget that shows the control at `index` of the dialog, made as the control's kind
// and style ask and placed in `window` at its template rectangle (some kinds take their own
// size). The control's state and its input are the view's to connect.
QWidget* CreateControlWidget(const CDialog& dialog, int index, const DialogUnits& units,
                             QWidget* window);

// Where a spin and its buddy go, in pixels.
struct SpinPlacement {
    QRect buddy;
    QRect spin;
};

// The spin sits against its buddy's right edge, inside the buddy's rectangle, and the buddy
// gives up that width, as the old automatic buddy did; where the template put the spin it
// would cover the start of the next label.
SpinPlacement PlaceSpinInBuddy(const ControlTemplate& spin, const ControlTemplate& buddy,
                               const DialogUnits& units);
