#include "core/library/verse_addresses.h"

#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "core/commentaries/online_addresses.h"
#include "core/text/url.h"

#include <array>

namespace orvanel {

namespace {

// The English site's book numbers in canonical order; 17, 18, 20, 21, 27, 28 and 32 are unused.
constexpr std::array<std::string_view, 66> kEnglishSiteNumbers = {
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15", "16", "19",
    "22", "23", "24", "25", "26", "29", "30", "31", "33", "34", "35", "36", "37", "38", "39", "40", "41",
    "42", "43", "44", "45", "46", "47", "48", "49", "50", "51", "52", "53", "54", "55", "56", "57", "58",
    "59", "60", "61", "62", "63", "64", "65", "66", "67", "68", "69", "70", "71", "72", "73",
};

enum class Group { Torah, Prophets, Writings };

constexpr std::array<std::string_view, 5> kTorah = {"Gen\xE8se", "Exode", "L\xE9vitique", "Nombres",
                                                    "Deut\xE9ronome"};
constexpr std::array<std::string_view, 21> kProphets = {
    "Josu\xE9",  "Juges",   "1 Samuel", "2 Samuel", "1 Rois",  "2 Rois", "Esa\xEF" "e",
    "J\xE9r\xE9mie", "Ez\xE9" "chiel", "Os\xE9" "e", "Jo\xEBl", "Amos",  "Abdias", "Jonas",
    "Mich\xE9" "e", "Nahoum", "Habaquq", "Sophonie", "Agg\xE9" "e", "Zacharie", "Malachie",
};

struct LibraryName {
    std::string_view french, library;
};
constexpr std::array<LibraryName, 12> kLibraryNames = {{
    {"Esa\xEF" "e", "Isa\xEF" "e"}, {"Agg\xE9" "e", "Hagga\xEF"}, {"Sophonie", "Cephania"}, {"Abdias", "Obadia"},
    {"Habaquq", "Habacuc"}, {"1 Samuel", "Samuel 1"}, {"2 Samuel", "Samuel 2"}, {"1 Rois", "Rois 1"},
    {"2 Rois", "Rois 2"}, {"Esdras", "Ezra"}, {"1 Chroniques", "Chroniques 1"}, {"2 Chroniques", "Chroniques 2"},
}};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

Group groupOf(std::string_view book) {
    if (among(kTorah, book)) return Group::Torah;
    if (among(kProphets, book)) return Group::Prophets;
    return Group::Writings;
}

std::string_view libraryName(std::string_view book) {
    for (const LibraryName& n : kLibraryNames)
        if (n.french == book) return n.library;
    return book;
}

// Address beginnings per group, in the order Torah, Prophets, Writings.
constexpr std::array<std::string_view, 3> kFirstLibrary = {
    "/?Library=Corpus%20biblique&Category=Bible&Collection=Torah&Book=",
    "/?Library=Corpus%20biblique&Category=Bible&Collection=Proph%E8tes&Book=",
    "/?Library=Corpus%20biblique&Category=Bible&Collection=Hagiographes&Book=",
};
constexpr std::array<std::string_view, 3> kSecondLibrary = {
    "/?Library=Pentateuque&Book=",
    "/?Library=Proph%C3%A8tes&Book=",
    "/?Library=Hagiographes&Book=",
};

LibraryVerse libraryVerse(std::string_view site, const std::array<std::string_view, 3>& beginnings, bool singleByte,
                          std::string_view book, std::string_view chapter, std::string_view verse) {
    const auto encode = [singleByte](std::string_view s) {
        return singleByte ? percentEncodeBytes(s) : percentEncodeText(s);
    };
    LibraryVerse out;
    out.book = std::string(libraryName(book));
    out.address = joinHost(site, std::string(beginnings[static_cast<std::size_t>(groupOf(book))])) +
                  encode(out.book) + "&Chapter=" + encode(chapter) + "&Verse=" + encode(verse);
    return out;
}

}  // namespace

std::string_view englishSiteBookNumber(std::string_view frenchBook) {
    const int i = bookIndex(frenchBook);
    return i < 0 ? std::string_view() : kEnglishSiteNumbers[static_cast<std::size_t>(i)];
}

std::string englishVersionAddress(std::string_view site, std::string_view version, std::string_view book,
                                  std::string_view chapter, std::string_view verse) {
    return joinHost(site, "/passage/?book_id=" + std::string(englishSiteBookNumber(book)) + "&chapter=" +
                              percentEncodeText(chapter) + "&verse=" + percentEncodeText(verse) + "&version=" +
                              std::string(version));
}

#define ORVANEL_ENGLISH_VERSION(name, number)                                                              \
    std::string name(std::string_view site, std::string_view book, std::string_view chapter,               \
                     std::string_view verse) {                                                             \
        return englishVersionAddress(site, number, book, chapter, verse);                                  \
    }
ORVANEL_ENGLISH_VERSION(fctHCSB, "77")
ORVANEL_ENGLISH_VERSION(fctTheMessage, "65")
ORVANEL_ENGLISH_VERSION(fctAmplified, "45")
ORVANEL_ENGLISH_VERSION(fctESV, "47")
ORVANEL_ENGLISH_VERSION(fctNIV, "31")
ORVANEL_ENGLISH_VERSION(fctNASB, "49")
ORVANEL_ENGLISH_VERSION(fctCEV, "46")
ORVANEL_ENGLISH_VERSION(fctNLV, "74")
#undef ORVANEL_ENGLISH_VERSION

LibraryVerse fctSefarim(std::string_view site, std::string_view book, std::string_view chapter,
                        std::string_view verse) {
    LibraryVerse out = libraryVerse(site, kFirstLibrary, true, book, chapter, verse);
    out.address += "&Language=Fran%E7ais&Version=Samuel%20Cahen";
    return out;
}

LibraryVerse fctSefarim2(std::string_view site, std::string_view book, std::string_view chapter,
                         std::string_view verse) {
    return libraryVerse(site, kSecondLibrary, false, book, chapter, verse);
}

std::string quellorBookName(std::string_view frenchBook) {
    const int i = bookIndex(frenchBook);
    if (i < 0) return std::string(frenchBook);
    if (frenchBook == "1 Pierre") return "1Peter";
    return std::string(kEnglishNames[static_cast<std::size_t>(i)]);
}

std::string fctQuellorAddress(std::string_view site, std::string_view book, std::string_view chapter,
                              std::string_view verse) {
    return joinHost(site, "/bible?source=greek&verseref=" + percentEncodeText(quellorBookName(book)) + "+" +
                              percentEncodeText(chapter) + "%3A" + percentEncodeText(verse));
}

}  // namespace orvanel
