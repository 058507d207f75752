#include "core/corpora/records.h"

#include "core/search/scan_text.h"
#include "core/text/lines.h"

namespace orvanel::corpora {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from `pos` on; returns the position after them, or npos when there are none.
std::size_t skipDigits(std::string_view s, std::size_t pos) {
    const std::size_t start = pos;
    while (pos < s.size() && isDigit(s[pos])) ++pos;
    return pos == start ? std::string_view::npos : pos;
}

void appendContinuation(std::string& text, std::string_view line, bool withBlank) {
    if (line.empty()) return;
    if (withBlank && !text.empty() && text.back() != ' ') text.push_back(' ');
    text.append(line);
}

}  // namespace

std::string_view workCode(std::span<const Work> works, std::string_view title) {
    for (const Work& w : works)
        if (w.title == title) return w.code;
    return {};
}

std::string recordKey(std::string_view code, std::string_view book, std::string_view verse) {
    std::string key;
    key.reserve(code.size() + book.size() + verse.size() + 3);
    key.append(code).append(" ").append(book).append(":").append(verse).append(" ");
    return key;
}

std::string chapterPrefix(std::string_view code, std::string_view book) {
    std::string prefix;
    prefix.append(code).append(" ").append(book).append(":");
    return prefix;
}

std::size_t recordReferenceLength(std::string_view line, std::span<const Work> works) {
    // The code is a few letters: a plain loop finds its blank sooner than a library search.
    std::size_t blank = 0;
    while (blank < line.size() && line[blank] != ' ') ++blank;
    if (blank == line.size() || blank == 0) return 0;
    const std::string_view code = line.substr(0, blank);
    bool known = false;
    for (const Work& w : works)
        if (w.code == code) {
            known = true;
            break;
        }
    if (!known) return 0;
    std::size_t pos = skipDigits(line, blank + 1);
    if (pos == std::string_view::npos || pos >= line.size() || line[pos] != ':') return 0;
    pos = skipDigits(line, pos + 1);
    if (pos == std::string_view::npos || pos >= line.size() || line[pos] != ' ') return 0;
    return pos + 1;
}

bool isRecordStart(std::string_view line, std::span<const Work> works) {
    return recordReferenceLength(line, works) != 0;
}

std::optional<Record> findRecord(std::string_view file, std::string_view key, const RecordPolicy& policy) {
    // No line holds a line break.
    if (key.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    // The lines that begin with the key are found by one search over the bytes, not line by
    // line: the first or the last of them that begins a record.
    const search::Finder finder(key);
    std::size_t chosen = std::string_view::npos;
    for (std::size_t at = finder.find(file); at < file.size(); at = finder.find(file, at + 1)) {
        if (at > 0 && file[at - 1] != '\n' && file[at - 1] != '\r') continue;  // not a line's start
        if (policy.continuation) {
            std::size_t end = at;
            while (end < file.size() && file[end] != '\n' && file[end] != '\r') ++end;
            if (!isRecordStart(file.substr(at, end - at), policy.works)) continue;
        }
        chosen = at;
        if (policy.match == Match::First) break;
    }
    if (chosen == std::string_view::npos) return std::nullopt;
    LineCursor lines(file.substr(chosen));
    std::string_view line;
    lines.next(line);
    Record found{line, std::string(line.substr(key.size()))};
    // The lines that follow and begin no record continue it.
    while (policy.continuation && lines.next(line) && !isRecordStart(line, policy.works))
        appendContinuation(found.text, line, policy.joinWithBlank);
    return found;
}

std::vector<std::string> chapterRun(std::string_view file, std::string_view key, std::string_view prefix,
                                    const RecordPolicy& policy) {
    std::vector<std::string> run;
    enum class State { Looking, Running, Done } state = State::Looking;
    LineCursor lines(file);
    std::string_view line;
    while (lines.next(line)) {
        const bool start = !policy.continuation || isRecordStart(line, policy.works);
        if (!start) {
            if (state == State::Running) appendContinuation(run.back(), line, policy.joinWithBlank);
            continue;
        }
        if (line.starts_with(key) && (state == State::Looking || policy.match == Match::Last)) {
            run.assign(1, std::string(line));
            state = State::Running;
            continue;
        }
        if (state == State::Running) {
            if (line.find(prefix) != std::string_view::npos) {
                run.emplace_back(line);
                continue;
            }
            state = State::Done;
        }
        if (state == State::Done && policy.match == Match::First) break;
    }
    return run;
}

std::vector<MorphToken> splitMorphology(std::string_view recordText) {
    std::vector<MorphToken> tokens;
    const std::size_t first = recordText.find_first_not_of(' ');
    if (first == std::string_view::npos) return tokens;
    const std::size_t last = recordText.find_last_not_of(' ');
    for (std::string_view piece : splitAll(recordText.substr(first, last - first + 1), ' ')) {
        const std::size_t at = piece.find('@');
        if (at == std::string_view::npos)
            tokens.push_back({piece, {}});
        else
            tokens.push_back({piece.substr(0, at), piece.substr(at + 1)});
    }
    return tokens;
}

}  // namespace orvanel::corpora
