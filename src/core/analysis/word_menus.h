// The analysis window's word menus: one table of their items (menu, name, design caption,
// design state, shortcut) and the preparation a mouse-down on the verse gives them: captions
// naming the word and the verse, the items shown and enabled, and the menu to pop up.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

enum class WordMenu {
    Recherche,     // Greek: NA27 and LXX
    DicoC,         // English
    Vulgate,       // Latin
    AudioH,        // Hebrew
    ContextuelFr,  // French
    LexiquesC,     // Strong lexicons of "LSG & Strong"
    Outils,        // never shown; its shortcut keys work
};

struct WordMenuItem {
    WordMenu menu;
    std::string_view name;
    std::string_view caption;  // design caption; "-" is a separator
    bool enabled = true;       // design state
    std::string_view shortcut = {};  // "F9", "Ctrl+F8"
};

inline constexpr std::size_t kWordMenuItemCount = 51;
extern const std::array<WordMenuItem, kWordMenuItemCount> kWordMenuItems;

// Index of an item by name; -1 for none.
int wordMenuItemIndex(std::string_view name);

struct WordMenuItemState {
    std::string caption;
    bool visible = true;
    bool enabled = true;
};

// The items' state, kept between pop-ups as long as the window lives.
class WordMenuState {
public:
    WordMenuState();
    WordMenuItemState& operator[](std::string_view name);
    const WordMenuItemState& operator[](std::string_view name) const;
    const WordMenuItemState& at(std::size_t index) const { return items_[index]; }

private:
    std::array<WordMenuItemState, kWordMenuItemCount> items_;
};

// A mouse-down on the verse: the passage boxes, the selection as it is and the citation
// caption of the verse (">> Citation ou allusion à …" or "-").
struct VerseMouseDown {
    bool rightButton = false;
    std::string_view version;
    std::string_view book;
    std::string_view chapter;
    std::string_view verse;
    std::string_view selection;
    std::string_view citationCaption = "-";
};

enum class WordPopup {
    None,              // no menu of the window: the text box's own edit menu (right button)
    Menu,              // `menu` pops up
    ContextuelNA27,    // fctContextuelNA27 prepares and pops up the Greek menu
    ContextuelLXX,     // fctContextuelLXX likewise
    ApostolicFathers,  // the Apostolic Fathers word menu of their own window
};

struct MouseDownOutcome {
    WordPopup popup = WordPopup::None;
    WordMenu menu = WordMenu::Recherche;
};

// Rewrites the state for the mouse-down and tells what pops up. Visibility is worked out
// afresh from the version and the book at every mouse-down; captions and enabled states
// that a pop-up leaves alone keep their last values.
MouseDownOutcome txtPassageMouseDown(WordMenuState& state, const VerseMouseDown& in);

// The Greek menu for the Nestle-Aland and the Septuagint text; `reference` is book, " ",
// chapter, ":", verse.
void fctContextuelNA27(WordMenuState& state, std::string_view selection, const std::string& reference);
void fctContextuelLXX(WordMenuState& state, const std::string& reference);

// A caption as a menu shows it: "&" doubled, so that it is a letter and no mnemonic.
std::string escapeMnemonics(std::string_view caption);

}  // namespace orvanel
