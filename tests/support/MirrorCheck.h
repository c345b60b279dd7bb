#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"
#include "ui/ShownState.h"

// The one check of every view's GUI tests: what a view shows of a control (its ShownState,
// read back from the native control) against the kit's state of that control. `asShown`
// turns a kit text into what the native control holds (a byte that is not UTF-8 becomes
// U+FFFD, say). A histogram's picture must be the kit's layout of its counts, pixel by pixel.
void ExpectShownMirrorsKit(const Control& c, const ShownState& shown, bool isDefaultButton,
                           const std::function<std::string(const std::string&)>& asShown);

// The picture holds exactly the kit's layout of the histogram's counts: every pixel of the
// plot is in the bar colour where a bar is and only there, the axis is drawn, and there is
// ink at the left end of the labels' line exactly when there is a low label, at the right end
// exactly when there is a high one.
void ExpectPictureIsLayout(const Control& histogram, const ShownPicture& picture);

// The picture holds the kit's layout of the chart's points, laid out in the view's own font
// (its text height and width): the axes and the tick marks wholly in the text colour, the
// marker wholly in it too, the line in its colour on every point's pixel, the cursor's line
// in its colour above the band (and nowhere without a cursor), the band's colour inside the
// band, and the window's colour over the whole band on the plot's top rows; nothing drawn
// for a chart without points.
void ExpectChartPictureIsLayout(const Control& chart, const ShownPicture& picture);
