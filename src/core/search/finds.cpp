#include "core/search/finds.h"
#include "core/text/counts.h"

#include "core/catalogue/encodings.h"
#include "core/catalogue/references.h"
#include "core/search/scan_text.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/html_append.h"

#include <algorithm>
#include <vector>

namespace orvanel::search {
namespace {

constexpr std::string_view kFrenchText = "\\modules\\lsg\\lsgfr.txt";
constexpr std::string_view kGreekText = "\\modules\\NA27\\na27.txt";
constexpr std::string_view kMasoreticText = "\\modules\\bhs\\tm.txt";

// `sinIsShin`: the copy's sins are read as shins (a word compared by its Hebrew letters).
FindResult find(const DataFolder& data, std::string_view path, CopyForm form, std::string_view foldedWord,
                bool sinIsShin = false) {
    FindResult found;
    const auto text = scanText(data, path, form);
    if (!text) {
        found.message = data.textProblem(path, "Le texte de la recherche est introuvable : " + data.placesLookedIn(path));
        return found;
    }
    if (foldedWord.empty()) return found;
    std::string previousBook;
    std::string_view previousKey;  // the book key whose name previousBook is
    std::size_t record = text->lineCount();  // the line whose label a continuation line takes
    std::size_t lastHitRecord = text->lineCount();
    std::string_view recordLabel;
    std::string& references = found.references;
    std::size_t scanned = 0;  // the lines before it were looked at for a label
    const auto visit = [&](std::size_t i, std::size_t count) {
        // The labels are read from the lines as read, apart from the copy searched: a line a few
        // ahead is asked for early, as a common word is in most lines.
        if (i + 8 < text->lineCount()) __builtin_prefetch(text->line(i + 8).data());
        // The record of a line without a label is the last labelled line before it: looked
        // for from the line back, so that the lines between finds are not read.
        for (std::size_t r = i + 1; r-- > scanned;)
            if (const std::string_view label = text->label(r); !label.empty()) {
                record = r;
                recordLabel = label;
                break;
            }
        scanned = i + 1;
        if (record == text->lineCount()) return;  // text before any label
        found.occurrences += static_cast<int>(count);
        if (record == lastHitRecord) return;  // a continuation of a verse already listed
        lastHitRecord = record;
        // A verse label as a French reference: the book key becomes the book's name.
        const std::string_view label = recordLabel;
        const std::size_t blank = label.find(' ');
        const std::string_view key = label.substr(0, blank);
        const std::string_view rest = blank == std::string_view::npos ? std::string_view() : trimView(label.substr(blank + 1));
        const bool first = references.empty();
        const bool sameBook = !first && key == previousKey;
        const std::string book = sameBook ? std::string() : fctRefVerset(key);
        // ", " between references; the book name and its blank only where the book changes.
        if (!first) references += ", ";
        if (first || (!sameBook && book != previousBook)) references.append(book).append(1, ' ');
        references += rest;
        if (!sameBook) previousBook = book;
        previousKey = key;
        ++found.verses;
    };
    if (sinIsShin && contains(foldedWord, "v")) {
        // A shin of the word stands for a sin of the text too: every line is looked at.
        std::string letters;
        for (std::size_t i = 0; i < text->lineCount(); ++i) {
            letters.assign(text->copy(i));
            std::replace(letters.begin(), letters.end(), 'f', 'v');
            if (const std::size_t count = countPlain(letters, foldedWord); count > 0) visit(i, count);
        }
    } else {
        text->forEachLineHolding(foldedWord, visit);
    }
    return found;
}

// Greek typed with or without accents, breathings or the SPIonic marks: the bare letters.
std::string bareGreek(std::string_view word) {
    std::string stripped = fctEnleveAccentsNA27(word);
    std::erase(stripped, ')');
    return lowerCp1252(fctSPtoBW(stripped));
}

// What each find counts: the word anywhere in the verse text, inside words too.
FindResult counting(FindResult found, CountRule rule) {
    found.rule = rule;
    return found;
}

}  // namespace

FindResult fctFindLSG(const DataFolder& data, std::string_view word) {
    return counting(find(data, kFrenchText, CopyForm::Folded, lowerCp1252(word)), CountRule::AnywhereCase);
}

FindResult fctFindNA27(const DataFolder& data, std::string_view word, bool josephus) {
    return counting(find(data, josephus ? kJosephusText : kGreekText, CopyForm::StrippedNA27Folded, bareGreek(word)),
                    CountRule::AnywhereAccents);
}

FindResult fctFindTM(const DataFolder& data, std::string_view word) {
    // A word typed without points is compared with the verses' letters, sin and shin as one.
    if (!word.empty() && fctEnleverCantillation(word) == word) {
        std::string letters(word);
        std::replace(letters.begin(), letters.end(), 'f', 'v');
        return counting(find(data, kMasoreticText, CopyForm::HebrewLetters, letters, true), CountRule::AnywhereLetters);
    }
    return counting(find(data, kMasoreticText, CopyForm::Folded, lowerCp1252(word)), CountRule::Anywhere);
}

FindResult fctFindLXX(const DataFolder& data, std::string_view word) {
    return counting(find(data, kSeptuagintPlainText, CopyForm::StrippedNA27Folded, bareGreek(word)),
                    CountRule::AnywhereAccents);
}

// ---- TMN ---------------------------------------------------------------------------------------

namespace {

struct TmnHit {
    std::string book, reference;  // the book's name, and book chapter:verse
    std::string_view text;        // the verse text as read
    std::string_view folded;      // the same, case-folded
};

// The verses of the headed text whose verse text holds the word (headings, notes, chapter
// markers and verse numbers are not searched); a reference that repeats the one before counts
// once.
// Whether the lines met in order are among `lines` (ascending).
class LineSet {
public:
    explicit LineSet(std::vector<std::size_t> lines) : lines_(std::move(lines)) {}
    bool has(std::size_t i) {
        while (next_ < lines_.size() && lines_[next_] < i) ++next_;
        return next_ < lines_.size() && lines_[next_] == i;
    }

private:
    std::vector<std::size_t> lines_;
    std::size_t next_ = 0;
};

std::vector<TmnHit> scanTmn(const ScanText& text, std::string_view foldedWord, int& occurrences) {
    std::vector<TmnHit> hits;
    hits.reserve(text.lineCount());
    // The book headings, the chapter markers and the lines that may hold the word are found by
    // searches over the whole text; the walk over the lines only keeps the reference.
    LineSet headings(text.linesHoldingAsRead("**"));
    LineSet chapters(text.linesHoldingAsRead("Chapitre_"));
    LineSet holding(text.linesHolding(foldedWord));
    std::string book;
    std::string_view chapter, verse;  // in the text as read
    std::string lastReference;
    for (std::size_t i = 0; i < text.lineCount(); ++i) {
        const std::string_view raw = text.line(i);
        const std::string_view line = trimView(raw);
        if (line.empty()) continue;
        if (line.size() < 16 && contains(line, "[") && contains(line, "]")) continue;  // a note
        if (headings.has(i)) {
            std::string name(line);
            for (std::size_t at = name.find("**"); at != std::string::npos; at = name.find("**")) name.erase(at, 2);
            if (!trimView(name).empty()) book = trim(name);
            continue;
        }
        std::string_view verseText;
        if (chapters.has(i)) {
            const std::size_t marker = line.find("Chapitre_");
            const std::size_t numberStart = line.find('_', marker) + 1;
            const std::size_t blank = line.find(' ', numberStart);
            if (blank == std::string_view::npos) continue;  // a marker with no verse
            chapter = line.substr(numberStart, blank - numberStart);
            verse = "1";
            verseText = trimView(line.substr(blank + 1));
        } else if (const std::size_t blank = line.find(' '); blank != std::string_view::npos) {
            verse = line.substr(0, blank);
            verseText = trimView(line.substr(blank + 1));
        } else {
            verseText = line;  // a line without a blank keeps the verse number before it
        }
        if (!holding.has(i)) continue;
        const std::size_t offset = static_cast<std::size_t>(verseText.data() - raw.data());
        const std::string_view folded = text.copy(i).substr(offset, verseText.size());
        if (!contains(folded, foldedWord)) continue;
        std::string reference = book;
        reference.append(" ").append(chapter).append(":").append(verse);
        if (reference == lastReference) continue;
        lastReference = reference;
        occurrences += static_cast<int>(std::max<std::size_t>(countPlain(folded, foldedWord), 1));
        hits.push_back({book, std::move(reference), verseText, folded});
    }
    return hits;
}

// The heading's word, given as HTML.
std::string noResult(std::string_view wordHtml) {
    return "Aucun r\xE9sultat pour <strong>" + std::string(wordHtml) + "</strong> dans la TMN !";
}

std::string summary(std::string_view wordHtml, int occurrences, int verses) {
    return "R\xE9sultat pour <strong>" + std::string(wordHtml) + "</strong> dans la TMN : <strong> " +
           std::to_string(occurrences) + "</strong> " + agreeing(occurrences, "occurrence") + " dans <strong> " +
           std::to_string(verses) + "</strong> " + agreeing(verses, "verset") +
           std::string(countRuleNote(CountRule::AnywhereCase)) + " : ";
}

// The verse text escaped, every occurrence of the word (letter case ignored) in red.
void appendMarkedText(std::string& out, const TmnHit& hit, std::string_view foldedWord) {
    std::size_t from = 0;
    for (std::size_t at = hit.folded.find(foldedWord); at != std::string_view::npos;
         at = hit.folded.find(foldedWord, from)) {
        appendEscapedHtml(out, hit.text.substr(from, at - from));
        out += "<font color = 'red'>";
        appendEscapedHtml(out, hit.text.substr(at, foldedWord.size()));
        out += "</font>";
        from = at + foldedWord.size();
    }
    appendEscapedHtml(out, hit.text.substr(from));
}

template <class Assemble>
TmnPage tmnPage(const DataFolder& data, std::string_view word, std::string_view shownWord, Assemble assemble) {
    TmnPage page;
    const std::string foldedWord = lowerCp1252(word);
    const auto text = scanText(data, kTmnText, CopyForm::Folded, noLabel);
    std::vector<TmnHit> hits;
    if (!text) page.message = data.unreadableTextMessage(kTmnText).value_or(std::string());
    if (text && !foldedWord.empty()) hits = scanTmn(*text, foldedWord, page.occurrences);
    page.verses = static_cast<int>(hits.size());
    const std::string heading = shownWord.empty() ? escapeHtml(word) : escapeHtmlFromUtf8(shownWord);
    page.html =
        hits.empty() ? noResult(heading) : assemble(hits, foldedWord, summary(heading, page.occurrences, page.verses));
    return page;
}

}  // namespace

TmnPage fctFindTMN(const DataFolder& data, std::string_view word, std::string_view shownWord) {
    const auto assemble = [](const std::vector<TmnHit>& hits, std::string_view foldedWord, std::string head) {
        std::size_t room = head.size() + 64;
        for (const TmnHit& hit : hits) room += 64 + 2 * hit.reference.size() + 6 * hit.text.size();
        std::string html;
        html.reserve(room);
        html += "<font face = 'Times' size = '3'>";
        html += head;
        for (const TmnHit& hit : hits) {
            html += "<br><strong>";
            appendEscapedHtml(html, hit.reference);
            html += "</strong> ";
            appendMarkedText(html, hit, foldedWord);
        }
        html += "</font>";
        return html;
    };
    return tmnPage(data, word, shownWord, assemble);
}

TmnPage fctFindTMNT(const DataFolder& data, std::string_view word, std::string_view shownWord) {
    return tmnPage(data, word, shownWord, [](const std::vector<TmnHit>& hits, std::string_view, std::string head) {
        std::string list;
        const std::string* previousBook = nullptr;
        for (const TmnHit& hit : hits) {
            if (!list.empty()) list += ", ";
            const bool sameBook = previousBook && *previousBook == hit.book;
            list += escapeHtml(sameBook ? std::string_view(hit.reference).substr(hit.book.size() + 1)
                                        : std::string_view(hit.reference));
            previousBook = &hit.book;
        }
        return "<font face = 'Arial' size = '1'>" + head + list + ".</font>";
    });
}

}  // namespace orvanel::search
