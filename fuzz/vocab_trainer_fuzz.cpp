// The trainer over any lexicon and parsed text: band and typed bounds, the deck, its cards,
// the first verse of a lemma and the record of a card.
#include "core/studytools/lemma_occurrences.h"
#include "core/studytools/vocab_trainer.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines band caption, typed lower bound, typed upper bound, lemma, then the text read
// as every lexicon, up to a line "@@", then the parsed New Testament text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view band = fields.line();
    const std::string_view typedMin = fields.line();
    const std::string_view typedMax = fields.line();
    const std::string_view lemma = fields.line();
    const std::string_view lexicon = fields.upToMark();
    const std::string_view parsed = fields.rest();
    for (std::string_view path : {"\\lex\\StrongATfr.txt", "\\lex\\nstrongot.txt", "\\lex\\nstrong.txt",
                                  "\\lex\\StrongNTfr.txt"})
        folder.put(path, lexicon);
    folder.put(kParsedNA27Path, parsed);

    const CountBounds bounds = searchBounds(band, typedMin, typedMax);
    // Bounds the trainer lets through are an ordered pair of counts.
    if (typedBoundsRefusal(typedMin, typedMax).empty()) fuzz::check(0 <= bounds.lower && bounds.lower <= bounds.upper);
    deckCaption(band, typedMin, typedMax);
    for (VocabLanguage language : {VocabLanguage::Hebrew, VocabLanguage::Greek}) {
        const std::vector<std::string> deck = buildDeck(folder.data(), language, bounds);
        for (std::size_t i = 0; i < deck.size() && i < 8; ++i) {
            const WordCard card = trainerCard(folder.data(), language, deck[i]);
            exportRecord(deck[i], card.word, card.gloss, "");
            pronunciationId(deck[i], language);
        }
    }
    // The file reader reads null bytes as blanks (or refuses a mostly-null file), the plain scan
    // does not: compared on texts without them (the damaged_text target checks that rule).
    if (parsed.find('\0') == std::string_view::npos)
        fuzz::check(firstLemmaReference(parsed, lemma) == fctConcordanceNA27Temp(folder.data(), lemma).value_or(""));
    return 0;
}
