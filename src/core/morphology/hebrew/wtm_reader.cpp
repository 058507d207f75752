#include "core/morphology/hebrew/wtm_reader.h"

#include "core/catalogue/encodings.h"
#include "core/morphology/hebrew/hebrew_books.h"
#include "core/morphology/hebrew/whm_reader.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/datafolder.h"
#include "core/text/html.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orvanel {

namespace {

bool isPrefixItem(std::string_view item) {
    return contains(item.substr(0, item.find('(')), "+");
}

std::string withoutPlus(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '+') out += c;
    return out;
}

}  // namespace

std::string_view wtmBookKey(std::string_view frenchBook) {
    for (const auto& b : kHebrewBooks)
        if (b.french == frenchBook) return b.wtm;
    return {};
}

WtmVerse parseWtmVerse(std::string_view wtmText, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    WtmVerse v;
    const std::string_view key = wtmBookKey(book);
    std::string lineKey(key);
    lineKey.append(" ").append(trimView(chapter)).append(":").append(trimView(verse)).append(" ");
    replaceAll(lineKey, ": ", ":");
    std::string working;
    if (!key.empty()) {
        LineCursor lines(wtmText);
        std::string_view line;
        while (lines.next(line)) {
            const std::string_view t = trimView(line);
            if (startsWith(t, lineKey)) {
                working = std::string(t);
                break;
            }
        }
    }
    const std::string label = trim(lineKey);
    if (!working.empty()) {
        v.label = label;
        const std::size_t gap = working.find("  ");
        std::string_view rest = gap == std::string::npos ? std::string_view() : std::string_view(working).substr(gap + 2);
        // Items end at ") "; an item's lemma holds no blank before its "(".
        while (!rest.empty()) {
            std::size_t end = rest.find(") ");
            std::string_view item = end == std::string_view::npos ? rest : rest.substr(0, end + 1);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
            item = trimView(item);
            if (item.empty()) continue;
            v.items.emplace_back(item);
        }
    }
    v.itemList = v.label + "\r\n";
    for (const std::string& item : v.items) {
        v.itemList += item + "\r\n";
        const std::size_t open = item.find('(');
        v.lstMots.push_back(withoutPlus(std::string_view(item).substr(0, open)));
        if (open == std::string::npos) {
            v.lstCode.emplace_back();
        } else {
            std::string_view code = std::string_view(item).substr(open + 1);
            if (endsWith(code, ")")) code.remove_suffix(1);
            v.lstCode.emplace_back(code);
        }
    }
    return v;
}

WtmVerse fctLireWTM(const DataFolder& data, std::string_view book, std::string_view chapter,
                    std::string_view verse) {
    const auto file = data.read(kWtmFile);
    WtmVerse v = parseWtmVerse(file ? std::string_view(*file) : std::string_view(), book, chapter, verse);
    data.writeWhole(kWtmItemList, v.itemList);
    return v;
}

std::vector<std::string> bhsWordList(std::string_view verseText) {
    std::vector<std::string> words;
    for (std::string_view piece : splitAll(verseText, ' '))
        if (!piece.empty()) words.emplace_back(piece);
    return {words.rbegin(), words.rend()};
}

std::vector<std::string> fctAssocierBHS(const std::vector<std::string>& items) {
    std::vector<std::string> joined;
    std::string pending;
    for (const std::string& item : items) {
        pending += item;
        if (!isPrefixItem(item)) {
            joined.push_back(std::move(pending));
            pending.clear();
        }
    }
    if (!pending.empty()) joined.push_back(std::move(pending));
    return joined;
}

std::string itemLinesOfEntry(std::string_view joinedEntry) {
    std::string out(joinedEntry);
    replaceAll(out, ")", ")\r\n");
    out += "\r\n";
    return out;
}

std::vector<WtmLemma> lemmasOfEntry(std::string_view joinedEntry) {
    std::vector<WtmLemma> out;
    const std::string lines = itemLinesOfEntry(joinedEntry);
    LineCursor cursor(lines);
    std::string_view line;
    while (cursor.next(line)) {
        if (line.empty()) continue;
        const std::size_t open = line.find('(');
        WtmLemma l;
        l.lemma = withoutPlus(line.substr(0, open));
        if (startsWith(l.lemma, "@")) {
            // The code as stored begins with "@": dropped with the "(".
            if (open != std::string_view::npos) l.codeEntry = std::string(line.substr(std::min(line.size(), open + 2)));
        } else {
            const std::size_t at = line.find('@');
            // Without "@" in the line the code entry is read after "(".
            if (at != std::string_view::npos) l.codeEntry = std::string(line.substr(at + 1));
            else if (open != std::string_view::npos) l.codeEntry = std::string(line.substr(open + 1));
        }
        out.push_back(std::move(l));
    }
    return out;
}

std::string wordOfLemma(std::string_view entryWord, std::string_view joinedEntry, std::size_t row) {
    // The words as read: the entry is stored last word first.
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= entryWord.size(); ++i) {
        if (i < entryWord.size() && entryWord[i] != '\x83' && entryWord[i] != '-') continue;
        if (i > start) words.insert(words.begin(), entryWord.substr(start, i - start));
        start = i + 1;
    }
    if (words.size() < 2) return std::string(entryWord);
    // The word each item belongs to.
    std::vector<std::size_t> wordOfItem;
    std::size_t word = 0;
    const std::string items = itemLinesOfEntry(joinedEntry);
    LineCursor cursor(items);
    std::string_view line;
    while (cursor.next(line)) {
        if (line.empty()) continue;
        wordOfItem.push_back(word);
        const std::string lemma = withoutPlus(line.substr(0, line.find('(')));
        if (!isPrefixItem(line) || lemma.size() > 1) ++word;
    }
    if (word != words.size() || row >= wordOfItem.size()) return std::string(entryWord);
    return std::string(words[wordOfItem[row]]);
}

std::optional<std::size_t> preselectIndex(const std::vector<std::string>& words, std::string_view word) {
    const std::string wanted = trim(word);
    // A double-click that took no word names none of the verse, not its first.
    if (words.empty() || wanted.empty()) return std::nullopt;
    const std::string stripped = fctEnleverCantillation(wanted);
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == wanted || fctEnleverCantillation(words[i]) == stripped) return i;
    return std::nullopt;
}

std::string definitionFromDictionaryLine(std::string_view firstLine) {
    std::string s(firstLine.substr(0, firstLine.find("</strong>")));
    replaceAll(s, "<strong>", "");
    replaceAll(s, "<", "");
    s = trim(s);
    return s.empty() ? std::string("-") : s;
}

std::string wtmVersePage(std::string_view reference, const std::vector<VersePageWord>& words) {
    std::string page = "<font face = 'Arial' size = '3'><strong>Analyse morphologique de ";
    page.append(escapeHtmlAttribute(reference)).append("</font></strong><br><hr><br>");
    bool first = true;
    for (const VersePageWord& w : words) {
        if (!first) page += "<br><br>";
        first = false;
        page.append("</strong><font face = 'Bwhebb' size = '6'>").append(escapeHtmlAttribute(w.word)).append("</font><br>");
        page.append("</strong><font face = 'Arial' size = '2'>&#8212;&#8212; Vient de : <font face = 'Bwhebb' size = '6'>");
        for (const auto& [lemma, analysis] : w.lemmaLinks)
            page.append("   <a title='").append(escapeHtmlAttribute(trim(analysis))).append("'>").append(escapeHtmlAttribute(trim(lemma))).append("</a>");
        page.append("</font><br>");
        page.append("</strong><font face = 'Arial' size = '2'>&#8212;&#8212; Analyse : ").append(escapeHtmlAttribute(trim(w.analysis))).append("<br>");
        page.append("</strong><font face = 'Arial' size = '2'>&#8212;&#8212; D\xE9" "finition : ").append(escapeHtmlAttribute(w.definition)).append("<br>");
    }
    page += "\r\n";
    return page;
}

std::vector<std::string> tobChapters(std::string_view tobText, std::string_view bookKey) {
    std::vector<std::string> out;
    if (bookKey.empty()) return out;
    std::string head(bookKey);
    head += ' ';
    std::string last;
    LineCursor lines(tobText);
    std::string_view line;
    while (lines.next(line)) {
        if (!startsWith(line, head)) continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon < head.size()) continue;
        const std::string chapter(line.substr(head.size(), colon - head.size()));
        if (chapter != last) {
            out.push_back(trim(chapter));
            last = chapter;
        }
    }
    return out;
}

std::vector<std::string> tobVerses(std::string_view tobText, std::string_view bookKey, std::string_view chapter) {
    std::vector<std::string> out;
    if (bookKey.empty()) return out;
    std::string mark(bookKey);
    mark.append(" ").append(trimView(chapter)).append(":");
    std::string last;
    LineCursor lines(tobText);
    std::string_view line;
    while (lines.next(line)) {
        if (!contains(line, mark)) continue;
        const std::size_t colon = line.find(':');
        std::string_view rest = line.substr(colon + 1);
        const std::string verse(rest.substr(0, rest.find(' ')));
        if (verse != last) {
            out.push_back(trim(verse));
            last = verse;
        }
    }
    return out;
}

}  // namespace orvanel
