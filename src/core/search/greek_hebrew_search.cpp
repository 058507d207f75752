#include "core/search/greek_hebrew_search.h"
#include "core/text/counts.h"

#include "core/catalogue/encodings.h"
#include "core/search/scan_text.h"
#include "core/text/cp1252.h"

#include <algorithm>

namespace orvanel::search {
namespace {

bool isBlank(char c) { return c == ' '; }

// A Greek word ends at a blank or at one of the signs that may follow a word in the text.
bool isGreekWordEnd(char c) {
    return c == ' ' || c == '\xC5' || c == '(' || c == ';' || c == '\xC8' || c == '\xD0' || c == '\\' ||
           c == '\xCE' || c == '&';
}

// A Hebrew word ends at a blank, the maqaf, the sof pasuq; in the letters-only copy the maqaf
// is "-" and the sof pasuq is gone.
bool isHebrewWordEnd(char c) { return c == ' ' || c == '\x83' || c == '`' || c == '-'; }

bool hasOccurrence(std::string_view text, std::string_view word, bool (*bound)(char)) {
    return countBounded(text, word, bound) > 0;
}

// The word ends as they stand in a case-folded copy.
bool isFoldedGreekWordEnd(char c) {
    return isGreekWordEnd(c) || c == '\xE5' || c == '\xE8' || c == '\xEE' || c == '\xF0';
}

// Occurrences of a word starting after a blank (or the text's start) and ending at a word end
// (or the text's end).
std::size_t countGreekWord(std::string_view text, std::string_view word, bool (*isEnd)(char) = isGreekWordEnd) {
    if (word.empty()) return 0;
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos;) {
        const std::size_t after = at + word.size();
        if ((at == 0 || text[at - 1] == ' ') && (after == text.size() || isEnd(text[after]))) {
            ++n;
            at = text.find(word, after);
        } else {
            at = text.find(word, at + 1);
        }
    }
    return n;
}

std::string missingText(const DataFolder& data, std::string_view path, std::string_view what) {
    return data.textProblem(path, "Le texte " + std::string(what) + " est introuvable : " + data.placesLookedIn(path));
}

// "N mots, N occurrences, N passages trouvés.": every noun (and the participle) agrees with its
// number; `participle` is empty for a phrase's "N versets.".
std::string countsSummary(const SearchRequest& r, std::int64_t occurrences, std::int64_t passages,
                          std::string_view noun, std::string_view participle) {
    std::string out = counted(r.wordCount, "mot") + ", " + counted(occurrences, "occurrence") + ", " +
                      counted(passages, noun);
    if (!participle.empty()) out += " " + agreeing(passages, participle);
    return out + ".";
}

// Result lines that are the verse labels of the hits; the labels are the same, once the list
// is complete (sameLabels).
void listLabels(SearchResults& results, const std::shared_ptr<const ScanText>& text, std::size_t hits) {
    results.lines = ResultLines([text](std::uint32_t i, std::uint32_t) { return std::string(text->label(i)); });
    results.lines.reserve(hits);
}
void sameLabels(SearchResults& results) { results.labels = results.lines; }

void addHit(SearchResults& results, std::size_t line) {
    results.lines.add(static_cast<std::uint32_t>(line));
    ++results.passages;
}

// Result lines that are the verse labels of the hits followed by a blank.
ResultLines labelsAndBlank(const std::shared_ptr<const ScanText>& text) {
    return ResultLines([text](std::uint32_t i, std::uint32_t) { return std::string(text->label(i)) + " "; });
}

// ---- Greek New Testament ---------------------------------------------------------------------

enum class GreekKind { AllWords, OneOfWords, ExactPhrase };
enum class GreekRange { Every, FromMatthew, Book };

// The first-word test: the word whole (after a blank or at the verse start, before a blank, a
// word-end sign or the verse end) as typed, or between blanks with letter case ignored.
// Partially, the word anywhere with letter case ignored.
bool firstWordTest(std::string_view text, std::string_view folded, std::string_view word,
                   std::string_view foldedWord, bool partial) {
    if (partial) return contains(folded, foldedWord);
    return countGreekWord(text, word) > 0 || hasOccurrence(folded, foldedWord, isBlank);
}

SearchResults runGreek(const DataFolder& data, const SearchRequest& r, GreekKind kind, GreekRange range) {
    SearchResults results;
    const bool phrase = kind == GreekKind::ExactPhrase;
    const std::string_view noun = phrase ? "verset" : "passage";
    const std::string_view participle = phrase ? "" : "trouv\xE9";
    // The phrase is stripped like the lines; a phrase that stripping empties finds nothing.
    const std::string strippedPhrase = phrase ? trim(fctEnleverAccentsNA7(r.words)) : std::string();
    if (phrase && range == GreekRange::FromMatthew) results.wordsBox = strippedPhrase;
    const auto text = scanText(data, kGreekText, phrase ? CopyForm::StrippedNA7 : CopyForm::Folded);
    if (!text) {
        results.message = missingText(data, kGreekText, "grec du Nouveau Testament");
        results.summary = countsSummary(r, 0, 0, noun, participle);
        return results;
    }
    if (!phrase && r.wordList.empty()) {
        results.summary = countsSummary(r, 0, 0, noun, participle);
        return results;
    }

    const std::string bookPrefix = r.range + " ";
    // The excluded text as typed, and in a phrase search also stripped as the phrase is, against
    // the stripped verse: typed without accents or breathings it leaves out the same verses.
    const std::string strippedExcluded = phrase ? trim(fctEnleverAccentsNA7(r.excluded)) : std::string();
    const auto excluded = [&](std::size_t i) {
        if (r.excluded.empty()) return false;
        return contains(text->text(i), r.excluded) ||
               (!strippedExcluded.empty() && contains(text->copy(i), strippedExcluded));
    };
    // The New Testament searches begin at the first line of Matthew not left out.
    std::size_t first = 0;
    if (range == GreekRange::FromMatthew) {
        first = text->lineCount();
        for (std::size_t i = 0; i < text->lineCount(); ++i)
            if (!excluded(i) && text->line(i).starts_with("Mat 1")) {
                first = i;
                break;
            }
    }

    std::vector<std::size_t> candidates;
    std::vector<std::string> folded;  // the words, case-folded
    if (phrase) {
        candidates = text->linesHolding(strippedPhrase, first);
    } else {
        for (const std::string& w : r.wordList) folded.push_back(lowerCp1252(w));
        candidates = text->linesHolding(folded[0], first);
        if (kind == GreekKind::OneOfWords && folded.size() > 1) {
            std::vector<std::size_t> more = text->linesHolding(folded[1], first), merged;
            std::set_union(candidates.begin(), candidates.end(), more.begin(), more.end(), std::back_inserter(merged));
            candidates = std::move(merged);
        }
    }

    const bool blankInWords = contains(r.words, " ");
    listLabels(results, text, candidates.size());
    for (const std::size_t i : candidates) {
        if (range == GreekRange::Book && !text->line(i).starts_with(bookPrefix)) continue;
        if (excluded(i)) continue;
        const std::string_view verse = text->text(i);
        const std::string_view copy = text->copy(i);
        if (phrase) {
            const std::size_t n = countBounded(copy, strippedPhrase, isBlank);
            if (n == 0) continue;
            addHit(results, i);
            results.occurrences += static_cast<std::int64_t>(n);
            continue;
        }
        const auto count = [&](std::size_t k) {
            const std::size_t n =
                r.partial ? countPlain(copy, folded[k]) : countGreekWord(copy, folded[k], isFoldedGreekWordEnd);
            return static_cast<std::int64_t>(std::max<std::size_t>(n, 1));
        };
        const bool firstWord = firstWordTest(verse, copy, r.wordList[0], folded[0], r.partial);
        if (kind == GreekKind::OneOfWords) {
            if (firstWord) {
                addHit(results, i);  // a hit on the first word counts no occurrence
            } else if (folded.size() > 1 &&
                       (r.partial ? contains(copy, folded[1]) : hasOccurrence(copy, folded[1], isBlank))) {
                addHit(results, i);
                results.occurrences += count(1);
            }
            continue;
        }
        if (!firstWord) continue;
        // The further words, as typed; a single word is checked again as typed.
        const std::int64_t checks = std::max<std::int64_t>(r.wordCount, 2) - 1;
        bool all = true;
        for (std::int64_t k = 1; k <= checks && all; ++k) {
            const std::size_t item =
                blankInWords && static_cast<std::size_t>(k) < r.wordList.size() ? static_cast<std::size_t>(k) : 0;
            const std::string& w = r.wordList[item];
            all = r.partial ? contains(verse, w) : hasOccurrence(verse, w, isBlank);
        }
        if (!all) continue;
        addHit(results, i);
        results.occurrences += count(0);
    }
    sameLabels(results);
    results.summary = countsSummary(r, results.occurrences, results.passages, noun, participle);
    return results;
}

// ---- Masoretic text --------------------------------------------------------------------------

// A Hebrew word or phrase: typed without vowel points it is compared with the letters-only copy.
struct HebrewNeedle {
    std::string text;
    bool byLetters = false;
};
HebrewNeedle hebrewNeedle(std::string_view typed) {
    HebrewNeedle n{std::string(typed), false};
    n.byLetters = !n.text.empty() && fctEnleverCantillation(n.text) == n.text;
    return n;
}

bool hebrewMatch(const HebrewNeedle& n, std::string_view pointed, std::string_view letters, bool partial) {
    const std::string_view in = n.byLetters ? letters : pointed;
    return partial ? contains(in, n.text) : hasOccurrence(in, n.text, isHebrewWordEnd);
}

SearchResults runHebrew(const DataFolder& data, const SearchRequest& r, bool phrase, bool oneBook,
                        bool excludeIgnoringCase) {
    SearchResults results;
    const auto summary = [&] {
        return counted(r.wordCount, "mot") + ", " +
               counted(results.passages, "passage trouv\xE9", "passages trouv\xE9s") + ".";
    };
    // One prepared text: the letters-only copy, beside the lines as read.
    const auto letters = scanText(data, kMasoreticText, CopyForm::HebrewLetters);
    if (!letters) {
        results.message = missingText(data, kMasoreticText, "h\xE9""breu massor\xE9tique");
        results.summary = summary();
        return results;
    }
    std::vector<HebrewNeedle> needles;
    if (phrase) {
        if (!r.words.empty()) needles.push_back(hebrewNeedle(r.words));
    } else {
        for (const std::string& w : r.wordList) needles.push_back(hebrewNeedle(w));
    }
    if (needles.empty()) {
        results.summary = summary();
        return results;
    }
    const HebrewNeedle& lead = needles.front();
    const std::vector<std::size_t> candidates =
        lead.byLetters ? letters->linesHolding(lead.text) : letters->linesHoldingAsRead(lead.text);
    const std::string bookPrefix = r.range + " ";
    const std::string excludedFolded = lowerCp1252(r.excluded);
    // An excluded text typed without points is also sought among the verse's letters alone, as
    // the words are.
    const HebrewNeedle excludedNeedle = hebrewNeedle(r.excluded);
    listLabels(results, letters, candidates.size());
    for (const std::size_t i : candidates) {
        if (oneBook && !letters->line(i).starts_with(bookPrefix)) continue;
        const std::string_view verse = letters->text(i);
        const std::string_view bare = letters->copy(i);
        if (!r.excluded.empty() && (excludeIgnoringCase ? contains(lowerCp1252(verse), excludedFolded)
                                                        : contains(verse, r.excluded)))
            continue;
        if (excludedNeedle.byLetters && contains(bare, excludedNeedle.text)) continue;
        if (!std::all_of(needles.begin(), needles.end(),
                         [&](const HebrewNeedle& n) { return hebrewMatch(n, verse, bare, !phrase && r.partial); }))
            continue;
        addHit(results, i);
    }
    sameLabels(results);
    results.summary = summary();
    return results;
}

}  // namespace

SearchResults fctRechNA271(const DataFolder& d, const SearchRequest& r) {
    return runGreek(d, r, GreekKind::AllWords, GreekRange::Every);
}
SearchResults fctRechNA271b(const DataFolder& d, const SearchRequest& r) {
    return runGreek(d, r, GreekKind::AllWords, GreekRange::Book);
}
SearchResults fctRechNA272(const DataFolder& d, const SearchRequest& r) {
    return runGreek(d, r, GreekKind::OneOfWords, GreekRange::FromMatthew);
}
SearchResults fctRechNA273(const DataFolder& d, const SearchRequest& r) {
    return runGreek(d, r, GreekKind::OneOfWords, GreekRange::Book);
}
SearchResults fctRechNA274(const DataFolder& d, const SearchRequest& r) {
    return runGreek(d, r, GreekKind::ExactPhrase, GreekRange::FromMatthew);
}
SearchResults fctRechNA275(const DataFolder& d, const SearchRequest& r) {
    return runGreek(d, r, GreekKind::ExactPhrase, GreekRange::Book);
}

SearchResults fctRechTM1(const DataFolder& d, const SearchRequest& r) { return runHebrew(d, r, false, false, false); }
SearchResults fctRechTM4(const DataFolder& d, const SearchRequest& r) { return runHebrew(d, r, false, true, true); }
SearchResults fctRechTM10(const DataFolder& d, const SearchRequest& r) { return runHebrew(d, r, true, false, false); }
SearchResults fctRechTM12(const DataFolder& d, const SearchRequest& r) { return runHebrew(d, r, true, true, false); }

namespace {
std::string countsInVerses(std::int64_t occurrences, std::int64_t verses) {
    return " " + counted(occurrences, "occurrence") + " dans  " + counted(verses, "verset") + ".";
}
}  // namespace

namespace {
// The parsed words of a verse (form, lemma, then the parsing code in brackets) of which the
// stripped form, lemma or code is the key. `stripped` is the verse's stripped copy: stripping
// deletes signs and lowers letters but never makes or removes a blank, so its blank-separated
// tokens are the verse's tokens stripped, one for one.
std::size_t parsedWordsNamed(std::string_view verse, std::string_view stripped, std::string_view key) {
    std::size_t words = 0;
    bool named = false, open = false;
    std::size_t s = 0;  // the token's start in the stripped copy
    for (std::size_t at = 0; at < verse.size();) {
        const std::size_t end = std::min(verse.find(' ', at), verse.size());
        const std::string_view token = verse.substr(at, end - at);
        s = std::min(s, stripped.size());
        const std::size_t strippedEnd = std::min(stripped.find(' ', s), stripped.size());
        const std::string_view strippedToken = stripped.substr(s, strippedEnd - s);
        at = end + 1;
        s = strippedEnd + 1;
        if (token.empty()) continue;
        open = true;
        named = named || strippedToken == key;
        if (token.front() != '(') continue;
        // The code closes the word.
        words += named ? 1 : 0;
        named = open = false;
    }
    return words + (open && named ? 1 : 0);
}
}  // namespace

SearchResults fctConcordanceLXXR1(const DataFolder& data, std::string_view wordsText) {
    SearchResults results;
    const auto text = scanText(data, kSeptuagintText, CopyForm::StrippedNA7);
    if (!text) results.message = missingText(data, kSeptuagintText, "de la Septante");
    // A key that stripping empties finds nothing.
    const std::string key = trim(fctEnleverAccentsNA7(wordsText));
    // One word is counted by the parsed words it names: a word whose form, lemma or parsing code
    // it is counts once (its form and its lemma are often the same), and the summary says so,
    // as the concordance counts the text's forms alone. Several words are a phrase, counted as such.
    const bool oneWord = key.find(' ') == std::string::npos;
    if (text && !key.empty()) {
        const std::vector<std::size_t> hits = text->linesHolding(key);
        results.lines = labelsAndBlank(text);
        results.lines.reserve(hits.size());
        for (std::size_t k = 0; k < hits.size(); ++k) {
            const std::size_t i = hits[k];
            // The verses as read are apart from the copy searched: a few hits ahead are asked for
            // early, so that their reads overlap.
            if (oneWord && k + 8 < hits.size()) __builtin_prefetch(text->text(hits[k + 8]).data());
            const std::size_t n = oneWord ? parsedWordsNamed(text->text(i), text->copy(i), key) : countBounded(text->copy(i), key, isBlank);
            if (n == 0) continue;
            results.lines.add(static_cast<std::uint32_t>(i));
            ++results.passages;
            results.occurrences += static_cast<std::int64_t>(n);
        }
    }
    results.summary = oneWord ? " " + counted(results.occurrences, "mot") + " (forme, lemme ou code) dans  " +
                                    counted(results.passages, "verset") + "."
                              : countsInVerses(results.occurrences, results.passages);
    return results;
}

LemmaResults fctRechercheLemmatiqueNA27F(const DataFolder& data, std::string_view wordsText) {
    LemmaResults out;
    const auto text = scanText(data, kParsedGreekText, CopyForm::StrippedNA27);
    if (!text) {
        out.found.message = missingText(data, kParsedGreekText, "grec analys\xE9 du Nouveau Testament");
        return out;
    }
    // The form typed with its accents and breathings is sought as the stripped copy writes it.
    const std::string form = wordsText.empty() ? std::string() : trim(fctEnleveAccentsNA27(wordsText.substr(1)));
    // The lemma is the token after the form, where the form stands whole as an item's form (the
    // token after it is not a parsing code).
    std::string lemma;
    if (!form.empty()) {
        for (const std::size_t i : text->linesHolding(form)) {
            const std::string_view items = text->copy(i);
            for (std::size_t at = items.find(form); at != std::string_view::npos && lemma.empty();
                 at = items.find(form, at + 1)) {
                const std::size_t after = at + form.size();
                if ((at > 0 && items[at - 1] != ' ') || after >= items.size() || items[after] != ' ') continue;
                const std::size_t tokenEnd = std::min(items.find(' ', after + 1), items.size());
                const std::string_view token = items.substr(after + 1, tokenEnd - after - 1);
                if (!token.empty() && token.front() != '(') lemma = token;
            }
            if (!lemma.empty()) break;
        }
    }
    if (lemma.empty()) {
        out.found.message = std::string(kNoResult);
        return out;
    }
    if (lemma == "b)") lemma = std::string(wordsText.substr(1));
    const std::string countPattern = " " + lemma + " (";
    const std::vector<std::size_t> hits = text->linesHolding(lemma);
    out.found.lines = labelsAndBlank(text);
    out.found.lines.reserve(hits.size());
    for (const std::size_t i : hits) {
        const std::string_view items = text->copy(i);
        if (countBounded(items, lemma, isBlank) == 0) continue;
        out.found.lines.add(static_cast<std::uint32_t>(i));
        ++out.found.passages;
        const std::size_t ofLemma = countPlain(" " + std::string(items), countPattern);
        out.found.occurrences += static_cast<std::int64_t>(std::max<std::size_t>(ofLemma, 1));
    }
    out.found.summary = countsInVerses(out.found.occurrences, out.found.passages);
    out.lemma = std::move(lemma);
    return out;
}

}  // namespace orvanel::search
