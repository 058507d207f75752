#include "core/search/french_search.h"
#include "core/text/counts.h"

#include "core/search/scan_text.h"
#include "core/text/cp1252.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace orvanel::search {
namespace {

// Lower case, and "." "," ";" as blanks: the one folding of the text and of the typed words,
// byte for byte, so offsets in the folded copy are offsets in the raw text.
constexpr std::array<char, 256> makeFold() {
    std::array<char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<char>(i);
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<char>(c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7) t[c] = static_cast<char>(c + 32);
    t[0x8A] = static_cast<char>(0x9A);
    t[0x8C] = static_cast<char>(0x9C);
    t[0x8E] = static_cast<char>(0x9E);
    t[0x9F] = static_cast<char>(0xFF);
    t['.'] = t[','] = t[';'] = ' ';
    return t;
}
constexpr std::array<char, 256> kFold = makeFold();

std::string fold(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = kFold[static_cast<unsigned char>(c)];
    return out;
}

// Where the verse text of a line starts: after the first blank after its first ":"; the line's
// end when it has no ":" or no blank after it.
std::size_t verseTextStart(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return line.size();
    const std::size_t blank = line.find(' ', colon);
    return blank == std::string_view::npos ? line.size() : blank + 1;
}

// A folded word or phrase to look for, whole-word or inside longer words, in the case-folded
// copy of the text: a blank of the needle stands for a blank, ".", "," or ";" of the text. One
// run of the needle without blanks, the anchor, is looked for first, the rest compared around
// it: the rarest in a sample of the text searched when there is one (a phrase's common words
// would stop the scan at every turn), else the longest; on a tie the longer, then the first.
// `sampled` gives a run's count in the sample.
using SampledCount = std::function<std::size_t(std::string_view)>;
class Needle {
public:
    Needle(std::string_view typed, bool partial, const SampledCount& sampled = {}) : text_(trim(fold(typed))) {
        const Anchor anchor = anchorOf(text_, sampled);
        anchorAt_ = anchor.at;
        finder_.emplace(anchor.run);
        valid_ = !text_.empty() && text_.find_first_of("\r\n") == std::string::npos;
        checkBefore_ = !partial && valid_ && isFrenchWordChar(text_.front());
        checkAfter_ = !partial && valid_ && isFrenchWordChar(text_.back());
    }
    Needle(const Needle&) = delete;
    Needle& operator=(const Needle&) = delete;

    bool valid() const { return valid_; }
    std::size_t size() const { return text_.size(); }

    // The next acceptable match in hay[from, to), or npos; the word ends are checked against
    // the whole of hay.
    std::size_t next(std::string_view hay, std::size_t from, std::size_t to) const {
        if (!valid_) return std::string_view::npos;
        const std::string_view within = hay.substr(0, to);
        for (std::size_t a = finder_->find(within, from + anchorAt_); a != std::string_view::npos;
             a = finder_->find(within, a + 1)) {
            const std::size_t at = a - anchorAt_;
            const std::size_t after = at + text_.size();
            if (after > to || !sameFolded(hay.substr(at, text_.size()))) continue;
            const bool startOk = !checkBefore_ || at == 0 || !isFrenchWordChar(hay[at - 1]);
            const bool endOk = !checkAfter_ || after >= hay.size() || !isFrenchWordChar(hay[after]);
            if (startOk && endOk) return at;
        }
        return std::string_view::npos;
    }

    std::string_view anchor() const { return finder_->needle(); }

    // Whether a slice of folded text holds an acceptable match.
    bool in(std::string_view slice) const { return next(slice, 0, slice.size()) != std::string_view::npos; }

    // Acceptable matches in a slice, none overlapping.
    std::int64_t count(std::string_view slice) const {
        std::int64_t n = 0;
        for (std::size_t at = next(slice, 0, slice.size()); at != std::string_view::npos;
             at = next(slice, at + text_.size(), slice.size()))
            ++n;
        return n;
    }

private:
    struct Anchor {
        std::size_t at;
        std::string_view run;
    };
    static Anchor anchorOf(std::string_view text, const SampledCount& sampled) {
        std::vector<Anchor> runs;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != ' ') continue;
            if (i > start) runs.push_back({start, text.substr(start, i - start)});
            start = i + 1;
        }
        if (runs.empty()) return {0, text.substr(0, 0)};
        std::vector<std::size_t> seen(runs.size(), 0);
        if (runs.size() > 1 && sampled)
            for (std::size_t r = 0; r < runs.size(); ++r) seen[r] = sampled(runs[r].run);
        std::size_t best = 0;
        for (std::size_t r = 1; r < runs.size(); ++r)
            if (seen[r] < seen[best] || (seen[r] == seen[best] && runs[r].run.size() > runs[best].run.size()))
                best = r;
        return runs[best];
    }
    bool sameFolded(std::string_view slice) const {
        for (std::size_t k = 0; k < text_.size(); ++k)
            if (kFold[static_cast<unsigned char>(slice[k])] != text_[k]) return false;
        return true;
    }

    std::string text_;
    std::size_t anchorAt_ = 0;
    std::optional<Finder> finder_;
    bool valid_ = false;
    bool checkBefore_ = false;
    bool checkAfter_ = false;
};

enum class Kind { AllWords, OneOfWords, ExactPhrase };
enum class Range { Bible, AT, NT, Book };

struct Procedure {
    Kind kind;
    Range range;
    bool countOccurrences = false;   // the whole-Bible all-words search
    bool excludeIgnoringCase = false;  // the one-book all-words search
};

std::string summaryOf(const SearchRequest& request, const SearchResults& r, bool withOccurrences) {
    std::string s = std::to_string(request.wordCount) + " mots, ";
    if (withOccurrences)
        s += " " + counted(r.occurrences, "occurrence") + ",  ";
    return singularSummary(s + counted(r.passages, "passage trouv\xE9", "passages trouv\xE9s") + ".");
}

// Hands `visit` the lines holding an acceptable match of the needle in [from, to) of the copy,
// each once, in order.
template <class Visit>
void forEachLineHolding(const ScanText& text, std::size_t from, std::size_t to, const Needle& needle, Visit visit) {
    const std::string_view copy = text.searchable();
    std::size_t line = 0;
    for (std::size_t at = needle.next(copy, from, to); at != std::string_view::npos;) {
        line = text.lineAt(at, line);
        visit(line);
        if (line + 1 >= text.lineCount()) break;
        at = needle.next(copy, std::max(text.copyStart(line + 1), at + 1), to);
    }
}

SearchResults run(const DataFolder& data, const SearchRequest& request, const Procedure& p) {
    SearchResults results;
    // The case-folded copy is the one the finds and the concordances of this text search too.
    const std::shared_ptr<const ScanText> text = scanText(data, kFrenchText, CopyForm::Folded);
    if (!text) {
        results.message = data.textProblem(
            kFrenchText, "Le texte fran\xE7""ais de la recherche est introuvable : " + data.placesLookedIn(kFrenchText));
        results.summary = summaryOf(request, results, p.countOccurrences);
        return results;
    }
    std::size_t from = 0, to = text->searchable().size();
    if (p.range == Range::AT || p.range == Range::NT) {
        // The New Testament begins at the first line that begins with "Mat 1".
        const std::size_t nt = text->firstLineStartingWith("Mat 1");
        const std::size_t ntStart =
            nt < text->lineCount() ? static_cast<std::size_t>(text->line(nt).data() - text->raw().data()) : to;
        (p.range == Range::AT ? to : from) = ntStart;
    }

    // Candidate lines: those holding the first word, any word, or the phrase.
    std::vector<std::unique_ptr<Needle>> words;
    if (p.kind == Kind::ExactPhrase) {
        words.push_back(std::make_unique<Needle>(request.words, false,
                                                 [&text](std::string_view run) { return text->sampledCount(run); }));
    } else {
        for (const std::string& w : request.wordList) words.push_back(std::make_unique<Needle>(w, request.partial));
    }
    results.lines = ResultLines([text](std::uint32_t i, std::uint32_t) { return resultLine(text->line(i)); });
    results.lines.reserve(text->lineCount());
    const std::string bookPrefix = request.range + " ";
    const std::string excludedFolded = lowerCp1252(request.excluded);
    const auto consider = [&](std::size_t i) {
        const std::string_view rawText = text->text(i);
        const std::string_view foldedText = text->copy(i);
        if (p.range == Range::Book && !text->line(i).starts_with(bookPrefix)) return;
        if (!request.excluded.empty()) {
            const bool excluded = p.excludeIgnoringCase ? contains(lowerCp1252(rawText), excludedFolded)
                                                        : contains(rawText, request.excluded);
            if (excluded) return;
        }
        if (p.kind == Kind::AllWords &&
            !std::all_of(words.begin() + 1, words.end(), [&](const auto& w) { return w->in(foldedText); }))
            return;
        results.lines.add(static_cast<std::uint32_t>(i));
        ++results.passages;
        if (p.countOccurrences) results.occurrences += words.front()->count(foldedText);
    };
    if (p.kind == Kind::OneOfWords) {
        // The lines holding any of the words, each once, in order.
        std::vector<std::size_t> candidates;
        for (const auto& w : words) {
            std::vector<std::size_t> more, merged;
            forEachLineHolding(*text, from, to, *w, [&more](std::size_t i) { more.push_back(i); });
            merged.reserve(candidates.size() + more.size());
            std::set_union(candidates.begin(), candidates.end(), more.begin(), more.end(), std::back_inserter(merged));
            candidates = std::move(merged);
        }
        for (const std::size_t i : candidates) consider(i);
    } else if (!words.empty()) {
        forEachLineHolding(*text, from, to, *words.front(), consider);
    }
    results.labels = results.lines.sameHits(
        [text](std::uint32_t i, std::uint32_t) { return verseLabel(text->line(i)); });
    results.summary = summaryOf(request, results, p.countOccurrences);
    return results;
}

}  // namespace

std::vector<std::string> searchWords(std::string_view wordsText) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < wordsText.size()) {
        const std::size_t start = wordsText.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        std::size_t end = wordsText.find(' ', start);
        if (end == std::string_view::npos) end = wordsText.size();
        words.emplace_back(wordsText.substr(start, end - start));
        at = end;
    }
    return words;
}

SearchRequest makeRequest(std::string_view wordsBox, std::string_view excluded, bool partial, std::string range) {
    SearchRequest r;
    r.words = trim(wordsBox);
    r.wordList = searchWords(r.words);
    r.wordCount = static_cast<std::int64_t>(r.wordList.size());
    r.excluded = std::string(excluded);
    r.partial = partial;
    r.range = std::move(range);
    return r;
}

std::string resultLine(std::string_view rawLine) { return std::string(rawLine.substr(0, 55)) + "..."; }

std::string verseLabel(std::string_view rawLine) { return trim(rawLine.substr(0, verseTextStart(rawLine))); }

std::string phraseAnchor(std::string_view phrase, std::string_view text) {
    const std::string hay = fold(text);
    if (hay.empty()) return std::string(Needle(phrase, false).anchor());
    return std::string(Needle(phrase, false, [&hay](std::string_view run) { return sampledCount(hay, run); }).anchor());
}

std::string singularSummary(std::string summary) {
    if (summary.starts_with("1 mots,")) summary.replace(0, 7, "1 mot,");
    if (summary.starts_with("0 mots,")) summary.replace(0, 7, "0 mot,");
    return summary;
}

SearchResults fctRechLSG1(const DataFolder& d, const SearchRequest& r) { return run(d, r, {Kind::AllWords, Range::Bible, true}); }
SearchResults fctRechLSG2(const DataFolder& d, const SearchRequest& r) { return run(d, r, {Kind::AllWords, Range::AT}); }
SearchResults fctRechLSG3(const DataFolder& d, const SearchRequest& r) { return run(d, r, {Kind::AllWords, Range::NT}); }
SearchResults fctRechLSG4(const DataFolder& d, const SearchRequest& r) {
    return run(d, r, {Kind::AllWords, Range::Book, false, true});
}
SearchResults fctRechLSG5(const DataFolder& d, const SearchRequest& r) { return run(d, r, {Kind::OneOfWords, Range::Bible}); }
SearchResults fctRechLSG6(const DataFolder& d, const SearchRequest& r) { return run(d, r, {Kind::OneOfWords, Range::AT}); }
SearchResults fctRechLSG7(const DataFolder& d, const SearchRequest& r) { return run(d, r, {Kind::OneOfWords, Range::NT}); }
SearchResults fctRechLSG8(const DataFolder& d, const SearchRequest& r) { return run(d, r, {Kind::OneOfWords, Range::Book}); }
SearchResults fctRechLSG9(const DataFolder& d, const SearchRequest& r) { return run(d, r, {Kind::ExactPhrase, Range::Bible}); }
SearchResults fctRechLSG10(const DataFolder& d, const SearchRequest& r) { return run(d, r, {Kind::ExactPhrase, Range::AT}); }
SearchResults fctRechLSG11(const DataFolder& d, const SearchRequest& r) { return run(d, r, {Kind::ExactPhrase, Range::NT}); }
SearchResults fctRechLSG12(const DataFolder& d, const SearchRequest& r) { return run(d, r, {Kind::ExactPhrase, Range::Book}); }

}  // namespace orvanel::search
