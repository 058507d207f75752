// Text made safe for the generated HTML pages. Legacy Greek and Hebrew use "&", "<" and ">" as
// letters, so every text a page inserts goes through one of these.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// "&", "<" and ">" as entities: safe as HTML text.
std::string escapeHtml(std::string_view text);

// UTF-8 text (Greek or Hebrew the user typed in Unicode) for a Windows-1252 page: escaped as
// escapeHtml does, each character the code page holds as its byte, any other as a decimal
// character reference ("λ" as "&#955;"), which the page shows as the character itself.
std::string escapeHtmlFromUtf8(std::string_view utf8);

// Also "'" and '"': safe as a quoted attribute value too.
std::string escapeHtmlAttribute(std::string_view text);

// Whether a file name is that of an HTML page (".htm", ".html", any letter case).
bool isHtmlFileName(std::string_view name);

// Whether the start of a page (its first 1024 bytes, where browsers look) names its character set.
bool declaresEncoding(std::string_view page);

// A generated page that names the encoding it is written in, so that no browser guesses it: a
// page with letters beyond ASCII and without a declaration gets one in front, UTF-8 when its
// bytes are UTF-8 text, Windows-1252 (the program's own text) otherwise. A page of ASCII reads
// the same in every encoding and is left as it is.
std::string withEncodingDeclared(std::string_view page);
// What withEncodingDeclared puts before the page: the declaration line, or nothing.
std::string_view encodingDeclaration(std::string_view page);

}  // namespace orvanel
