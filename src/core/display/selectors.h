// The lists of the main window's four selectors (version, book, chapter, verse) and the
// up-down steps of the chapter and verse boxes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// The version selector's list, in order; "---" entries only separate groups.
extern const std::array<std::string_view, 23> kMainVersionList;

// The book selector's list for a version (Windows-1252 bytes): the works of Homer and
// Hesiod for "HH", the two poems for "Homère", the Talmud tractates for "TAL", the four
// works of Josephus for "JOS" and "JOS-E", the 66 books for every other text (the list the
// main window's load gives).
std::vector<std::string_view> RemplirLivres(std::string_view version);

// The book the book selector takes when the user changes the version: the list's first book
// when the book shown belongs to another family of lists (a Talmud tractate under "HH", a
// Bible book under "TAL", a work of Homer under "LSG"); nullopt when it stays. A name of no
// list at all stays too: it may be a book the version itself knows.
std::optional<std::string_view> bookAfterVersionChange(std::string_view version, std::string_view book);

// Chapters of one of the 66 books (exact French name), 0 for any other name.
int chapterCount(std::string_view book);
// Verses of a chapter of one of the 66 books; 0 for another name or a chapter outside it.
int verseCount(std::string_view book, int chapter);

// The chapter selector's list, "1" … the book's last chapter; empty for a name outside the
// 66 books.
std::vector<std::string> chapterList(std::string_view book);
// The verse selector's list, "1" … the chapter's last verse; empty when the book is not one
// of the 66 or the chapter text (trimmed) is not a chapter of it.
std::vector<std::string> verseList(std::string_view book, std::string_view chapter);

// One step of the chapter or verse up-down: up gives the number before, down the number
// after, never below 1. A text that is not a number steps from 1.
enum class Step { Up, Down };
std::string stepNumber(std::string_view text, Step step);

}  // namespace orvanel
