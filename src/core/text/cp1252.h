// Windows-1252 text held as bytes: case mapping and trimming.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// Lower-cases A–Z and the Windows-1252 capitals with a small letter in the code page
// (À–Þ except × to à–þ, Š Œ Ž Ÿ to š œ ž ÿ), as the texts' comparisons expect.
// Every other byte stays: legacy Greek and Hebrew signs ("Å", "È", "Î", "Ð" and the like
// are marks in those codes) therefore survive only where their chains expect it —
// callers that must keep a capital-looking sign strip or convert before lower-casing.
std::string lowerCp1252(std::string_view s);
char lowerCp1252(char c);

// Upper-cases a–z and the Windows-1252 small letters with a capital (à–þ except ÷ and ß,
// š œ ž ÿ).
std::string upperCp1252(std::string_view s);
char upperCp1252(char c);

// A character of a French word: A-Z, a-z, the digits and the Windows-1252 letters (À–ÿ
// except × and ÷; Œ œ Š š Ž ž Ÿ). Everything else (blanks, apostrophes, punctuation, quotes,
// line ends) bounds a word.
bool isFrenchWordChar(char c);

// Whether the word that begins at `at` of a French text follows an elision: an apostrophe
// (' or the right quote, 0x92) just before it, after l, d, j, m, n, s, t, c, qu, jusqu, lorsqu,
// puisqu or quoiqu standing as a word of its own ("l'ab\xEEme", "jusqu'au"); case ignored.
bool followsFrenchElision(std::string_view text, std::size_t at);

// Removes blanks (spaces only; tabs and line ends stay) at both ends.
std::string_view trimView(std::string_view s);
std::string trim(std::string_view s);
std::string_view trimLeftView(std::string_view s);
std::string_view trimRightView(std::string_view s);

// Exact prefix / suffix tests on bytes.
inline bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
inline bool endsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
inline bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// True when `s` is one or more ASCII digits.
inline bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace orvanel

namespace orvanel {

// Windows-1252 <-> UTF-8, for file names and the few UTF-8 edges. The five bytes that
// Windows-1252 leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the C1 controls of the
// same value, so every byte round-trips. Characters outside Windows-1252 become "?".
std::string cp1252ToUtf8(std::string_view s);
std::string utf8ToCp1252(std::string_view s);
// The Unicode code point of one Windows-1252 byte.
char32_t cp1252ToUnicode(unsigned char c);
// Whether bytes are well-formed UTF-8 (strict enough to tell a UTF-8 file from a Windows-1252 one).
bool isWellFormedUtf8(std::string_view s);

}  // namespace orvanel
