// Glossed verse pages: one verse as a style block followed by one hover box per word; pointing
// at a word pops up its lemma, a short French definition and the French analysis of its code.
// The New Testament page is built from the parsed NA27 text, the Septuagint page from the
// parsed LXX text; both read their items from memory and write the page and the item list.
#pragma once

#include "core/text/datafolder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kNa27ParsedText = "\\modules\\NA27\\na27p.txt";
inline constexpr std::string_view kLxxParsedText = "\\modules\\LXX\\lxx.txt";
inline constexpr std::string_view kGlossItemList = "\\tools\\temp.txt";
inline constexpr std::string_view kNa27GlossedPage = "\\modules\\TC\\na27.htm";
inline constexpr std::string_view kLxxGlossedPage = "\\modules\\TC\\lxx.htm";

// The two lines in which the pages' style blocks differ.
struct GlossStyle {
    std::string_view top;         // "top: 2em;"
    std::string_view background;  // "background: #FFFFCE;"
};
inline constexpr GlossStyle kNa27Style{"top: 2em;", "background: #FFFFCE;"};
inline constexpr GlossStyle kLxxStyle{"top: 2em;", "background: #FFFFCC;"};

// The 26-line style block, lines joined by CR LF, no line break after "</style>".
std::string glossStyleBlock(const GlossStyle& style);

// One item of a parsed Greek line: "form lemma (code)". A missing lemma or code is empty.
struct GlossItem {
    std::string form;
    std::string lemma;
    std::string code;  // without "(" and ")"
};

// The item list file's text: the verse after its label, trimmed, a CR LF after every ")",
// and a final line break.
std::string glossItemListText(std::string_view verseRest);
// The items of an item list text, empty lines skipped.
std::vector<GlossItem> glossItems(std::string_view itemListText);

// The analysis texts shortened for the boxes.
std::string abbreviateNa27Analysis(std::string_view analysis);
std::string abbreviateLxxAnalysis(std::string_view analysis);

// The first `count` bytes of a text (all of it when shorter).
std::string firstChars(std::string_view text, std::size_t count);

// The form shown in a box: its first two characters become "a)" or "e)" when the Beta-code
// lemma begins with ")A" or ")E".
std::string glossShownForm(std::string_view form, std::string_view betaLemma);

// The verse line's items after the label "<key> <chapter>:<verse> ": the first line beginning
// with the label; nullopt when no line does.
std::optional<std::string_view> glossVerseItems(std::string_view text, std::string_view label);

struct GlossedPage {
    std::string page;      // the page text, the file without its final line break
    std::string itemList;  // what \tools\temp.txt was given
    std::vector<std::string> messages;  // missing files and files that could not be written
};

// `fctLemmatiserNA27`: the page of a New Testament verse (French book name, chapter, verse as
// the analysis window holds them), written to \modules\TC\na27.htm. A verse the text lacks
// gives the style block alone; a missing text still writes the page, and names the file.
GlossedPage fctLemmatiserNA27(const DataFolder& data, std::string_view book, std::string_view chapter,
                              std::string_view verse);
// `fctLemmatiserLXX`: the same for a Septuagint verse, written to \modules\TC\lxx.htm.
GlossedPage fctLemmatiserLXX(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse);

}  // namespace orvanel
