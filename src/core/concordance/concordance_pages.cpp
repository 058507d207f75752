#include "core/concordance/concordance_pages.h"
#include "core/text/counts.h"

#include "core/catalogue/encodings.h"
#include "core/concordance/concordance.h"
#include "core/search/scan_text.h"
#include "core/text/big_buffer.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/html_append.h"
#include "core/text/page_bytes.h"
#include "core/text/safe_html.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace orvanel::concordance {

const PageSource kPageSources[6] = {
    {PageText::LSG, "LSG", "\\modules\\lsg\\lsgfr.txt"},
    {PageText::BHS, "BHS", "\\modules\\BHSv\\wtt.txt"},
    {PageText::TM, "TM*", "\\modules\\bhs\\tm.txt"},
    {PageText::NA27, "NA27", "\\modules\\NA27\\na27.txt"},
    {PageText::LXX, "LXX", "\\modules\\LXX\\lxxt.txt"},
    {PageText::Vulgate, "Vulgate", "\\modules\\Vg\\vulgate.txt"},
};

const PageSource* pageSourceFor(std::string_view code) {
    for (const PageSource& source : kPageSources)
        if (source.code == code) return &source;
    return nullptr;
}

const PageSource& sourceOf(PageText text) {
    return *std::find_if(std::begin(kPageSources), std::end(kPageSources),
                         [text](const PageSource& s) { return s.text == text; });
}

namespace {

// How a line is found and its occurrences counted.
enum class Match {
    GreekWord,       // the stripped, lower-case term as a whole word of the stripped line
    GreekSubstring,  // the stripped sought text anywhere in the stripped line
    Exact,           // the term anywhere in the line as read
    WordStart,       // the term beginning a word of the lower-case line
    Folded,          // the term anywhere in the lower-case line
    Letters,         // an unpointed Hebrew term beginning a word of the verse's letters
};

// What a hit shows.
enum class Shape {
    LabelThenText,  // hitStart label hitMiddle text hitEnd
    TextThenLabel,  // hitStart text hitMiddle label hitEnd
    WholeLine,      // hitStart line hitEnd
    LineStart,      // hitStart, the first 200 characters of the line, hitEnd
};

// One member's page: heading, hit and mark pieces. The heading is headStart, term, beforeName,
// the text's name, afterName, [occurrences, occurrence word], verses, verse word, headEnd.
struct Layout {
    Match match;
    std::string_view headStart, beforeName, name, afterName;
    bool countsOccurrences;
    std::string_view occurrenceOne, occurrenceMany;  // chosen by the occurrence count
    std::string_view verseOne, verseMany;
    std::string_view headEnd;
    Shape shape;
    std::string_view hitStart, hitMiddle, hitEnd;
    std::string_view markOpen, markClose;
    std::string_view pageEnd;
    bool tildeIsComma = false;  // the text writes "," as "~": shown as ","
};

constexpr std::string_view kGreekHead = "<font face ='Arial'>R\xE9sultats pour <font face = 'Bwgrkn' size='4'>";
constexpr std::string_view kHebrewHead = "<font face ='Arial'>R\xE9sultats pour <font face = 'Bwhebb' size='5'>";
constexpr std::string_view kLabelHit = "<br><font face='Arial' size='2'><strong>";
constexpr std::string_view kBoldMarkOpen = "<font color='red'><strong>";
constexpr std::string_view kBoldMarkClose = "</strong></font>";
// Between a Hebrew verse and its reference after it: a gap that does not collapse, so that the
// reference never touches the verse's first word. The reference ("Gen 1:2") never breaks over
// two lines: on a narrow page it goes to the next line whole, with the verse's last word.
constexpr std::string_view kHebrewLabelGap =
    "</font><font face ='Arial' size='2' style='white-space:nowrap'>&nbsp;&nbsp; ";
constexpr std::string_view kHebrewStrongLabelGap =
    "</font><font face='Arial' size='2' style='white-space:nowrap'><strong>&nbsp;&nbsp; ";

const Layout kNA27Word{Match::GreekWord, kGreekHead, "</font> dans ", "NA27", " : <b>", true,
                       " occurrence dans ", " occurrences dans ", " verset.", " versets.", "</font></b><hr>",
                       Shape::LabelThenText, kLabelHit, "</strong></font> <font face='Bwgrkn' size='3'>", "</font>",
                       "<font color ='red'>", "</font>", ""};
const Layout kNA27Substring{Match::GreekSubstring, kGreekHead, "</font> dans ", "NA27", " : <b>", false, "", "",
                            " passage ", " passages ", "</font></b><hr>", Shape::LabelThenText, kLabelHit,
                            "</strong></font> <font face='Bwgrkn' size='4'>", "</font>",
                            "<font color ='red'><strong>", kBoldMarkClose, ""};
const Layout kLXX{Match::GreekWord, kGreekHead, "</font> dans ", "LXX", " : <b>", true,
                  " occurrence dans ", " occurrences dans ", " passage ", " versets.", "</font></b><hr>",
                  Shape::LabelThenText, kLabelHit, "</strong></font> <font face='Bwgrkn' size='3'>", "</font>",
                  "<font color ='red'>", "</font>", ""};
const Layout kBHS{Match::Exact, kHebrewHead, "</font> dans ", "BHS", " : <b>", true,
                  " occurrence dans ", " occurrences dans ", " verset.", " versets.", "</font></b><hr><p align='right'>",
                  Shape::TextThenLabel, "<br><font face='Bwhebb' size='5'>", kHebrewLabelGap, "</font><br>",
                  kBoldMarkOpen, kBoldMarkClose, ""};
const Layout kTM{Match::WordStart, kHebrewHead, "</font> dans ", "TM", " : <b>", true,
                 " occurrence dans ", " occurrences dans ", " verset.", " versets.", "</font></b><hr><p align='right'>",
                 Shape::TextThenLabel, "<br><font face='Bwhebb' size='5'>",
                 kHebrewStrongLabelGap, "</strong></font> ", "<font color ='red'>", "</font>", "</p>"};
// The same page for a term without points: compared with the verse's letters alone.
const Layout kTMLetters = [] {
    Layout l = kTM;
    l.match = Match::Letters;
    return l;
}();
// The BHS page of a term without points: its letters, as on the TM page.
const Layout kBHSLetters = [] {
    Layout l = kBHS;
    l.match = Match::Letters;
    return l;
}();
const Layout kVulgate{Match::Folded, "<font face ='Arial'>R\xE9sultats pour ", " dans la ", "Vulgate", " : <b>", true,
                      " occurrence dans ", " occurrences dans ", " verset.", " versets.", "</font></b><hr>",
                      Shape::WholeLine, "<br>&#8226; ", "", "", kBoldMarkOpen, kBoldMarkClose, "", true};
const Layout kLSG{Match::Folded, "R\xE9sultats pour \"<i>", "</i>\" dans ", "LSG", " : <b>", true,
                  " occurrence dans ", " occurrences dans ", " verset", " versets", "</b><hr>",
                  Shape::LineStart, "<br>&#8226; ", "", "...", kBoldMarkOpen, kBoldMarkClose, ""};

constexpr std::size_t kLineStartLength = 200;

bool isBlank(char c) { return c == ' '; }
// The Masoretic text is stored last letter first: a word's first letter ends its stored form,
// before a blank, a maqqef ("-" in the letters copy) or the verse's end.
bool closesMasoreticWord(char c) { return c == ' ' || c == '\x83' || c == '-'; }

// Where a word bound must stand: before an occurrence, after it, or on both sides.
enum class Edges { Start, End, Both };

// How a page finds the occurrences it counts, so that the marks fall on exactly those: the
// copy of the verse text compared, the needle in that copy's form and the word bounds.
struct MarkRule {
    search::CopyForm form = search::CopyForm::AsRead;
    bool sinIsShin = false;          // "f" read as "v": unpointed, sin and shin are one letter
    std::string needle;              // in the copy's form
    bool (*bound)(char) = nullptr;   // none: anywhere
    Edges edges = Edges::Start;      // which ends of an occurrence the bound must stand at
    bool signsBefore = false;        // signs the copy drops before a word's first letter are its own
    std::string_view punctuation;    // dropped signs that are no part of the word before or after them
};

// The Greek text's punctuation and brackets, which its stripper drops with the accents.
constexpr std::string_view kGreekPunctuation = "()[];:\xC5";

// What the copy makes of each byte.
struct ByteMap {
    std::array<char, 256> to{};
    std::array<bool, 256> kept{};
};

const ByteMap& byteMap(search::CopyForm form, bool sinIsShin) {
    static const auto maps = [] {
        std::array<ByteMap, 12> all{};
        for (int f = 0; f < 6; ++f)
            for (int b = 0; b < 256; ++b) {
                const std::string one = search::copyOf(std::string(1, static_cast<char>(b)), static_cast<search::CopyForm>(f));
                for (int shin = 0; shin < 2; ++shin) {
                    ByteMap& m = all[static_cast<std::size_t>(f * 2 + shin)];
                    m.kept[static_cast<std::size_t>(b)] = !one.empty();
                    const char c = one.empty() ? '\0' : one[0];
                    m.to[static_cast<std::size_t>(b)] = shin && c == 'f' ? 'v' : c;
                }
            }
        return all;
    }();
    return maps[static_cast<std::size_t>(form) * 2 + (sinIsShin ? 1 : 0)];
}

// The rule's occurrences in a copy, none overlapping: [begin, end) in the copy.
template <class Visit>
void forEachOccurrence(std::string_view copy, const MarkRule& rule, Visit visit) {
    const std::string_view needle = rule.needle;
    if (needle.empty()) return;
    for (std::size_t at = copy.find(needle); at != std::string_view::npos;) {
        const std::size_t after = at + needle.size();
        const bool starts = !rule.bound || rule.edges == Edges::End || at == 0 || rule.bound(copy[at - 1]);
        const bool ends = !rule.bound || rule.edges == Edges::Start || after == copy.size() || rule.bound(copy[after]);
        if (starts && ends) {
            visit(at, after);
            at = copy.find(needle, after);
        } else {
            at = copy.find(needle, at + 1);
        }
    }
}

// The verse text copied in the rule's form, with the place in the text of every copied byte.
std::string ruleCopy(std::string_view text, const MarkRule& rule, std::vector<std::uint32_t>* places = nullptr) {
    const ByteMap& map = byteMap(rule.form, rule.sinIsShin);
    std::string copy;
    copy.reserve(text.size());
    if (places) places->clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (!map.kept[b]) continue;
        copy.push_back(map.to[b]);
        if (places) places->push_back(static_cast<std::uint32_t>(i));
    }
    return copy;
}

// Text escaped, its "~" shown as the commas they stand for where the layout says so.
void appendShown(PageBytes& out, std::string_view text, const Layout& layout) {
    if (!layout.tildeIsComma) {
        appendEscapedHtml(out, text);
        return;
    }
    for (std::size_t at = text.find('~'); at != std::string_view::npos; at = text.find('~')) {
        appendEscapedHtml(out, text.substr(0, at));
        out += ",";
        text.remove_prefix(at + 1);
    }
    appendEscapedHtml(out, text);
}

// The text cut into runs, each marked or not, in order: each occurrence the rule finds is a
// marked run. A mark covers the characters of the occurrence as the text writes them, with the
// signs the copy dropped after its last letter (and, where the rule says so, before its first).
// `aligned`, when given, is the text's copy in the rule's form already made, byte for byte in
// its place (a case-folded text's prepared copy): it is searched as it is, no copy of its own made.
struct Run {
    std::size_t begin, end;
    bool marked;
};
std::vector<Run> markedRuns(std::string_view text, const MarkRule& rule,
                            std::optional<std::string_view> aligned = std::nullopt) {
    std::vector<Run> runs;
    if (rule.needle.empty()) {
        runs.push_back({0, text.size(), false});
        return runs;
    }
    const ByteMap& map = byteMap(rule.form, rule.sinIsShin);
    const auto dropped = [&](char c) {
        return !map.kept[static_cast<unsigned char>(c)] && rule.punctuation.find(c) == std::string_view::npos;
    };
    std::vector<std::uint32_t> places;
    std::string made;
    if (!aligned) made = ruleCopy(text, rule, &places);
    const std::string_view copy = aligned ? *aligned : std::string_view(made);
    const auto place = [&](std::size_t k) { return aligned ? k : std::size_t{places[k]}; };
    std::size_t from = 0;
    forEachOccurrence(copy, rule, [&](std::size_t begin, std::size_t end) {
        std::size_t first = place(begin);
        std::size_t last = place(end - 1) + 1;
        if (rule.signsBefore)
            while (first > from && dropped(text[first - 1])) --first;
        while (last < text.size() && dropped(text[last])) ++last;
        runs.push_back({from, first, false});
        runs.push_back({first, last, true});
        from = last;
    });
    runs.push_back({from, text.size(), false});
    return runs;
}

// The text escaped, each occurrence the rule finds between the mark pieces.
void appendMarked(PageBytes& out, std::string_view text, const MarkRule& rule, const Layout& layout,
                  std::optional<std::string_view> aligned = std::nullopt) {
    for (const Run& run : markedRuns(text, rule, aligned)) {
        if (run.marked) out.append(layout.markOpen);
        appendShown(out, text.substr(run.begin, run.end - run.begin), layout);
        if (run.marked) out.append(layout.markClose);
    }
}

// The same for a Hebrew verse, which the text stores in display order (its last word first,
// each word's letters from left to right): the words go into a right-to-left span in reading
// order, each word a left-to-right span of its own, so that a verse wrapped over several lines
// reads on from the right of one line to the right of the next. A mark over a blank is cut
// into one mark for each word.
void appendMarkedRightToLeft(PageBytes& out, std::string_view text, const MarkRule& rule, const Layout& layout,
                             std::optional<std::string_view> aligned = std::nullopt) {
    std::vector<std::vector<Run>> words(1);
    for (const Run& run : markedRuns(text, rule, aligned)) {
        std::size_t at = run.begin;
        while (at < run.end) {
            const std::size_t blank = std::min(run.end, static_cast<std::size_t>(text.find(' ', at)));
            if (blank > at) words.back().push_back({at, blank, run.marked});
            if (blank == run.end) break;
            if (!words.back().empty()) words.emplace_back();
            at = blank + 1;
        }
    }
    out.append("<span dir='rtl'>");
    bool first = true;
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        if (word->empty()) continue;
        if (!first) out.append(" ");
        first = false;
        out.append("<span dir='ltr'>");
        for (const Run& run : *word) {
            if (run.marked) out.append(layout.markOpen);
            appendShown(out, text.substr(run.begin, run.end - run.begin), layout);
            if (run.marked) out.append(layout.markClose);
        }
        out.append("</span>");
    }
    out.append("</span>");
}

// Whole-word occurrences of `word` in a line, words bounded by blanks and the line's ends;
// two occurrences may share the blank between them. An empty word is found where the
// blank-padded line holds two blanks in a row.
std::size_t greekWordCount(std::string_view line, std::string_view word) {
    if (word.empty()) {
        const bool found = line.empty() || line.front() == ' ' || line.back() == ' ' || contains(line, "  ");
        return found ? 1 : 0;
    }
    return search::countBounded(line, word, [](char c) { return c == ' '; });
}

struct Needles {
    std::string find;  // sought in the compared copy of the line
    MarkRule mark;     // what a hit shows marked: what was counted
    std::string shown; // the term in the heading
    std::string term;  // the caller's term afterwards
};

bool isSubstringSearch(std::string_view term) { return contains(term, "^") || contains(term, "?"); }

// A Hebrew term written without points or cantillation (its letters alone, as the forms of the
// Strong-tagged text are): compared with the verse's letters, points dropped on both sides.
bool isUnpointedHebrew(std::string_view term) {
    const std::string t = trim(term);
    return !t.empty() && fctEnleverCantillation(t) == t;
}

Needles needlesFor(const Layout& layout, std::string_view term) {
    Needles n;
    switch (layout.match) {
    case Match::GreekWord: {
        // Whole words of the stripped text: every form of the word, whatever its accents.
        n.find = trim(fctEnleverAccentsNA7(term));
        n.mark = {search::CopyForm::StrippedNA7, false, n.find, isBlank, Edges::Both, true, kGreekPunctuation};
        n.term = " " + n.find + " ";
        // The heading names the word as it was clicked or typed, breathings and accents kept;
        // only the search compares without them.
        n.shown = " " + trim(term) + " ";
        break;
    }
    case Match::GreekSubstring: {
        // "?" without "^" serves as the marker.
        const char marker = contains(term, "^") ? '^' : '?';
        const std::string sought = !term.empty() && term.front() == marker
                                       ? std::string(term.substr(1))
                                       : std::string(term.substr(0, term.find(marker)));
        // Compared without accents, breathings or case on both sides, as the whole-word search
        // is: a beginning typed unaccented finds its accented forms.
        n.find = fctEnleverAccentsNA7(sought);
        n.mark = {search::CopyForm::StrippedNA7, false, n.find, nullptr, Edges::Start, false, kGreekPunctuation};
        n.shown = n.term = std::string(term);
        break;
    }
    case Match::Exact:
        n.find = n.mark.needle = n.shown = trim(term);
        n.term = std::string(term);
        break;
    case Match::WordStart:
        n.shown = n.term = trim(term);
        n.find = lowerCp1252(n.shown);
        n.mark = {search::CopyForm::Folded, false, n.find, closesMasoreticWord, Edges::End, false, {}};
        break;
    case Match::Letters:
        n.shown = n.term = trim(term);
        n.mark = {search::CopyForm::HebrewLetters, true, {}, closesMasoreticWord, Edges::End, false, "`"};
        n.mark.needle = ruleCopy(n.shown, n.mark);
        n.find = n.mark.needle;
        break;
    case Match::Folded:
        n.find = lowerCp1252(term);
        // A comma typed as the page shows it is the text's "~".
        if (layout.tildeIsComma) std::replace(n.find.begin(), n.find.end(), ',', '~');
        n.mark = {search::CopyForm::Folded, false, n.find, nullptr, Edges::Start, false, {}};
        n.shown = n.term = std::string(term);
        break;
    }
    return n;
}

// What a layout's count counts, said after the counts.
CountRule countRuleOf(Match match) {
    switch (match) {
    case Match::GreekWord: return CountRule::WholeWord;
    case Match::GreekSubstring: return CountRule::AnywhereAccents;
    case Match::Exact: return CountRule::Anywhere;
    case Match::WordStart: return CountRule::WordStart;  // Hebrew letters: no capitals to fold
    case Match::Folded: return CountRule::AnywhereCase;
    case Match::Letters: return CountRule::WordStartLetters;
    }
    return CountRule::WholeWord;
}

void appendCount(PageBytes& out, std::int64_t n) {
    if (n >= 0) out += " ";
    out += std::to_string(n);
}

// The prepared form a layout's search reads.
search::CopyForm copyFormOf(Match match) {
    switch (match) {
    case Match::GreekWord:
    case Match::GreekSubstring: return search::CopyForm::StrippedNA7;
    case Match::WordStart:
    case Match::Folded: return search::CopyForm::Folded;
    case Match::Letters: return search::CopyForm::HebrewLetters;
    case Match::Exact: break;
    }
    return search::CopyForm::AsRead;
}

// Where the verse text of a line begins: the Vulgate's lines begin with the French dash label
// (as in the concordance window, which searches the same file); the others with a verse label.
search::LabelEnd labelEndFor(PageText text) {
    return text == PageText::Vulgate ? labelEndOf(LabelLayout::FrenchDash) : search::verseTextOffset;
}

// The lines of the record a line belongs to, when records run on over lines without a label:
// from the last labelled line at or before it (the line itself when none is) to the line before
// the next labelled one.
struct Record {
    std::size_t first, end;
};
Record recordOf(const search::ScanText& scan, std::size_t i) {
    std::size_t first = i;
    for (std::size_t j = i + 1; j-- > 0;)
        if (scan.textOffset(j) > 0) {
            first = j;
            break;
        }
    std::size_t end = i + 1;
    while (end < scan.lineCount() && scan.textOffset(end) == 0) ++end;
    return {first, end};
}

// `continued`: the text's records run on over lines without a label (the Josephus text): a hit
// is the whole record, shown under its label with all its lines, and counted once however many
// of its lines hold the term.
ConcordancePage build(const Layout& layout, const search::ScanText& scan, std::string_view term,
                      std::string_view name, bool continued = false, std::string_view shownTerm = {}) {
    ConcordancePage page;
    const Needles needles = needlesFor(layout, term);
    page.term = needles.term;

    // First the hits and their counts, so that the page is written once into room made for it:
    // the lines whose verse text's copy holds the term (an empty term: every line).
    std::vector<std::uint32_t> hits;
    std::size_t room = 1024;
    const search::Finder finder(needles.find);
    std::string letters;  // a line's letters, sin read as shin
    const auto consider = [&](std::size_t i) {
        const std::string_view copy = scan.copy(i);
        std::size_t count = 0;
        switch (layout.match) {
        case Match::GreekWord: count = greekWordCount(copy, needles.find); break;
        case Match::Letters:
            letters.assign(copy);
            std::replace(letters.begin(), letters.end(), 'f', 'v');
            forEachOccurrence(letters, needles.mark, [&](std::size_t, std::size_t) { ++count; });
            break;
        case Match::WordStart:
            forEachOccurrence(copy, needles.mark, [&](std::size_t, std::size_t) { ++count; });
            break;
        case Match::GreekSubstring: count = 1; break;
        case Match::Exact:
        case Match::Folded: count = std::max<std::size_t>(1, finder.count(copy)); break;
        }
        if (count == 0) return;
        // The substring search counts verses only.
        if (layout.countsOccurrences) page.occurrences += static_cast<std::int64_t>(count);
        std::size_t line = scan.line(i).size();
        if (continued) {
            const Record record = recordOf(scan, i);
            if (!hits.empty() && hits.back() == record.first) return;  // a record already listed
            i = record.first;
            line = 0;
            for (std::size_t j = record.first; j < record.end; ++j) line += scan.line(j).size() + 1;
        }
        hits.push_back(static_cast<std::uint32_t>(i));
        ++page.verses;
        // At most: the hit's markup, every character escaped, a mark around every occurrence.
        room += layout.hitStart.size() + layout.hitMiddle.size() + layout.hitEnd.size() + 5 * line +
                (count + line / std::max<std::size_t>(needles.mark.needle.size(), 1)) *
                    (layout.markOpen.size() + layout.markClose.size());
    };
    if (needles.find.empty() || (layout.match == Match::Letters && contains(needles.find, "v"))) {
        // A "v" of the term stands for the sin too: every line is looked at.
        for (std::size_t i = 0; i < scan.lineCount(); ++i) consider(i);
    } else {
        scan.forEachLineHolding(needles.find, consider);
    }

    auto bytes = std::make_shared<PageBytes>(room + 5 * needles.shown.size() + 2);
    PageBytes& html = *bytes;
    html += "<font face='Arial' size='2'>";
    html.append(layout.headStart);
    if (!shownTerm.empty()) {
        // Letters typed in Unicode that the text's code has not (Greek or Hebrew searched in a
        // Latin-letter text): as the user typed them, not in the searches' code.
        html.append(escapeHtmlFromUtf8(shownTerm));
    } else if (layout.match == Match::GreekSubstring || layout.match == Match::GreekWord) {
        // The marker shows as the "*" the user typed, in a font that draws it: the Greek font
        // draws "^" as a sign of the critical apparatus. The Septuagint's word search drops it
        // from what it seeks, but the heading still shows what was typed.
        std::string_view shown = needles.shown;
        for (std::size_t at = shown.find('^'); at != std::string_view::npos; at = shown.find('^')) {
            appendEscapedHtml(html, shown.substr(0, at));
            html.append("<font face='Arial'>*</font>");
            shown.remove_prefix(at + 1);
        }
        appendEscapedHtml(html, shown);
    } else {
        appendEscapedHtml(html, needles.shown);
    }
    html.append(layout.beforeName);
    html.append(name);
    html.append(layout.afterName);
    const bool one = page.verses <= 1;
    if (layout.countsOccurrences) {
        appendCount(html, page.occurrences);
        html.append(page.occurrences <= 1 ? layout.occurrenceOne : layout.occurrenceMany);
    }
    appendCount(html, page.verses);
    const std::string_view verseWord = one ? layout.verseOne : layout.verseMany;
    html.append(verseWord);
    // How the counts count, after them; one blank between them.
    // The Josephus text's whole words are said: the concordance window counts its word starts.
    const CountRule counts = countRuleOf(layout.match);
    std::string_view rule =
        countRuleNote(continued && counts == CountRule::WholeWord ? CountRule::WholeWordSaid : counts);
    if (verseWord.ends_with(' ') && !rule.empty()) rule.remove_prefix(1);
    html.append(rule);
    html.append(layout.headEnd);

    // A case-folded copy lies where the text lies, byte for byte: the marks are found in it.
    const bool foldedInPlace = scan.form() == search::CopyForm::Folded &&
                               needles.mark.form == search::CopyForm::Folded && !needles.mark.sinIsShin;
    const auto copyOfText = [&](std::string_view text) -> std::optional<std::string_view> {
        if (!foldedInPlace) return std::nullopt;
        return scan.searchable().substr(static_cast<std::size_t>(text.data() - scan.raw().data()), text.size());
    };
    for (const std::uint32_t i : hits) {
        // The label (for the verse-labelled texts, up to and including the first blank after
        // the line's first ":") is shown, never searched nor marked.
        const std::string_view line = scan.line(i);
        const std::string_view label = line.substr(0, scan.textOffset(i));
        const std::string_view text = scan.text(i);
        html.append(layout.hitStart);
        switch (layout.shape) {
        case Shape::LabelThenText:
            appendEscapedHtml(html, label);
            html.append(layout.hitMiddle);
            appendMarked(html, text, needles.mark, layout, copyOfText(text));
            // The record's further lines, run on after a blank.
            if (continued)
                for (std::size_t j = i + 1, end = recordOf(scan, i).end; j < end; ++j) {
                    const std::string_view more = scan.text(j);
                    html += ' ';
                    appendMarked(html, more, needles.mark, layout, copyOfText(more));
                }
            break;
        case Shape::TextThenLabel:
            appendMarkedRightToLeft(html, text, needles.mark, layout, copyOfText(text));
            html.append(layout.hitMiddle);
            appendEscapedHtml(html, label);
            break;
        case Shape::WholeLine:
            appendEscapedHtml(html, label);
            appendMarked(html, text, needles.mark, layout, copyOfText(text));
            break;
        case Shape::LineStart: {
            const std::string_view start = line.substr(0, kLineStartLength);
            appendEscapedHtml(html, start.substr(0, std::min(label.size(), start.size())));
            if (start.size() > label.size()) {
                const std::string_view shown = start.substr(label.size());
                appendMarked(html, shown, needles.mark, layout, copyOfText(shown));
            }
            break;
        }
        }
        html.append(layout.hitEnd);
    }
    html.append(layout.pageEnd);
    html.append("</font>");
    // The line break written after the page follows it in its bytes.
    html.append("\r\n");
    page.html = html.view().substr(0, html.view().size() - 2);
    page.bytes = std::move(bytes);
    return page;
}

const Layout& layoutOf(PageText text, std::string_view term) {
    switch (text) {
    case PageText::NA27: return isSubstringSearch(term) ? kNA27Substring : kNA27Word;
    case PageText::LXX: return kLXX;
    case PageText::BHS: return isUnpointedHebrew(term) ? kBHSLetters : kBHS;
    case PageText::TM: return isUnpointedHebrew(term) ? kTMLetters : kTM;
    case PageText::Vulgate: return kVulgate;
    case PageText::LSG: return kLSG;
    }
    return kLSG;
}

}  // namespace

ConcordancePage buildConcordancePage(PageText text, std::string_view fileBytes, std::string_view term, bool josephus) {
    const Layout& layout = layoutOf(text, term);
    const std::string_view name = text == PageText::NA27 && josephus ? std::string_view("JOS") : layout.name;
    const search::ScanText scan(fileBytes, copyFormOf(layout.match), labelEndFor(text));
    return build(layout, scan, term, name, text == PageText::NA27 && josephus);
}

namespace {

// The page of a text read through the data folder and written to the scratch page.
ConcordancePage writtenPage(const DataFolder& data, PageText text, std::string_view term, bool josephus,
                            std::string_view shownTerm = {}) {
    const bool readsJosephus = text == PageText::NA27 && josephus;
    const std::string_view file = readsJosephus ? kJosephusText : sourceOf(text).file;
    const Layout& layout = layoutOf(text, term);
    // The text's prepared copy is kept between searches, as the other searches keep theirs.
    const auto scan = search::scanText(data, file, copyFormOf(layout.match), labelEndFor(text));
    if (!scan) {
        ConcordancePage page;
        page.term = std::string(term);
        page.failure = data.textProblem(file, "Le texte ne peut pas \xEAtre lu : " + data.placesLookedIn(file) + ".");
        return page;
    }
    ConcordancePage page =
        build(layout, *scan, term, readsJosephus ? std::string_view("JOS") : layout.name, readsJosephus, shownTerm);
    // Written with the line break that follows it in its bytes.
    if (!data.writeWhole(kScratchPage, page.bytes->view()))
        page.failure = "La page " + std::string(kScratchPage) + " n'a pas pu \xEAtre \xE9" "crite.";
    return page;
}

}  // namespace

ConcordancePage fctConcordanceNA27Concord(const DataFolder& data, std::string_view term, bool josephus) {
    return writtenPage(data, PageText::NA27, term, josephus);
}
ConcordancePage fctConcordanceLXXConcord(const DataFolder& data, std::string_view term) {
    return writtenPage(data, PageText::LXX, term, false);
}
ConcordancePage fctConcordanceBHSConcord(const DataFolder& data, std::string_view term) {
    return writtenPage(data, PageText::BHS, term, false);
}
ConcordancePage fctConcordTM(const DataFolder& data, std::string_view term) {
    return writtenPage(data, PageText::TM, term, false);
}
ConcordancePage fctConcordanceVulgate(const DataFolder& data, std::string_view term) {
    return writtenPage(data, PageText::Vulgate, term, false);
}
ConcordancePage fctConcordanceLSG(const DataFolder& data, std::string_view term) {
    return writtenPage(data, PageText::LSG, term, false);
}

ConcordancePage concordancePageFor(const DataFolder& data, PageText text, std::string_view term, bool josephus,
                                   std::string_view shownTerm) {
    if (!shownTerm.empty()) return writtenPage(data, text, term, josephus, shownTerm);
    switch (text) {
    case PageText::NA27: return fctConcordanceNA27Concord(data, term, josephus);
    case PageText::LXX: return fctConcordanceLXXConcord(data, term);
    case PageText::BHS: return fctConcordanceBHSConcord(data, term);
    case PageText::TM: return fctConcordTM(data, term);
    case PageText::Vulgate: return fctConcordanceVulgate(data, term);
    case PageText::LSG: return fctConcordanceLSG(data, term);
    }
    return writtenPage(data, text, term, josephus);
}

std::string concordanceExportText(std::string_view source) {
    std::string text;
    text.reserve(source.size() + 64);
    LineCursor lines(source);
    std::string_view line;
    while (lines.next(line)) text.append("\r\n").append(line);
    text.append("\r\n");
    return withEncodingDeclared(text);
}

std::string concordancePrintPage(std::string_view rootInnerHtml) {
    std::string page = "<html>";
    page.append(rootInnerHtml).append("</html>");
    return safeHtml(page);
}

const std::array<std::string_view, 4> kReadingGroups = {"Fran\xE7" "ais", "Anglais", "Etude", "Langues anciennes"};

const std::array<std::string_view, 66> kReadingBooks = {
    "Gen\xE8se", "Exode", "L\xE9vitique", "Nombres", "Deut\xE9ronome", "Josu\xE9", "Juges", "Ruth", "1 Samuel",
    "2 Samuel", "1 Rois", "2 Rois", "1 Chroniques", "2 Chroniques", "Esdras", "N\xE9h\xE9mie", "Esther", "Job",
    "Psaumes", "Proverbes", "Eccl\xE9siaste", "Cantique des cantiques", "Esa\xEF" "e", "J\xE9r\xE9mie",
    "Lamentations", "Ez\xE9" "chiel", "Daniel", "Os\xE9" "e", "Jo\xEBl", "Amos", "Abdias", "Jonas", "Mich\xE9" "e",
    "Nahoum", "Habaquq", "Sophonie", "Agg\xE9" "e", "Zacharie", "Malachie", "Matthieu", "Marc", "Luc", "Jean",
    "Actes", "Romains", "1 Corinthiens", "2 Corinthiens", "Galates", "Eph\xE9siens", "Philippiens", "Colossiens",
    "1 Thessaloniciens", "2 Thessaloniciens", "1 Timoth\xE9" "e", "2 Timoth\xE9" "e", "Tite", "Phil\xE9mon",
    "H\xE9" "breux", "Jacques", "1 Pierre", "2 Pierre", "1 Jean", "2 Jean", "3 Jean", "Jude", "R\xE9v\xE9lation",
};

std::string termBoxTerm(std::string_view textCode, std::string_view typed) {
    std::string term(typed);
    if (textCode == "LXX" || textCode == "NA27") std::replace(term.begin(), term.end(), '*', '^');
    return term;
}

bool termSeeksNothing(std::string_view textCode, std::string_view term) {
    const bool greek = textCode == "LXX" || textCode == "NA27";
    return std::all_of(term.begin(), term.end(), [greek](char c) {
        return c == ' ' || c == '\t' || (greek && (c == '^' || c == '?'));
    });
}

TermFont termBoxFont(std::string_view textCode) {
    if (textCode == "TM*" || textCode == "BHS") return {"Bwhebb", 16};
    if (textCode == "LXX" || textCode == "NA27") return {"Bwgrkn", 14};
    return {"Arial", 10};
}

}  // namespace orvanel::concordance
