#include "core/search/french_search.h"

#include "core/text/cp1252.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <mutex>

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

// The French text with its folded copy and where the New Testament begins, kept while the
// data folder's cache hands back the same bytes.
struct PreparedText {
    std::shared_ptr<const std::string> raw;
    std::string folded;
    std::size_t ntStart = 0;  // the first line that begins with "Mat 1"; the size when none
};

std::size_t newTestamentStart(std::string_view text) {
    constexpr std::string_view kMat = "Mat 1";
    if (text.starts_with(kMat)) return 0;
    for (std::size_t at = text.find(kMat); at != std::string_view::npos; at = text.find(kMat, at + 1))
        if (text[at - 1] == '\n' || text[at - 1] == '\r') return at;
    return text.size();
}

std::shared_ptr<const PreparedText> prepared(const DataFolder& data) {
    static std::mutex mutex;
    static std::shared_ptr<const PreparedText> last;
    std::shared_ptr<const std::string> raw = data.read(kFrenchText);
    if (!raw) return nullptr;
    std::lock_guard lock(mutex);
    if (last && last->raw == raw) return last;
    auto text = std::make_shared<PreparedText>();
    text->raw = raw;
    text->folded = fold(*raw);
    text->ntStart = newTestamentStart(*raw);
    last = text;
    return last;
}

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// One line of the text: where it starts, where its verse text starts (after the label) and
// where it ends (before its line break).
struct Line {
    std::size_t start = 0;
    std::size_t text = 0;
    std::size_t end = 0;
};

std::size_t verseTextStart(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return line.size();
    const std::size_t blank = line.find(' ', colon);
    return blank == std::string_view::npos ? line.size() : blank + 1;
}

// A folded word or phrase to look for, whole-word or inside longer words.
class Needle {
public:
    Needle(std::string_view typed, bool partial)
        : text_(trim(fold(typed))), searcher_(text_.begin(), text_.end()) {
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
        const char* base = hay.data();
        while (from + text_.size() <= to) {
            const char* hit = std::search(base + from, base + to, searcher_);
            if (hit == base + to) return std::string_view::npos;
            const std::size_t at = static_cast<std::size_t>(hit - base);
            const std::size_t after = at + text_.size();
            const bool startOk = !checkBefore_ || at == 0 || !isFrenchWordChar(hay[at - 1]);
            const bool endOk = !checkAfter_ || after >= hay.size() || !isFrenchWordChar(hay[after]);
            if (startOk && endOk) return at;
            from = at + 1;
        }
        return std::string_view::npos;
    }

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
    std::string text_;
    std::boyer_moore_horspool_searcher<std::string::const_iterator> searcher_;
    bool valid_ = false;
    bool checkBefore_ = false;
    bool checkAfter_ = false;
};

// The lines whose verse text holds the needle, in [from, to) of the folded text, each once.
std::vector<Line> linesHolding(std::string_view folded, std::size_t from, std::size_t to, const Needle& needle) {
    std::vector<Line> lines;
    Line line{0, 0, 0};
    bool haveLine = false;
    std::size_t at = needle.next(folded, from, to);
    while (at != std::string_view::npos) {
        if (!haveLine || at >= line.end) {
            std::size_t start = at;
            const std::size_t floor = haveLine ? line.end : from;
            while (start > floor && !isLineEnd(folded[start - 1])) --start;
            std::size_t end = at;
            while (end < folded.size() && !isLineEnd(folded[end])) ++end;
            line = {start, start + verseTextStart(folded.substr(start, end - start)), end};
            haveLine = true;
        }
        if (at >= line.text && at + needle.size() <= line.end) {
            lines.push_back(line);
            at = needle.next(folded, line.end, to);
        } else {
            at = needle.next(folded, at + 1, to);
        }
    }
    return lines;
}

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
        s += " " + std::to_string(r.occurrences) + " occurrences,  " + std::to_string(r.passages);
    else
        s += std::to_string(r.passages);
    return singularSummary(s + " passages trouv\xE9s.");
}

SearchResults run(const DataFolder& data, const SearchRequest& request, const Procedure& p) {
    SearchResults results;
    const std::shared_ptr<const PreparedText> text = prepared(data);
    if (!text) {
        results.message = "Le texte fran\xE7""ais de la recherche est introuvable : " +
                          data.placesLookedIn(kFrenchText);
        results.summary = summaryOf(request, results, p.countOccurrences);
        return results;
    }
    const std::string_view raw = *text->raw;
    const std::string_view folded = text->folded;

    std::size_t from = 0, to = raw.size();
    if (p.range == Range::AT) to = text->ntStart;
    if (p.range == Range::NT) from = text->ntStart;

    // Candidate lines: those holding the first word, any word, or the phrase.
    std::vector<std::unique_ptr<Needle>> words;
    if (p.kind == Kind::ExactPhrase) {
        words.push_back(std::make_unique<Needle>(request.words, false));
    } else {
        for (const std::string& w : request.wordList) words.push_back(std::make_unique<Needle>(w, request.partial));
    }
    std::vector<Line> candidates;
    if (!words.empty()) {
        if (p.kind == Kind::OneOfWords) {
            for (const auto& w : words) {
                std::vector<Line> more = linesHolding(folded, from, to, *w);
                std::vector<Line> merged;
                merged.reserve(candidates.size() + more.size());
                std::merge(candidates.begin(), candidates.end(), more.begin(), more.end(), std::back_inserter(merged),
                           [](const Line& a, const Line& b) { return a.start < b.start; });
                merged.erase(std::unique(merged.begin(), merged.end(),
                                         [](const Line& a, const Line& b) { return a.start == b.start; }),
                             merged.end());
                candidates = std::move(merged);
            }
        } else {
            candidates = linesHolding(folded, from, to, *words.front());
        }
    }

    const std::string bookPrefix = request.range + " ";
    const std::string excludedFolded = lowerCp1252(request.excluded);
    for (const Line& line : candidates) {
        const std::string_view rawLine = raw.substr(line.start, line.end - line.start);
        const std::string_view rawText = raw.substr(line.text, line.end - line.text);
        const std::string_view foldedText = folded.substr(line.text, line.end - line.text);
        if (p.range == Range::Book && !rawLine.starts_with(bookPrefix)) continue;
        if (!request.excluded.empty()) {
            const bool excluded = p.excludeIgnoringCase ? contains(lowerCp1252(rawText), excludedFolded)
                                                        : contains(rawText, request.excluded);
            if (excluded) continue;
        }
        if (p.kind == Kind::AllWords &&
            !std::all_of(words.begin() + 1, words.end(), [&](const auto& w) { return w->in(foldedText); }))
            continue;
        results.lines.push_back(resultLine(rawLine));
        results.labels.push_back(verseLabel(rawLine));
        ++results.passages;
        if (p.countOccurrences) results.occurrences += words.front()->count(foldedText);
    }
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

std::string singularSummary(std::string summary) {
    if (summary.starts_with("1 mots,")) summary.replace(0, 7, "1 mot,");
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
