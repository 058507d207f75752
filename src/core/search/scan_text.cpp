#include "core/search/scan_text.h"

#include "core/catalogue/encodings.h"
#include "core/text/cp1252.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

namespace orvanel::search {

std::size_t verseTextOffset(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return 0;
    const std::size_t blank = line.find(' ', colon);
    return blank == std::string_view::npos ? line.size() : blank + 1;
}

bool copiesWholeLines(CopyForm form) {
    return form == CopyForm::FoldedLines || form == CopyForm::AsReadLines || form == CopyForm::StrippedNA27Lines;
}

std::string copyOf(std::string_view text, CopyForm form) {
    switch (form) {
    case CopyForm::Folded:
    case CopyForm::FoldedLines: return lowerCp1252(text);
    case CopyForm::StrippedNA7: return fctEnleverAccentsNA7(text);
    case CopyForm::StrippedNA27:
    case CopyForm::StrippedNA27Lines: return fctEnleveAccentsNA27(text);
    case CopyForm::StrippedNA27Folded: return lowerCp1252(fctEnleveAccentsNA27(text));
    case CopyForm::HebrewLetters: return fctEnleverCantillation(text);
    case CopyForm::AsRead:
    case CopyForm::AsReadLines: break;
    }
    return std::string(text);
}

ScanText::ScanText(std::shared_ptr<const std::string> raw, CopyForm form) : raw_(std::move(raw)) {
    const std::string_view all = *raw_;
    copy_.reserve(all.size());
    std::size_t at = 0;
    while (at < all.size()) {
        std::size_t end = all.find('\n', at);
        const std::size_t next = end == std::string_view::npos ? all.size() : end + 1;
        if (end == std::string_view::npos) end = all.size();
        if (end > at && all[end - 1] == '\r') --end;
        const std::string_view line = all.substr(at, end - at);
        const std::size_t textStart = at + (copiesWholeLines(form) ? 0 : verseTextOffset(line));
        const std::size_t copyStart = copy_.size();
        copy_ += copyOf(all.substr(textStart, end - textStart), form);
        lines_.push_back({at, textStart, end, copyStart, copy_.size()});
        copy_ += '\n';
        at = next;
    }
}

std::string_view ScanText::line(std::size_t i) const {
    return std::string_view(*raw_).substr(lines_[i].start, lines_[i].end - lines_[i].start);
}
std::string_view ScanText::label(std::size_t i) const {
    return trimView(std::string_view(*raw_).substr(lines_[i].start, lines_[i].textStart - lines_[i].start));
}
std::string_view ScanText::text(std::size_t i) const {
    return std::string_view(*raw_).substr(lines_[i].textStart, lines_[i].end - lines_[i].textStart);
}
std::string_view ScanText::copy(std::size_t i) const {
    return std::string_view(copy_).substr(lines_[i].copyStart, lines_[i].copyEnd - lines_[i].copyStart);
}

std::vector<std::size_t> ScanText::linesHolding(std::string_view needle, std::size_t first) const {
    std::vector<std::size_t> found;
    if (needle.empty() || first >= lines_.size()) return found;
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());
    const char* base = copy_.data();
    const char* end = base + copy_.size();
    const char* from = base + lines_[first].copyStart;
    std::size_t line = first;
    while (from < end) {
        const char* hit = std::search(from, end, searcher);
        if (hit == end) break;
        const std::size_t at = static_cast<std::size_t>(hit - base);
        while (line + 1 < lines_.size() && lines_[line + 1].copyStart <= at) ++line;
        if (at + needle.size() <= lines_[line].copyEnd) {
            found.push_back(line);
            if (line + 1 >= lines_.size()) break;
            from = base + lines_[++line].copyStart;
        } else {
            from = hit + 1;
        }
    }
    return found;
}

std::size_t ScanText::firstLineStartingWith(std::string_view prefix) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (line(i).starts_with(prefix)) return i;
    return lines_.size();
}

std::shared_ptr<const ScanText> scanText(const DataFolder& data, std::string_view legacyPath, CopyForm form) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, CopyForm>, std::shared_ptr<const ScanText>> prepared;
    std::shared_ptr<const std::string> raw = data.read(legacyPath);
    if (!raw) return nullptr;
    std::lock_guard lock(mutex);
    std::shared_ptr<const ScanText>& slot = prepared[{std::string(legacyPath), form}];
    if (!slot || &slot->raw() != raw.get()) slot = std::make_shared<ScanText>(raw, form);
    return slot;
}

std::size_t countPlain(std::string_view text, std::string_view word) {
    if (word.empty()) return 0;
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + word.size())) ++n;
    return n;
}

}  // namespace orvanel::search
