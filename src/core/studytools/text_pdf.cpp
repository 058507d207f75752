#include "core/studytools/text_pdf.h"

#include "core/text/cp1252.h"
#include "core/text/datafolder.h"
#include "core/text/html.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace orvanel {

namespace {

// a / b rounded to the nearest whole number, a half going to the even neighbour (b > 0).
long roundHalfEven(long a, long b) {
    long q = a / b, r = a % b;
    if (r < 0) {
        r += b;
        --q;
    }
    if (2 * r > b || (2 * r == b && q % 2 != 0)) ++q;
    return q;
}

long roundHalfEven(double value) { return static_cast<long>(std::nearbyint(value)); }

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Backslashes doubled, then "(" and ")" escaped.
std::string escapePdf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\\' || c == '(' || c == ')') out += '\\';
        out += c;
    }
    return out;
}

// UTF-8 to code points; a malformed sequence reads as U+FFFD, one byte at a time.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        char32_t cp = 0, least = 0;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c >> 5) == 0x6) { cp = c & 0x1F; n = 2; least = 0x80; }
        else if ((c >> 4) == 0xE) { cp = c & 0x0F; n = 3; least = 0x800; }
        else if ((c >> 3) == 0x1E) { cp = c & 0x07; n = 4; least = 0x10000; }
        bool ok = n != 0 && i + n <= s.size();
        for (std::size_t k = 1; ok && k < n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc >> 6) == 0x2;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (ok && (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += cp;
        i += n;
    }
    return out;
}

std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

constexpr std::string_view kBreakCharacters = "*&^%$#,. ;<=>[])}!\"";

std::string tenDigits(std::size_t n) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%010zu", n);
    return buffer;
}

std::string twoDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

class Writer {
public:
    Writer(const PdfOptions& options, const PdfDateTime& now) : o_(options), now_(now), m_(pdfMetrics(options)) {
        out_.reserve(4096);
    }

    std::string run(std::string_view text) {
        header();
        info();
        pages(text);
        end();
        return std::move(out_);
    }

private:
    void line(std::string_view piece) { out_.append(piece).append("\r"); }
    void object(int n) {
        if (offsets_.size() <= static_cast<std::size_t>(n)) offsets_.resize(static_cast<std::size_t>(n) + 1);
        offsets_[static_cast<std::size_t>(n)] = out_.size();
        line(std::to_string(n) + " 0 obj");
    }

    void header() {
        line("%PDF-1.2");
        line("%\xE2\xE3\xCF\xD3");
    }

    void info() {
        object(1);
        line("<<");
        line("/Author " + pdfTextString(o_.author));
        line("/CreationDate (D:" + std::to_string(now_.year) + twoDigits(now_.month) + twoDigits(now_.day) +
             twoDigits(now_.hour) + twoDigits(now_.minute) + twoDigits(now_.second) + ")");
        line("/Creator " + pdfTextString(o_.creator));
        line("/Producer (" + std::string(kPdfProducer) + ")");
        line("/Title " + pdfTextString(o_.title));
        line("/Subject " + pdfTextString(o_.subject));
        line("/Keywords " + pdfTextString(o_.keywords));
        line(">>");
        line("endobj");
        object(4);
        for (std::string_view l : {"<<", "/Type /Font", "/Subtype /Type1", "/Name /F1", "/Encoding 5 0 R"}) line(l);
        line("/BaseFont /" + o_.fontName);
        line(">>");
        line("endobj");
        object(5);
        for (std::string_view l : {"<<", "/Type /Encoding", "/BaseEncoding /WinAnsiEncoding", ">>", "endobj"}) line(l);
        object(6);
        for (std::string_view l : {"<<", "  /Font << /F1 4 0 R >>", "  /ProcSet [ /PDF /Text ]", ">>", "endobj"}) line(l);
    }

    void startPage() {
        const int page = static_cast<int>(pageObjects_.size()) + 1;
        const int p = 3 * page + 4;
        pageObjects_.push_back(p);
        object(p);
        line("<<");
        line("/Type /Page");
        line("/Parent 3 0 R");
        line("/Resources 6 0 R");
        line("/Contents " + std::to_string(p + 1) + " 0 R");
        line("/Rotate " + std::to_string(o_.rotation));
        line(">>");
        line("endobj");
        object(p + 1);
        line("<<");
        line("/Length " + std::to_string(p + 2) + " 0 R");
        line(">>");
        out_.append("stream\r\n");
        streamStart_ = out_.size();
        line("BT");
        line("/F1 " + pdfDecimal(o_.fontSize * 10000L) + " Tf");
        line("1 0 0 1 50 " + std::to_string(m_.pageHeight - 40) + " Tm");
        line(pdfDecimal(m_.leading) + " TL");
    }

    void footer() {
        line("1 0 0 1 " + pdfDecimal(m_.pageWidth * 5000L) + " 25 Tm");
        line("(" + std::to_string(pageObjects_.size()) + ") Tj");
        line("/F1 " + pdfDecimal(o_.fontSize * 10000L) + " Tf");
    }

    void endPage() {
        line("ET");
        const std::size_t length = out_.size() - streamStart_;
        line("endstream");
        line("endobj");
        const int l = pageObjects_.back() + 2;
        object(l);
        line(std::to_string(length));
        line("endobj");
        counter_ = 0;
    }

    void newPage() {
        footer();
        endPage();
        startPage();
    }

    void textLine(std::string_view text) {
        out_.append("T* (").append(text).append("\r\n) Tj\r");
    }

    // Where a head without a break character is cut: after charactersPerLine characters, or one
    // earlier when that would part a backslash from the character it escapes.
    std::size_t hardCut(std::string_view text) const {
        const std::size_t limit = static_cast<std::size_t>(m_.charactersPerLine);
        std::size_t i = 0;
        while (i < limit) i += text[i] == '\\' ? 2 : 1;
        if (i == limit) return limit;
        return limit > 1 ? limit - 1 : 2;
    }

    void pages(std::string_view text) {
        startPage();
        counter_ = -1;
        const std::size_t cpl = static_cast<std::size_t>(m_.charactersPerLine);
        std::size_t at = 0;
        while (at < text.size()) {
            // A line ends at CR LF or a lone CR; a lone LF stays in the text.
            std::size_t end = text.find('\r', at);
            std::string_view raw = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
            at = end == std::string_view::npos ? text.size() : end + 1;
            if (end != std::string_view::npos && at < text.size() && text[at] == '\n') ++at;

            ++counter_;
            if (counter_ >= m_.linesPerPage || raw.find('\f') != std::string_view::npos) newPage();
            const std::string escaped = escapePdf(raw);
            std::string_view rest = trimSpaces(escaped);
            if (rest.size() <= cpl) {
                textLine(rest);
                continue;
            }
            // Whether the rest still holds a form feed, without rescanning a long line each time.
            const std::size_t lastFormFeed = rest.rfind('\f');
            std::size_t printed = 0;
            while (rest.size() > cpl) {
                std::string_view head = rest.substr(0, cpl);
                std::size_t cut = 0;
                for (std::size_t pos = head.size(); pos >= head.size() / 2 && pos >= 1; --pos)
                    if (kBreakCharacters.find(head[pos - 1]) != std::string_view::npos) {
                        cut = pos;
                        break;
                    }
                if (cut == 0) cut = hardCut(rest);
                head = rest.substr(0, cut);
                rest.remove_prefix(cut);
                printed += cut;
                textLine(head);
                ++counter_;
                if (counter_ >= m_.linesPerPage || (lastFormFeed != std::string_view::npos && printed <= lastFormFeed))
                    newPage();
            }
            ++counter_;
            textLine(rest);
        }
        footer();
        endPage();
    }

    void end() {
        const int pages = static_cast<int>(pageObjects_.size());
        object(2);
        for (std::string_view l : {"<<", "/Type /Catalog", "/Pages 3 0 R", ">>", "endobj"}) line(l);
        object(3);
        line("<<");
        line("/Type /Pages");
        line("/Count " + std::to_string(pages));
        line("/MediaBox [ 0 0 " + std::to_string(m_.pageWidth) + " " + std::to_string(m_.pageHeight) + " ]");
        std::string kids = "/Kids [ ";
        for (int p : pageObjects_) kids += std::to_string(p) + " 0 R ";
        line(kids + "]");
        line(">>");
        line("endobj");
        const int n = 3 * pages + 6;
        const std::size_t xref = out_.size();
        line("xref");
        line("0 " + std::to_string(n + 1));
        line("0000000000 65535 f ");
        for (int i = 1; i <= n; ++i) line(tenDigits(offsets_[static_cast<std::size_t>(i)]) + " 00000 n ");
        line("trailer");
        line("<<");
        line("/Size " + std::to_string(n + 1));
        line("/Root 2 0 R");
        line("/Info 1 0 R");
        line(">>");
        line("startxref");
        line(std::to_string(xref));
        line("%%EOF");
    }

    const PdfOptions& o_;
    const PdfDateTime& now_;
    const PdfMetrics m_;
    std::string out_;
    std::vector<std::size_t> offsets_;  // by object number; grows with the pages
    std::vector<int> pageObjects_;
    std::size_t streamStart_ = 0;
    int counter_ = 0;
};

}  // namespace

PdfMetrics pdfMetrics(const PdfOptions& options) {
    PdfMetrics m;
    m.pageWidth = static_cast<int>(roundHalfEven(static_cast<double>(options.pageWidth * 72.f)));
    m.pageHeight = static_cast<int>(roundHalfEven(static_cast<double>(options.pageHeight * 72.f)));
    const long size = options.fontSize > 0 ? options.fontSize : 1;
    m.leading = size * 12000;
    m.linesPerPage = static_cast<int>(roundHalfEven((m.pageHeight - 72L) * 10000L, m.leading));
    const std::string font = lowerAscii(options.fontName);
    const long k = font == "courier" ? 15 : font == "arial" ? 20 : 22;  // tenths
    m.charactersPerLine = static_cast<int>(roundHalfEven(m.pageWidth * k, size * 10));
    // A page or a line must hold something, or the text would never be placed.
    if (m.linesPerPage < 1) m.linesPerPage = 1;
    if (m.charactersPerLine < 2) m.charactersPerLine = 2;
    return m;
}

std::string pdfTextString(std::string_view utf8) {
    const std::u32string text = decodeUtf8(utf8);
    // Printable ASCII and the Latin-1 letters read the same in the document encoding.
    const bool plain = std::all_of(text.begin(), text.end(), [](char32_t c) {
        return (c >= 0x20 && c < 0x7F) || (c >= 0xA1 && c <= 0xFF && c != 0xAD);
    });
    if (plain) {
        std::string bytes;
        for (char32_t c : text) bytes += static_cast<char>(c);
        return "(" + escapePdf(bytes) + ")";
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "<FEFF";
    const auto unit = [&](unsigned u) {
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
    };
    for (char32_t c : text) {
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out + ">";
}

std::string pdfDecimal(long tenThousandths) {
    std::string out;
    if (tenThousandths < 0) {
        out = "-";
        tenThousandths = -tenThousandths;
    }
    out += std::to_string(tenThousandths / 10000);
    long fraction = tenThousandths % 10000;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        out += "." + digits;
    }
    return out;
}

std::string ConvertToPDF(std::string_view text, const PdfOptions& options, const PdfDateTime& now) {
    return Writer(options, now).run(text);
}

std::string pdfMissingInputMessage(std::string_view inputName) {
    return "Le fichier '" + std::string(inputName) + "'n'existe pas.";
}

namespace {

// The Latin-1 entity names, for the characters 0xA0 to 0xFF in order.
constexpr std::array<std::string_view, 96> kLatin1Entities = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// Further named characters that Windows-1252 holds.
struct NamedCharacter {
    std::string_view name;
    char32_t code;
};
constexpr NamedCharacter kOtherEntities[] = {
    {"amp", '&'},        {"lt", '<'},         {"gt", '>'},         {"quot", '"'},       {"apos", '\''},
    {"euro", 0x20AC},    {"sbquo", 0x201A},   {"fnof", 0x0192},    {"bdquo", 0x201E},   {"hellip", 0x2026},
    {"dagger", 0x2020},  {"Dagger", 0x2021},  {"circ", 0x02C6},    {"permil", 0x2030},  {"Scaron", 0x0160},
    {"lsaquo", 0x2039},  {"OElig", 0x0152},   {"lsquo", 0x2018},   {"rsquo", 0x2019},   {"ldquo", 0x201C},
    {"rdquo", 0x201D},   {"bull", 0x2022},    {"ndash", 0x2013},   {"mdash", 0x2014},   {"tilde", 0x02DC},
    {"trade", 0x2122},   {"scaron", 0x0161},  {"rsaquo", 0x203A},  {"oelig", 0x0153},   {"Yuml", 0x0178},
};

// The Windows-1252 byte of a character; "?" for one the code page lacks.
char cp1252Byte(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    for (int b = 0x80; b < 0xA0; ++b)
        if (cp1252ToUnicode(static_cast<unsigned char>(b)) == code) return static_cast<char>(b);
    return '?';
}

// The character of an entity's name or number ("amp", "#233", "#xE9"); nullopt when unknown.
std::optional<char32_t> entityCharacter(std::string_view name) {
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 7) return std::nullopt;
        char32_t code = 0;
        for (const char c : digits) {
            int d = -1;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            if (d < 0) return std::nullopt;
            code = code * (hex ? 16 : 10) + static_cast<char32_t>(d);
        }
        return code;
    }
    for (std::size_t i = 0; i < kLatin1Entities.size(); ++i)
        if (kLatin1Entities[i] == name) return static_cast<char32_t>(0xA0 + i);
    for (const NamedCharacter& e : kOtherEntities)
        if (e.name == name) return e.code;
    return std::nullopt;
}

bool isHtmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The elements that stand on lines of their own.
bool isBlockElement(std::string_view name) {
    static constexpr std::string_view kBlocks[] = {
        "p",  "div", "hr", "h1", "h2", "h3", "h4", "h5", "h6", "li", "ul", "ol", "dl", "dt", "dd", "tr",
        "table", "blockquote", "pre", "center", "address", "form", "body", "html", "caption"};
    return std::find(std::begin(kBlocks), std::end(kBlocks), name) != std::end(kBlocks);
}

// Lines of shown text, blanks collapsed as a browser collapses them.
class ShownText {
public:
    void character(char c) {
        if (c == ' ') {
            pendingBlank_ = !line_.empty();
            return;
        }
        if (pendingBlank_) line_ += ' ';
        pendingBlank_ = false;
        line_ += c;
    }
    void lineBreak() {
        out_ += line_;
        out_ += "\r\n";
        line_.clear();
        pendingBlank_ = false;
    }
    // Ends the line under way, if any: a block begins or ends.
    void blockEdge() {
        if (!line_.empty()) lineBreak();
        pendingBlank_ = false;
    }
    std::string finish() {
        if (!line_.empty()) lineBreak();
        return std::move(out_);
    }

private:
    std::string out_, line_;
    bool pendingBlank_ = false;
};

}  // namespace

std::string pdfPageText(std::string_view html) {
    std::string utf8Page;
    const std::string head = lowerCp1252(html.substr(0, 1024));
    if (head.find("charset=utf-8") != std::string::npos || head.find("charset=\"utf-8\"") != std::string::npos) {
        utf8Page = utf8ToCp1252(html);
        html = utf8Page;
    }
    ShownText shown;
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<' && i + 1 < html.size() &&
            (isAsciiLetter(html[i + 1]) || html[i + 1] == '/' || html[i + 1] == '!' || html[i + 1] == '?')) {
            if (html.substr(i, 4) == "<!--") {
                const std::size_t end = html.find("-->", i + 4);
                i = end == std::string_view::npos ? html.size() : end + 3;
                continue;
            }
            const std::size_t end = html.find('>', i + 1);
            if (end == std::string_view::npos) break;  // a tag cut off at the end: nothing shown
            std::size_t n = i + 1;
            const bool closing = html[n] == '/';
            if (closing) ++n;
            std::string name;
            while (n < end && (isAsciiLetter(html[n]) || (html[n] >= '0' && html[n] <= '9')))
                name += lowerCp1252(html[n++]);
            i = end + 1;
            if (!closing && (name == "script" || name == "style" || name == "title")) {
                // Their contents are not shown: on to the end tag.
                const std::string lower = lowerCp1252(html.substr(i));
                const std::size_t close = lower.find("</" + name);
                if (close == std::string::npos) break;
                const std::size_t closeEnd = html.find('>', i + close);
                i = closeEnd == std::string_view::npos ? html.size() : closeEnd + 1;
                continue;
            }
            if (name == "br") shown.lineBreak();
            else if (name == "td" || name == "th") shown.character(' ');  // cells side by side
            else if (isBlockElement(name)) shown.blockEdge();
            continue;
        }
        if (c == '&') {
            const std::size_t semicolon = html.find(';', i + 1);
            if (semicolon != std::string_view::npos && semicolon - i <= 10) {
                if (const auto code = entityCharacter(html.substr(i + 1, semicolon - i - 1))) {
                    // A control character written as a number is a blank, as in the source.
                    shown.character(*code < 0x20 || *code == 0x7F ? ' ' : cp1252Byte(*code));
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        shown.character(isHtmlBlank(c) ? ' ' : c);
        ++i;
    }
    return shown.finish();
}

std::string convertFileToPdf(const std::filesystem::path& input, const std::filesystem::path& output,
                             std::string_view inputName, const PdfOptions& options, const PdfDateTime& now) {
    std::error_code ec;
    if (std::filesystem::exists(output, ec) && std::filesystem::equivalent(input, output, ec))
        return "Le fichier '" + std::string(inputName) + "' ne peut pas \xEAtre sa propre destination.";
    // Through the reading checks: a fifo or a device is refused, never opened.
    if (auto unreadable = unreadableFileMessage(input)) return std::move(*unreadable);
    std::string text = readFileBytes(input).value_or(std::string());
    if (text.empty()) return pdfMissingInputMessage(inputName);
    // A page goes in as the text it shows, not as its source.
    if (isHtmlFileName(input.filename().string())) text = pdfPageText(text);

    const std::string document = ConvertToPDF(text, options, now);
    const std::string unwritable = "Impossible d'\xE9" "crire le fichier PDF.";
    if (output.empty() || !output.has_filename()) return unwritable;
    std::filesystem::path temporary = output;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return unwritable;
        out.write(document.data(), static_cast<std::streamsize>(document.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            return unwritable;
        }
    }
    std::filesystem::rename(temporary, output, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return unwritable;
    }
    return {};
}

int pdfLeadingWhole(std::string_view text) {
    long value = 0;
    std::size_t i = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000) value = value * 10 + (text[i++] - '0');
    return static_cast<int>(value);
}

float pdfLeadingDecimal(std::string_view text) {
    double value = 0, scale = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (scale == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10;
            }
        } else if (c == '.' && scale == 0) {
            scale = 0.1;
        } else {
            break;
        }
        if (value > 1e6) break;
    }
    return static_cast<float>(value);
}

}  // namespace orvanel
