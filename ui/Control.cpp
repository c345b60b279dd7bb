#include "ui/Control.h"

#include <algorithm>

Control::Control(const ControlTemplate& t)
    : tmpl(&t), id(t.id), kind(t.kind), style(t.style), text(t.text) {}

bool Control::TakesFocus() const {
    switch (kind) {
        case ControlKind::Static:
        case ControlKind::IconStatic:
        case ControlKind::GroupBox:
        case ControlKind::Spin:
            return false;
        default:
            return Has(kTabStop);
    }
}

int Control::VisibleRows() const {
    // The border takes a pixel at the top and bottom; at the template font a row is
    // 13 pixels and a dialog unit 13/8 of one.
    const int heightPx = tmpl->h * 13 / 8 - 2;
    return std::max(1, heightPx / 13);
}

int Control::RowCount() const {
    return rowSource ? rowSource->Count() : static_cast<int>(rows.size());
}

std::string Control::RowText(int index) const {
    if (index < 0 || index >= RowCount()) {
        return {};
    }
    return rowSource ? rowSource->Row(index) : rows[static_cast<std::size_t>(index)];
}
