#include "core/hebrew/verse_pages.h"

#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "core/dictionaries/scratch_buffers.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace orvanel {

namespace {

constexpr std::size_t kHebrewBibleBooks = 39;

// WLC book numbers by canonical index: the file numbers Habaquq, Sophonie and Agg√©e one lower
// and Nahoum after them.
constexpr std::array<std::string_view, kHebrewBibleBooks> kWlcNumbers = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13",
    "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26",
    "27", "28", "29", "30", "31", "32", "33", "37", "34", "35", "36", "38", "39"};

// Masoretic book files by canonical index (names as the files are called, "Zephariah" too).
constexpr std::array<std::string_view, kHebrewBibleBooks> kMasoreticFiles = {
    "Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua", "Judges", "Ruth",
    "Samuel_1", "Samuel_2", "Kings_1", "Kings_2", "Chronicles_1", "Chronicles_2", "Ezra",
    "Nehemiah", "Esther", "Job", "Psalms", "Proverbs", "Ecclesiastes", "Song_of_Solomon",
    "Isaiah", "Jeremiah", "Lamentations", "Ezekiel", "Daniel", "Hosea", "Joel", "Amos",
    "Obadiah", "Jonah", "Micah", "Nahum", "Habakkuk", "Zephariah", "Haggai", "Zacharias",
    "Malachi"};

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kSpanEnd = "</span>";

// Canonical index of a book of the Hebrew Bible, or -1.
int hebrewBibleIndex(std::string_view book) {
    const int i = bookIndex(book);
    return i >= 0 && i < static_cast<int>(kHebrewBibleBooks) ? i : -1;
}

// Text safe in a page of any encoding: HTML-escaped, bytes above 127 as character references.
std::string htmlText(std::string_view text) {
    std::string out;
    for (char c : escapeHtml(text)) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 128) out += c;
        else out.append("&#").append(std::to_string(static_cast<unsigned long>(cp1252ToUnicode(b)))).append(";");
    }
    return out;
}

std::string missingFileText(const DataFolder& data, std::string_view file) {
    return htmlText("Fichier introuvable : " + data.placesLookedIn(file));
}

std::string dashedKey(std::string_view code, std::string_view chapter, std::string_view verse) {
    std::string key(code);
    key.append("-").append(chapter).append("-").append(verse).append("-");
    return key;
}

// The rest of the text from the start of the first line holding `key`; nullopt when no line
// does. One search over the whole text: the first hit lies on the first line that holds the key,
// as a key without line breaks never spans two lines.
std::optional<std::string_view> fromLineWith(std::string_view text, std::string_view key) {
    if (key.empty() || key.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    const auto hit = std::search(text.begin(), text.end(), std::boyer_moore_horspool_searcher(key.begin(), key.end()));
    if (hit == text.end()) return std::nullopt;
    const std::size_t before = text.find_last_of("\r\n", static_cast<std::size_t>(hit - text.begin()));
    return text.substr(before == std::string_view::npos ? 0 : before + 1);
}

// The first line holding `key`; nullopt when none does.
std::optional<std::string_view> lineWith(std::string_view text, std::string_view key) {
    const auto from = fromLineWith(text, key);
    if (!from) return std::nullopt;
    LineCursor lines(*from);
    std::string_view line;
    lines.next(line);
    return line;
}

enum class VerseCut { FromKey, AfterKeyLength };

// The shared pattern of the UTF-8 line readers: the verse text cut from its line after the
// declaration, written to the page.
std::string reference(std::string_view book, std::string_view chapter, std::string_view verse) {
    std::string r(book);
    r.append(" ").append(chapter).append(":").append(verse);
    return r;
}

// A verse the file lacks says so on the page, as the Leningrad Codex's does ("Pas de rÈsultat
// pour GenËse 1:999"); the parallel buffer stays without it.
HebrewVersePage utf8LinePage(const DataFolder& data, std::string_view file, std::string_view key, VerseCut cut,
                             bool fillsBuffer, std::string_view reference) {
    HebrewVersePage p;
    p.written = true;
    std::string body(kUtf8Declaration);
    std::string said;
    const auto text = data.read(file);
    if (!text) {
        p.fileMissing = true;
        body += missingFileText(data, file);
    } else if (const auto line = lineWith(*text, key)) {
        if (cut == VerseCut::FromKey) body += line->substr(line->find(key));
        else body += line->substr(std::min(line->size(), key.size()));
    } else {
        said = htmlText(std::string(kNoResultPrefix) + std::string(reference));
    }
    if (fillsBuffer) p.buffer = body;
    p.page = body + said + std::string(kCrLf);
    data.writeWhole(kHebrewVersePageFile, p.page);
    return p;
}

}  // namespace

std::string wlcBookNumber(std::string_view book) {
    const int i = hebrewBibleIndex(book);
    return i < 0 ? std::string() : std::string(kWlcNumbers[static_cast<std::size_t>(i)]);
}

std::string masoreticBookFile(std::string_view book) {
    const int i = hebrewBibleIndex(book);
    return i < 0 ? std::string() : std::string(kMasoreticFiles[static_cast<std::size_t>(i)]);
}

std::string aleppoCode(std::string_view book) {
    return hebrewBibleIndex(book) < 0 ? std::string() : fctLireUnbound(book);
}

std::string hebrewNtCode(std::string_view book) {
    return isNewTestament(bookIndex(book)) ? fctLireUnbound(book) : std::string();
}

std::string wttBookKey(std::string_view book) {
    return hebrewBibleIndex(book) < 0 ? std::string() : canonBookKey(book);
}

HebrewVersePage fctLireWLC(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse) {
    constexpr std::string_view kFile = "\\modules\\WLC\\WLC.htm";
    HebrewVersePage p;
    p.written = true;
    std::string block;
    const auto text = data.read(kFile);
    const std::string number = wlcBookNumber(book);
    if (!text) {
        p.fileMissing = true;
        block = missingFileText(data, kFile);
    } else if (!number.empty()) {
        // No book number finds nothing: a key without it could match another file's label.
        const std::string key = ">" + dashedKey(number + "O", chapter, verse) + "<";
        if (const auto from = fromLineWith(*text, key)) {
            LineCursor lines(*from);
            std::string_view line;
            lines.next(line);
            block = line;
            while (lines.next(line) && !line.empty()) block.append(kCrLf).append(line);
            const std::size_t end = block.find(kSpanEnd);
            if (end != std::string::npos) block.erase(0, end);
        }
    }
    if (block.empty()) {
        std::string reference(book);
        reference.append(" ").append(chapter).append(":").append(verse);
        // Character references for the accented letters: the page is read as UTF-8 like the
        // file it comes from.
        block = htmlText(std::string(kNoResultPrefix) + reference);
    }
    p.page = block + std::string(kCrLf);
    data.writeWhole(kWlcPageFile, p.page);
    return p;
}

std::string saidPage(std::string_view said) {
    return std::string(kUtf8Declaration) + htmlText(said) + std::string(kCrLf);
}

HebrewVersePage fctLireMT(const DataFolder& data, std::string_view book, std::string_view chapter,
                          std::string_view verse) {
    const std::string file = masoreticBookFile(book);
    if (file.empty()) return {};
    std::string key(chapter);
    key.append(":").append(verse).append(" ");
    return utf8LinePage(data, "\\modules\\MT\\" + file + ".html", key, VerseCut::FromKey, true,
                        reference(book, chapter, verse));
}

HebrewVersePage fctHebreuModerne(const DataFolder& data, std::string_view book, std::string_view chapter,
                                 std::string_view verse) {
    const std::string code = hebrewNtCode(book);
    if (code.empty()) return {};
    return utf8LinePage(data, "\\modules\\HM\\hm.txt", dashedKey(code, chapter, verse), VerseCut::AfterKeyLength,
                        true, reference(book, chapter, verse));
}

HebrewVersePage fctLireAleppo(const DataFolder& data, std::string_view book, std::string_view chapter,
                              std::string_view verse) {
    const std::string code = aleppoCode(book);
    if (code.empty()) return {};
    return utf8LinePage(data, "\\modules\\Aleppo\\aleppo_utf8.txt", dashedKey(code, chapter, verse),
                        VerseCut::AfterKeyLength, false, reference(book, chapter, verse));
}

std::optional<std::string> fctLireWTT2(const DataFolder& data, std::string_view book, std::string_view chapter,
                                       std::string_view verse) {
    const std::string bookKey = wttBookKey(book);
    if (bookKey.empty()) return std::nullopt;
    const auto text = data.read("\\modules\\BHSv\\wtt.htm");
    if (!text) return std::nullopt;
    std::string key = bookKey;
    key.append(" ").append(chapter).append(":").append(verse).append("<");

    // The label line's number (1-based), and the lines seen up to it.
    std::vector<std::string_view> seen;
    LineCursor lines(*text);
    std::string_view line;
    bool found = false;
    while (!found && lines.next(line)) {
        seen.push_back(line);
        found = contains(line, key);
    }
    if (!found) return std::nullopt;
    // Lines n-4 .. n, or lines 1 .. 5 when the label lies on one of the first five.
    std::size_t first = seen.size() > 5 ? seen.size() - 5 : 0;
    for (std::size_t n = first; n < first + 5; ++n) {
        if (n < seen.size()) lstHebreu().append(seen[n]);
        else if (lines.next(line)) lstHebreu().append(line);
        else return std::nullopt;  // the file ends before the five lines
    }
    std::string page;
    const auto& items = lstHebreu().items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) page.append(kCrLf).append(*it);
    page.append(kCrLf);
    data.writeWhole(kWttPageFile, page);
    return page;
}

}  // namespace orvanel
