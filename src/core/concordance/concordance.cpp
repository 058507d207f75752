#include "core/concordance/concordance.h"
#include "core/text/counts.h"

#include "core/catalogue/books.h"
#include "core/catalogue/references.h"
#include "core/catalogue/schemes.h"
#include "core/search/scan_text.h"
#include "core/text/cp1252.h"

#include <algorithm>
#include <iterator>

namespace orvanel::concordance {

const std::array<InlineText, 15> kInlineTexts = {{
    {"LSG", "\\modules\\LSG\\lsgfr.txt", LabelLayout::Verse, true},
    {"Darby", "\\modules\\Darby\\darby.txt", LabelLayout::FrenchDash, true},
    {"JER", "\\modules\\JER\\jer.txt", LabelLayout::KeyDash, true},
    {"TOB", "\\modules\\TOB\\tob.txt", LabelLayout::Verse, true},
    {"BFC", "\\modules\\BFC\\bfc.txt", LabelLayout::KeyDash, true},
    {"Vulgate", "\\modules\\Vg\\vulgate.txt", LabelLayout::FrenchDash},
    {"ASV", "\\modules\\ASV\\asv.txt", LabelLayout::Verse},
    {"KJV", "\\modules\\KJV\\kjv.txt", LabelLayout::FrenchDash},
    {"DIAGLOTT", "\\modules\\Diaglott\\Diaglott.txt", LabelLayout::EnglishVerse},
    {"YLT", "\\modules\\YLT\\ylt.txt", LabelLayout::FrenchDash},
    {"WEB", "\\modules\\WEB\\web.txt", LabelLayout::FrenchDash},
    {"BBE", "\\modules\\BBE\\bbe.txt", LabelLayout::FrenchDash},
    {"DR", "\\modules\\DR\\dr.txt", LabelLayout::FrenchDash},
    {"WBST", "\\modules\\Webster\\webster.txt", LabelLayout::FrenchDash},
    {"JPS", "\\modules\\JPS\\jps.txt", LabelLayout::Verse},
}};

const InlineText* inlineText(std::string_view code) {
    for (const InlineText& text : kInlineTexts)
        if (text.code == code) return &text;
    return nullptr;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from `at`; their end, or npos when there are none.
std::size_t digitsEnd(std::string_view s, std::size_t at) {
    std::size_t end = at;
    while (end < s.size() && isDigit(s[end])) ++end;
    return end == at ? std::string_view::npos : end;
}

// "<chapter><sep><verse>" from `at`, ending at a blank, the line's end or `end` (consumed).
struct ChapterVerse {
    std::string_view chapter, verse;
    std::size_t next;  // just after the verse and its ending character
};
std::optional<ChapterVerse> chapterVerse(std::string_view line, std::size_t at, char sep, char end) {
    const std::size_t c = digitsEnd(line, at);
    if (c == std::string_view::npos || c >= line.size() || line[c] != sep) return std::nullopt;
    const std::size_t v = digitsEnd(line, c + 1);
    if (v == std::string_view::npos) return std::nullopt;
    if (v < line.size() && line[v] != end) return std::nullopt;
    return ChapterVerse{line.substr(at, c - at), line.substr(c + 1, v - c - 1), std::min(v + 1, line.size())};
}

std::string reference(std::string_view key, const ChapterVerse& cv) {
    std::string out(key);
    out += ' ';
    out += cv.chapter;
    out += ':';
    out += cv.verse;
    return out;
}

}  // namespace

namespace {

// The shape of each layout's label: where its key ends, its chapter and verse, and where the
// verse text begins. nullopt for a line without that shape.
struct LabelShape {
    std::size_t keyEnd;
    ChapterVerse cv;
    std::size_t textStart;
};

std::optional<LabelShape> labelShape(std::string_view line, LabelLayout layout) {
    switch (layout) {
    case LabelLayout::Verse:
    case LabelLayout::KeyDash: {
        const std::size_t blank = line.find(' ');
        if (blank == 0 || blank == std::string_view::npos) return std::nullopt;
        const auto cv = chapterVerse(line, blank + 1, layout == LabelLayout::Verse ? ':' : '-', ' ');
        if (!cv) return std::nullopt;
        return LabelShape{blank, *cv, cv->next};
    }
    case LabelLayout::FrenchDash: {
        const std::size_t dash = line.find('-');
        if (dash == 0 || dash == std::string_view::npos) return std::nullopt;
        const auto cv = chapterVerse(line, dash + 1, '-', '-');
        if (!cv || cv->next > line.size() || line[cv->next - 1] != '-') return std::nullopt;
        return LabelShape{dash, *cv, cv->next};
    }
    case LabelLayout::GospelMarker: {
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) return std::nullopt;
        const auto cv = chapterVerse(line, blank + 1, '-', '-');
        if (!cv || line[cv->next - 1] != '-') return std::nullopt;
        std::size_t textStart = cv->next;
        if (textStart < line.size() && line[textStart] == ' ') ++textStart;
        return LabelShape{blank, *cv, textStart};
    }
    case LabelLayout::EnglishVerse:
        // The name may hold blanks ("1 Corinthians"): it ends at the blank before "<ch>:<vs>".
        for (std::size_t blank = line.find(' '); blank != std::string_view::npos; blank = line.find(' ', blank + 1))
            if (const auto cv = chapterVerse(line, blank + 1, ':', ' ')) return LabelShape{blank, *cv, cv->next};
        return std::nullopt;
    }
    return std::nullopt;
}

template <LabelLayout layout>
std::size_t labelEnd(std::string_view line) {
    const auto shape = labelShape(line, layout);
    return shape ? shape->textStart : 0;
}

}  // namespace

LabelEndFn labelEndOf(LabelLayout layout) {
    switch (layout) {
    case LabelLayout::Verse: return labelEnd<LabelLayout::Verse>;
    case LabelLayout::FrenchDash: return labelEnd<LabelLayout::FrenchDash>;
    case LabelLayout::KeyDash: return labelEnd<LabelLayout::KeyDash>;
    case LabelLayout::EnglishVerse: return labelEnd<LabelLayout::EnglishVerse>;
    case LabelLayout::GospelMarker: return labelEnd<LabelLayout::GospelMarker>;
    }
    return labelEnd<LabelLayout::Verse>;
}

namespace {

// The book key a label's key stands for; empty for a key the layout does not know.
std::string_view bookKeyFor(std::string_view key, LabelLayout layout) {
    const auto inColumn = [&](const std::array<std::string_view, 66>& column) -> std::string_view {
        for (std::size_t i = 0; i < column.size(); ++i)
            if (column[i] == key) return kBooks[i].key;
        return {};
    };
    switch (layout) {
    case LabelLayout::Verse:
    case LabelLayout::KeyDash: return key;
    case LabelLayout::FrenchDash: return inColumn(kFrenchBookCodes);
    case LabelLayout::EnglishVerse: return inColumn(kEnglishNames);
    case LabelLayout::GospelMarker: {
        // The Gospel codes of the marker, and the book keys their hits are listed under.
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kGospels = {
            {{"Mt", "Mat"}, {"Mc", "Mar"}, {"Lc", "Luk"}, {"Jn", "Joh"}}};
        for (const auto& [code, book] : kGospels)
            if (code == key) return book;
        return {};
    }
    }
    return {};
}

// Whether lines begin with a label of a layout whose key is known; the key of the line before
// is remembered, as consecutive lines mostly share it.
class LabelCheck {
public:
    explicit LabelCheck(LabelLayout layout) : layout_(layout) {}
    bool operator()(std::string_view line) {
        const auto shape = labelShape(line, layout_);
        if (!shape) return false;
        const std::string_view key = line.substr(0, shape->keyEnd);
        if (key != lastKey_) {
            lastKey_ = key;
            lastKnown_ = !bookKeyFor(key, layout_).empty();
        }
        return lastKnown_;
    }

private:
    LabelLayout layout_;
    std::string_view lastKey_;
    bool lastKnown_ = false;
};

}  // namespace

std::optional<LineLabel> readLabel(std::string_view line, LabelLayout layout) {
    const auto shape = labelShape(line, layout);
    if (!shape) return std::nullopt;
    const std::string_view bookKey = bookKeyFor(line.substr(0, shape->keyEnd), layout);
    if (bookKey.empty()) return std::nullopt;
    return LineLabel{reference(bookKey, shape->cv), shape->textStart};
}

bool hasLabel(std::string_view line, LabelLayout layout) {
    const auto shape = labelShape(line, layout);
    return shape && !bookKeyFor(line.substr(0, shape->keyEnd), layout).empty();
}

std::string countLabel(std::int64_t occurrences, std::int64_t verses) {
    return countLabel(Wording::SpacedNoStop, occurrences, verses);
}

ConcordanceResult concordanceSearch(const DataFolder& data, std::string_view versionCode, std::string_view searchBoxText) {
    ConcordanceResult result;
    if (searchBoxText.empty()) return result;
    result.searched = true;
    if (const ModuleText* module = moduleText(versionCode)) return searchModule(data, *module, searchBoxText);
    const InlineText* text = inlineText(versionCode);
    if (!text) {
        result.failed = true;
        result.label = "Texte inconnu : " + std::string(versionCode) + ".";
        return result;
    }
    // Verse labels are cut as the other searches of the same files cut them.
    const search::LabelEnd labelEnd =
        text->layout == LabelLayout::Verse ? search::verseTextOffset : labelEndOf(text->layout);
    const auto scan = search::scanText(data, text->file, search::CopyForm::Folded, labelEnd);
    if (!scan) {
        result.failed = true;
        result.label = data.textProblem(text->file, "Fichier introuvable : " + data.placesLookedIn(text->file) + ".");
        return result;
    }
    // A word is found where a word begins: at a verse's start, after a blank, an opening
    // bracket or quotation mark ("(which", "\x93earth"), a hyphen ("au-dessus") and, in a
    // French text, an elision ("l'ab\xEEme"). The lines holding the word anywhere are looked at. No label is searched: in
    // the copy a label is line breaks ending with a blank; a line that continues a verse (the
    // English-named text wraps its verses) begins with its first word.
    std::string typed(trimView(searchBoxText));
    // A text that writes "," as "~" holds no other comma: a comma typed is its "~".
    if (contains(typed, ",") && scan->linesHolding(",").empty()) std::replace(typed.begin(), typed.end(), ',', '~');
    // Blanks alone are sought as a blank, which every verse holds.
    if (typed.empty()) typed = " ";
    const std::string key = lowerCp1252(typed);
    const std::string_view word = key;
    const LabelLayout layout = text->layout;
    const bool french = text->french;
    // A term that does not open with a letter (a comma, a bracket) is found wherever it stands.
    const bool anywhere = !isFrenchWordChar(word.front());
    const auto beginsWord = [&](std::string_view copy, std::size_t i, std::size_t at) {
        if (anywhere) return true;
        if (at == 0) return scan->textOffset(i) == 0;
        const char before = copy[at - 1];
        return before == ' ' || opensWord(before) || (french && followsFrenchElision(copy, at));
    };
    const search::Finder wordFinder(word);
    const auto wordsIn = [&](std::string_view copy, std::size_t i, const search::Finder& sought, std::size_t size) {
        std::size_t n = 0;
        for (std::size_t at = sought.find(copy); at != std::string_view::npos;) {
            const bool starts = beginsWord(copy, i, at);
            if (starts) ++n;
            at = sought.find(copy, at + (starts ? size : 1));
        }
        return n;
    };
    const auto holdsWord = [&](std::size_t i) {
        const std::string_view copy = scan->copy(i);
        for (std::size_t at = wordFinder.find(copy); at != std::string_view::npos; at = wordFinder.find(copy, at + 1))
            if (beginsWord(copy, i, at)) return true;
        return false;
    };
    // A verse is found whatever the letter case, but its occurrences are those in the letter
    // case typed, at least one: searched as "light", a verse holding "Light" once counts one,
    // and one holding "light" and "Light" counts one too. They are counted in the line as
    // read, cut where its folded copy is cut.
    const std::string_view exactWord = typed;
    const search::Finder exactWordFinder(exactWord);
    const auto exactCount = [&](std::size_t i) -> std::size_t {
        const std::string_view verse = scan->text(i);
        const std::string asRead = scan->textOffset(i) > 0 ? " " + std::string(verse) : std::string(verse);
        if (asRead.size() != scan->copy(i).size()) return 1;
        return wordsIn(asRead, i, exactWordFinder, exactWord.size());
    };

    // Each entry: the hit's line, and the line whose label names its record (the same line, or
    // for a line continuing a verse of the English-named text, the labelled line before it).
    result.lines = search::ResultLines([scan, layout](std::uint32_t line, std::uint32_t recordLine) {
        const std::string_view shown = scan->line(line);
        const auto label = readLabel(scan->line(recordLine), layout);
        const std::size_t textStart = recordLine == line && label ? label->textStart : 0;
        std::string entry = label ? label->reference : std::string();
        entry += "  ";
        // The texts that write "," as "~" hold no other comma: their "~" are shown as commas.
        const std::size_t from = entry.size();
        entry += shown.substr(textStart, 99);
        std::replace(entry.begin() + static_cast<std::ptrdiff_t>(from), entry.end(), '~', ',');
        entry += "...";
        return entry;
    });
    result.lines.reserve(scan->lineCount());
    LabelCheck labelled(layout);
    std::size_t record = scan->lineCount();  // the last labelled line met
    std::size_t listedRecord = scan->lineCount();  // the record of the last entry listed
    std::size_t verseOccurrences = 0;              // its occurrences in the letter case typed
    const auto list = [&](std::size_t i) {
        if (!holdsWord(i)) return;  // inside words only
        if (labelled(scan->line(i))) {
            record = i;
        } else if (layout == LabelLayout::EnglishVerse) {
            // Only the English-named text wraps its verses: a line without a label continues the
            // record of the nearest labelled line before it.
            const std::size_t floor = record == scan->lineCount() ? 0 : record + 1;
            for (std::size_t j = i; j-- > floor;)
                if (labelled(scan->line(j))) {
                    record = j;
                    break;
                }
            if (record == scan->lineCount()) return;
        } else {
            return;  // a malformed line
        }
        // A further line of a verse already listed is the same verse: its occurrences are added,
        // and the verse counts at least one.
        if (record != listedRecord) {
            if (listedRecord != scan->lineCount())
                result.occurrences += static_cast<std::int64_t>(std::max<std::size_t>(1, verseOccurrences));
            verseOccurrences = 0;
            result.lines.add(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(record));
            ++result.verses;
        }
        listedRecord = record;
        verseOccurrences += exactCount(i);
    };
    if (layout == LabelLayout::EnglishVerse) {
        for (const std::size_t i : scan->linesHolding(word)) list(i);
    } else {
        scan->forEachLineHolding(word, list);
    }
    if (listedRecord != scan->lineCount())
        result.occurrences += static_cast<std::int64_t>(std::max<std::size_t>(1, verseOccurrences));
    result.label = countLabel(result.occurrences, result.verses);
    // Verses are found whatever the capitals, occurrences counted as typed: the word's start alone is said.
    result.label += countRuleNote(anywhere ? CountRule::AnywhereCase : CountRule::WordStart);
    return result;
}

HitReference cutHit(std::string_view resultLine) {
    HitReference hit;
    const std::string_view line = trimView(resultLine);
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return hit;
    hit.key = line.substr(0, blank);
    const std::size_t colon = line.find(':', blank);
    if (colon == std::string_view::npos) return hit;
    hit.chapter = trimView(line.substr(blank + 1, colon - blank - 1));
    const std::string_view rest = line.substr(colon + 1);
    hit.verse = rest.substr(0, rest.find(' '));
    return hit;
}

std::string copyText(std::string_view searchText, std::string_view countLabelText, const std::vector<std::string>& lines) {
    std::string out = "R\xE9sultats pour \"" + std::string(searchText) + "\"\r\n" + std::string(countLabelText) + "\r\n\r\n";
    std::string list;
    std::string previous;
    bool first = true;
    for (const std::string& line : lines) {
        const std::size_t blank = line.find(' ');
        const std::string book = fctRefVerset(line.substr(0, blank));
        // A reference line ends with a blank ("Mat 1:1 "): dropped, so one blank follows each comma.
        std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        while (!rest.empty() && rest.back() == ' ') rest.pop_back();
        if (first || book != previous) list += book + " ";
        list += rest + ", ";
        previous = book;
        first = false;
    }
    const auto replaceAll = [&list](std::string_view from, std::string_view to) {
        for (std::size_t at = list.find(from); at != std::string::npos; at = list.find(from, at + to.size()))
            list.replace(at, from.size(), to);
    };
    replaceAll(",.", ".");
    if (!list.empty()) list.pop_back();
    list += '.';
    replaceAll(" ,", ", ");
    replaceAll(", .", ".");
    replaceAll(",.", ".");
    return out + list;
}

}  // namespace orvanel::concordance
