#include "core/library/net_notes.h"

#include "core/catalogue/books.h"
#include "core/text/html.h"

namespace orvanel {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One legacy-font run: its opening tag, escaped letters, its closing tags.
void appendRun(std::string& out, std::string_view face, std::string_view letters, std::string_view closing) {
    out += "<font face = '";
    out += face;
    out += "'>";
    out += escapeHtml(letters);
    out += closing;
}

}  // namespace

std::string_view netNotesText(std::string_view notesFile, std::string_view bookKey, std::string_view chapter,
                              std::string_view verse) {
    if (bookKey.empty()) return {};
    std::string key;
    key.reserve(bookKey.size() + chapter.size() + verse.size() + 3);
    key.append(bookKey).append(" ").append(chapter).append(":").append(verse).append(" ");
    std::string_view found;
    std::size_t at = 0;
    while (at < notesFile.size()) {
        // Only line starts can match: jump from one to the next.
        std::size_t end = notesFile.find('\n', at);
        if (end == std::string_view::npos) end = notesFile.size();
        std::string_view line = notesFile.substr(at, end - at);
        if (line.starts_with(key)) {
            if (line.ends_with('\r')) line.remove_suffix(1);
            found = line.substr(key.size());  // the last match wins
        }
        at = end + 1;
    }
    return found;
}

std::string netNotesHtml(std::string_view notes) {
    std::string text;
    text.reserve(notes.size());
    for (char c : notes)
        if (c != '{' && c != '}' && c != '\x1C') text += c;
    std::string out;
    out.reserve(text.size() + 64);
    const std::string_view t = text;
    std::size_t i = 0;
    while (i < t.size()) {
        const std::string_view rest = t.substr(i);
        if (rest.starts_with("<g>") || rest.starts_with("<h>")) {
            const bool greek = rest[1] == 'g';
            const std::string_view close = greek ? "</g>" : "</h>";
            std::size_t end = rest.find(close, 3);
            const std::string_view letters = rest.substr(3, end == std::string_view::npos ? std::string_view::npos : end - 3);
            appendRun(out, greek ? "Bwgrkn" : "Bwhebb", letters, greek ? "</font>" : "</font></font>");
            i += end == std::string_view::npos ? rest.size() : end + close.size();
            continue;
        }
        if (rest.starts_with("<N") && rest.size() > 2 && isDigit(rest[2])) {
            std::size_t k = 2;
            while (k < rest.size() && isDigit(rest[k])) ++k;
            if (k < rest.size() && rest[k] == '>') {
                out.append("<sup>").append(rest.substr(2, k - 2)).append("</sup>");
                i += k + 1;
                continue;
            }
        }
        out += t[i++];
    }
    return out;
}

std::string netNotesPage(const std::string* notesFile, const NetNotesRequest& request, std::string_view filePlaces) {
    if (!notesFile)
        return "Le fichier des notes de la NET Bible est introuvable : " + escapeHtml(filePlaces) + ".";
    const std::string_view notes =
        netNotesText(*notesFile, canonBookKey(request.book), request.chapter, request.verse);
    if (notes.find('{') == std::string_view::npos)
        return "Pas de notes pour <strong>" + escapeHtml(request.shownBook) + " " + escapeHtml(request.shownChapter) +
               ":" + escapeHtml(request.shownVerse) + "</strong>.";
    return netNotesHtml(notes);
}

}  // namespace orvanel
