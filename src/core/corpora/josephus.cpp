#include "core/corpora/josephus.h"

#include "core/corpora/page_file.h"
#include "core/catalogue/books.h"
#include "core/catalogue/encodings.h"
#include "core/commentaries/apparatus_page.h"
#include "core/readers/chapter/page.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

#include <array>

namespace orvanel::corpora {

namespace {

constexpr std::array<Work, 4> kWorks = {{
    {"Antiquit\xE9""s juda\xEF""ques", "Ant"},
    {"Guerre des Juifs", "Jwr"},
    {"Vie de FJ", "Lif"},
    {"Contre Apion", "Apn"},
}};

// Pages of the French translation: name, first and last book number, anchor.
struct TranslationPages {
    std::string_view title;
    std::string_view stem;  // page "<stem><book>.htm"; the whole name when `last` is 0
    int last;
    std::string_view anchor;
};
constexpr std::array<TranslationPages, 4> kTranslation = {{
    {"Antiquit\xE9""s juda\xEF""ques", "juda", 22, "#1"},
    {"Guerre des Juifs", "guerre", 7, ""},
    {"Vie de FJ", "vie.htm", 0, ""},
    {"Contre Apion", "Apion", 2, ""},
}};

constexpr std::string_view kGreek = "\\modules\\JOS\\jos.txt";
constexpr std::string_view kEnglish = "\\modules\\JOS\\joe.txt";

const RecordPolicy kPolicy{.works = kWorks, .match = Match::First, .continuation = true, .joinWithBlank = true};

// A line of the page: escaped for HTML first, since the Greek code uses "<" and "&", then
// the French letters and the stored "~" turned into entities and commas.
std::string pageText(std::string_view text) { return fctAccentsHTML(escapeHtml(text)); }

}  // namespace

std::span<const Work> josephusWorks() { return kWorks; }

std::string josephusTranslationPage(std::string_view title, std::string_view book) {
    for (const TranslationPages& t : kTranslation) {
        if (t.title != title) continue;
        if (t.last == 0) return std::string(t.stem);
        for (int n = 1; n <= t.last; ++n)
            if (book == std::to_string(n)) return std::string(t.stem) + std::string(book) + ".htm" + std::string(t.anchor);
        return {};
    }
    return {};
}

}  // namespace orvanel::corpora

namespace orvanel {

using namespace corpora;

VerseResult fctLireFlaviusJosephe(const DataFolder& data, std::string_view version, std::string_view title,
                                  std::string_view book, std::string_view section) {
    VerseResult result;
    result.heading = verseHeading(title, book, section);
    const bool greek = version == "Flavius Jos\xE8phe";
    result.font = greek ? "Bwgrkn" : "Times";
    result.fontSize = greek ? 14 : 12;
    const auto file = data.read(greek ? kGreek : kEnglish);
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    const std::string_view code = workCode(kWorks, title);
    if (code.empty()) return result;
    // The key keeps its final blank, so section 1 never shows section 10.
    std::string key(code);
    key.append(" ").append(book).append(":").append(section);
    key = trim(key) + " ";
    if (const auto record = findRecord(*file, key, kPolicy)) {
        result.text = tildeToComma(record->text);
        result.status = ReadStatus::Found;
    }
    return result;
}

ChapterPage fctLireJOS2008(const DataFolder& data, std::string_view version, std::string_view title,
                           std::string_view book, std::string_view section) {
    ChapterPage page;
    page.verse = std::string(section);
    const bool greek = version == "JOS";
    if (!greek && version != "JOS-E") {
        page.problem = "La version " + std::string(version) + " n'a pas de texte de Flavius Jos\xE8phe.";
        return page;
    }
    const std::string_view textPath = greek ? kGreek : kEnglish;
    const auto file = data.read(textPath);
    if (!file || file->empty()) {
        page.problem = missingFileProblem(data, textPath);
        return page;
    }
    const auto header = chapter::readPageHeader(data);
    if (!header) {
        page.problem = missingFileProblem(data, kPageHeaderPath);
        return page;
    }
    const std::string code = fctLivresBW(title);
    RecordPolicy policy = kPolicy;
    policy.match = Match::Last;
    const std::string prefix = chapterPrefix(code, book);
    std::vector<std::string> run;
    if (!code.empty()) run = chapterRun(*file, recordKey(code, book, section), prefix, policy);
    // No section carries the key (a work, book or section the text lacks): said, not a page
    // with its heading only.
    if (run.empty()) {
        page.problem = chapter::missingPassageMessage(version, title, book, section);
        return page;
    }
    std::string text;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const std::string line = pageText(std::string_view(run[i]).substr(prefix.size()));
        // The wanted section closes its own bold; the heading's bold, still open, is closed
        // before the next section, so that the heading and the wanted section alone show bold.
        text += i == 0 ? "<strong>" + line + "</strong>" : "</strong><br><br>" + line;
    }
    std::string link = josephusTranslationPage(title, book);
    if (!link.empty())
        link = "mk:@MSITStore:" + programFolderText(data) + "/modules/JOS/FJ_OC.chm::/" + link;
    std::string html = "<strong><a href='" + escapeHtmlAttribute(link) +
                       "'><font face='Times'>Flavius Jos&egrave;phe, <i>" + pageText(title) +
                       "</i> : Traduction fran&ccedil;aise</font></a><hr><br>" + *header + text;
    if (greek) html = "<font face = 'Bwgrkn' size='4'>" + html + "</font>";
    html += "\r\n";
    writeChapterPage(data, html, page);
    return page;
}

}  // namespace orvanel
