#pragma once

#include <string>
#include <vector>

#include "ui/Types.h"

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_SEPARATOR = 0x0800;

// A menu: its entries in order. A window's system menu starts with Move and Close and the
// view shows it; choosing an entry sends the entry's command to the window. A popup menu
// (CreatePopupMenu) starts empty and is shown by Platform::TrackPopupMenu, which returns the
// chosen entry.
class CMenu {
  public:
    struct Item {
        bool separator;
        UINT id;
        std::string text;  // "&" marks the mnemonic
        bool enabled = true;
    };

    CMenu();
    void CreatePopupMenu();
    // MF_SEPARATOR appends a separator; MF_GRAYED an entry that cannot be chosen.
    BOOL AppendMenu(UINT flags, UINT id = 0, const std::string& text = {});
    const std::vector<Item>& Items() const { return m_items; }

  private:
    std::vector<Item> m_items;
};
