#include "core/studytools/text_pdf.h"

#include "core/text/datafolder.h"

#include <cmath>
#include <cstdio>
#include <fstream>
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
        line("/Author (" + escapePdf(o_.author) + ")");
        line("/CreationDate (D:" + std::to_string(now_.year) + twoDigits(now_.month) + twoDigits(now_.day) +
             twoDigits(now_.hour) + twoDigits(now_.minute) + twoDigits(now_.second) + ")");
        line("/Creator (" + escapePdf(o_.creator) + ")");
        line("/Producer (" + std::string(kPdfProducer) + ")");
        line("/Title (" + escapePdf(o_.title) + ")");
        line("/Subject (" + escapePdf(o_.subject) + ")");
        line("/Keywords (" + escapePdf(o_.keywords) + ")");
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

std::string convertFileToPdf(const std::filesystem::path& input, const std::filesystem::path& output,
                             std::string_view inputName, const PdfOptions& options, const PdfDateTime& now) {
    std::error_code ec;
    if (std::filesystem::exists(output, ec) && std::filesystem::equivalent(input, output, ec))
        return "Le fichier '" + std::string(inputName) + "' ne peut pas \xEAtre sa propre destination.";
    // Through the reading checks: a fifo or a device is refused, never opened.
    if (auto unreadable = unreadableFileMessage(input)) return std::move(*unreadable);
    const std::string text = readFileBytes(input).value_or(std::string());
    if (text.empty()) return pdfMissingInputMessage(inputName);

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
