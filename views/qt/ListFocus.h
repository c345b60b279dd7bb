#pragma once

class QWidget;

namespace qt {

// A list box that takes the keyboard's focus is reported to screen readers as its current
// row taking it, as a native list box reports it: the reader then reads that row, and never
// the whole list as one object, which it would count row by row (one bus call or more a
// row: minutes for a list of a million rows, with the reader deaf all that time). A chart
// hands the focus on to the point under its cursor the same way.
//
// Qt reports the focus of every widget itself, after the widget's focus-in event. Called
// from that event, this catches Qt's report for `list`, once, and sends it for its child
// `currentRow` instead (nothing is changed for a row below 0).
void ReportFocusOnCurrentRow(QWidget& list, int currentRow);

}  // namespace qt
