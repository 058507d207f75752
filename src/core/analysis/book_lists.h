// The book box's lists by version family: the French book names and work titles that the
// readers of each family of versions take, and what the book box shows once refilled.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

enum class BookFamily {
    None,  // any other version text: the book box is left as it is
    Septuagint,
    HomerHesiod,
    Tresmontant,
    Josephus,
    ApostolicFathers,
    AnteNiceneFathers,
    Fillion,
    Bible,
    Hebrew,
    NtAnnote,
    NewTestament,
    EnglishNewTestament,
    Philo,  // list and title of the corpus area's fctRemplirPhilon
    Plato,  // list and title of the corpus area's fctRemplirPlaton
};

struct FamilyBookList {
    BookFamily family;
    std::span<const std::string_view> versions;  // exact codes; no code is in two families
    std::span<const std::string_view> books;
    std::string_view fixedTitle;                 // empty: the book box keeps the text it had
    bool rightToLeft;                            // the verse box switches to right-to-left
};

// The families in the order they are tested.
std::span<const FamilyBookList> familyBookLists();

// The family of a version code (exact, case-sensitive); nullptr for BookFamily::None.
const FamilyBookList* familyOfVersion(std::string_view version);

// What the book box does when it gets the focus.
struct BookBoxRefill {
    std::string version;  // the version box afterwards (a one-letter shortcut expanded)
    std::string caption;  // the window caption, "Menu Général - " and the version
    BookFamily family = BookFamily::None;
    bool refill = false;  // false: the book box keeps its list and text
    std::span<const std::string_view> books;  // the list, in order (cleared first, never appended)
    std::string bookText;                     // the box's text afterwards
    bool switchRightToLeftOn = false;         // Hebrew family: the verse box reads right to left
};
BookBoxRefill bookBoxOnFocus(std::string_view version, std::string_view bookText);
// What the book box does when the user chooses a version (picked from the list or typed):
// the list of the version's family, as on the focus, and a book the family does not hold
// gives way to its first one.
BookBoxRefill bookBoxOnVersionChange(std::string_view version, std::string_view bookText);

}  // namespace orvanel
