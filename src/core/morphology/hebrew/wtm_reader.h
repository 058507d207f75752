// The Westminster morphology text (\modules\BHSv\wtm.txt): one line per verse, the verse
// label ("Gen 1:1"), two blanks, then the verse's items "lemma(code)" separated by blanks; a
// lemma holding "+" is a prefix of the item that follows it. And what the Westminster
// window makes of it: the words of the BHS verse, each word's joined entry, its lemmas and
// code entries, the preselected word, the verse analysis page, the TOB chapter lists.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {
class DataFolder;

inline constexpr std::string_view kWtmFile = "\\modules\\BHSv\\wtm.txt";
inline constexpr std::string_view kWtmItemList = "\\modules\\BHSv\\corrbhs.txt";
inline constexpr std::string_view kWtmVersePage = "\\modules\\TC\\wtm.htm";

// Book key of the 39 books ("Genèse" -> "Gen"); empty for any other name.
std::string_view wtmBookKey(std::string_view frenchBook);

struct WtmVerse {
    std::string label;               // "Gen 1:1"; empty when no line matched
    std::vector<std::string> items;  // the item lines, in verse order
    std::vector<std::string> lstMots;  // each item's lemma, "+" removed
    std::vector<std::string> lstCode;  // each item's code, between its parentheses
    std::string itemList;            // what \modules\BHSv\corrbhs.txt holds
};

// Finds the verse's line (the first line that begins with "Gen 1:1 "; chapter and verse
// trimmed) and splits it into items; writes the item list file.
WtmVerse fctLireWTM(const DataFolder& data, std::string_view book, std::string_view chapter,
                    std::string_view verse);
// The same on the text of the file (no file written).
WtmVerse parseWtmVerse(std::string_view wtmText, std::string_view book, std::string_view chapter,
                       std::string_view verse);

// The words of the analysis window's BHS verse (stored last word first, blank-separated) in
// the order of the verse, empty pieces left out.
std::vector<std::string> bhsWordList(std::string_view verseText);

// One joined word entry per word: every run of prefix items is joined with the item that
// follows it, so that entry i belongs to word i of the BHS verse.
std::vector<std::string> fctAssocierBHS(const std::vector<std::string>& items);

// The items of a joined entry (a line break after every ")"), as lemma and code entry: the
// lemma before the first "(", "+" removed; the code entry after the first "(" for a lemma
// beginning with "@", otherwise after the first "@" of the line, keeping the ")".
struct WtmLemma {
    std::string lemma;
    std::string codeEntry;
};
std::vector<WtmLemma> lemmasOfEntry(std::string_view joinedEntry);
// The word of a listed entry that the lemma at `row` of its joined entry belongs to. Words
// joined by a maqqef ("yneP>\x83l[;", stored last word first) are one entry of the list and
// hold the lemmas of all of them: a lemma ends its word unless it is a one-letter prefix joined
// to what follows. When the words and the lemmas do not pair up, or the entry is one word, the
// entry whole.
std::string wordOfLemma(std::string_view entryWord, std::string_view joinedEntry, std::size_t row);
// What \tools\temp.txt holds after a word selection: the entry with CR LF after every ")",
// then CR LF.
std::string itemLinesOfEntry(std::string_view joinedEntry);

// The word to select for a double-clicked word: the first word equal to it, or equal to it
// once both lose their cantillation; nullopt when no word matches or the word is empty.
std::optional<std::size_t> preselectIndex(const std::vector<std::string>& words, std::string_view word);

// ---- Verse analysis page -------------------------------------------------------------------

struct VersePageWord {
    std::string word;                            // Bwhebb
    std::vector<std::pair<std::string, std::string>> lemmaLinks;  // lemma, its analysis
    std::string analysis;                        // analysis of the last lemma
    std::string definition;                      // definitionFromDictionaryLine
};
// The definition of a dictionary page's first line: before "</strong>", without "<strong>"
// and "<", trimmed; "-" when nothing is left.
std::string definitionFromDictionaryLine(std::string_view firstLine);
// "Analyse morphologique de " + reference page; every inserted text escaped.
std::string wtmVersePage(std::string_view reference, const std::vector<VersePageWord>& words);

// ---- Hidden passage selectors --------------------------------------------------------------

// The chapters of a book in the TOB text (lines "Gen 1:1 ..."), in file order, a repeat
// only when not next to the same chapter.
std::vector<std::string> tobChapters(std::string_view tobText, std::string_view bookKey);
// The verses of a chapter: lines holding "Gen 1:".
std::vector<std::string> tobVerses(std::string_view tobText, std::string_view bookKey, std::string_view chapter);

}  // namespace orvanel
