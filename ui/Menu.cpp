#include "ui/Menu.h"

// A dialog without minimise, maximise or sizing offers only these.
CMenu::CMenu() : m_items{{false, SC_MOVE, "&Move"}, {false, SC_CLOSE, "&Close\tAlt+F4"}} {}

BOOL CMenu::AppendMenu(UINT flags, UINT id, const std::string& text) {
    if ((flags & MF_SEPARATOR) != 0) {
        m_items.push_back({true, 0, {}});
    } else {
        m_items.push_back({false, id, text});
    }
    return TRUE;
}
