#include "core/corpora/records.h"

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

bool isRecordStart(std::string_view line, std::span<const Work> works) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos || blank == 0) return false;
    const std::string_view code = line.substr(0, blank);
    bool known = false;
    for (const Work& w : works)
        if (w.code == code) {
            known = true;
            break;
        }
    if (!known) return false;
    std::size_t pos = skipDigits(line, blank + 1);
    if (pos == std::string_view::npos || pos >= line.size() || line[pos] != ':') return false;
    pos = skipDigits(line, pos + 1);
    return pos != std::string_view::npos && pos < line.size() && line[pos] == ' ';
}

std::optional<Record> findRecord(std::string_view file, std::string_view key, const RecordPolicy& policy) {
    std::optional<Record> found;
    bool inRecord = false;  // the lines read continue the record found
    LineCursor lines(file);
    std::string_view line;
    while (lines.next(line)) {
        if (policy.continuation && !isRecordStart(line, policy.works)) {
            if (inRecord) appendContinuation(found->text, line, policy.joinWithBlank);
            continue;
        }
        if (inRecord && policy.match == Match::First) break;
        inRecord = false;
        if (line.starts_with(key)) {
            found = Record{line, std::string(line.substr(key.size()))};
            inRecord = true;
        }
    }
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
