#include "core/shell/notes.h"

#include "core/catalogue/books.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"
#include "core/text/safe_html.h"

#include <algorithm>

namespace orvanel {

namespace {

constexpr std::string_view kBr = "<br>";

bool isNumber(std::string_view s) {
    return !s.empty() && s.size() <= 4 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isVerse(std::string_view s) {
    const std::size_t dash = s.find('-');
    if (dash == std::string_view::npos) return isNumber(s);
    return isNumber(s.substr(0, dash)) && isNumber(s.substr(dash + 1));
}

// Calls `line` for each line of the text with whether a line break (CR LF, LF or CR) ends it.
template <class F>
void forEachTextLine(std::string_view text, F&& line) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            line(text.substr(start), false);
            return;
        }
        line(text.substr(start, end - start), true);
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
}

}  // namespace

NoteFile noteFileName(std::string_view book, std::string_view chapter, std::string_view verse) {
    const std::string_view b = trimView(book), c = trimView(chapter), v = trimView(verse);
    if (bookIndex(b) < 0)
        return {{}, "Impossible d'associer une note personnelle au livre \xAB " + std::string(b) + " \xBB."};
    if (!isNumber(c) || !isVerse(v))
        return {{}, "Impossible d'associer une note personnelle au verset \xAB " + std::string(b) + " " +
                        std::string(c) + ":" + std::string(v) + " \xBB."};
    return {std::string(kNotesFolder) + std::string(b) + " " + std::string(c) + "-" + std::string(v) + ".txt", {}};
}

std::string noteFromFile(std::string_view fileBytes) {
    std::string text;
    bool first = true;
    for (std::string_view line : splitLines(fileBytes)) {
        if (!first && line.substr(0, kBr.size()) == kBr) line.remove_prefix(kBr.size());
        first = false;
        if (text.empty()) {
            text = line;  // leading empty lines are dropped
        } else {
            text += "\r\n";
            text += line;
        }
    }
    return text;
}

std::string noteFileContent(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    forEachTextLine(text, [&](std::string_view line, bool broken) {
        out += line;
        if (broken) out += "\r\n<br>";
    });
    out += "\r\n";
    return out;
}

std::string notePreviewPage(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    forEachTextLine(text, [&](std::string_view line, bool broken) {
        out += line;
        if (broken) out += kBr;
    });
    out += "\r\n";
    return safeHtml(out);
}

std::optional<std::string> noteViewPage(std::string_view fileBytes) {
    const std::vector<std::string_view> lines = splitLines(fileBytes);
    if (lines.empty()) return std::nullopt;
    std::string page;
    for (std::string_view line : lines) {
        page += "\r\n";
        page += line;
    }
    page += "\r\n";
    return safeHtml(page);
}

const std::array<NoteTag, 8> kNoteTags = {{
    {"Command1", "G", "Gras", "<b>", "</b>"},
    {"Command4", "I", "Italiques", "<i>", "</i>"},
    {"Command5", "&S", "Souligner", "<u>", "</u>"},
    {"Command6", "a", "H\xE9" "breu", "<font face='Bwhebb' size = '5'>", "</font>"},
    {"Command7", "a", "Grec", "<font face='Bwgrkn' size = '4'>", "</font>"},
    {"Command9", "G", "Aligner \xE0 gauche", "<p align='left'>", "</p>"},
    {"Command8", "C", "Centrer", "<p align='center'>", "</p>"},
    {"Command10", "D", "Aligner \xE0 droite", "<p align='right'>", "</p>"},
}};

}  // namespace orvanel
