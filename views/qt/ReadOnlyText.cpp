#include "views/qt/ReadOnlyText.h"

#include <algorithm>

namespace qt {

void ReadOnlyText::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const bool any = selectionIndex == 0 && selectionCount() == 1;
    *startOffset = 0;
    *endOffset = any ? characterCount() : 0;
}

int ReadOnlyText::selectionCount() const {
    return m_wholeSelected && characterCount() > 0 ? 1 : 0;
}

QString ReadOnlyText::text(int startOffset, int endOffset) const {
    const QString shown = Shown();
    const int size = static_cast<int>(shown.size());
    // -1 as the end means the end of the text, as AT-SPI clients ask for it.
    const int end = endOffset < 0 ? size : std::min(endOffset, size);
    const int start = std::clamp(startOffset, 0, end);
    return shown.mid(start, end - start);
}

QString ReadOnlyText::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run without attributes covers the text.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace qt
