#include "core/library/eusebius.h"

#include "core/text/html.h"

#include <array>
#include <utility>

namespace orvanel {

namespace {

constexpr std::array<std::string_view, 10> kBookNames = {"Livre I",   "Livre II",  "Livre III", "Livre IV",
                                                         "Livre V",   "Livre VI",  "Livre VII", "Livre VIII",
                                                         "Livre IX",  "Livre X"};

constexpr std::string_view kHeader = "Eccl Hist,";
constexpr std::string_view kParagraph = "<P align = justify>";

// The clean-up, one step after the other; each step scans once without re-reading its output.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kCleanUp = {{
    {"<P align = justify>", " "},
    {"   ", " "},
    {"<font color = #008000>", " "},
    {"     ", " "},
}};

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, at)) {
        out.append(text.substr(at, hit - at)).append(to);
        at = hit + from.size();
    }
    out.append(text.substr(at));
    return out;
}

bool contains(std::string_view line, std::string_view part) { return line.find(part) != std::string_view::npos; }

}  // namespace

std::string historyUnitKey(std::string_view book, std::string_view unit) {
    std::string number(book);
    for (std::size_t i = 0; i < kBookNames.size(); ++i)
        if (book == kBookNames[i]) number = std::to_string(i + 1);
    std::string key = "Eccl Hist, ";
    key.append(number).append(", ").append(unit).append(", ");
    return key;
}

namespace {

// Whether a line holds the key, read as written or without its page numbers " Pin, ".
bool holdsKey(std::string_view line, std::string_view key) {
    return contains(line, key) || (contains(line, "Pin, ") && contains(replaceAll(line, " Pin, ", ""), key));
}

// The passage, and whether a header of the unit was met at all. A section given starts the
// passage at its header; the passage still ends with the unit.
std::string collectPassage(std::string_view file, std::string_view book, std::string_view unit, bool& found,
                           std::string_view section = {}) {
    const std::string key = historyUnitKey(book, unit);
    const std::string startKey = key + std::string(section) + ", ";
    std::string text(kHistoryOpening);
    bool collecting = false;
    bool first = true;
    std::size_t at = 0;
    while (at < file.size()) {
        std::size_t end = file.find('\n', at);
        if (end == std::string_view::npos) end = file.size();
        std::string_view line = file.substr(at, end - at);
        if (line.ends_with('\r')) line.remove_suffix(1);
        at = end + 1;
        if (!collecting) {
            if (!section.empty()) {
                collecting = contains(line, kHeader) && holdsKey(line, startKey);
            } else if (contains(line, "Pin, ")) {
                // Page numbers " Pin, " inside a header would hide its key.
                collecting = contains(replaceAll(line, " Pin, ", ""), key);
            } else {
                collecting = contains(line, key);
            }
            found = found || collecting;
            continue;
        }
        if (!contains(line, key)) {
            if (contains(line, kHeader)) break;
            if (contains(line, "<I>2018")) continue;
        }
        // The file's lines break the printed text: each starts a line of the page, which the
        // browser reads as a blank between the words they end and begin with.
        if (!first) text += "\r\n";
        first = false;
        if (line == kParagraph) text += ' ';
        text.append(line);
    }
    for (const auto& [from, to] : kCleanUp) text = replaceAll(text, from, to);
    return text;
}

}  // namespace

std::string historyPassage(std::string_view file, std::string_view book, std::string_view unit) {
    bool found = false;
    return collectPassage(file, book, unit, found);
}

namespace {

// Whether a header of the file opens that section of the unit ("Eccl Hist, 1, 1, 3, "), read as
// written or without its page number " Pin, ".
bool holdsSection(std::string_view file, std::string_view book, std::string_view unit, std::string_view section) {
    const std::string key = historyUnitKey(book, unit) + std::string(section) + ", ";
    std::size_t at = 0;
    while (at < file.size()) {
        std::size_t end = file.find('\n', at);
        if (end == std::string_view::npos) end = file.size();
        const std::string_view line = file.substr(at, end - at);
        at = end + 1;
        if (contains(line, kHeader) && holdsKey(line, key)) return true;
    }
    return false;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string historyPage(const std::string* file, std::string_view book, std::string_view unit,
                        std::string_view section, std::string_view filePlaces) {
    if (!file || file->empty())
        return "<strong>Le fichier de l'Histoire eccl\xE9siastique est introuvable ou vide : " + escapeHtml(filePlaces) +
               ".";
    bool found = false;
    const std::string passage = collectPassage(*file, book, unit, found);
    if (!found)
        return "<strong>Le chapitre " + escapeHtml(unit) + " du " + escapeHtml(book) +
               " n'existe pas dans l'Histoire eccl\xE9siastique.";
    section = trimmed(section);
    if (section.empty()) return "<strong>" + passage;
    // A section the chapter does not hold is said alone; one it holds opens the chapter there.
    if (!holdsSection(*file, book, unit, section))
        return "<strong>La section " + escapeHtml(section) + " du chapitre " + escapeHtml(unit) + " du " +
               escapeHtml(book) + " n'existe pas dans l'Histoire eccl\xE9siastique.";
    bool started = false;
    return "<strong>" + collectPassage(*file, book, unit, started, section);
}

}  // namespace orvanel
