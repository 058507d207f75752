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

std::vector<RtfParagraph> rtfParagraphs(std::string_view rtf) {
    struct Style {
        bool bold = false, italic = false;
        int halfPoints = 24;
        RtfParagraph::Align align = RtfParagraph::Align::Left;
    };
    std::vector<RtfParagraph> paragraphs(1);
    std::vector<Style> styles(1);  // one per open group
    const auto out = [&]() -> std::string& {
        const Style& st = styles.back();
        auto& runs = paragraphs.back().runs;
        if (runs.empty() || runs.back().bold != st.bold || runs.back().italic != st.italic ||
            runs.back().halfPoints != st.halfPoints)
            runs.push_back({{}, st.bold, st.italic, st.halfPoints});
        return runs.back().text;
    };
    const auto endParagraph = [&] {
        paragraphs.back().align = styles.back().align;
        paragraphs.emplace_back();
    };
    int depth = 0;
    int skipFrom = -1;  // depth of the group being skipped, -1 when none
    bool groupStart = false;
    std::size_t i = 0;
    const std::size_t n = rtf.size();
    auto emit = [&](std::string_view s) {
        if (skipFrom < 0) out() += s;
    };
    while (i < n) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            styles.push_back(styles.back());
            groupStart = true;
            ++i;
            continue;
        }
        if (c == '}') {
            if (skipFrom == depth) skipFrom = -1;
            if (--depth < 0) break;
            styles.pop_back();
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
                if (i + 2 > n) return paragraphs;
                const int hi = hexValue(rtf[i]), lo = hexValue(rtf[i + 1]);
                if (hi >= 0 && lo >= 0) emit(std::string(1, static_cast<char>(hi * 16 + lo)));
                i += 2;
                break;
            }
            case '\r': case '\n':  // "\" at a line end is a paragraph
                if (skipFrom < 0) endParagraph();
                break;
            default: break;  // "\-", "\|" and the like: nothing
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
        Style& st = styles.back();
        const bool on = param.empty() || param != "0";
        if (word == "par") {
            if (skipFrom < 0) endParagraph();
        } else if (word == "line") emit("\r\n");
        else if (word == "tab") emit("\t");
        else if (word == "pard") st.align = RtfParagraph::Align::Left;
        else if (word == "ql") st.align = RtfParagraph::Align::Left;
        else if (word == "qc") st.align = RtfParagraph::Align::Centre;
        else if (word == "qr") st.align = RtfParagraph::Align::Right;
        else if (word == "qj") st.align = RtfParagraph::Align::Justify;
        else if (word == "b") st.bold = on;
        else if (word == "i") st.italic = on;
        else if (word == "plain") st = Style{false, false, 24, st.align};
        else if (word == "fs" && !param.empty()) {
            const long size = std::strtol(std::string(param).c_str(), nullptr, 10);
            if (size > 0 && size <= 400) st.halfPoints = static_cast<int>(size);
        } else if (word == "u" && !param.empty()) {
            const long code = std::strtol(std::string(param).c_str(), nullptr, 10);
            emit(code > 0 && code < 256 ? std::string(1, static_cast<char>(code)) : std::string("?"));
            // The plain-text stand-in that follows is dropped.
            if (i < n && rtf[i] == '\\' && i + 3 < n && rtf[i + 1] == '\'') i += 4;
            else if (i < n && rtf[i] != '\\' && rtf[i] != '{' && rtf[i] != '}') ++i;
        }
    }
    paragraphs.back().align = styles.back().align;
    return paragraphs;
}

std::string rtfToText(std::string_view rtf) {
    std::string text;
    const std::vector<RtfParagraph> paragraphs = rtfParagraphs(rtf);
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        if (p > 0) text += "\r\n";
        for (const RtfRun& run : paragraphs[p].runs) text += run.text;
    }
    return text;
}

}  // namespace orvanel
