#include "core/commentaries/cross_references.h"

#include "core/catalogue/schemes.h"
#include "core/commentaries/key_lines.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>

namespace orvanel {

namespace {

// An entry line is taken when it holds " *", ends with ":" or holds no "*" at all.
bool takenLine(std::string_view line) {
    return contains(line, " *") || endsWith(line, ":") || !contains(line, "*");
}

}  // namespace

TskEntry readTskEntry(std::string_view fileText, std::string_view heading) {
    TskEntry entry;
    std::string collected;  // the taken lines, each followed by CR LF
    const std::size_t body = afterKeyLine(fileText, heading, 0, true);
    if (body == std::string_view::npos) return entry;
    LineCursor lines(fileText.substr(body));
    std::string_view line;
    if (!lines.next(line)) return entry;  // the skipped line lies beyond the file
    while (lines.next(line) && !line.empty()) {
        if (!takenLine(line)) continue;
        collected.append(line).append("\r\n");
    }
    entry.entryText = collected;
    // "-*" and then "*" separate the items; empty pieces are no item.
    std::string itemsText = collected;
    replaceAll(itemsText, "-*", "\r\n");
    replaceAll(itemsText, "*", "\r\n");
    LineCursor items(itemsText);
    std::string_view item;
    while (items.next(item)) {
        if (item.empty()) continue;
        if (contains(item, ":")) entry.items.emplace_back(item);
        else entry.items.push_back("**** " + std::string(item) + "****");
    }
    return entry;
}

TskEntry fctLireTSK(const DataFolder& data, std::string_view book, std::string_view chapter,
                    std::string_view verse) {
    std::string heading = fctLivresFRtoEN(book);
    heading.append(" ").append(chapter).append(":").append(verse);
    TskEntry entry;
    if (const auto text = data.read(kTskFile)) entry = readTskEntry(*text, heading);
    data.writeWhole(kTskListFile, entry.entryText.empty() ? std::string_view("\r\n") : entry.entryText);
    return entry;
}

std::optional<TskReference> splitTskReference(std::string_view item) {
    const std::string_view t = trimView(item);
    if (t.empty() || t.front() == '*') return std::nullopt;
    TskReference ref;
    const std::size_t colon = t.find(':');
    if (colon != std::string_view::npos) ref.verse = trim(t.substr(colon + 1));
    // The chapter: the digits between the last blank before the colon and the colon, read on
    // the reversed text as the list's own rule does.
    std::string r(t);
    std::reverse(r.begin(), r.end());
    r = trim(r);
    const std::size_t rColon = r.find(':');
    const std::size_t rBlank = r.find(' ');
    if (rColon != std::string::npos) {
        const std::size_t count = rBlank == std::string::npos ? 0 : rBlank + 1;
        std::string piece = r.substr(std::min(rColon + 1, r.size()), count);
        if (const std::size_t blank = piece.find(' '); blank != std::string::npos) piece = trim(piece.substr(0, blank));
        std::reverse(piece.begin(), piece.end());
        ref.chapter = piece;
    }
    const std::string english = trim(replaced(t, ref.chapter + ":" + ref.verse, ""));
    ref.book = fctLivresENtoFR(english);
    return ref;
}

}  // namespace orvanel
