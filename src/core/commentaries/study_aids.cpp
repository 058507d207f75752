#include "core/commentaries/study_aids.h"

#include "core/analysis/passage.h"
#include "core/analysis/dispatch.h"
#include "core/catalogue/books.h"
#include "core/readers/verse/verse_per_line.h"

#include <array>

namespace orvanel {

namespace {

struct TorahBook {
    std::string_view book;
    std::string_view code;
};
constexpr TorahBook kTorahCodes[] = {
    {"Gen\xE8se", "t1"}, {"Exode", "t2"}, {"L\xE9vitique", "t3"}, {"Nombres", "t4"}, {"Deut\xE9ronome", "t5"},
};

// The New Testament in canonical order: OpenText and Vincent codes, and the first page of the
// book in the three paged commentaries (0: not known yet).
struct NewTestamentRow {
    std::string_view openText;
    std::string_view vincent;
    int expositor;
    int alford;
    int bloomfield;
};
constexpr std::array<NewTestamentRow, 27> kNewTestament{{
    {"Matt", "mat", 63, 165, 43},       {"Mark", "mar", 343, 470, 224},  {"Luke", "luk", 460, 0, 0},
    {"John", "joh", 679, 0, 0},         {"Acts", "act", 913, 0, 0},      {"Rom", "rom", 1445, 0, 0},
    {"1Cor", "1co", 1613, 0, 0},        {"2Cor", "2co", 1845, 0, 0},     {"Gal", "gal", 1955, 0, 0},
    {"Eph", "eph", 2044, 0, 0},         {"Phil", "phi", 2214, 0, 0},     {"Col", "col", 2291, 0, 0},
    {"1Thess", "1the", 2363, 0, 0},     {"2Thess", "2the", 2384, 0, 0},  {"1Tim", "1tim", 2427, 0, 0},
    {"2Tim", "2tim", 2490, 0, 0},       {"Tit", "tit", 2523, 0, 0},      {"Phlm", "phil", 2547, 0, 0},
    {"Heb", "heb", 2579, 0, 0},         {"Jas", "jam", 2747, 0, 0},      {"1Pet", "1pet", 2840, 0, 0},
    {"2Pet", "2pet", 2921, 0, 0},       {"1John", "1joh", 2964, 0, 0},   {"2John", "2joh", 2995, 0, 0},
    {"3John", "3joh", 3000, 0, 0},      {"Jude", "jude", 3045, 3333, 1324},
    {"Rev", "rev", 3124, 3348, 1330},
}};

// Page-name prefixes of the 39 Old Testament books in the Keil–Delitzsch compiled help.
constexpr std::array<std::string_view, 39> kKeilDelitzschPrefixes{
    "01-Genesis", "02-Exodus", "03-Leviticus", "04-Numbers", "05-Deuteronomy", "06-Joshua", "07-Judges",
    "08-Ruth", "09-1Samuel", "10-2Samuel", "11-1Kings", "12-2Kings", "13-1Chronicles", "14-2Chronicles",
    "15-Ezra", "16-Nehemia", "17-Esther", "18-Job", "19-Psalms", "20-Proverbs", "21-Ecclesiastes",
    "22-The%20Song%20of%20Solomon", "23-Isaiah", "24-Jeremiah", "25-Lamentations", "26-Ezekiel", "27-Daniel",
    "28-Hosea", "29-Joel", "30-Amos", "31-Obadiah", "32-Jonah", "33-Micah", "34-Nahum", "35-Habakkuk",
    "36-Zephaniah", "37-Haggai", "38-Zechariah", "39-Malachi",
};

struct PagedDocument {
    std::string_view file;
    std::string_view title;
    int NewTestamentRow::*page;
};
constexpr PagedDocument kPagedDocuments[] = {
    {"\\ref\\grk\\Nicoll.pdf", " - The Expositor's Greek Testament", &NewTestamentRow::expositor},
    {"\\ref\\grk\\Alford.pdf", " - Henry Alford, The Greek Testament", &NewTestamentRow::alford},
    {"\\ref\\grk\\Bloomfield_GreekNT.pdf", " - Bloomfield, The Greek Testament", &NewTestamentRow::bloomfield},
};

struct VolumeDocument {
    std::string_view folder;
    std::string_view captionStart;
};
constexpr VolumeDocument kVolumeDocuments[] = {
    {"\\ref\\bibli\\NIVCom\\", "The College Press NIV Commentary : "},
    {"\\ref\\grk\\Bengel\\", "Bengel - Gnomon Novi Testamenti : "},
};

// The row of a New Testament name (exact comparison), or nullptr.
const NewTestamentRow* newTestamentRow(std::string_view book) {
    const int index = bookIndex(book);
    return isNewTestament(index) ? &kNewTestament[static_cast<std::size_t>(index - 39)] : nullptr;
}

StudyAidTarget refused(std::string_view message) { return {{}, std::string(message)}; }

}  // namespace

std::string twoDigits(std::string_view number) {
    std::string text(number);
    if (leadingNumber(number) < 10) text.insert(0, "0");
    return text;
}

StudyAidTarget cantillationPath(std::string_view book, std::string_view chapter, std::string_view verse) {
    for (const TorahBook& b : kTorahCodes)
        if (b.book == book)
            return {"/webmedia/" + std::string(b.code) + "/" + twoDigits(chapter) + twoDigits(verse) + ".ra", {}};
    return refused(kCantillationRefusal);
}

StudyAidTarget cantillationPath(const DataFolder& data, std::string_view book, std::string_view chapter,
                                std::string_view verse) {
    StudyAidTarget target = cantillationPath(book, chapter, verse);
    if (!target.message.empty()) return target;
    const auto text = data.read("\\modules\\BHSv\\wtt.txt");
    if (!text || text->empty()) return target;
    if (!lastLineWithKey(*text, verseSearchKey(canonBookKey(book), chapter, verse)))
        return refused(verseNotInTextMessage("BHS", book, chapter, verse));
    return target;
}

StudyAidTarget openTextPage(std::string_view book, std::string_view chapter, std::string_view mode) {
    const NewTestamentRow* row = newTestamentRow(book);
    if (!row) return refused(kOpenTextRefusal);
    std::string page = "NT/" + std::string(row->openText) + "/view/";
    page += mode == "mots" ? "wordgroup-ch" : "clause-ch";
    page.append(chapter).append(".v0.html");
    return {page, {}};
}

StudyAidTarget vincentFile(std::string_view book, std::string_view chapter) {
    const NewTestamentRow* row = newTestamentRow(book);
    if (!row) return refused(kVincentRefusal);
    return {"\\modules\\dictionnaires\\vincent\\vincent" + std::string(row->vincent) + std::string(chapter) + ".htm",
            {}};
}

std::optional<PagedOpening> pagedCommentary(PagedCommentary which, std::string_view book) {
    const NewTestamentRow* row = newTestamentRow(book);
    const PagedDocument& document = kPagedDocuments[static_cast<int>(which)];
    if (!row || row->*document.page == 0) return std::nullopt;
    return PagedOpening{std::string(document.file), row->*document.page,
                        std::string(book) + std::string(document.title)};
}

std::optional<VolumeOpening> volumeCommentary(VolumeCommentary which, std::string_view book) {
    if (!newTestamentRow(book)) return std::nullopt;
    const VolumeDocument& document = kVolumeDocuments[static_cast<int>(which)];
    return VolumeOpening{std::string(document.folder) + std::string(book) + ".pdf",
                         std::string(document.captionStart) + std::string(book)};
}

std::optional<std::string> keilDelitzschPage(std::string_view book, std::string_view chapter) {
    const int index = bookIndex(book);
    if (index < 0 || index >= 39) return std::nullopt;
    return std::string(kKeilDelitzschPrefixes[static_cast<std::size_t>(index)]) + "-" + std::string(chapter) + ".htm";
}

}  // namespace orvanel
