#include "core/commentaries/ubs4_entries.h"

#include "core/commentaries/nt_books.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

#include <array>
#include <optional>

namespace orvanel {

namespace {

// An edge of the entry where the word processor's line wrapping cut a tag: at the start,
// `insert` goes in front of an entry beginning with `match`; at the end, `match` is removed.
struct EdgeRepair {
    bool atStart;
    std::string_view match;
    std::string_view insert;
};

constexpr std::array<EdgeRepair, 5> kEdgeRepairs{{
    {true, "\"Palatino Linotype\"'>",
     "<p style='text-autospace:none'><b><span style='font-family:\"Palatino Linotype\";"},
    {true, "mso-bidi-font-family:\"Palatino Linotype\"'>",
     "<p class=MsoNormal style='mso-pagination:none;mso-layout-grid-align:none;\r\n"
     "Text -autospace: none '><b><span style='font-family:\"Palatino Linotype\";"},
    {true, "mso-bidi-font-family:\"Palatino Linotype\";mso-ansi-language:EN-GB'>",
     "<p class=MsoNormal style='mso-pagination:none;mso-layout-grid-align:none;\r\n"
     "Text -autospace: none '><b><span lang=EN-GB style='font-family:\"Palatino Linotype\";"},
    {false, "<span style='font-family:\"Palatino Linotype\";", ""},
    {false, "<span lang=EN-GB style='font-family:\"Palatino Linotype\";", ""},
}};

}  // namespace

std::string repairEntryEdges(std::string entry) {
    for (const EdgeRepair& r : kEdgeRepairs) {
        if (r.atStart && startsWith(entry, r.match)) entry.insert(0, r.insert);
        else if (!r.atStart && endsWith(entry, r.match)) entry.erase(entry.size() - r.match.size());
    }
    return entry;
}

namespace {

// The entry headed by `key`: from the line holding it to before the next line holding "</b>"
// without it; the last match in the file wins.
std::string entryForKey(std::string_view fileText, std::string_view key) {
    std::string entry;
    bool collecting = false;
    LineCursor lines(fileText);
    std::string_view line;
    while (lines.next(line)) {
        if (collecting) {
            // The ending line is not part of the entry and is not tested for the key again.
            // The word processor wrapped its lines at blanks: the line break keeps the words
            // on either side of it apart.
            if (contains(line, "</b>") && !contains(line, key)) collecting = false;
            else entry.append("\r\n").append(line);
            continue;
        }
        if (contains(line, key)) {  // a later match replaces the earlier entry
            entry.assign(line);
            collecting = true;
        }
    }
    return entry;
}

std::optional<unsigned> verseNumber(std::string_view text) {
    // Written as the headings write them: no leading zero.
    if (text.empty() || text.size() > 4 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    unsigned n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    return n;
}

// The heading ">chapter:first-last<" of the last entry whose range of verses covers `verse`;
// empty when none does or the verse is not a plain number.
std::string coveringRangeKey(std::string_view fileText, std::string_view chapter, std::string_view verse) {
    const std::optional<unsigned> wanted = verseNumber(verse);
    if (!wanted) return {};
    std::string opening = ">";
    opening.append(chapter).append(":");
    std::string found;
    for (std::size_t at = fileText.find(opening); at != std::string_view::npos;
         at = fileText.find(opening, at + 1)) {
        const std::size_t from = at + opening.size();
        const std::size_t close = fileText.find('<', from);
        if (close == std::string_view::npos) break;
        const std::string_view range = fileText.substr(from, close - from);
        const std::size_t dash = range.find('-');
        if (dash == std::string_view::npos) continue;
        const auto first = verseNumber(range.substr(0, dash));
        const auto last = verseNumber(range.substr(dash + 1));
        if (first && last && *first <= *wanted && *wanted <= *last)
            found = std::string(fileText.substr(at, close + 1 - at));
    }
    return found;
}

}  // namespace

std::string ubs4EntryIn(std::string_view fileText, std::string_view chapter, std::string_view verse) {
    std::string key = ">";
    key.append(chapter).append(":").append(verse).append("<");
    std::string entry = entryForKey(fileText, key);
    // A verse without an entry of its own is shown the entry of a range that covers it.
    if (entry.empty()) {
        const std::string rangeKey = coveringRangeKey(fileText, chapter, verse);
        if (!rangeKey.empty()) entry = entryForKey(fileText, rangeKey);
    }
    if (entry.empty()) return entry;
    return repairEntryEdges(std::move(entry));
}

Ubs4LookUp lookUpUbs4(const DataFolder& data, std::string_view book, std::string_view chapter,
                      std::string_view verse) {
    Ubs4LookUp out;
    const NtBook* row = findNtBook(book);
    if (!row) return out;
    out.newTestament = true;
    if (row->ubs4File.empty()) return out;
    const auto text = data.read(row->ubs4File);
    if (!text) {
        out.fileMissing = true;
        out.missingPlaces = data.placesLookedIn(row->ubs4File);
        return out;
    }
    out.entry = ubs4EntryIn(*text, chapter, verse);
    return out;
}

std::string apparatusWindowPage(const Ubs4LookUp& found, std::string_view book, std::string_view chapter,
                                std::string_view verse) {
    if (!found.newTestament) return {};
    if (!found.entry.empty()) return found.entry + "\r\n";
    std::string reference(book);
    reference.append(" ").append(chapter).append(":").append(verse);
    std::string page = "Pas d'entr\xE9" "e pour " + escapeHtml(reference);
    if (found.fileMissing)
        page += " (fichier introuvable : " + escapeHtml(found.missingPlaces) + ")";
    return page + "\r\n";
}

}  // namespace orvanel
