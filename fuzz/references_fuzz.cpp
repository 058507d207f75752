// Book names, keys and typed abbreviations, the book schemes of the version files, the
// passage boxes' small rules and the selectors' lists, on any text.
#include "core/analysis/book_lists.h"
#include "core/analysis/passage.h"
#include "core/catalogue/books.h"
#include "core/catalogue/references.h"
#include "core/catalogue/schemes.h"
#include "core/display/go.h"
#include "core/display/selectors.h"
#include "core/readers/chapter/bookschemes.h"
#include "core/readers/chapter/page.h"
#include "core/readers/verse/verse_per_line.h"
#include "fuzz_support.h"

#include <charconv>

using namespace orvanel;

namespace {

constexpr chapter::BookScheme kSchemes[] = {
    chapter::BookScheme::BookKey,       chapter::BookScheme::BookKeyTob,    chapter::BookScheme::AnyBookKey,
    chapter::BookScheme::LxxKey,        chapter::BookScheme::FrenchCode,    chapter::BookScheme::MasoreticCode,
    chapter::BookScheme::NumberedCode,  chapter::BookScheme::ZkCode,        chapter::BookScheme::FillionAbbr,
    chapter::BookScheme::Ns21Abbr,      chapter::BookScheme::GospelAbbr,    chapter::BookScheme::FrenchName,
    chapter::BookScheme::FrenchNameApocalypse, chapter::BookScheme::ChouraquiName,
    chapter::BookScheme::NbsFileName,   chapter::BookScheme::SaciOldTestament,
};

void names(std::string_view text) {
    fctRefVerset(text);
    bookTitleForKey(text);
    fctRefversLivre(text);
    fctLivresBW(text);
    canonBookKey(text);
    fctSetRange(text);
    fctVerseGlossorFr(text);
    const int index = bookIndex(text);
    fuzz::check(index >= -1 && index < 66);
    fctLivresZK(text);
    fctNETChiffre(text);
    fctLivresFRtoEN(text);
    fctLivresENtoFR(text);
    fctVerseFRtoEN(text);
    fctBiblicalStudies(text);
    fctLireUnbound(text);
    fctLivresFrCode(text);
    for (auto scheme : kSchemes) chapter::bookPart(scheme, text);
    familyOfVersion(text);
    RemplirLivres(text);
    chapterList(text);
    chapterCount(text);
    expandVersionShortcut(text);
    analysisCaption(text);
    plainTextView(text);
    showsAudioButton(text);
    opensNetNotes(text);
}

void numbers(std::string_view text) {
    leadingNumber(text);
    steppedVerse(text, -1);
    steppedVerse(text, +1);
    stepNumber(text, Step::Up);
    stepNumber(text, Step::Down);
    const auto wanted = chapter::parseWanted(text);
    wanted.contains(text);
    wanted.contains(wanted.first);
    if (!text.empty()) {
        chapterKeyAccepted(static_cast<unsigned char>(text[0]));
        verseKeyAccepted(static_cast<unsigned char>(text[0]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view version = fields.line();
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.rest();

    for (std::string_view text : {version, book, chapter, verse}) {
        names(text);
        numbers(text);
    }
    bookBoxOnFocus(version, book);
    verseBoxShowsVerse(version, verse);
    printRange(version, verse);
    verseList(book, chapter);
    int chapterNumber = 0;
    std::from_chars(chapter.data(), chapter.data() + chapter.size(), chapterNumber);
    verseCount(book, chapterNumber);
    fctConvStudyLight(book, chapter, verse);
    documentCaption(version, book, chapter, verse);
    verseSearchKey(book, chapter, verse);
    verseHeading(book, chapter, verse);
    return 0;
}
