// Text made safe for the generated HTML pages. Legacy Greek and Hebrew use "&", "<" and ">" as
// letters, so every text a page inserts goes through one of these.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// "&", "<" and ">" as entities: safe as HTML text.
std::string escapeHtml(std::string_view text);

// Also "'" and '"': safe as a quoted attribute value too.
std::string escapeHtmlAttribute(std::string_view text);

// A page written to a file the user keeps: it declares the Windows-1252 code its bytes are in,
// first thing, unless its first 1024 bytes (where browsers look) already name a charset.
inline constexpr std::string_view kCharsetDeclaration = "<meta charset=\"windows-1252\">";
std::string withDeclaredEncoding(std::string page);

}  // namespace orvanel
