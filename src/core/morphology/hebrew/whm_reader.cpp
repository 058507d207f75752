#include "core/morphology/hebrew/whm_reader.h"

#include "core/catalogue/encodings.h"
#include "core/dictionaries/scratch_buffers.h"
#include "core/morphology/hebrew/hebrew_books.h"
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

// Particle lemmas (Bwhebb) and their glosses; the first equal row wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kParticleGlosses{{
    {"yl", "\xE0 moi, vers moi, pour moi"},
    {"l", "\xE0, vers, pour"},
    {"h", "article : le, la, les  ou pronom interr."},
    {"w", "et"},
    {"b", "dans"},
    {"m", "de,depuis"},
    {"!m", "de,depuis"},
}};

// Final-form repair of a reversed lemma: each rule in turn on the first character, then on
// the last.
constexpr std::array<std::pair<char, char>, 5> kFirstRepair{{{'k', '$'}, {'n', '!'}, {'c', '#'}, {'m', '~'}, {'p', '@'}}};
constexpr std::array<std::pair<char, char>, 5> kLastRepair{{{'#', 'c'}, {'~', 'm'}, {'@', 'p'}, {'!', 'n'}, {'$', 'k'}}};

// Scratch file layout: the text trimmed of blanks, then one CR LF.
std::string scratchFileText(std::string_view text) {
    std::string out = trim(text);
    out += "\r\n";
    return out;
}

// True when `key` stands in `line` as a whole blank-separated word.
bool holdsWord(std::string_view line, std::string_view key) {
    std::size_t at = 0;
    while ((at = line.find(key, at)) != std::string_view::npos) {
        const bool startOk = at > 0 && line[at - 1] == ' ';
        const std::size_t end = at + key.size();
        const bool endOk = end == line.size() || line[end] == ' ';
        if (startOk && endOk) return true;
        ++at;
    }
    return false;
}

}  // namespace

std::string fctdecrypter(std::string_view text, std::string_view key) {
    std::string out(text.size(), '\0');
    if (key.empty()) return std::string(text);
    for (std::size_t p = 0; p < text.size(); ++p) {
        int d = static_cast<unsigned char>(text[p]) - static_cast<unsigned char>(key[p % key.size()]);
        if (d < 0) d += 255;
        out[p] = static_cast<char>(static_cast<unsigned char>(d));
    }
    return out;
}

std::string encipherWHM(std::string_view text, std::string_view key) {
    std::string out(text.size(), '\0');
    if (key.empty()) return std::string(text);
    for (std::size_t p = 0; p < text.size(); ++p) {
        int a = static_cast<unsigned char>(text[p]) + static_cast<unsigned char>(key[p % key.size()]);
        if (a > 255) a -= 255;
        out[p] = static_cast<char>(static_cast<unsigned char>(a));
    }
    return out;
}

std::optional<std::string_view> whmBookCode(std::string_view frenchBook) {
    for (const auto& b : kHebrewBooks)
        if (b.french == frenchBook) return b.whm;
    return std::nullopt;
}

std::string whmDisplayForm(std::string_view form) {
    std::string reversed(form.rbegin(), form.rend());
    return fctWHMtoBW(reversed);
}

WhmVerse fctLireWHM(const DataFolder& data, std::string_view book, std::string_view chapter,
                    std::string_view verse, std::string_view key) {
    WhmVerse result;
    const std::string emptied = scratchFileText("");
    data.writeWhole(kWhmLemmaScratch, emptied);
    data.writeWhole(kWhmFormScratch, emptied);
    data.writeWhole(kWhmFormScratch3, emptied);

    const auto code = whmBookCode(book);
    result.book = code ? std::string(*code) : std::string(book);
    // The name goes into a path only when the table knows it.
    if (!code) return result;
    const auto file = data.read("\\modules\\WHM\\" + result.book + ".whm");
    if (!file) return result;
    result.fileFound = true;

    std::string marker = ">";
    marker.append(result.book).append(chapter).append(":").append(verse);

    LineCursor lines(*file);
    std::string_view line;
    while (lines.next(line)) {
        // Deciphering keeps the length: only lines as long as the marker can be it.
        if (line.size() == marker.size() && fctdecrypter(line, key) == marker) {
            result.markerFound = true;
            break;
        }
    }
    std::string lemmaText, formText;
    bool malformed = false;
    if (result.markerFound) {
        while (lines.next(line)) {
            const std::string plain = fctdecrypter(line, key);
            if (!plain.empty() && plain[0] == '>') break;
            const std::size_t blank1 = plain.find(' ');
            const std::size_t blank2 = blank1 == std::string::npos ? blank1 : plain.find(' ', blank1 + 1);
            const std::size_t at = blank2 == std::string::npos ? blank2 : plain.find('@', blank2);
            if (at == std::string::npos) {
                malformed = true;
                break;
            }
            lstHebreu().append(plain);
            const std::string_view form = std::string_view(plain).substr(blank1 + 1, blank2 - blank1 - 1);
            const std::string_view field = std::string_view(plain).substr(blank2);
            const std::string shown = whmDisplayForm(form);
            result.lstWHM2.emplace_back(field);
            result.lstWHM.push_back(shown);
            lemmaText.append("\r\n").append(field);
            formText.append("\r\n").append(shown).append(std::string_view(plain).substr(at));
        }
    }
    if (malformed) return result;
    result.complete = true;
    result.lemmaText = scratchFileText(lemmaText);
    result.formText = scratchFileText(formText);
    data.writeWhole(kWhmLemmaScratch, result.lemmaText);
    data.writeWhole(kWhmFormScratch, result.formText);
    data.writeWhole(kWhmFormScratch3, result.formText);
    return result;
}

std::string whmLemmaBW(std::string_view entry) {
    const std::string_view lemma = entry.substr(0, entry.find('@'));
    std::string word = trim(lowerCp1252(fctWHMtoBW(lemma)));
    std::reverse(word.begin(), word.end());
    if (word.size() > 1) {
        for (const auto& [from, to] : kFirstRepair)
            if (word.front() == from) word.front() = to;
        for (const auto& [from, to] : kLastRepair)
            if (word.back() == from) word.back() = to;
    }
    return word;
}

std::string_view particleGlossWHM(std::string_view lemmaBW) {
    for (const auto& [lemma, gloss] : kParticleGlosses)
        if (lemma == lemmaBW) return gloss;
    return {};
}

std::string whmWordKey(std::string_view displayForm) {
    if (!displayForm.empty() && displayForm.front() == '-') displayForm.remove_prefix(1);
    return lowerCp1252(fctBWtoOLB(displayForm));
}

std::string strongFromWordList(std::string_view wordList, std::string_view key) {
    std::string k(key);
    for (int pass = 0; pass < 3; ++pass) {
        if (k.size() >= 2) {
            LineCursor lines(wordList);
            std::string_view line;
            while (lines.next(line)) {
                const std::string lower = lowerCp1252(line);
                if (!holdsWord(lower, k)) continue;
                const std::size_t close = lower.find('>');
                if (close == std::string::npos) break;
                std::string number;
                for (char c : std::string_view(lower).substr(0, close + 1))
                    if (c != '<' && c != '>') number += c;
                number = trim(number);
                if (!number.empty()) return number;
                break;
            }
        }
        if (k.size() <= 2) break;
        std::replace(k.begin(), k.end(), 's', 'v');
    }
    return {};
}

StrongGloss glossFromStrongEntry(std::string_view entry) {
    StrongGloss g;
    LineCursor lines(entry);
    std::string_view line;
    while (lines.next(line)) {
        const std::size_t lsg = line.find("LSG -");
        if (lsg != std::string_view::npos) {
            g.renderings = std::string(line.substr(lsg));
            g.complete = g.renderings.size() > 6 ? g.renderings.substr(6) : std::string();
            g.hasRenderings = true;
        }
        const std::size_t sense = line.find("1) ");
        if (sense != std::string_view::npos) {
            g.definition = std::string(line.substr(sense + 3)) + "\r\n-" + g.renderings;
            break;
        }
    }
    std::string s;
    for (char c : g.renderings)
        if (c < '0' || c > '9') s += c;
    s = s.size() > 5 ? s.substr(5) : std::string();
    s = trim(s);
    for (char stop : {',', ';', '('}) s = s.substr(0, s.find(stop));
    g.shortGloss = trim(s);
    return g;
}

std::string whmBhsPlusVerse(std::string_view book, std::string_view verse) {
    if (book != "Psaumes") return std::string(verse);
    std::size_t n = 0;
    long value = 0;
    while (n < verse.size() && n < 9 && verse[n] >= '0' && verse[n] <= '9') value = value * 10 + (verse[n++] - '0');
    return std::to_string(value - 1);
}

std::string whmCodeOfEntry(std::string_view entry) {
    const std::size_t at = entry.find('@');
    return at == std::string_view::npos ? std::string() : std::string(entry.substr(at + 1));
}

std::string whmInterlinearPage(const std::vector<InterlinearWord>& words) {
    std::string page =
        "<script language='javascript' type='text/javascript' src='scriptureLookUp.js'></script>"
        "<STYLE><!--a:link {color='black'; text-decoration: none}"
        "a:visited {color='black'; text-decoration: none}"
        "a:hover {color='red'; text-decoration: none}--></STYLE>"
        "<font face = 'Bwhebb' size='8'>";
    for (auto it = words.rbegin(); it != words.rend(); ++it)
        page.append(" <a href='#' title = '")
            .append(escapeHtmlAttribute(it->gloss))
            .append("\r\n")
            .append(escapeHtmlAttribute(it->analysis))
            .append("'>")
            .append(escapeHtmlAttribute(it->form))
            .append("</a>");
    page += "\r\n";
    return page;
}

std::string padStrongNumber(std::string_view number) {
    std::string digits;
    for (char c : number)
        if (c >= '0' && c <= '9') digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? (digits.empty() ? "" : "0") : digits.substr(first);
    if (digits.empty()) return digits;
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return digits;
}

std::string strongLexiconUrl(std::string_view site, std::string_view number) {
    std::string url(site);
    while (!url.empty() && url.back() == '/') url.pop_back();
    url.append("/cgi-bin/words.pl?strongs=H").append(padStrongNumber(number)).append("&page=1&flag_full=1");
    return url;
}

std::string jastrowUrl(std::string_view site) {
    std::string url(site);
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + "/jastrow/";
}

}  // namespace orvanel
