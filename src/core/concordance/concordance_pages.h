// The concordance pages: every verse of one text that holds a word, as one HTML page under a
// heading with the counts, the word marked in red. Six texts, one builder each; the page is
// written to the scratch page that the concordance-page window shows.
#pragma once

#include "core/text/datafolder.h"
#include "core/text/page_bytes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvanel::concordance {

inline constexpr std::string_view kScratchPage = "\\modules\\TC\\temp.htm";
inline constexpr std::string_view kWelcomePage = "\\modules\\TC\\accueil.htm";
// The paradigm page of the Greek word-study window, taken instead of the scratch page while
// that window is visible.
inline constexpr std::string_view kParadigmPage = "\\modules\\TC\\tablo.htm";

// The six texts of the pages.
enum class PageText { NA27, LXX, BHS, TM, Vulgate, LSG };

struct PageSource {
    PageText text;
    std::string_view code;  // the text code of the window's text list
    std::string_view file;
};
// In the order of the window's text list.
extern const PageSource kPageSources[6];
inline constexpr std::string_view kJosephusText = "\\modules\\JOS\\jos.txt";

// The page source of a text code (exact comparison), or nullptr.
const PageSource* pageSourceFor(std::string_view code);
// The source of a text of the list.
const PageSource& sourceOf(PageText text);


struct ConcordancePage {
    std::string_view html;      // the page, without the line break written after it
    std::shared_ptr<const PageBytes> bytes;  // what `html` lies in
    std::int64_t occurrences = 0;
    std::int64_t verses = 0;
    // The caller's term as the builder leaves it: the padded, stripped lower-case term of the
    // Greek whole-word searches, the trimmed term of the Masoretic text, else the term as given.
    std::string term;
    std::string failure;        // French message; empty when the page was written
    bool ok() const { return failure.empty(); }
};

// The page of a term over the bytes of a text file; never fails. For NA27, `josephus` names
// the Josephus text in the heading.
ConcordancePage buildConcordancePage(PageText text, std::string_view fileBytes, std::string_view term,
                                     bool josephus = false);

// The builders: the text file read through the data folder, the page built and written whole
// to the scratch page followed by one line break. A text that cannot be read, or a scratch page
// that cannot be written, gives a failure message and leaves the scratch page as it was.
// The NA27 builder reads the Josephus text when the main window's version selector reads "JOS".
ConcordancePage fctConcordanceNA27Concord(const DataFolder& data, std::string_view term, bool josephus);
ConcordancePage fctConcordanceLXXConcord(const DataFolder& data, std::string_view term);
ConcordancePage fctConcordanceBHSConcord(const DataFolder& data, std::string_view term);
ConcordancePage fctConcordTM(const DataFolder& data, std::string_view term);
ConcordancePage fctConcordanceVulgate(const DataFolder& data, std::string_view term);
ConcordancePage fctConcordanceLSG(const DataFolder& data, std::string_view term);

// The builder of a text, by its value: the concordance window's search and the main window's
// search box call the builders through it. `shownTerm`, when given, is the term as the user
// typed it (UTF-8): the heading shows it in place of `term`, the searches' code of letters the
// text's code has not (Greek or Hebrew searched in a Latin-letter text).
ConcordancePage concordancePageFor(const DataFolder& data, PageText text, std::string_view term, bool josephus,
                                   std::string_view shownTerm = {});

// The HTML export of a page file: each of its lines preceded by a line break, then one line
// break; the text therefore begins with an empty line.
std::string concordanceExportText(std::string_view source);

// The print copy of the shown document: the inner HTML of its root element, made safe as
// personal notes are (no script, no event handler, nothing that runs): the program prints it,
// the page does not print itself. Whatever the view showed (a web page too), the copy runs nothing.
std::string concordancePrintPage(std::string_view rootInnerHtml);

// The reading groups of the parallel-reading row and its 66 French book names, in list order.
extern const std::array<std::string_view, 4> kReadingGroups;
extern const std::array<std::string_view, 66> kReadingBooks;

// The term searched for the term box's text: the "*" the box shows becomes the substring marker
// "^" for the Greek texts ("NA27", "LXX"), whose font draws "^" as an apparatus sign.
std::string termBoxTerm(std::string_view textCode, std::string_view typed);

// True when a term box's term (as termBoxTerm leaves it) holds nothing to seek: blanks only, or,
// for the Greek texts, blanks and substring markers ("^", "?") only, which would match every verse.
bool termSeeksNothing(std::string_view textCode, std::string_view term);

// The term box's font for a text code: family and point size.
struct TermFont {
    std::string_view family;
    int size;
};
TermFont termBoxFont(std::string_view textCode);

}  // namespace orvanel::concordance
