#include "core/text/html.h"

#include <algorithm>
#include <cctype>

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
    std::string ext(name.substr(dot + 1));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == "htm" || ext == "html";
}

bool declaresEncoding(std::string_view page) {
    std::string head(page.substr(0, 1024));
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head.find("charset") != std::string::npos;
}

namespace {

// Valid UTF-8 holding at least one character beyond ASCII.
bool isUtf8BeyondAscii(std::string_view bytes) {
    bool beyond = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t extra = 0;
        if (c < 0x80) extra = 0;
        else if (c >= 0xC2 && c <= 0xDF) extra = 1;
        else if (c >= 0xE0 && c <= 0xEF) extra = 2;
        else if (c >= 0xF0 && c <= 0xF4) extra = 3;
        else return false;
        if (i + extra >= bytes.size()) return false;  // cut short
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        beyond = beyond || extra > 0;
        i += extra + 1;
    }
    return beyond;
}

}  // namespace

std::string withEncodingDeclared(std::string_view page) {
    // A page of ASCII reads the same in every encoding: it is left as it is.
    const bool ascii = std::all_of(page.begin(), page.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || declaresEncoding(page)) return std::string(page);
    const std::string_view charset = isUtf8BeyondAscii(page) ? "utf-8" : "windows-1252";
    std::string out = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=";
    out.append(charset).append("\">\r\n").append(page);
    return out;
}

}  // namespace orvanel
