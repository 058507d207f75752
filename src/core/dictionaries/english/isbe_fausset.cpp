#include "core/dictionaries/english/isbe_fausset.h"

#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

namespace orvanel {

std::optional<std::string> isbeWord(std::string_view listText, std::string_view typed) {
    std::string w = listText != kIsbeListCaption ? std::string(listText) : upperCp1252(typed);
    replaceAll(w, "\x92", "'");
    if (w.empty()) return std::nullopt;
    replaceAll(w, "(1)", "");
    return trim(w);
}

std::string isbeArticlePage(std::string_view text, std::string_view word) {
    std::string out;
    LineCursor lines(text);
    std::string_view line;
    bool found = false;
    while (!found && lines.next(line)) found = line == word;
    while (found && lines.next(line) && !line.empty()) {
        out += "\r\n";
        out += line;
    }
    std::erase(out, '$');
    return out + "\r\n";
}

std::vector<std::string> isbeListItems(std::string_view list) {
    std::vector<std::string> items;
    LineCursor lines(list);
    for (std::string_view line; lines.next(line);) {
        const std::string_view t = trimView(line);
        if (t.size() > 1) items.emplace_back(t);
    }
    return items;
}

std::vector<std::string> fbdListItems(std::string_view list) {
    std::vector<std::string> items;
    LineCursor lines(list);
    for (std::string_view line; lines.next(line);) {
        const std::string_view t = trimView(line);
        if (t == "---") break;
        items.emplace_back(t.size() > 2 ? t.substr(2) : std::string_view{});
    }
    return items;
}

std::optional<FbdLookUp> fbdLookUp(std::string_view list, std::string_view text, std::string_view typed) {
    std::string word(typed);
    replaceAll(word, "\x92", "'");
    const std::string head = upperCp1252(word);
    std::string endMarker;
    LineCursor names(list);
    for (std::string_view line; names.next(line);) {
        if (upperCp1252(trimView(line)) != "??" + head) continue;
        std::string_view next;
        // Trimmed like the list lines it is compared with: a list line with blanks around it
        // would otherwise never end the article before it.
        if (names.next(next)) endMarker = upperCp1252(trimView(next));
        break;
    }
    if (word.empty()) return std::nullopt;
    std::erase(endMarker, '?');

    FbdLookUp r;
    LineCursor lines(text);
    for (std::string_view line; lines.next(line);) {
        if (line != head) continue;
        while (lines.next(line) && line != endMarker) {
            r.text += ' ';
            r.text += line;
        }
    }
    r.listText = kFbdListCaption;
    for (std::string_view n : {"11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"})
        replaceAll(r.text, std::string(n) + ". ", "\r\n" + std::string(n) + ".");
    r.text = trim(r.text);
    replaceAll(r.text, "_", "\r\n");
    if (!r.text.empty()) return r;

    const std::string letter(1, upperCp1252(word[0]));
    r.listText = letter;
    r.noArticle = true;
    r.text = "Il n'y a pas d'articles pour \"" + head + "\".\r\n\r\n"
             "Cliquez sur la Liste d\xE9roulante pour parcourir l'Encyclop\xE9" "die \xE0 la lettre " + letter;
    return r;
}

std::string fbdDblClickWord(std::string_view selected) {
    std::string s = trim(selected);
    std::erase_if(s, [](char c) { return c == ',' || c == ';' || c == '.' || c == '?' || c == '!'; });
    return s;
}

}  // namespace orvanel
