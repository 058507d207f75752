#include "core/readers/chapter/extract.h"

#include "core/catalogue/books.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace orvanel::chapter {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitRun(std::string_view s, std::size_t from = 0) {
    std::size_t end = from;
    while (end < s.size() && isDigit(s[end])) ++end;
    return end - from;
}

// Collects verses; a number met again replaces the text of the earlier one, in its place.
// A damaged file may hold many thousands of verses in one chapter, so this stays linear and
// allocates nothing per verse: a plain decimal number above every one met so far is new
// without a look-up (the usual order of a chapter), and the look-up table of the numbers is
// only built, lazily, once a number comes that may repeat an earlier one.
class Collector {
public:
    // The verse's text, to append continuation lines to; valid until the next add.
    std::string* add(std::string_view number, std::string_view text) {
        const std::optional<std::uint64_t> value = plainValue(number);
        if (!value || *value < nextNew_) {
            if (const std::size_t i = find(number); i != kNone) {
                verses_[i].text.assign(text);
                return &verses_[i].text;
            }
        }
        if (value) nextNew_ = std::max(nextNew_, *value + 1);
        verses_.push_back({std::string(number), std::string(text)});
        return &verses_.back().text;
    }
    void reserve(std::size_t verses) { verses_.reserve(verses); }
    std::vector<ChapterVerse> take() { return std::move(verses_); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t index = 0;  // 1 + index into verses_; 0: empty
    };

    // The value of a number written without leading zeros and short enough to fit; nullopt
    // for any other spelling, which two different texts could share no value with.
    static std::optional<std::uint64_t> plainValue(std::string_view number) {
        if (number.empty() || number.size() > 18 || (number[0] == '0' && number.size() > 1)) return std::nullopt;
        std::uint64_t value = 0;
        for (char c : number) {
            if (!isDigit(c)) return std::nullopt;
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return value;
    }

    static std::uint32_t hashOf(std::string_view s) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(s));
    }

    // Index of the verse with this number, or kNone. Indexes the verses added since the last
    // look-up first.
    std::size_t find(std::string_view number) {
        for (; indexed_ < verses_.size(); ++indexed_) {
            if (2 * (indexed_ + 1) > slots_.size()) grow();
            const std::uint32_t hash = hashOf(verses_[indexed_].number);
            std::size_t at = hash & (slots_.size() - 1);
            while (slots_[at].index != 0) at = (at + 1) & (slots_.size() - 1);
            slots_[at] = {hash, static_cast<std::uint32_t>(indexed_ + 1)};
        }
        if (slots_.empty()) return kNone;
        const std::uint32_t hash = hashOf(number);
        for (std::size_t at = hash & (slots_.size() - 1); slots_[at].index != 0; at = (at + 1) & (slots_.size() - 1))
            if (slots_[at].hash == hash && verses_[slots_[at].index - 1].number == number)
                return slots_[at].index - 1;
        return kNone;
    }

    // Doubles the table, kept at most half full.
    void grow() {
        std::vector<Slot> slots(slots_.empty() ? 64 : 2 * slots_.size());
        for (const Slot& s : slots_) {
            if (s.index == 0) continue;
            std::size_t at = s.hash & (slots.size() - 1);
            while (slots[at].index != 0) at = (at + 1) & (slots.size() - 1);
            slots[at] = s;
        }
        slots_.swap(slots);
    }

    std::vector<ChapterVerse> verses_;
    std::uint64_t nextNew_ = 0;  // a plain number from this value on is new
    std::vector<Slot> slots_;
    std::size_t indexed_ = 0;  // verses_[0, indexed_) are in slots_
};

void appendWithBlank(std::string& to, std::string_view more) {
    if (more.empty()) return;
    if (!to.empty()) to += ' ';
    to.append(more);
}

bool continuationEnds(Continuation rule, std::string_view line, std::string_view stopText) {
    switch (rule) {
    case Continuation::UntilStopText:
        return contains(line, stopText);
    case Continuation::UntilDashedStart:
        for (std::size_t i = 1; i <= 3 && i < line.size(); ++i)
            if (line[i] == '-') return true;
        return false;
    case Continuation::UntilDigitDash:
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            if (isDigit(line[i]) && line[i + 1] == '-') return true;
        return false;
    case Continuation::None:
        return true;
    }
    return true;
}

// Keyed records: every record (line, or comma field) that begins with book part, chapter
// and a verse number in the version's label form. The whole text is searched for the
// chapter's prefix, so a chapter near the end of a large file costs one pass of find.
std::vector<ChapterVerse> keyedRecords(std::string_view text, const ChapterVersion& v, std::string_view part,
                                       std::string_view chapter) {
    Collector out;
    const bool fields = v.layout == Layout::KeyedFields;
    const std::string_view recordEnds = fields ? std::string_view("\r\n,") : std::string_view("\r\n");
    std::string prefix;
    if (!(v.flags & kPerBookFile)) {
        if (part.empty()) return {};
        prefix.append(part).append(v.label.afterBook);
    }
    prefix.append(chapter).append(v.label.afterChapter);
    // A record cannot hold its own end: a chapter typed with a comma or a line break names none.
    if (prefix.find_first_of(recordEnds) != std::string::npos) return {};
    const std::string stopText = std::string(part) + " ";

    // A line that is itself a verse of the chapter.
    const auto isVerseLine = [&](std::string_view line) {
        if (!startsWith(line, prefix)) return false;
        const std::string_view rest = line.substr(prefix.size());
        const std::size_t n = digitRun(rest);
        return n > 0 && startsWith(rest.substr(n), v.label.afterVerse);
    };

    // Where the prefix begins a record, from `from` on (npos when nowhere). A prefix met inside
    // a long line costs nothing more.
    const auto nextRecord = [&](std::size_t from) {
        std::size_t at = from;
        while ((at = text.find(prefix, at)) != std::string_view::npos) {
            if (at == 0 || text[at - 1] == '\n' || text[at - 1] == '\r' || (fields && text[at - 1] == ','))
                return at;
            at += prefix.size();
        }
        return at;
    };
    // The records are counted first, so that the verses are stored once, in room of the right
    // size, however many a damaged file holds.
    std::size_t records = 0;
    for (std::size_t at = nextRecord(0); at != std::string_view::npos; at = nextRecord(at + prefix.size())) ++records;
    out.reserve(records);

    for (std::size_t at = nextRecord(0); at != std::string_view::npos; at = nextRecord(at + prefix.size())) {
        const std::size_t pos = at + prefix.size();
        std::size_t end = text.find_first_of(recordEnds, pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view rest = text.substr(pos, end - pos);
        const std::size_t n = digitRun(rest);
        if (n == 0 || !startsWith(rest.substr(n), v.label.afterVerse)) continue;
        std::string* verseText = out.add(rest.substr(0, n), rest.substr(n + v.label.afterVerse.size()));
        if (v.continuation == Continuation::None) continue;
        LineCursor lines(text.substr(end));
        std::string_view line;
        lines.next(line);  // the rest of the verse's own line (empty)
        while (lines.next(line)) {
            if (line.empty() && v.continuation != Continuation::UntilDashedStart) continue;
            // The next verse of the chapter is never part of this one, even where the rule
            // misses it (a dashed start only sees chapters of up to three characters).
            if (continuationEnds(v.continuation, line, stopText) || isVerseLine(line)) break;
            appendWithBlank(*verseText, trimView(line));
        }
    }
    return out.take();
}

// A book line of the headed texts: a French book name that has a book key.
bool isBookLine(std::string_view line) { return !fctLivresBW(line).empty(); }

std::vector<ChapterVerse> headedVerseText(std::string_view text, std::string_view book, std::string_view chapter) {
    Collector out;
    LineCursor lines(text);
    std::string_view line;
    while (lines.next(line) && line != book) {
    }
    // The chapter is looked for in this book only: the next book line means it has none.
    const std::string heading = "Chapitre " + std::string(chapter);
    bool found = false;
    while (lines.next(line) && !isBookLine(line))
        if (line == heading) {
            found = true;
            break;
        }
    if (!found) return {};
    std::string* current = nullptr;
    while (lines.next(line)) {
        // The next chapter heading, or the next book's line, ends the chapter.
        if (contains(line, "Chapitre") || isBookLine(line)) break;
        const std::size_t n = digitRun(line);
        if (n > 0 && line[0] != '0') {
            const std::string_view body = line.size() > n + 1 ? line.substr(n + 1) : std::string_view();
            current = out.add(line.substr(0, n), body);
        } else if (current) {
            current->append(line);
        }
    }
    return out.take();
}

std::vector<ChapterVerse> headedBlocks(std::string_view text, const ChapterVersion& v, std::string_view part,
                                       std::string_view chapter) {
    Collector out;
    if (part.empty()) return {};
    const std::string prefix = std::string(part) + " " + std::string(chapter) + ":";
    const std::string codeBlank = std::string(part) + " ";
    const bool trimmed = v.flags & kTrimmedHeadings;
    LineCursor lines(text);
    std::string_view line;
    std::string* current = nullptr;
    bool first = false;
    while (lines.next(line)) {
        const std::string_view heading = trimmed ? trimView(line) : line;
        if (startsWith(heading, prefix)) {
            const std::string_view number = heading.substr(prefix.size());
            if (!number.empty() && digitRun(number) == number.size()) {
                current = out.add(number, "");
                first = true;
                continue;
            }
        }
        if (!current || line.empty()) continue;
        if (first) {
            current->append(line);
            first = false;
        } else if (contains(line, codeBlank) || (line.size() < 15 && contains(line, ":"))) {
            current = nullptr;
        } else {
            appendWithBlank(*current, line);
        }
    }
    return out.take();
}

std::vector<ChapterVerse> bracketedMarker(std::string_view text, const ChapterVersion& v, std::string_view part,
                                          std::string_view chapter) {
    Collector out;
    const std::string prefix = "(" + std::string(part) + " " + std::string(chapter) + ":";
    const std::string_view closing = v.label.afterVerse;            // " FreBBB) "
    const std::string_view endWord = closing.substr(1);              // "FreBBB) "
    LineCursor lines(text);
    std::string_view line;
    std::string* current = nullptr;
    while (lines.next(line)) {
        const std::size_t at = line.find(prefix);
        if (at != std::string_view::npos) {
            const std::string_view rest = line.substr(at + prefix.size());
            const std::size_t n = digitRun(rest);
            if (n > 0 && startsWith(rest.substr(n), closing)) {
                const std::size_t from = n + closing.size() + 1;  // one separator after the marker
                current = out.add(rest.substr(0, n), from < rest.size() ? rest.substr(from) : std::string_view());
                continue;
            }
        }
        if (contains(line, endWord) || contains(line, "Chapter ")) {
            current = nullptr;
        } else if (current) {
            appendWithBlank(*current, line);
        }
    }
    return out.take();
}

// A book line of the Saci Old Testament: the capitalised name of one of the 39 books.
bool isSaciBookLine(std::string_view line) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int i = 0; i < 39; ++i) v.push_back(bookPart(BookScheme::SaciOldTestament, kBooks[i].french));
        return v;
    }();
    return std::find(names.begin(), names.end(), line) != names.end();
}

std::vector<ChapterVerse> saciText(std::string_view text, std::string_view book, std::string_view chapter,
                                   bool newTestament) {
    Collector out;
    LineCursor lines(text);
    std::string_view line;
    if (newTestament) {
        const std::string heading = bookPart(BookScheme::FrenchNameApocalypse, book) + " " + std::string(chapter);
        while (lines.next(line) && line != heading) {
        }
    } else {
        const std::string name = bookPart(BookScheme::SaciOldTestament, book);
        while (lines.next(line) && line != name) {
        }
        // The chapter is looked for in this book only: the next book line means it has none.
        const std::string heading = (book == "Psaumes" ? "PSAUME " : "CHAPITRE ") + std::string(chapter);
        bool found = false;
        while (lines.next(line) && !isSaciBookLine(line))
            if (line == heading) {
                found = true;
                break;
            }
        if (!found) return {};
    }
    while (lines.next(line)) {
        if (line.empty()) continue;
        const std::size_t n = digitRun(line);
        if (n == 0) break;
        std::string_view body = line.substr(n);
        if (newTestament) {
            body = body.empty() ? body : body.substr(1);
        } else {
            if (startsWith(body, ".")) body.remove_prefix(1);
            body = trimView(body);
        }
        out.add(line.substr(0, n), body);
    }
    return out.take();
}

std::vector<ChapterVerse> chouraquiText(std::string_view text, std::string_view part, std::string_view chapter) {
    Collector out;
    const std::string heading = std::string(part) + " " + std::string(chapter);
    LineCursor lines(text);
    std::string_view line;
    while (lines.next(line) && line != heading) {
    }
    std::string* current = nullptr;
    while (lines.next(line)) {
        const std::string_view t = trimView(line);
        if (t.empty()) break;
        const std::size_t n = digitRun(t);
        if (n > 0)
            current = out.add(t.substr(0, n), trimView(t.substr(n)));
        else if (current)
            appendWithBlank(*current, t);
    }
    return out.take();
}

std::vector<ChapterVerse> tmnText(std::string_view text, std::string_view book, std::string_view chapter) {
    Collector out;
    const std::string bookHeading = "** " + std::string(book) + " **";
    const std::string chapterLine = "Chapitre_" + std::string(chapter) + " ";
    LineCursor lines(text);
    std::string_view line;
    while (lines.next(line) && !contains(line, bookHeading)) {
    }
    bool found = false;
    while (lines.next(line)) {
        if (contains(line, "** ")) return {};  // the next book: the chapter is not in this one
        if (startsWith(line, chapterLine)) {
            found = true;
            break;
        }
    }
    if (!found) return {};
    std::string* current = out.add("1", trimView(line.substr(chapterLine.size())));
    while (lines.next(line)) {
        if (contains(line, "Chapitre_") || contains(line, "** ")) break;
        const std::string_view t = trimView(line);
        const std::size_t n = digitRun(t);
        if (n > 0)
            current = out.add(t.substr(0, n), trimView(t.substr(n)));
        else if (!t.empty())
            appendWithBlank(*current, t);
    }
    return out.take();
}

}  // namespace

std::vector<ChapterVerse> extractChapterFromText(std::string_view text, const ChapterVersion& v,
                                                 std::string_view book, std::string_view chapter) {
    switch (v.layout) {
    case Layout::KeyedLines:
    case Layout::KeyedFields:
        return keyedRecords(text, v, (v.flags & kPerBookFile) ? std::string() : bookPart(v.scheme, book), chapter);
    case Layout::HeadedVerseText:
        return headedVerseText(text, book, chapter);
    case Layout::HeadedBlocks:
        return headedBlocks(text, v, bookPart(v.scheme, book), chapter);
    case Layout::BracketedMarker:
        return bracketedMarker(text, v, bookPart(v.scheme, book), chapter);
    case Layout::SaciText:
        return saciText(text, book, chapter, isNewTestament(bookIndex(book)));
    case Layout::ChouraquiText:
        return chouraquiText(text, bookPart(v.scheme, book), chapter);
    case Layout::TmnText:
        return tmnText(text, book, chapter);
    case Layout::None:
        return {};
    }
    return {};
}

std::string chapterFilePath(const ChapterVersion& v, std::string_view book) {
    if (v.flags & kPerBookFile) return std::string(v.file) + bookPart(v.scheme, book) + ".txt";
    if (!v.fileNewTestament.empty() && isNewTestament(bookIndex(book))) return std::string(v.fileNewTestament);
    return std::string(v.file);
}

std::optional<std::vector<ChapterVerse>> extractChapter(const DataFolder& data, const ChapterVersion& v,
                                                        std::string_view book, std::string_view chapter) {
    const std::string path = chapterFilePath(v, book);
    if (path.empty()) return std::nullopt;
    auto text = data.read(path);
    if (!text || text->empty() || damagedTextReason(*text)) return std::nullopt;
    return extractChapterFromText(*text, v, book, chapter);
}

}  // namespace orvanel::chapter
