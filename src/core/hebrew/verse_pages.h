// The verse pages of the Hebrew texts in UTF-8 (Leningrad Codex, Masoretic text, Hebrew New
// Testament, Aleppo Codex) and the WTT verse lines page. Each reader finds the verse's line or
// block in its file, writes its page and returns the bytes written. The files' UTF-8 passes
// through as bytes: nothing is decoded.
#pragma once

#include "core/text/datafolder.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kWlcPageFile = "\\modules\\WLC\\temp.htm";
inline constexpr std::string_view kHebrewVersePageFile = "\\modules\\TC\\temp.html";
inline constexpr std::string_view kWttPageFile = "\\modules\\BHSv\\bhshtml.htm";

inline constexpr std::string_view kUtf8Declaration =
    "<meta http-equiv='Content-Type' content='text/html; charset=utf-8'>";
inline constexpr std::string_view kNoResultPrefix = "Pas de r\xE9sultat pour ";

struct HebrewVersePage {
    bool written = false;  // false: the book lies outside the reader's table, nothing written
    std::string page;      // the page's bytes, as written
    std::string buffer;    // Masoretic text and Hebrew NT: the parallel buffer (page minus CR LF)
    bool fileMissing = false;  // the text file could not be read: the page says so
};

// Book tables: WLC book number ("01" … "39", Nahoum "37", Habaquq "34"), Masoretic book file
// ("Genesis" …), Aleppo code ("01O" … "39O") and Hebrew NT code ("40N" … "66N"), WTT book key
// ("Gen" … "Mal"). Empty for a name outside the table (exact comparison).
std::string wlcBookNumber(std::string_view book);
std::string masoreticBookFile(std::string_view book);
std::string aleppoCode(std::string_view book);
std::string hebrewNtCode(std::string_view book);
std::string wttBookKey(std::string_view book);

// Leningrad Codex: the verse block of \modules\WLC\WLC.htm from its label's "</span>" on, or
// "Pas de résultat pour " and the reference (as HTML text, accents as character references);
// written to \modules\WLC\temp.htm. Always written.
HebrewVersePage fctLireWLC(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse);

// Masoretic text, Hebrew New Testament, Aleppo Codex: the UTF-8 declaration and the verse text,
// written to \modules\TC\temp.html; nothing written for a book outside the reader's canon.
HebrewVersePage fctLireMT(const DataFolder& data, std::string_view book, std::string_view chapter,
                          std::string_view verse);
HebrewVersePage fctHebreuModerne(const DataFolder& data, std::string_view book, std::string_view chapter,
                                 std::string_view verse);
HebrewVersePage fctLireAleppo(const DataFolder& data, std::string_view book, std::string_view chapter,
                              std::string_view verse);

// A page that says only `said` (Windows-1252), for a verse a text cannot give: the UTF-8
// declaration, the text with its accented letters as character references.
std::string saidPage(std::string_view said);

// WTT: appends the five lines ending with the verse's label line of \modules\BHSv\wtt.htm to
// the Hebrew line list and writes the whole list, newest line first, to
// \modules\BHSv\bhshtml.htm. A label the file lacks, or a book outside the table, appends
// nothing. Returns the page written; nullopt when the page was not rewritten (no label, a
// missing file, or a file that ends before the five lines).
std::optional<std::string> fctLireWTT2(const DataFolder& data, std::string_view book, std::string_view chapter,
                                       std::string_view verse);

}  // namespace orvanel
