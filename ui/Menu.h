#pragma once

#include <string>
#include <vector>

#include "ui/Types.h"

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;

// A window's system menu: its entries in order. The view shows it; choosing an entry sends
// the entry's command to the window.
class CMenu {
  public:
    struct Item {
        bool separator;
        UINT id;
        std::string text;  // "&" marks the mnemonic
    };

    CMenu();
    BOOL AppendMenu(UINT flags, UINT id = 0, const std::string& text = {});
    const std::vector<Item>& Items() const { return m_items; }

  private:
    std::vector<Item> m_items;
};
