#include "core/text/html.h"

#include "core/text/cp1252.h"

#include <algorithm>

namespace orvanel {

namespace {

std::string escape(std::string_view text, bool quotes) {
    std::string out;
    out.reserve(text.size() + 16);
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\'': quotes ? out += "&#39;" : out += c; break;
        case '"': quotes ? out += "&quot;" : out += c; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string escapeHtml(std::string_view text) { return escape(text, false); }

std::string escapeHtmlAttribute(std::string_view text) { return escape(text, true); }

bool isHtmlFileName(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string ext = lowerCp1252(name.substr(dot + 1));
    return ext == "htm" || ext == "html";
}

bool declaresEncoding(std::string_view page) {
    return lowerCp1252(page.substr(0, 1024)).find("charset") != std::string::npos;
}

std::string withEncodingDeclared(std::string_view page) {
    // A page of ASCII reads the same in every encoding: it is left as it is.
    const bool ascii = std::all_of(page.begin(), page.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || declaresEncoding(page)) return std::string(page);
    const std::string_view charset = isWellFormedUtf8(page) ? "utf-8" : "windows-1252";
    std::string out = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=";
    out.append(charset).append("\">\r\n").append(page);
    return out;
}

}  // namespace orvanel
