#include "core/display/chooser.h"

#include "core/catalogue/books.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>

namespace orvanel {
namespace {

using PB = PageBuilder;

constexpr ChooserVersion page(std::string_view name, PageBuilder builder) {
    return {name, true, builder, {}, false};
}
constexpr ChooserVersion handed(std::string_view name, std::string_view code, bool trimmed) {
    return {name, false, PB::NA27, code, trimmed};
}

constexpr bool kTrimmed = true;
constexpr bool kAsTyped = false;

constexpr std::array<ChooserVersion, 47> kRows = {{
    page("Nestle-Aland, 27 \xE9" "d.", PB::NA27),
    page("Darby", PB::Darby),
    page("NA27/Apparat", PB::Apparatus),
    page("Bible de J\xE9rusalem", PB::Jerusalem),
    page("Traduction Oecum\xE9nique de la Bible", PB::TOB),
    page("Vulgate", PB::Vulgate),
    page("Bible en Fran\xE7" "ais Courant", PB::BFC),
    page("The NET Bible", PB::NET),
    handed("The New International Version (UK)", "NIB", kTrimmed),
    handed("Vulgata Clementina", "CLEM", kTrimmed),
    handed("Nova Vulgata", "NOVA", kTrimmed),
    handed("New American Standard Bible", "NASB", kTrimmed),
    handed("The New International Version (US)", "NIV", kTrimmed),
    handed("Holman Christian Standard Bible", "CSB", kTrimmed),
    handed("La Bible de Port Royal (L. de Saci)", "SACI", kTrimmed),
    handed("La Bible de la Liturgie", "BDL", kTrimmed),
    handed("La Bible de Neuch\xE2tel (Bible Annot\xE9" "e)", "BA", kTrimmed),
    handed("Nouvelle Segond 21", "NS21", kTrimmed),
    handed("English Standard Version", "ESV", kTrimmed),
    handed("New King James", "NKJ", kTrimmed),
    handed("New Revised Standard", "NRS", kTrimmed),
    handed("New Jerusalem Bible", "NJB", kTrimmed),
    handed("New Living Translation", "NLT", kTrimmed),
    handed("Today's New International Version", "TNIV", kTrimmed),
    handed("The New American Bible", "NAB", kTrimmed),
    handed("Brenton's LXX", "BRE", kTrimmed),
    handed("Jewish Pubication Society Old Testament", "JPS", kTrimmed),
    handed("AT/NT Translitt\xE9r\xE9s", "TRANS", kTrimmed),
    handed("Pirot - Clamer", "PC", kTrimmed),
    handed("Martin", "MRT", kTrimmed),
    handed("Chouraqui", "CHOU", kTrimmed),
    handed("Zadoc Kahn", "ZK", kTrimmed),
    handed("Pirot Clamer", "PC", kTrimmed),
    handed("Fillion", "FIL", kTrimmed),
    handed("Biblia Hebraica Stuttgartensia", "BHS", kTrimmed),
    handed("The Complete Jewish Bible", "CJB", kAsTyped),
    handed("Peshitta", "PES", kAsTyped),
    handed("Bible du Semeur", "SEM", kAsTyped),
    handed("Parallel Aligned Hebrew-Aramaic & Greek Texts", "BHS/LXX", kAsTyped),
    handed("A. Ralf's Septuaginta (LXX)", "LXX", kAsTyped),
    handed("Nouvelle Edition de Gen\xE8ve", "NEG", kAsTyped),
    handed("Nouvelle Bible Segond", "NBS", kAsTyped),
    handed("Traduction du Monde Nouveau", "TMN", kAsTyped),
    handed("Les Quatre Evangiles (Tresmontant)", "TRES", kAsTyped),
    handed("Louis Segond", "LSG", kAsTyped),
    handed("Ostervald", "OST", kAsTyped),
    handed("Crampon", "CRP", kAsTyped),
}};

constexpr std::array<std::string_view, 12> kFurtherBooks = {
    "Esther grec", "Judith",  "Tobit",    "1 Maccab\xE9" "es", "2 Maccab\xE9" "es",       "3 Maccab\xE9" "es",
    "4 Maccab\xE9" "es", "Sagesse", "Siracide", "Baruch",            "Lettre de J\xE9r\xE9mie", "Daniel grec",
};

// Book key for the chapter list: the 66 books and the twelve further books.
std::string chapterIndexKey(std::string_view book) {
    std::string key = canonBookKey(book);
    if (!key.empty()) return key;
    for (std::string_view name : kFurtherBooks)
        if (name == book) return fctLivresBW(book);
    return {};
}

std::vector<std::string> numbersUpTo(int last) {
    std::vector<std::string> out;
    for (int i = 1; i <= last; ++i) out.push_back(std::to_string(i));
    return out;
}

}  // namespace

const std::span<const ChooserVersion> kChooserVersions = kRows;
const std::span<const std::string_view> kChooserFurtherBooks = kFurtherBooks;

const ChooserVersion* findChooserVersion(std::string_view entry) {
    const std::string_view name = trimView(entry);
    for (const ChooserVersion& row : kRows)
        if (row.longName == name) return &row;
    return nullptr;
}

std::vector<std::string> readChooserVersionList(const DataFolder& data) {
    std::vector<std::string> entries;
    const auto bytes = data.read(kChooserVersionListPath);
    if (!bytes) return entries;
    LineCursor cursor(*bytes);
    std::string_view line;
    while (cursor.next(line)) entries.emplace_back(line);
    return entries;
}

std::optional<ChooserPreset> chooserPresetFromCaption(std::string_view caption) {
    std::string_view reference = caption;
    const auto dash = caption.rfind(" - ");
    if (dash != std::string_view::npos) reference = caption.substr(dash + 3);
    reference = trimView(reference);

    // A chapter shown without a verse is captioned "<version> - <book> <chapter>".
    const auto colon = reference.find(':');
    const bool wholeChapter = colon == std::string_view::npos;
    if (wholeChapter && dash == std::string_view::npos) return std::nullopt;
    const std::string_view beforeColon = wholeChapter ? reference : reference.substr(0, colon);
    const auto blank = beforeColon.rfind(' ');
    if (blank == std::string_view::npos) return std::nullopt;

    ChooserPreset preset;
    preset.book = trim(beforeColon.substr(0, blank));
    // Only a book the chooser knows makes a reference: a tool's caption such as
    // "Apparat critique pour Jean 3:16" would otherwise give a book of four words.
    if (chapterIndexKey(preset.book).empty()) return std::nullopt;
    preset.chapter = trim(beforeColon.substr(blank + 1));
    if (wholeChapter) {
        if (preset.chapter.empty() || preset.chapter.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        preset.caption = preset.book + " " + preset.chapter;
        return preset;
    }
    preset.verse = trim(reference.substr(colon + 1));
    preset.caption = preset.book + " " + preset.chapter + ":" + preset.verse;
    return preset;
}

std::vector<std::string> chooserChapterList(const DataFolder& data, std::string_view book) {
    const std::string key = chapterIndexKey(book);
    if (key.empty()) return {};
    const auto index = data.read(kChooserChapterIndexPath);
    if (!index) return {};

    // Jumps from one "<key> " to the next and keeps those that begin a line, rather than
    // cutting the whole text into lines: the index is a whole Bible.
    const std::string_view text = *index;
    const std::string head = key + " ";
    int runs = 0;
    bool havePrevious = false;
    std::string_view previous;
    for (std::size_t pos = text.find(head); pos != std::string_view::npos; pos = text.find(head, pos + 1)) {
        if (pos > 0 && text[pos - 1] != '\n' && text[pos - 1] != '\r') continue;
        const std::size_t lineEnd = std::min(text.find_first_of("\r\n", pos), text.size());
        // Looked for within the line only, so lines without ":" do not each scan the rest.
        const std::size_t colon = std::min(text.substr(0, lineEnd).find(':', pos), lineEnd);
        // A line of the book without a chapter ":" names no chapter and is passed over.
        if (colon >= lineEnd) continue;
        const std::string_view field = text.substr(pos + head.size(), colon - pos - head.size());
        if (havePrevious && field == previous) continue;
        ++runs;
        previous = field;
        havePrevious = true;
    }
    return numbersUpTo(runs);
}

std::vector<std::string> chooserVerseList(const DataFolder& data, std::string_view book, std::string_view chapter) {
    const std::string key = canonBookKey(book);
    if (key.empty()) return {};
    const auto index = data.read(kChooserVerseIndexPath);
    if (!index) return {};

    std::string label = key;
    label.append(" ").append(trimView(chapter)).append(":");
    // Counts the lines holding the label: after a hit, the search goes on from the next line.
    const std::string_view text = *index;
    int count = 0;
    for (std::size_t pos = text.find(label); pos != std::string_view::npos;) {
        ++count;
        const std::size_t lineEnd = text.find_first_of("\r\n", pos + label.size());
        if (lineEnd == std::string_view::npos) break;
        pos = text.find(label, lineEnd + 1);
    }
    return numbersUpTo(count);
}

ChooserChoice chooseVersion(std::string_view entry, std::string_view book, std::string_view chapter,
                            std::string_view verse) {
    ChooserChoice choice;
    if (book.empty() || chapter.empty() || verse.empty()) {
        choice.kind = ChooserChoice::Kind::Incomplete;
        return choice;
    }
    choice.row = findChooserVersion(entry);
    if (!choice.row) {
        choice.kind = ChooserChoice::Kind::NoRow;
        return choice;
    }
    const ChooserVersion& row = *choice.row;
    if (row.pageRoute) {
        choice.kind = ChooserChoice::Kind::Page;
        choice.passage = {std::string(), trim(book), trim(chapter), trim(verse)};
        choice.opensNetNotes = row.builder == PageBuilder::NET;
        return choice;
    }
    choice.kind = ChooserChoice::Kind::MainWindow;
    if (row.trimmed)
        choice.passage = {std::string(row.code), trim(book), trim(chapter), trim(verse)};
    else
        choice.passage = {std::string(row.code), std::string(book), std::string(chapter), std::string(verse)};
    return choice;
}

std::string verseAfterBuilder(PageBuilder builder, std::string_view verse) {
    if (builder == PageBuilder::NA27 || builder == PageBuilder::TOB || builder == PageBuilder::NET)
        return std::string(verse.substr(0, verse.find('-')));
    return std::string(verse);
}

std::string chooserPageCaption(std::string_view entry, const ChooserChoice& choice) {
    const std::string verse =
        choice.row ? verseAfterBuilder(choice.row->builder, choice.passage.verse) : choice.passage.verse;
    std::string caption(entry);
    caption.append(" - ").append(choice.passage.book).append(" ").append(choice.passage.chapter);
    caption.append(":").append(verse);
    return caption;
}

}  // namespace orvanel
