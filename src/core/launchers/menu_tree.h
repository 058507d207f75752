// The analysis window's menu tree: five hidden top menus, their items, the keys that act while
// the window is active, and the six word menus placed as submenus. The word menus' items stay
// in their own table (word_menus.h); this table only says where each word menu hangs.
#pragma once

#include "core/analysis/word_menus.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace orvanel {

enum class MenuHandler {
    Menu,        // a top menu of the window
    WordSubmenu, // one of the word menus: its items are rows of the word-menu table
    WordItem,    // a row of the word-menu table placed here (caption and key from there)
    Separator,   // caption "-"
    Launcher,    // a procedure of the analysis window that opens a tool
    OnlineWork,  // a reference work at a fixed address
    Empty,       // its procedure does nothing
};

struct MenuTreeRow {
    std::string_view id;
    std::string_view parent;   // empty for a top menu
    std::string_view caption;  // empty for a WordItem: the word-menu table has it
    std::string_view key = {};  // "Ctrl+N", "F5"
    bool visible = true;
    MenuHandler handler = MenuHandler::Launcher;
};

inline constexpr std::size_t kMenuTreeRowCount = 66;
extern const std::array<MenuTreeRow, kMenuTreeRowCount> kMenuTreeRows;

// The five top menus in the window's order.
inline constexpr std::array<std::string_view, 5> kTopMenus = {"mnuTools", "mnuLexique", "mnuDictionnaires",
                                                              "mnuGrammaires", "mnuAbout"};

// One entry of a menu as it is built: a row of this table or of the word-menu table.
struct MenuEntry {
    std::string_view id;
    std::string_view caption;
    std::string_view key;
    bool visible = true;
    MenuHandler handler = MenuHandler::Launcher;
};

// The entries of a menu in order: a top menu, or a word menu ("mnuRecherche" …) whose entries
// are its rows of the word-menu table.
std::vector<MenuEntry> menuEntries(std::string_view menu);

// The tree row of an identifier, or none.
const MenuTreeRow* menuTreeRow(std::string_view id);

// The identifier of a word menu, and back.
std::string_view wordMenuId(WordMenu menu);
std::optional<WordMenu> wordMenuOfId(std::string_view id);

}  // namespace orvanel
