#include "core/text/html.h"

#include "core/text/cp1252.h"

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

std::string withDeclaredEncoding(std::string page) {
    if (lowerCp1252(std::string_view(page).substr(0, 1024)).find("charset") != std::string::npos) return page;
    page.insert(0, kCharsetDeclaration);
    return page;
}

}  // namespace orvanel
