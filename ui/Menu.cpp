#include "ui/Menu.h"

// A dialog without minimise, maximise or sizing offers only these.
CMenu::CMenu() : m_items{{false, SC_MOVE, "&Move"}, {false, SC_CLOSE, "&Close\tAlt+F4"}} {}

void CMenu::CreatePopupMenu() {
    m_items.clear();
}

BOOL CMenu::AppendMenu(UINT flags, UINT id, const std::string& text) {
    if ((flags & MF_SEPARATOR) != 0) {
        m_items.push_back({true, 0, {}, false});
    } else {
        m_items.push_back({false, id, text, (flags & MF_GRAYED) == 0});
    }
    return TRUE;
}
