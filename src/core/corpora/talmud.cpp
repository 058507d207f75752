#include "core/corpora/talmud.h"
#include "core/text/counts.h"

#include "core/catalogue/encodings.h"
#include "core/corpora/page_file.h"
#include "core/readers/chapter/page.h"
#include "core/search/padded_lines.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/html_append.h"
#include "core/text/lines.h"

#include <array>
#include <algorithm>
#include <cstring>

namespace orvanel::corpora {

namespace {

constexpr std::array<Work, 18> kTractates = {{
    {"B\xE9n\xE9" "dictions", "BLE"},
    {"De l'ann\xE9" "e sabbatique", "SYE"},
    {"Du sabbath", "SAB"},
    {"De la P\xE2ques", "PAS"},
    {"Du jour de l'Expiation", "DOA"},
    {"Des tabernacles", "TAB"},
    {"De la nouvelle ann\xE9" "e", "NYR"},
    {"Du je\xFBne", "FST"},
    {"De l'offrande", "FEA"},
    {"Du Sanh\xE9" "drin", "SAN"},
    {"De l'idol\xE2trie", "IDO"},
    {"Des p\xE8res", "FAT"},
    {"Du sacrifice journalier", "DSA"},
    {"Des mesures du Temple", "TEM"},
    {"De la l\xE8pre", "LEP"},
    {"De la vache rousse", "RED"},
    {"Des mains", "HAN"},
    {"Du tabernacle / Bereitha", "BTA"},
}};

const RecordPolicy kPolicy{.works = kTractates, .match = Match::Last};

// A file address: "file://" and the path, every byte but letters, digits and "/-._~"
// percent-encoded, so blanks, quotes or "#" in the folder's name stay part of the path.
std::string fileAddress(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : file.generic_string()) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || c == '/' || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            address += c;
        } else {
            address += '%';
            address += kHex[b >> 4];
            address += kHex[b & 15];
        }
    }
    return address;
}

// The reference at the start of a line ("BLE 1:1 "), blank included; empty when the line
// does not begin with one.
std::string_view referenceOf(std::string_view line) { return line.substr(0, recordReferenceLength(line, kTractates)); }

}  // namespace

std::span<const Work> talmudTractates() { return kTractates; }

std::string talmudLinkLine(const std::filesystem::path& copyright, const TalmudSites& sites) {
    const std::string hebrew = escapeHtmlAttribute(sites.hebrewTexts);
    return "<a href = '" + escapeHtmlAttribute(fileAddress(copyright)) +
           "'><i>The Talmud</i>, by Joseph Barclay, 1878 : Table des Mati\xE8res & Copyright </a>- <b>En "
           "anglais</b> : <a href='" +
           escapeHtmlAttribute(sites.sacredTexts) +
           "/jud/index.htm#talmud'>Version compl\xE8te du Talmud de Babylone, des Pirq\xE9 Aboth... "
           "</a><b>En h\xE9" "breu</b> : <a href='" +
           hebrew + "/b/h/h0.htm'>Mishnah</a> - <a href='" + hebrew + "/b/f/f0.htm'>Tosefta</a> - <a href='" +
           hebrew + "/b/r/r0.htm'>Talmud de J\xE9rusalem</a> - <a href='" + hebrew +
           "/b/l/l0.htm'>Talmud de Babylone</a><hr><br>";
}

namespace {

// Verse text escaped, its "~" shown as the commas they stand for, as the chapter pages show them.
void appendWithCommas(PageBytes& out, std::string_view text) {
    for (std::size_t at = text.find('~'); at != std::string_view::npos; at = text.find('~')) {
        appendEscapedHtml(out, text.substr(0, at));
        out += ",";
        text.remove_prefix(at + 1);
    }
    appendEscapedHtml(out, text);
}

}  // namespace

TalmudSearch searchTalmud(const std::shared_ptr<const search::PaddedLines>& lines, std::string_view word,
                          std::string_view shownWord) {
    const search::PaddedLines& text = *lines;
    TalmudSearch result;
    // Room for a page as long as the text: only what is written is touched.
    PageBytes list(text.raw().size() + 4096);
    // The text writes "," as "~": a comma typed as the pages show it is sought as "~".
    std::string sought = lowerCp1252(word);
    std::replace(sought.begin(), sought.end(), ',', '~');
    // The lowered copy holds each line's bytes one for one: a place in a line's copy is the
    // same place in the line. No line holds a line break.
    const std::string_view copy = text.searchable();
    if (!sought.empty() && sought.find_first_of("\r\n") == std::string::npos) {
        const search::Finder finder(sought);
        // First the lines where the word stands, then each line's part of the page, its bytes
        // and its copy asked for a few lines ahead (the memory of both lies far behind).
        search::FoundLines found(lines);
        std::size_t line = 0;
        for (std::size_t at = finder.find(copy); at != std::string_view::npos;) {
            line = text.lineAt(at, line);
            found.add(line);
            if (++line >= text.lineCount()) break;
            at = finder.find(copy, text.copyStart(line));
        }
        constexpr std::size_t kAhead = 8;
        for (std::size_t k = 0; k < found.size(); ++k) {
#if defined(__GNUC__)
            if (k + kAhead < found.size()) {
                __builtin_prefetch(found.line(k + kAhead).data());
                __builtin_prefetch(copy.data() + text.copyStart(found.number(k + kAhead)));
            }
#endif
            const std::string_view raw = found.line(k);
            const std::string_view reference = referenceOf(raw);
            // The reference is not searched; an occurrence lies whole in the verse text.
            const std::size_t copyStart = text.copyStart(found.number(k));
            const std::size_t textStart = copyStart + reference.size();
            const std::string_view upToTextEnd = copy.substr(0, copyStart + raw.size());
            std::size_t at = finder.find(upToTextEnd, textStart);
            if (at == std::string_view::npos) continue;
            // Each occurrence, left to right and not overlapping, in red; what lies between
            // escaped as it stands.
            const std::string_view verse = raw.substr(reference.size());
            list += "<br>&#8226; ";
            appendEscapedHtml(list, reference);
            std::size_t done = 0;  // in the verse text
            for (; at != std::string_view::npos; at = finder.find(upToTextEnd, at + sought.size())) {
                const std::size_t in = at - textStart;
                appendWithCommas(list, verse.substr(done, in - done));
                list += "<font color='red'><strong>";
                appendWithCommas(list, verse.substr(in, sought.size()));
                list += "</strong></font>";
                done = in + sought.size();
                ++result.occurrences;
            }
            appendWithCommas(list, verse.substr(done));
            ++result.lines;
        }
    }
    std::string head = "<font face='Arial' size='2'><font face ='Arial'>R\xE9sultats pour <font color = 'red'>";
    if (shownWord.empty()) appendEscapedHtml(head, word);
    else head.append(escapeHtmlFromUtf8(shownWord));
    head.append("</font> dans <i>The Talmud</i>, Joseph Barclay, 1878 : <b>")
        .append(counted(result.occurrences, "occurrence"))
        .append(" dans ")
        .append(counted(result.lines, "verset"))
        .append(".</font></b><hr>");
    constexpr std::string_view kEnd = "</font>\r\n";
    auto page = std::make_shared<PageBytes>(head.size() + list.size() + kEnd.size());
    page->append(head);
    page->append(list.view());
    page->append(kEnd);
    result.html = page->view();
    result.bytes = std::move(page);
    return result;
}

TalmudSearch searchTalmud(std::string_view file, std::string_view word) {
    auto bytes = std::make_shared<BigBuffer>(file.size());
    if (!file.empty()) std::memcpy(bytes->data(), file.data(), file.size());
    return searchTalmud(std::make_shared<const search::PaddedLines>(std::move(bytes), search::lowering()), word);
}

}  // namespace orvanel::corpora

namespace orvanel {

using namespace corpora;

ChapterPage fctLireTAL2008(const DataFolder& data, const TalmudSites& sites, std::string_view title,
                           std::string_view chapter, std::string_view verse) {
    ChapterPage page;
    page.verse = std::string(verse);
    const auto prepared = search::preparedBytes(data, kTalmudText);
    const std::string_view file = prepared ? prepared->raw() : std::string_view();
    if (file.empty()) {
        page.problem = missingFileProblem(data, kTalmudText);
        return page;
    }
    const auto header = chapter::readPageHeader(data);
    if (!header) {
        page.problem = missingFileProblem(data, kPageHeaderPath);
        return page;
    }
    const std::string_view code = workCode(kTractates, title);
    const std::string prefix = chapterPrefix(code, chapter);
    std::vector<std::string> run;
    if (!code.empty()) run = chapterRun(file, recordKey(code, chapter, verse), prefix, kPolicy);
    // No line carries the key (a tractate, chapter or verse the text lacks): said, not an empty page.
    if (run.empty()) {
        page.problem = chapter::missingPassageMessage("TAL", title, chapter, verse);
        return page;
    }
    std::string text;
    for (std::size_t i = 0; i < run.size(); ++i) {
        // Escaped first, then the French letters and the stored "~" as entities and commas.
        const std::string line = fctAccentsHTML(escapeHtml(std::string_view(run[i]).substr(prefix.size())));
        text += i == 0 ? "<strong>" + line + "</strong>" : "<br>" + line;
    }
    // The link line keeps its "~": it may be part of the folder's name.
    const std::string html =
        talmudLinkLine(data.fullPath(kTalmudCopyright), sites) + tildeToComma(*header + text) + "\r\n";
    writeChapterPage(data, html, page);
    return page;
}

TalmudSearchPage fctConcordanceTAL(const DataFolder& data, std::string_view word, std::string_view shownWord) {
    static const search::ByteTable kLowered = search::lowering();
    TalmudSearchPage page;
    const auto text = search::paddedLines(data, kTalmudText, "talmud lowered", kLowered);
    if (!text || text->raw().empty()) {
        page.problem = data.textProblem(kTalmudText, missingFileProblem(data, kTalmudText));
        return page;
    }
    if (!data.writeWhole(kTalmudResultPage, searchTalmud(text, word, shownWord).html)) {
        page.problem = "La page " + data.shownUserPath(kTalmudResultPage) +
                       " ne peut pas \xEAtre \xE9" "crite.";
        return page;
    }
    page.path = data.pathForWrite(kTalmudResultPage);
    return page;
}

}  // namespace orvanel
