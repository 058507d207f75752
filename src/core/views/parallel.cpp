#include "core/views/parallel.h"

#include "core/catalogue/books.h"
#include "core/catalogue/encodings.h"
#include "core/hebrew/verse_pages.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"

namespace orvanel {

namespace {

// The fonts of the legacy Greek, Hebrew and symbol codes: their bytes are signs, not French
// letters, so the French clean-ups never touch them.
constexpr std::string_view kLegacyFonts[] = {"Bwgrkn", "Bwgrkl", "SPIonic", "Grenet", "Bwhebb", "OLBHEB",
                                             "Bwtransh", "BWSymbs", "HebrewUniversal", "Symbol", "Koptos",
                                             "Gideon-Medium"};

constexpr std::pair<std::string_view, std::string_view> kHebrewReaderBooks[] = {
    {"Nahum", "Nahoum"}, {"Habbacuc", "Habaquq"}, {"Isa\xEF" "e", "Esa\xEF" "e"}, {"Ez\xE9kiel", "Ez\xE9" "chiel"}};

constexpr std::pair<std::string_view, std::string_view> kSizedFonts[] = {{"Bwgrkn", "4"}, {"Bwhebb", "5"}};

bool legacyFont(std::string_view font) {
    const std::string lower = lowerCp1252(trimView(font));
    for (std::string_view f : kLegacyFonts)
        if (lowerCp1252(f) == lower) return true;
    return false;
}

// Bytes above 127 as numeric character references of their Windows-1252 characters.
std::string numericReferences(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 128) out.push_back(c);
        else out.append("&#").append(std::to_string(static_cast<unsigned long>(cp1252ToUnicode(b)))).append(";");
    }
    return out;
}

// Typed or listed text of the page (book, versions): escaped, French letters as entities.
std::string pageText(std::string_view text) { return numericReferences(fctAccentsHTML(escapeHtml(text))); }

}  // namespace

ParallelSource parallelSource(std::string_view version) {
    if (version == "TM" || version == "BHS") return ParallelSource::MasoreticText;
    if (version == "NTH") return ParallelSource::ModernHebrew;
    return ParallelSource::VerseBox;
}

std::string hebrewReaderBook(std::string_view book) {
    for (const auto& [listed, known] : kHebrewReaderBooks)
        if (book == listed) return std::string(known);
    return std::string(book);
}

std::string_view emptyFirstVersion(std::string_view book) {
    return fctVerseGlossorFr(book) == "nt" ? "NA27" : "TM";
}

std::string bufferColumn(std::string_view buffer) {
    std::string text(buffer);
    deleteChars(text, "0123456789:");
    return text;
}

bool bufferHoldsVerse(std::string_view buffer) {
    std::string text(buffer);
    replaceAll(text, kUtf8Declaration, "");
    return !trim(text).empty();
}

std::string verseBoxColumn(std::string_view font, std::string_view text, std::optional<HebrewLineOrder> hebrew) {
    std::string html = "<font face = '" + escapeHtmlAttribute(font) + "'";
    for (const auto& [sized, size] : kSizedFonts)
        if (font == sized) html.append(" size='").append(size).append("'");
    html.append(">");
    const bool legacy = legacyFont(font);
    auto shown = [legacy](std::string_view part) {
        const std::string escaped = escapeHtml(part);
        return numericReferences(legacy ? escaped : fctAccentsHTML(escaped));
    };
    if (hebrew) {
        // Drawn as stored, the verse's last words would open its first line.
        html.append("<span dir='rtl'>");
        bool first = true;
        for (const TextRun& word : hebrewWordsInReadingOrder(text, *hebrew)) {
            if (word.empty()) continue;
            if (!first) html.append(" ");
            first = false;
            html.append("<bdo dir='ltr'>").append(shown(word.of(text))).append("</bdo>");
        }
        html.append("</span>");
    } else {
        html.append(shown(text));
    }
    html.append("</font>");
    return html;
}

std::string parallelCaption(std::string_view book, std::string_view chapter, std::string_view verse,
                            const std::array<ParallelColumn, 3>& columns) {
    std::string caption(book);
    caption.append(" ").append(chapter).append(":").append(verse).append(" dans : ");
    caption.append(columns[0].version).append(", ").append(columns[1].version).append(" et ").append(columns[2].version);
    return caption;
}

std::string parallelPage(std::string_view book, std::string_view chapter, std::string_view verse,
                         const std::array<ParallelColumn, 3>& columns) {
    std::string page;
    auto line = [&page](std::string_view text) { page.append("\r\n").append(text); };
    line("<meta http-equiv='Content-Type' content='text/html; charset=utf-8' />");
    line("<title>" + pageText(parallelCaption(book, chapter, verse, columns)) + "</title>");
    line("</head>");
    line("<body>");
    line("<table  border='1'>");
    line("  <tr>");
    for (const ParallelColumn& c : columns)
        line("    <td><div align='center'><strong>" + pageText(c.version) + " </strong></div></td>");
    line("  </tr>");
    line("  <tr>");
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const bool right = k == 0 && columns[k].version == "BHS";
        line(std::string(right ? "    <td><div align='right'>" : "    <td><div align='left'>") + columns[k].html +
             " </div></td>");
    }
    line("  </tr>");
    line("</table>");
    line("</body>");
    line("</html>");
    return page;
}

}  // namespace orvanel
