#include "core/launchers/reference_documents.h"

#include "core/catalogue/books.h"

#include <array>
#include <charconv>

namespace orvanel {

namespace {

constexpr std::array<BaillyLetter, 24> kBailly{{
    {"alpha", "mnuAlpha_Click", 'a', 2},
    {"beta", "mnuBeta_Click", 'b', 146},
    {"gamma", "mnuGamma_Click", 'g', 163},
    {"delta", "mnuDelta_Click", 'd', 179},
    {"epsilon", "mnuEpsilonn_Click", 'e', 239},
    {"zeta", "mnuDzeta_Click", 'z', 398},
    {"eta", "mnuEta_Click", 'h', 398},  // zeta and eta share their first page
    {"theta", "mnuTheta_Click", 'q', 411},
    {"iota", "mnuIota_Click", 'i', 429},
    {"kappa", "mnuKappa_Click", 'k', 445},
    {"lambda", "mnuLambda_Click", 'l', 523},
    {"mu", "mnuMu_Click", 'm', 544},
    {"nu", "mnuNu_Click", 'n', 584},
    {"xi", "mnuXi_Click", 'c', 597},
    {"omicron", "mnuOmicronn_Click", 'o', 600},
    {"pi", "mnuPi_Click", 'p', 642},
    {"rho", "mnuRho_Click", 'r', 773},
    {"sigma", "mnuSigma_Click", 's', 780},
    {"tau", "mnuTau_Click", 't', 852},
    {"upsilon", "mnuUpsilonn_Click", 'u', 892},
    {"phi", "mnuPhi_Click", 'f', 922},
    {"chi", "mnuKhi_Click", 'x', 949},
    {"psi", "mnuPsi_Click", 'y', 972},
    {"omega", "mnuOmega_Click", 'w', 977},
}};

using D = WordsworthDocument;
constexpr std::array<WordsworthBook, 27> kWordsworth{{
    {"Matthieu", D::Gospels, 55},
    {"Marc", D::Gospels, 169},
    {"Luc", D::Gospels, 225},
    {"Jean", D::Gospels, 324},
    {"Actes", D::Acts, 47},
    {"Jacques", D::GeneralEpistles, 31},
    {"1 Pierre", D::GeneralEpistles, 64},
    {"2 Pierre", D::GeneralEpistles, 100},
    {"1 Jean", D::GeneralEpistles, 125},
    {"2 Jean", D::GeneralEpistles, 149},
    {"3 Jean", D::GeneralEpistles, 149},
    {"Jude", D::GeneralEpistles, 158},
    {"R\xE9v\xE9lation", D::GeneralEpistles, 184},
    {"1 Thessaloniciens", D::Pauline, 27},
    {"2 Thessaloniciens", D::Pauline, 48},
    {"Galates", D::Pauline, 64},
    {"1 Corinthiens", D::Pauline, 99},
    {"2 Corinthiens", D::Pauline, 166},
    {"Romains", D::Pauline, 225},
    {"Eph\xE9siens", D::Pauline, 299},
    {"Colossiens", D::Pauline, 330},
    {"Phil\xE9mon", D::Pauline, 350},
    {"Philippiens", D::Pauline, 356},
    {"H\xE9" "breux", D::Pauline, 391},
    {"1 Timoth\xE9" "e", D::Pauline, 446},
    {"Tite", D::Pauline, 470},
    {"2 Timoth\xE9" "e", D::Pauline, 479},
}};

constexpr std::array<std::string_view, 4> kWordsworthFiles{
    "\\ref\\djvu\\Wordsworth\\Wordsworth_Evangiles.djvu",
    "\\ref\\djvu\\Wordsworth\\Wordsworth_Actes.djvu",
    "\\ref\\djvu\\Wordsworth\\Wordsworth_EpitresGeneralesRev.djvu",
    "\\ref\\djvu\\Wordsworth\\Wordsworth_EpitresPaul.pdf",
};

}  // namespace

std::span<const BaillyLetter> baillyLetters() { return kBailly; }

const BaillyLetter* findBaillyLetter(char key) {
    for (const BaillyLetter& row : kBailly)
        if (row.key == key) return &row;
    return nullptr;
}

std::string_view wordsworthFile(WordsworthDocument document) {
    return kWordsworthFiles[static_cast<std::size_t>(document)];
}

std::span<const WordsworthBook> wordsworthBooks() { return kWordsworth; }

const WordsworthBook* findWordsworthBook(std::string_view book) {
    for (const WordsworthBook& row : kWordsworth)
        if (row.book == book) return &row;
    return nullptr;
}

AudioChapter fctAudioHebrew(std::string_view book, std::string_view chapter) {
    const int index = bookIndex(book);
    if (index < 0 || kBooks[static_cast<std::size_t>(index)].audio.empty()) return {{}, std::string(kAudioBookRefusal)};
    // Digits only: the number's value, written with two digits at least ("07" and "7" alike).
    unsigned value = 0;
    const char* end = chapter.data() + chapter.size();
    const auto [stop, error] = std::from_chars(chapter.data(), end, value);
    if (chapter.empty() || error != std::errc() || stop != end || value == 0 || value > 999)
        return {{}, std::string(kAudioChapterRefusal)};
    std::string number = std::to_string(value);
    if (number.size() < 2) number.insert(0, 1, '0');
    std::string path(kAudioHebrewFolder);
    path.append(kBooks[static_cast<std::size_t>(index)].audio).append("_").append(number).append(".mp3");
    return {path, {}};
}

}  // namespace orvanel
