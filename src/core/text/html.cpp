#include "core/text/html.h"

#include "core/text/byte_words.h"
#include "core/text/cp1252.h"
#include "core/text/html_append.h"

namespace orvanel {

std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    appendEscapedHtml(out, text);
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
