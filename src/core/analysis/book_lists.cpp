#include "core/analysis/book_lists.h"
#include "core/corpora/antenicene.h"
#include "core/corpora/fathers.h"
#include "core/corpora/homer.h"
#include "core/corpora/philo.h"
#include "core/corpora/plato.h"

#include "core/analysis/passage.h"
#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"

#include <algorithm>
#include <array>

namespace orvanel {

namespace {

constexpr std::string_view kSeptuagintBooks[] = {
    "Gen\xE8se", "Exode", "L\xE9vitique", "Nombres", "Deut\xE9ronome", "Josu\xE9", "Juges", "Ruth",
    "1 Samuel", "2 Samuel", "1 Rois", "2 Rois", "1 Chroniques", "2 Chroniques", "Esdras",
    "N\xE9h\xE9mie", "Esther", "Judith", "Tobit", "1 Maccab\xE9""es", "2 Maccab\xE9""es",
    "3 Maccab\xE9""es", "4 Maccab\xE9""es", "Psaumes", "Odes", "Proverbes", "Eccl\xE9siaste",
    "Cantique des cantiques", "Job", "Sagesse", "Siracide", "Psaumes de Salomon", "Os\xE9""e",
    "Amos", "Micah", "Jo\xEBl", "Abdias", "Jonas", "Nahum", "Habbacuc", "Sophonie", "Agg\xE9""e",
    "Zacharie", "Malachie", "Isa\xEF""e", "J\xE9r\xE9mie", "Baruch", "Lamentations",
    "Lettre de J\xE9r\xE9mie", "Ez\xE9""chiel", "Susanna", "Daniel", "Bel et Draco",
};

// Fillion's Old Testament and further books; its New Testament is that of the 66 books.
constexpr std::string_view kFillionFirstBooks[] = {
    "Gen\xE8se", "Exode", "L\xE9vitique", "Nombres", "Deut\xE9ronome", "Josu\xE9", "Juges", "Ruth",
    "1 Samuel", "2 Samuel", "1 Rois", "2 Rois", "1 Chroniques", "2 Chroniques", "Esdras",
    "N\xE9h\xE9mie", "Esther", "Judith", "Tobit", "1 Maccab\xE9""es", "2 Maccab\xE9""es", "Psaumes",
    "Proverbes", "Eccl\xE9siaste", "Cantique des cantiques", "Job", "Sagesse", "Os\xE9""e", "Amos",
    "Mich\xE9""e", "Jo\xEBl", "Abdias", "Jonas", "Nahum", "Habbacuc", "Sophonie", "Agg\xE9""e",
    "Zacharie", "Malachie", "Isa\xEF""e", "J\xE9r\xE9mie", "Baruch", "Lamentations", "Ez\xE9kiel",
    "Daniel",
};

constexpr std::string_view kNtAnnoteBooks[] = {
    "Tite", "Phil\xE9mon", "Jacques", "1 Jean", "2 Jean", "3 Jean", "Jude",
};

constexpr std::string_view kGospelBooks[] = {
    "Jean", "Matthieu", "Marc", "Luc",
};

constexpr std::string_view kJosephusTitles[] = {
    "Antiquit\xE9s juda\xEFques", "Guerre des Juifs", "Vie de FJ", "Contre Apion",
};

constexpr std::string_view kSeptuagintVersions[] = {"LXX", "BHS/LXX", "BRE"};
constexpr std::string_view kHomerHesiodVersions[] = {"Hom\xE8re / H\xE9siode"};
constexpr std::string_view kTresmontantVersions[] = {"Tresmontant"};
constexpr std::string_view kJosephusVersions[] = {
    "Flavius Jos\xE8phe", "Flavius Jos\xE8phe - En", "Flavius Jos\xE8phe - Fr"};
constexpr std::string_view kApostolicFathersVersions[] = {"APF-G", "APF-F", "APF-E", "Lightfoot"};
constexpr std::string_view kAnteNiceneVersions[] = {"ANF"};
constexpr std::string_view kFillionVersions[] = {"Fillion"};
constexpr std::string_view kBibleVersions[] = {
    "ASV", "KJV", "YLT", "WEB", "BBE", "DR", "WBST", "JPS", "NEG+", "LSG+", "Chouraqui", "TMN", "PC",
    "NIV", "ESV", "CJB", "NAB", "NLT", "NRS", "NKJ", "TNIV", "NASB", "NET", "LSG & Strong", "BA",
    "Saci", "BDL", "CSB", "Vulgate", "LSG", "NBS", "NS21", "TOB", "JER", "Darby", "BFC", "Martin",
    "Ostervald", "Crampon",
};
constexpr std::string_view kHebrewVersions[] = {"BHS", "WTT", "TM*", "WHM", "WLC", "BHS+", "ZK"};
constexpr std::string_view kNtAnnoteVersions[] = {"NT Annot\xE9"};
constexpr std::string_view kNewTestamentVersions[] = {
    "NA27", "NT h\xE9""breu", "WH+", "SG", "Tischendorf+", "DIAGLOTT", "NA26+", "Stephanus",
    "Scrivener", "W/H & Strong", "Onciales",
};
constexpr std::string_view kEnglishNewTestamentVersions[] = {"The Emphatic Diaglott"};
constexpr std::string_view kPhiloVersions[] = {"Philon - Gr"};
constexpr std::string_view kPlatoVersions[] = {"Platon", "Platon - En"};

// The 66 French book names of the catalogue, as a list of names.
const std::array<std::string_view, 66>& bibleBooks() {
    static const std::array<std::string_view, 66> names = [] {
        std::array<std::string_view, 66> a{};
        std::transform(kBooks.begin(), kBooks.end(), a.begin(), [](const Book& b) { return b.french; });
        return a;
    }();
    return names;
}

const std::array<std::string_view, 72>& fillionBooks() {
    static const std::array<std::string_view, 72> names = [] {
        std::array<std::string_view, 72> a{};
        auto out = std::copy(std::begin(kFillionFirstBooks), std::end(kFillionFirstBooks), a.begin());
        std::copy(bibleBooks().begin() + 39, bibleBooks().end(), out);
        return a;
    }();
    return names;
}

}  // namespace

std::span<const FamilyBookList> familyBookLists() {
    const std::span<const std::string_view> bible(bibleBooks());
    static const FamilyBookList families[] = {
        {BookFamily::Septuagint, kSeptuagintVersions, kSeptuagintBooks, {}, false},
        {BookFamily::HomerHesiod, kHomerHesiodVersions, corpora::kHomerHesiodTitles, corpora::kHomerHesiodTitles[0],
         false},
        {BookFamily::Tresmontant, kTresmontantVersions, kGospelBooks, kGospelBooks[0], false},
        {BookFamily::Josephus, kJosephusVersions, kJosephusTitles, kJosephusTitles[0], false},
        {BookFamily::ApostolicFathers, kApostolicFathersVersions, corpora::kApostolicFathersTitles,
         corpora::kApostolicFathersTitles[0], false},
        {BookFamily::AnteNiceneFathers, kAnteNiceneVersions, corpora::kAnteNiceneTitles, corpora::kAnteNiceneTitles[0],
         false},
        {BookFamily::Fillion, kFillionVersions, fillionBooks(), {}, false},
        {BookFamily::Bible, kBibleVersions, bible, {}, false},
        {BookFamily::Hebrew, kHebrewVersions, bible.first(39), {}, true},
        {BookFamily::NtAnnote, kNtAnnoteVersions, kNtAnnoteBooks, {}, false},
        {BookFamily::NewTestament, kNewTestamentVersions, bible.subspan(39), {}, false},
        {BookFamily::EnglishNewTestament, kEnglishNewTestamentVersions,
         std::span<const std::string_view>(kEnglishNames).subspan(39), {}, false},
        {BookFamily::Philo, kPhiloVersions, fctRemplirPhilon().titles, fctRemplirPhilon().text, false},
        {BookFamily::Plato, kPlatoVersions, fctRemplirPlaton().titles, fctRemplirPlaton().text, false},
    };
    return families;
}

const FamilyBookList* familyOfVersion(std::string_view version) {
    for (const FamilyBookList& f : familyBookLists())
        if (std::find(f.versions.begin(), f.versions.end(), version) != f.versions.end()) return &f;
    return nullptr;
}

BookBoxRefill bookBoxOnFocus(std::string_view version, std::string_view bookText) {
    BookBoxRefill r;
    r.version = expandVersionShortcut(version);
    r.caption = analysisCaption(r.version);
    r.bookText.assign(bookText);
    const FamilyBookList* f = familyOfVersion(r.version);
    if (!f) return r;
    r.family = f->family;
    r.refill = true;
    r.books = f->books;
    if (!f->fixedTitle.empty()) r.bookText.assign(f->fixedTitle);
    r.switchRightToLeftOn = f->rightToLeft;
    return r;
}

BookBoxRefill bookBoxOnVersionChange(std::string_view version, std::string_view bookText) {
    BookBoxRefill r = bookBoxOnFocus(version, bookText);
    // "BHS/LXX" keeps a New Testament book: its display says the module is for the Old Testament
    // only, rather than showing Genèse unasked.
    if (version == "BHS/LXX") return r;
    if (r.refill && !r.books.empty() && std::find(r.books.begin(), r.books.end(), r.bookText) == r.books.end())
        r.bookText.assign(r.books.front());
    return r;
}

}  // namespace orvanel
