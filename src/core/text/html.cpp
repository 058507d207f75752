#include "core/text/html.h"

#include "core/text/byte_words.h"
#include "core/text/cp1252.h"
#include "core/text/html_append.h"

#include <cstdint>

namespace orvanel {

std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    appendEscapedHtml(out, text);
    return out;
}

std::string escapeHtmlFromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 2);
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            appendEscapedHtml(out, utf8.substr(i, 1));
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t cp = length == 4 ? lead & 0x07u : length == 3 ? lead & 0x0Fu : length == 2 ? lead & 0x1Fu : 0xFFFDu;
        bool whole = length > 1 && i + length <= utf8.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            whole = (next & 0xC0u) == 0x80u;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        if (!whole) {
            // A byte that starts no character: the replacement character, and on with the next byte.
            out += "&#65533;";
            ++i;
            continue;
        }
        const std::string inCodePage = utf8ToCp1252(utf8.substr(i, length));
        if (inCodePage.size() == 1 && inCodePage != "?") out += inCodePage;
        else out += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
        i += length;
    }
    return out;
}

std::string escapeHtmlAttribute(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\'': out += "&#39;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

bool isHtmlFileName(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string ext = lowerCp1252(name.substr(dot + 1));
    return ext == "htm" || ext == "html";
}

bool declaresEncoding(std::string_view page) {
    return lowerCp1252(page.substr(0, 1024)).find("charset") != std::string::npos;
}

namespace {

// Whether every byte is below 0x80, eight bytes at a time.
bool isAscii(std::string_view page) {
    std::size_t i = 0;
    for (; i + 8 <= page.size(); i += 8)
        if (words::load64(page.data() + i) & words::kHigh) return false;
    for (; i < page.size(); ++i)
        if (static_cast<unsigned char>(page[i]) >= 0x80) return false;
    return true;
}

}  // namespace

std::string_view encodingDeclaration(std::string_view page) {
    // A page of ASCII reads the same in every encoding: it is left as it is.
    if (isAscii(page) || declaresEncoding(page)) return {};
    return isWellFormedUtf8(page) ? "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
                                  : "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n";
}

std::string withEncodingDeclared(std::string_view page) {
    std::string out(encodingDeclaration(page));
    out.append(page);
    return out;
}

}  // namespace orvanel
