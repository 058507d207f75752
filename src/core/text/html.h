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

}  // namespace orvanel
