// The NET translators' notes of one verse, as a one-line HTML page. The notes file holds one
// verse a line: "Gen 1:1 " then the notes, between braces, with Greek runs "<g>…</g>", Hebrew
// runs "<h>…</h>" (legacy font codes) and footnote marks "<N12>".
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kNetNotesFile = "\\modules\\NET\\notes.txt";

struct NetNotesRequest {
    std::string_view book;  // French name (one of the 66 books)
    std::string_view chapter;
    std::string_view verse;
    // What the notes window's own boxes hold: named in the "no notes" message.
    std::string_view shownBook;
    std::string_view shownChapter;
    std::string_view shownVerse;
};

// The notes text of a verse: the rest of the last line that starts with "key chapter:verse ";
// empty when no line matches or the book is not one of the 66.
std::string_view netNotesText(std::string_view notesFile, std::string_view bookKey, std::string_view chapter,
                              std::string_view verse);

// The notes converted to HTML: braces and character 28 dropped, Greek and Hebrew runs in their
// fonts (their letters escaped), "<N" digits ">" as a superscript number; anything else kept.
std::string netNotesHtml(std::string_view notes);

// The page's line (no line break): the converted notes, "Pas de notes pour <strong>…</strong>."
// when the verse has none (no "{"), or the message of a missing notes file (notesFile null).
std::string netNotesPage(const std::string* notesFile, const NetNotesRequest& request,
                         std::string_view filePlaces = {});

}  // namespace orvanel
