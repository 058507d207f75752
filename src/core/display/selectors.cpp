#include "core/display/selectors.h"

#include "core/catalogue/books.h"
#include "core/corpora/homer.h"
#include "core/corpora/josephus.h"
#include "core/text/cp1252.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace orvanel {

const std::array<std::string_view, 23> kMainVersionList = {
    "BHS*", "TM*", "NA27", "NA27*", "TC", "GRK", "LXX", "BHS/LXX", "---", "VUL", "---", "BA",
    "DRB",  "LSG", "OST",  "CRP",   "MRT", "FIL", "---", "NET", "---", "JOS", "JOS-E",
};

namespace {



constexpr std::array<std::string_view, 18> kTalmudTractates = {
    "B\xE9n\xE9" "dictions",      "De l'ann\xE9" "e sabbatique", "Du sabbath",
    "De la P\xE2ques",            "Du jour de l'Expiation",     "Des tabernacles",
    "De la nouvelle ann\xE9" "e", "Du je\xFBne",                "De l'offrande",
    "Du Sanh\xE9" "drin",         "De l'idol\xE2trie",          "Des p\xE8res",
    "Du sacrifice journalier",    "Des mesures du Temple",      "De la l\xE8pre",
    "De la vache rousse",         "Des mains",                  "Du tabernacle / Bereitha",
};

// Chapters per book and verses per chapter of the 66 books, in canonical order (the
// standard count of 1,189 chapters and 31,102 verses).
constexpr std::array<std::uint8_t, 66> kChaptersPerBook = {
    50, 40, 27, 36, 34, 24, 21, 4,  31, 24, 22, 25, 29, 36, 10, 13, 10, 42, 150, 31, 12, 8,
    66, 52, 5,  48, 12, 14, 3,  9,  1,  4,  7,  3,  3,  3,  2,  14, 4,  28,  16, 24, 21, 28,
    16, 16, 13, 6,  6,  4,  4,  5,  3,  6,  4,  3,  1,  13, 5,  5,  3,  5,   1,  1,  1,  22,
};

constexpr std::array<std::uint8_t, 1189> kVersesPerChapter = {
    // Genèse (50)
    31, 25, 24, 26, 32, 22, 24, 22, 29, 32, 32, 20, 18, 24, 21, 16, 27, 33, 38, 18, 34, 24, 20,
    67, 34, 35, 46, 22, 35, 43, 55, 32, 20, 31, 29, 43, 36, 30, 23, 23, 57, 38, 34, 34, 28, 34,
    31, 22, 33, 26,
    // Exode (40)
    22, 25, 22, 31, 23, 30, 25, 32, 35, 29, 10, 51, 22, 31, 27, 36, 16, 27, 25, 26, 36, 31, 33,
    18, 40, 37, 21, 43, 46, 38, 18, 35, 23, 35, 35, 38, 29, 31, 43, 38,
    // Lévitique (27)
    17, 16, 17, 35, 19, 30, 38, 36, 24, 20, 47, 8, 59, 57, 33, 34, 16, 30, 37, 27, 24, 33, 44,
    23, 55, 46, 34,
    // Nombres (36)
    54, 34, 51, 49, 31, 27, 89, 26, 23, 36, 35, 16, 33, 45, 41, 50, 13, 32, 22, 29, 35, 41, 30,
    25, 18, 65, 23, 31, 40, 16, 54, 42, 56, 29, 34, 13,
    // Deutéronome (34)
    46, 37, 29, 49, 33, 25, 26, 20, 29, 22, 32, 32, 18, 29, 23, 22, 20, 22, 21, 20, 23, 30, 25,
    22, 19, 19, 26, 68, 29, 20, 30, 52, 29, 12,
    // Josué (24)
    18, 24, 17, 24, 15, 27, 26, 35, 27, 43, 23, 24, 33, 15, 63, 10, 18, 28, 51, 9, 45, 34, 16,
    33,
    // Juges (21)
    36, 23, 31, 24, 31, 40, 25, 35, 57, 18, 40, 15, 25, 20, 20, 31, 13, 31, 30, 48, 25,
    // Ruth (4)
    22, 23, 18, 22,
    // 1 Samuel (31)
    28, 36, 21, 22, 12, 21, 17, 22, 27, 27, 15, 25, 23, 52, 35, 23, 58, 30, 24, 42, 15, 23, 29,
    22, 44, 25, 12, 25, 11, 31, 13,
    // 2 Samuel (24)
    27, 32, 39, 12, 25, 23, 29, 18, 13, 19, 27, 31, 39, 33, 37, 23, 29, 33, 43, 26, 22, 51, 39,
    25,
    // 1 Rois (22)
    53, 46, 28, 34, 18, 38, 51, 66, 28, 29, 43, 33, 34, 31, 34, 34, 24, 46, 21, 43, 29, 53,
    // 2 Rois (25)
    18, 25, 27, 44, 27, 33, 20, 29, 37, 36, 21, 21, 25, 29, 38, 20, 41, 37, 37, 21, 26, 20, 37,
    20, 30,
    // 1 Chroniques (29)
    54, 55, 24, 43, 26, 81, 40, 40, 44, 14, 47, 40, 14, 17, 29, 43, 27, 17, 19, 8, 30, 19, 32,
    31, 31, 32, 34, 21, 30,
    // 2 Chroniques (36)
    17, 18, 17, 22, 14, 42, 22, 18, 31, 19, 23, 16, 22, 15, 19, 14, 19, 34, 11, 37, 20, 12, 21,
    27, 28, 23, 9, 27, 36, 27, 21, 33, 25, 33, 27, 23,
    // Esdras (10)
    11, 70, 13, 24, 17, 22, 28, 36, 15, 44,
    // Néhémie (13)
    11, 20, 32, 23, 19, 19, 73, 18, 38, 39, 36, 47, 31,
    // Esther (10)
    22, 23, 15, 17, 14, 14, 10, 17, 32, 3,
    // Job (42)
    22, 13, 26, 21, 27, 30, 21, 22, 35, 22, 20, 25, 28, 22, 35, 22, 16, 21, 29, 29, 34, 30, 17,
    25, 6, 14, 23, 28, 25, 31, 40, 22, 33, 37, 16, 33, 24, 41, 30, 24, 34, 17,
    // Psaumes (150)
    6, 12, 8, 8, 12, 10, 17, 9, 20, 18, 7, 8, 6, 7, 5, 11, 15, 50, 14, 9, 13, 31, 6, 10, 22,
    12, 14, 9, 11, 12, 24, 11, 22, 22, 28, 12, 40, 22, 13, 17, 13, 11, 5, 26, 17, 11, 9, 14,
    20, 23, 19, 9, 6, 7, 23, 13, 11, 11, 17, 12, 8, 12, 11, 10, 13, 20, 7, 35, 36, 5, 24, 20,
    28, 23, 10, 12, 20, 72, 13, 19, 16, 8, 18, 12, 13, 17, 7, 18, 52, 17, 16, 15, 5, 23, 11,
    13, 12, 9, 9, 5, 8, 28, 22, 35, 45, 48, 43, 13, 31, 7, 10, 10, 9, 8, 18, 19, 2, 29, 176, 7,
    8, 9, 4, 8, 5, 6, 5, 6, 8, 8, 3, 18, 3, 3, 21, 26, 9, 8, 24, 13, 10, 7, 12, 15, 21, 10, 20,
    14, 9, 6,
    // Proverbes (31)
    33, 22, 35, 27, 23, 35, 27, 36, 18, 32, 31, 28, 25, 35, 33, 33, 28, 24, 29, 30, 31, 29, 35,
    34, 28, 28, 27, 28, 27, 33, 31,
    // Ecclésiaste (12)
    18, 26, 22, 16, 20, 12, 29, 17, 18, 20, 10, 14,
    // Cantique des cantiques (8)
    17, 17, 11, 16, 16, 13, 13, 14,
    // Esaïe (66)
    31, 22, 26, 6, 30, 13, 25, 22, 21, 34, 16, 6, 22, 32, 9, 14, 14, 7, 25, 6, 17, 25, 18, 23,
    12, 21, 13, 29, 24, 33, 9, 20, 24, 17, 10, 22, 38, 22, 8, 31, 29, 25, 28, 28, 25, 13, 15,
    22, 26, 11, 23, 15, 12, 17, 13, 12, 21, 14, 21, 22, 11, 12, 19, 12, 25, 24,
    // Jérémie (52)
    19, 37, 25, 31, 31, 30, 34, 22, 26, 25, 23, 17, 27, 22, 21, 21, 27, 23, 15, 18, 14, 30, 40,
    10, 38, 24, 22, 17, 32, 24, 40, 44, 26, 22, 19, 32, 21, 28, 18, 16, 18, 22, 13, 30, 5, 28,
    7, 47, 39, 46, 64, 34,
    // Lamentations (5)
    22, 22, 66, 22, 22,
    // Ezéchiel (48)
    28, 10, 27, 17, 17, 14, 27, 18, 11, 22, 25, 28, 23, 23, 8, 63, 24, 32, 14, 49, 32, 31, 49,
    27, 17, 21, 36, 26, 21, 26, 18, 32, 33, 31, 15, 38, 28, 23, 29, 49, 26, 20, 27, 31, 25, 24,
    23, 35,
    // Daniel (12)
    21, 49, 30, 37, 31, 28, 28, 27, 27, 21, 45, 13,
    // Osée (14)
    11, 23, 5, 19, 15, 11, 16, 14, 17, 15, 12, 14, 16, 9,
    // Joël (3)
    20, 32, 21,
    // Amos (9)
    15, 16, 15, 13, 27, 14, 17, 14, 15,
    // Abdias (1)
    21,
    // Jonas (4)
    17, 10, 10, 11,
    // Michée (7)
    16, 13, 12, 13, 15, 16, 20,
    // Nahoum (3)
    15, 13, 19,
    // Habaquq (3)
    17, 20, 19,
    // Sophonie (3)
    18, 15, 20,
    // Aggée (2)
    15, 23,
    // Zacharie (14)
    21, 13, 10, 14, 11, 15, 14, 23, 17, 12, 17, 14, 9, 21,
    // Malachie (4)
    14, 17, 18, 6,
    // Matthieu (28)
    25, 23, 17, 25, 48, 34, 29, 34, 38, 42, 30, 50, 58, 36, 39, 28, 27, 35, 30, 34, 46, 46, 39,
    51, 46, 75, 66, 20,
    // Marc (16)
    45, 28, 35, 41, 43, 56, 37, 38, 50, 52, 33, 44, 37, 72, 47, 20,
    // Luc (24)
    80, 52, 38, 44, 39, 49, 50, 56, 62, 42, 54, 59, 35, 35, 32, 31, 37, 43, 48, 47, 38, 71, 56,
    53,
    // Jean (21)
    51, 25, 36, 54, 47, 71, 53, 59, 41, 42, 57, 50, 38, 31, 27, 33, 26, 40, 42, 31, 25,
    // Actes (28)
    26, 47, 26, 37, 42, 15, 60, 40, 43, 48, 30, 25, 52, 28, 41, 40, 34, 28, 41, 38, 40, 30, 35,
    27, 27, 32, 44, 31,
    // Romains (16)
    32, 29, 31, 25, 21, 23, 25, 39, 33, 21, 36, 21, 14, 23, 33, 27,
    // 1 Corinthiens (16)
    31, 16, 23, 21, 13, 20, 40, 13, 27, 33, 34, 31, 13, 40, 58, 24,
    // 2 Corinthiens (13)
    24, 17, 18, 18, 21, 18, 16, 24, 15, 18, 33, 21, 14,
    // Galates (6)
    24, 21, 29, 31, 26, 18,
    // Ephésiens (6)
    23, 22, 21, 32, 33, 24,
    // Philippiens (4)
    30, 30, 21, 23,
    // Colossiens (4)
    29, 23, 25, 18,
    // 1 Thessaloniciens (5)
    10, 20, 13, 18, 28,
    // 2 Thessaloniciens (3)
    12, 17, 18,
    // 1 Timothée (6)
    20, 15, 16, 16, 25, 21,
    // 2 Timothée (4)
    18, 26, 17, 22,
    // Tite (3)
    16, 15, 15,
    // Philémon (1)
    25,
    // Hébreux (13)
    14, 18, 19, 16, 14, 20, 28, 13, 28, 39, 40, 29, 25,
    // Jacques (5)
    27, 26, 18, 17, 20,
    // 1 Pierre (5)
    25, 25, 22, 19, 14,
    // 2 Pierre (3)
    21, 22, 18,
    // 1 Jean (5)
    10, 29, 24, 21, 21,
    // 2 Jean (1)
    13,
    // 3 Jean (1)
    14,
    // Jude (1)
    25,
    // Révélation (22)
    20, 29, 22, 11, 14, 17, 17, 13, 21, 11, 19, 17, 18, 20, 8, 21, 18, 24, 21, 15, 27, 21,
};

constexpr int totalOf(const auto& counts) {
    int sum = 0;
    for (auto c : counts) sum += c;
    return sum;
}
static_assert(totalOf(kChaptersPerBook) == 1189);
static_assert(totalOf(kVersesPerChapter) == 31102);

// Index of the book's first chapter in kVersesPerChapter.
constexpr std::array<std::uint16_t, 66> kFirstChapter = [] {
    std::array<std::uint16_t, 66> first{};
    std::uint16_t at = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        first[i] = at;
        at = static_cast<std::uint16_t>(at + kChaptersPerBook[i]);
    }
    return first;
}();

std::vector<std::string> numbersUpTo(int last) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(last > 0 ? last : 0));
    for (int i = 1; i <= last; ++i) out.push_back(std::to_string(i));
    return out;
}

// A text of decimal digits only, as a number; -1 for anything else (or one too large).
int parseCount(std::string_view text) {
    if (text.empty()) return -1;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.front() == '-' || text.front() == '+')
        return -1;
    return value;
}

}  // namespace

std::vector<std::string_view> RemplirLivres(std::string_view version) {
    if (version == "HH") return {corpora::kHomerHesiodTitles.begin(), corpora::kHomerHesiodTitles.end()};
    if (version == "Hom\xE8re") return {corpora::kHomerTitles.begin(), corpora::kHomerTitles.end()};
    if (version == "TAL") return {kTalmudTractates.begin(), kTalmudTractates.end()};
    std::vector<std::string_view> books;
    if (version == "JOS" || version == "JOS-E") {
        for (const corpora::Work& work : corpora::josephusWorks()) books.push_back(work.title);
        return books;
    }
    books.reserve(kBooks.size());
    for (const Book& book : kBooks) books.push_back(book.french);
    return books;
}

std::optional<std::string_view> bookAfterVersionChange(std::string_view version, std::string_view book) {
    const std::string bookShown = trim(book);
    const auto holds = [&](const std::vector<std::string_view>& list) {
        return std::find(list.begin(), list.end(), bookShown) != list.end();
    };
    const std::vector<std::string_view> books = RemplirLivres(version);
    if (books.empty() || holds(books)) return std::nullopt;
    // Known to some list: the Bible's, or one of the other families'.
    bool known = holds(RemplirLivres({}));
    for (std::string_view family : {"HH", "Hom\xE8re", "TAL", "JOS"})
        known = known || holds(RemplirLivres(family));
    if (!known) return std::nullopt;
    return books.front();
}

int chapterCount(std::string_view book) {
    const int index = bookIndex(book);
    return index < 0 ? 0 : kChaptersPerBook[static_cast<std::size_t>(index)];
}

int verseCount(std::string_view book, int chapter) {
    const int index = bookIndex(book);
    if (index < 0 || chapter < 1 || chapter > kChaptersPerBook[static_cast<std::size_t>(index)]) return 0;
    return kVersesPerChapter[kFirstChapter[static_cast<std::size_t>(index)] + static_cast<std::size_t>(chapter - 1)];
}

std::vector<std::string> chapterList(std::string_view book) { return numbersUpTo(chapterCount(book)); }

std::vector<std::string> verseList(std::string_view book, std::string_view chapter) {
    return numbersUpTo(verseCount(book, parseCount(trimView(chapter))));
}

std::string stepNumber(std::string_view text, Step step) {
    const std::string_view typed = trimView(text);
    // A number beyond the steps' range is kept as typed (stepping it from 1 would lose it).
    const bool digits =
        !typed.empty() && std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) {
        const std::string_view significant = typed.substr(std::min(typed.find_first_not_of('0'), typed.size()));
        const std::string_view largest = "2147483647";
        if (significant.size() > largest.size() || (significant.size() == largest.size() && significant > largest))
            return std::string(typed);
    }
    int value = parseCount(typed);
    if (value < 1) value = 1;
    if (step == Step::Up) return std::to_string(value > 1 ? value - 1 : 1);
    if (value == std::numeric_limits<int>::max()) return std::to_string(value);
    return std::to_string(value + 1);
}

}  // namespace orvanel
