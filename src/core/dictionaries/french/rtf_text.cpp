#include "core/dictionaries/french/rtf_text.h"

#include <array>
#include <cctype>
#include <cstdlib>

namespace orvanel {

namespace {

// Groups whose content is not text.
constexpr std::array<std::string_view, 9> kSkippedDestinations = {
    "fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer", "listtable", "listoverridetable",
};

bool isSkipped(std::string_view word) {
    for (std::string_view d : kSkippedDestinations)
        if (word == d) return true;
    return false;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string rtfToText(std::string_view rtf) {
    std::string out;
    int depth = 0;
    int skipFrom = -1;  // depth of the group being skipped, -1 when none
    bool groupStart = false;
    std::size_t i = 0;
    const std::size_t n = rtf.size();
    auto emit = [&](std::string_view s) {
        if (skipFrom < 0) out += s;
    };
    while (i < n) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            groupStart = true;
            ++i;
            continue;
        }
        if (c == '}') {
            if (skipFrom == depth) skipFrom = -1;
            if (--depth < 0) break;
            groupStart = false;
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            emit(std::string_view(&rtf[i], 1));
            groupStart = false;
            ++i;
            continue;
        }
        // A control word or symbol.
        if (i + 1 >= n) break;
        const char s = rtf[i + 1];
        const bool atGroupStart = groupStart;
        groupStart = false;
        if (!isLetter(s)) {
            i += 2;
            switch (s) {
            case '\\': case '{': case '}': emit(std::string_view(&rtf[i - 1], 1)); break;
            case '~': emit("\xA0"); break;
            case '_': emit("-"); break;
            case '*':
                if (atGroupStart && skipFrom < 0) skipFrom = depth;
                break;
            case '\'': {
                if (i + 2 > n) return out;
                const int hi = hexValue(rtf[i]), lo = hexValue(rtf[i + 1]);
                if (hi >= 0 && lo >= 0) emit(std::string(1, static_cast<char>(hi * 16 + lo)));
                i += 2;
                break;
            }
            case '\r': case '\n': emit("\r\n"); break;  // "\" at a line end is a paragraph
            default: break;                              // "\-", "\|" and the like: nothing
            }
            continue;
        }
        std::size_t j = i + 1;
        while (j < n && isLetter(rtf[j])) ++j;
        const std::string_view word = rtf.substr(i + 1, j - i - 1);
        std::size_t k = j;
        if (k < n && rtf[k] == '-') ++k;
        while (k < n && isDigit(rtf[k])) ++k;
        const std::string_view param = rtf.substr(j, k - j);
        if (k < n && rtf[k] == ' ') ++k;
        i = k;
        if (atGroupStart && skipFrom < 0 && isSkipped(word)) skipFrom = depth;
        if (word == "par" || word == "line") emit("\r\n");
        else if (word == "tab") emit("\t");
        else if (word == "u" && !param.empty()) {
            const long code = std::strtol(std::string(param).c_str(), nullptr, 10);
            emit(code > 0 && code < 256 ? std::string(1, static_cast<char>(code)) : std::string("?"));
            // The plain-text stand-in that follows is dropped.
            if (i < n && rtf[i] == '\\' && i + 3 < n && rtf[i + 1] == '\'') i += 4;
            else if (i < n && rtf[i] != '\\' && rtf[i] != '{' && rtf[i] != '}') ++i;
        }
    }
    return out;
}

}  // namespace orvanel
