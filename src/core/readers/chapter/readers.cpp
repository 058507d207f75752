#include "core/readers/chapter/readers.h"

#include "core/corpora/homer.h"
#include "core/corpora/josephus.h"
#include "core/corpora/talmud.h"

#include "core/catalogue/books.h"
#include "core/readers/chapter/extract.h"
#include "core/readers/chapter/page.h"
#include "core/readers/verse/tm_olb.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"
#include "core/text/settings.h"

#include <algorithm>

namespace orvanel {

using namespace chapter;

namespace {

const ChapterVersion& row(std::string_view code) {
    // The named readers' rows are part of the table; a missing row is a programming error.
    return *findChapterVersion(code);
}

std::string verseAsLeft(const ChapterVersion& version, std::string_view verse) {
    if (!(version.flags & kCutRange)) return std::string(verse);
    return std::string(splitAt(verse, '-').head);
}

bool refusesBook(const ChapterVersion& version, std::string_view book) {
    return (version.flags & kNewTestamentOnly) && !isNewTestament(bookIndex(book));
}

constexpr std::string_view kHeaderPath = "\\tools\\stylelien.txt";

// Names the real places looked in: the data folder's and the user layer's paths.
// A version with one file per book has no file for a book outside its list.
std::string missingText(const DataFolder& data, const ChapterVersion& version, std::string_view book) {
    if (version.flags & kPerBookFile) return "Ce livre n'est pas disponible.";
    return data.missingOrEmptyMessage(chapterFilePath(version, book));
}

// A book, chapter or verse the text does not hold.
std::string missingPassage(const ChapterVersion& version, std::string_view book, std::string_view chapterNumber,
                           std::string_view verse) {
    return missingPassageMessage(version.code, book, chapterNumber, verse);
}

std::string unwritablePage(const DataFolder& data, std::string_view legacyPath) {
    return "La page " + data.shownUserPath(legacyPath) + " ne peut pas \xEAtre \xE9" "crite.";
}

}  // namespace

ChapterPage readChapterPage(const DataFolder& data, const ChapterVersion& version, std::string_view book,
                            std::string_view chapterNumber, std::string_view verse) {
    ChapterPage result;
    result.verse = verseAsLeft(version, verse);
    if (version.display != Display::Page) return result;
    if (refusesBook(version, book)) {
        result.problem = missingPassage(version, book, chapterNumber, verse);
        return result;
    }
    // The text first: when both are missing, the text is the one worth naming.
    const auto verses = extractChapter(data, version, book, chapterNumber);
    if (!verses) {
        result.problem = missingText(data, version, book);
        return result;
    }
    if (verses->empty()) {
        result.problem = missingPassage(version, book, chapterNumber, verse);
        return result;
    }
    // A verse the chapter does not hold is said, not shown as the bare chapter.
    const auto wanted = parseWanted(trimView(result.verse));
    if (!trimView(result.verse).empty() &&
        std::none_of(verses->begin(), verses->end(), [&](const ChapterVerse& v) { return wanted.contains(v.number); })) {
        result.problem = missingPassage(version, book, chapterNumber, verse);
        return result;
    }
    const auto header = readPageHeader(data);
    if (!header) {
        result.problem = data.missingOrEmptyMessage(kHeaderPath);
        return result;
    }
    std::string html = buildChapterPage(version, *header, *verses, wanted);
    if (!data.writeWhole(version.pagePath, html)) {
        result.problem = unwritablePage(data, version.pagePath);
        result.unwrittenPage = std::move(html);
        result.unwrittenPath = std::string(version.pagePath);
        return result;
    }
    result.path = data.pathForWrite(version.pagePath);
    return result;
}

PlainChapter readPlainChapter(const DataFolder& data, const ChapterVersion& version, std::string_view book,
                              std::string_view chapterNumber, std::string_view verse) {
    PlainChapter result;
    result.font = std::string(version.font);
    if (version.flags & kFontByTestament) result.font = isNewTestament(bookIndex(book)) ? "BWSymbs" : "Bwtransh";
    if (version.display != Display::PlainText) return result;
    if (refusesBook(version, book)) {
        result.problem = missingPassage(version, book, chapterNumber, verse);
        return result;
    }
    auto verses = extractChapter(data, version, book, chapterNumber);
    if (!verses) {
        result.problem = missingText(data, version, book);
        return result;
    }
    // The stored Masoretic words are in reading order; OLBHEB draws them as stored.
    if (version.flags & kMasoreticOrder) {
        for (auto& v : *verses) v.text = tmVerseForDisplay(v.text);
    }
    result.found = true;
    result.text = buildPlainChapterText(version, *verses, parseWanted(verseAsLeft(version, verse)));
    if (result.text.empty()) {
        // Nothing from the wanted verse on: the chapter or the verse is not in the text.
        result.problem = missingPassage(version, book, chapterNumber, verse);
        return result;
    }
    if (version.flags & kWritesBhsText) data.writeWhole("\\tools\\bhstxt.txt", result.text);
    return result;
}

ChapterPage fctLireDarby2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse) {
    return readChapterPage(data, row("DRB"), book, chapter, verse);
}

ChapterPage fctLireJER2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse) {
    return readChapterPage(data, row("JER"), book, chapter, verse);
}

ChapterPage fctLireVUL2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse) {
    return readChapterPage(data, row("VUL"), book, chapter, verse);
}

ChapterPage fctLireBFC2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse) {
    return readChapterPage(data, row("BFC"), book, chapter, verse);
}

ChapterPage fctLireTOB2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse) {
    return readChapterPage(data, row("TOB"), book, chapter, verse);
}

ChapterPage fctLireNET2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse) {
    return readChapterPage(data, row("NET"), book, chapter, verse);
}

ChapterPage fctLireNA272008(const DataFolder& data, std::string_view book, std::string_view chapter,
                            std::string_view verse) {
    ChapterPage page = readChapterPage(data, row("NA27"), book, chapter, verse);
    if (!page.path.empty()) page.plainText = readPlainChapter(data, row("NA27*"), book, chapter, verse).text;
    return page;
}

PlainChapter fctLireBHS2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                            std::string_view verse) {
    return readPlainChapter(data, row("TM*"), book, chapter, verse);
}

PlainChapter fctLireBHS2008H(const DataFolder& data, std::string_view code, std::string_view book,
                             std::string_view chapter, std::string_view verse) {
    const ChapterVersion* version = findChapterVersion(code);
    if (!version || version->procedure != "fctLireBHS2008H") return {};
    return readPlainChapter(data, *version, book, chapter, verse);
}

PlainChapter fctLireTrans2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                              std::string_view verse) {
    return readPlainChapter(data, row("TRANS"), book, chapter, verse);
}

ChapterResult readChapter(const DataFolder& data, std::string_view code, std::string_view book,
                          std::string_view chapterNumber, std::string_view verse) {
    ChapterResult result;
    const ChapterVersion* version = findChapterVersion(code);
    if (!version) {
        result.message = "Fonction indisponible";
        return result;
    }
    result.caption = std::string(version->caption);
    result.font = std::string(version->font);
    result.fontSize = version->fontSize;
    result.rightToLeft = version->rightToLeft;
    result.verse = std::string(verse);
    switch (version->display) {
    case Display::Delegated:
        if (version->procedure == "fctLireJOS2008") {
            // The Josephus chapter page, captioned "Flavius Josèphe".
            result.kind = ChapterResult::Kind::Page;
            auto page = fctLireJOS2008(data, code, book, chapterNumber, verse);
            result.pagePath = std::move(page.path);
            result.message = std::move(page.problem);
            result.unwrittenPage = std::move(page.unwrittenPage);
            result.unwrittenPath = std::move(page.unwrittenPath);
            break;
        }
        if (version->procedure == "fctLireHH2008") {
            // The Homer and Hesiod chapter page, captioned with the work code.
            result.kind = ChapterResult::Kind::Page;
            auto page = fctLireHH2008(data, book, chapterNumber, verse);
            result.caption = std::move(page.caption);
            result.pagePath = std::move(page.path);
            result.message = std::move(page.problem);
            result.unwrittenPage = std::move(page.unwrittenPage);
            result.unwrittenPath = std::move(page.unwrittenPath);
            break;
        }
        if (version->procedure == "fctLireTAL2008") {
            // The Talmud chapter page, its link line naming the two sites of the settings.
            result.kind = ChapterResult::Kind::Page;
            const Settings settings = Settings::load(data);
            const corpora::TalmudSites sites{settings.webAddress("sacred_texts_site"),
                                             settings.webAddress("library_hebrew_texts_site")};
            auto page = fctLireTAL2008(data, sites, book, chapterNumber, verse);
            result.pagePath = std::move(page.path);
            result.message = std::move(page.problem);
            result.unwrittenPage = std::move(page.unwrittenPage);
            result.unwrittenPath = std::move(page.unwrittenPath);
            break;
        }
        result.kind = ChapterResult::Kind::Delegated;
        result.procedure = std::string(version->procedure);
        break;
    case Display::Page: {
        result.kind = ChapterResult::Kind::Page;
        auto page = readChapterPage(data, *version, book, chapterNumber, verse);
        result.pagePath = std::move(page.path);
        result.verse = std::move(page.verse);
        result.message = std::move(page.problem);
        result.unwrittenPage = std::move(page.unwrittenPage);
        result.unwrittenPath = std::move(page.unwrittenPath);
        break;
    }
    case Display::PlainText: {
        result.kind = ChapterResult::Kind::PlainText;
        auto plain = readPlainChapter(data, *version, book, chapterNumber, verse);
        result.text = std::move(plain.text);
        result.font = std::move(plain.font);
        result.message = std::move(plain.problem);
        result.verse = verseAsLeft(*version, verse);
        break;
    }
    }
    return result;
}

}  // namespace orvanel
