#include "core/shell/notes.h"

#include "core/catalogue/books.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"
#include "core/text/safe_html.h"
#include "core/text/utf8.h"

#include <algorithm>
#include <cstdint>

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

// The Windows-1252 byte of a character, if the code page holds it. The five bytes the code
// page leaves undefined stand for the C1 controls of the same value, as everywhere else.
std::optional<char> cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (unsigned b = 0x80; b < 0xA0; ++b)
        if (cp1252ToUnicode(static_cast<unsigned char>(b)) == cp) return static_cast<char>(b);
    return std::nullopt;
}

// The code point starting at `at` of UTF-8 text, and its length; a malformed sequence gives
// U+FFFD for its first byte.
char32_t nextCodePoint(std::string_view s, std::size_t at, std::size_t& length) {
    const auto c = static_cast<unsigned char>(s[at]);
    length = 1;
    std::size_t n = 0;
    char32_t cp = 0;
    if (c < 0x80) return c;
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
    else return 0xFFFD;
    if (at + n > s.size()) return 0xFFFD;
    for (std::size_t k = 1; k < n; ++k) {
        const auto cc = static_cast<unsigned char>(s[at + k]);
        if ((cc & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0xFFFD;
    length = n;
    return cp;
}

// A decimal reference to a character the code page lacks, at `at`: "&#", any zeros, the
// number without a leading zero, ";". With no zero it is the form saving writes for such a
// character; the same reference typed by the user is written with one zero more, so that each
// reads back as what was in the box (a leading zero changes nothing on the note's pages).
struct LetterReference {
    std::size_t zeros = 0;
    char32_t cp = 0;
    std::size_t end = 0;  // just past the ";"
};

std::optional<LetterReference> letterReferenceAt(std::string_view s, std::size_t at) {
    if (s.substr(at, 2) != "&#") return std::nullopt;
    std::size_t k = at + 2;
    while (k < s.size() && s[k] == '0') ++k;
    const std::size_t zeros = k - (at + 2), digits = k;
    std::uint32_t cp = 0;
    while (k < s.size() && k - digits < 8 && s[k] >= '0' && s[k] <= '9')
        cp = cp * 10 + static_cast<std::uint32_t>(s[k++] - '0');
    if (k == digits || k >= s.size() || s[k] != ';') return std::nullopt;
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp1252Byte(cp)) return std::nullopt;
    return LetterReference{zeros, cp, k + 1};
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

std::string noteBytesFromText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (const auto typed = letterReferenceAt(utf8, i)) {
            out += "&#0";
            out += utf8.substr(i + 2, typed->end - (i + 2));
            i = typed->end;
            continue;
        }
        std::size_t length = 1;
        const char32_t cp = nextCodePoint(utf8, i, length);
        i += length;
        if (const std::optional<char> b = cp1252Byte(cp)) out += *b;
        else out += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
    }
    return out;
}

std::string noteTextFromBytes(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (std::size_t i = 0; i < bytes.size();) {
        if (const auto ref = letterReferenceAt(bytes, i)) {
            // The character saving wrote, or a reference the user typed (less the zero saving added).
            if (ref->zeros == 0) {
                appendUtf8(out, ref->cp);
            } else {
                out += "&#";
                out += bytes.substr(i + 3, ref->end - (i + 3));
            }
            i = ref->end;
            continue;
        }
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(bytes[i])));
        ++i;
    }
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
