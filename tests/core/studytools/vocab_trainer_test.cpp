#include "core/studytools/lemma_occurrences.h"
#include "core/studytools/vocab_trainer.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvanel {
namespace {

using test::W;

TEST(VocabTrainer, BandCaptionsGiveTheirBounds) {
    const CountBounds expected[] = {{501, 10000}, {350, 500}, {250, 350}, {200, 250}, {150, 200}, {100, 150},
                                    {75, 100},    {50, 75},   {25, 50},   {10, 25},   {1, 10}};
    for (std::size_t i = 0; i < kFrequencyBands.size(); ++i) {
        SCOPED_TRACE(std::string(kFrequencyBands[i]));
        const CountBounds b = bandBounds(kFrequencyBands[i]);
        EXPECT_EQ(b.lower, expected[i].lower);
        EXPECT_EQ(b.upper, expected[i].upper);
    }
    const CountBounds none = bandBounds("");
    EXPECT_EQ(none.lower, 0);
    EXPECT_EQ(none.upper, 0);
}

TEST(VocabTrainer, ReadsNumbersAsTheyBegin) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"350", 350}, {" 1 2 ", 12}, {"10pt", 10}, {"2.5x", 2.5}, {"abc", 0}, {"", 0}, {"-3", -3}};
    for (const auto& c : cases) EXPECT_EQ(readCount(c.text), c.value) << c.text;
}

// Definition-file lines: number field, definition, count.
struct DeckFolder {
    test::TempDir data, user;
    DataFolder folder{data.path(), user.path()};
    DeckFolder() {
        data.write("lex/StrongATfr.txt",
                   "Strong;d\xE9" "finition; 0\r\n"
                   "0;rien; 0\r\n"
                   "1;p\xE8re; 350\r\n"
                   "2;fils; 500\r\n"
                   "3;Dieu; 501\r\n"
                   "4;et; 50000\r\n"
                   "5;vingt; 20\r\n"
                   "6;trente; 30\r\n"
                   "7;sans; compte\r\n"
                   ";vide; 25\r\n"
                   "8;vingt-cinq; 25\r\n");
        data.write("lex/StrongNTfr.txt", "0;z\xE9ro; 0\r\nStrong;x; 0\r\n9;neuf; ?\r\n");
    }
    std::vector<std::string> deck(VocabLanguage language, std::string_view band, std::string_view min = {},
                                  std::string_view max = {}) const {
        return buildDeck(folder, language, searchBounds(band, min, max));
    }
};

using Deck = std::vector<std::string>;

TEST(VocabTrainer, DecksByBandAndTypedBounds) {
    const DeckFolder f;
    const auto hebrew = VocabLanguage::Hebrew;
    EXPECT_EQ(f.deck(hebrew, "Entre 350 et 500 x"), (Deck{"1", "2"}));  // 350 and 500 inclusive
    EXPECT_EQ(f.deck(hebrew, "Entre 250 et 350 x"), (Deck{"1"}));
    EXPECT_EQ(f.deck(hebrew, "Plus de 500 x"), (Deck{"3"}));  // 500 out, above 10000 out
    // Typed bounds replace the band's; the empty number field stays out.
    EXPECT_EQ(f.deck(hebrew, "Plus de 500 x", "20", "30"), (Deck{"5", "6", "8"}));
    // One box only and no band: 0 and 0; Hebrew still skips "0" and "Strong".
    EXPECT_EQ(f.deck(hebrew, "", "20", ""), (Deck{"7"}));
    EXPECT_EQ(f.deck(VocabLanguage::Greek, "", "", "5"), (Deck{"0", "Strong", "9"}));
    // Non-numeric bounds read as 0; a lower bound above the upper one finds nothing.
    EXPECT_EQ(f.deck(hebrew, "", "abc", "x"), (Deck{"7"}));
    EXPECT_TRUE(f.deck(hebrew, "", "30", "20").empty());
    // No definition file: an empty deck.
    test::TempDir empty, user;
    EXPECT_TRUE(buildDeck(DataFolder(empty.path(), user.path()), hebrew, {0, 10000}).empty());
}

TEST(VocabTrainer, TypedBoundsMustBeAnOrderedPairOfCounts) {
    const struct {
        std::string lower, upper;
        std::string refusal;  // the start of the message; empty: searched
    } cases[] = {
        {"5", "10", ""},
        {" 10 ", "10", ""},
        {"0", "2.5", ""},
        {"zz", "5", W("« zz » n'est pas un nombre d'occurrences")},
        {"5", "10x", W("« 10x » n'est pas un nombre d'occurrences")},
        {"5", "1.", W("« 1. » n'est pas")},
        {"-3", "5", W("« -3 » : un nombre d'occurrences ne peut pas être négatif.")},
        {"5", "-", W("« - » n'est pas")},
        {"50", "5", W("Le minimum (50) dépasse le maximum (5) : aucun mot ne peut correspondre.")},
        {"", "5", "Tapez le nombre d'occurrences minimum et le maximum"},
        {"5", "  ", "Tapez le nombre d'occurrences minimum et le maximum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lower + "|" + c.upper);
        const std::string refusal = typedBoundsRefusal(c.lower, c.upper);
        if (c.refusal.empty()) EXPECT_EQ(refusal, "");
        else EXPECT_TRUE(refusal.starts_with(c.refusal)) << refusal;
    }
}

TEST(VocabTrainer, CountLabelAndCaption) {
    EXPECT_EQ(deckCountLabel(0), W(" 0 mots correspondent à vos critères"));
    EXPECT_EQ(deckCaption("Entre 50 et 75 x", "", ""), "Mots apparaissant entre 50 et 75 x");
    EXPECT_EQ(deckCaption("", "20", " 30"), "Mots apparaissant entre 20 et  30 fois.");
}

TEST(VocabTrainer, CardsFindTheirLinesByNumberField) {
    test::TempDir data, user;
    data.write("lex/StrongNTfr.txt", "1;un, 12; 5\r\n2;deux3, second; 7\r\n");
    data.write("lex/nstrong.txt", "12;LOGOS\r\n2;)AGAQOS\r\n");
    data.write("lex/StrongATfr.txt", "1;un 2; 3\r\n2;m\xE8re, ancienne; 4\r\n");
    data.write("lex/nstrongot.txt", "{12}xx\r\n{2} a.`b\r\n");
    const DataFolder folder(data.path(), user.path());

    const WordCard greek = trainerCard(folder, VocabLanguage::Greek, "2");
    EXPECT_EQ(greek.word, ")agaqoj");  // lower case, final sigma
    EXPECT_EQ(greek.font, "SPIonic");
    EXPECT_EQ(greek.gloss, "deux");  // first gloss only, digits out

    const WordCard hebrew = trainerCard(folder, VocabLanguage::Hebrew, "2");
    EXPECT_EQ(hebrew.word, "apb");
    EXPECT_EQ(hebrew.font, "Gideon-Medium");
    EXPECT_EQ(hebrew.gloss, W("mère"));

    const WordCard missing = trainerCard(folder, VocabLanguage::Hebrew, "5");
    EXPECT_EQ(missing.word, "");
    EXPECT_EQ(missing.font, "Gideon-Medium");
    EXPECT_EQ(missing.gloss, "");
}

TEST(VocabTrainer, PronunciationIds) {
    EXPECT_EQ(pronunciationId("25", VocabLanguage::Greek), "0025g");
    EXPECT_EQ(pronunciationId("7", VocabLanguage::Hebrew), "0007h");
    EXPECT_EQ(pronunciationId("1234", VocabLanguage::Hebrew), "1234h");
    EXPECT_EQ(pronunciationId("12345", VocabLanguage::Greek), "12345g");
}

TEST(LemmaOccurrences, FirstVerseCarryingTheLemma) {
    test::TempDir user;
    const DataFolder folder(test::fixtures() / "studytools", user.path());
    const struct {
        const char* lemma;
        const char* reference;
    } cases[] = {
        {"bibloj", "Matthieu 1:1,"},
        {"bi/bloj", "Matthieu 1:1,"},       // accents ignored
        {"klhto,j", "1 Corinthiens 1:1,"},  // key "1co"
        {"logoj", "1 Corinthiens 1:1,"},    // lemma slot of a form "logouj"
        {"logouj", ""},                     // only a form of another lemma
        {"Bibloj", ""},                     // a capital never matches
        {"genesewj", ""},
        {"zzz", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lemma);
        EXPECT_EQ(fctConcordanceNA27Temp(folder, c.lemma), std::optional<std::string>(W(c.reference)));
    }
    // Card words are in the lexicons' code: chi "x" and xi "c" swap first.
    EXPECT_EQ(fctConcordanceNA27Temp(folder, spionicToParsedText("xristo/j")), "Matthieu 1:1,");
    EXPECT_EQ(fctConcordanceNA27Temp(folder, spionicToParsedText("ce/noj")), W("Révélation 1:1,"));

    test::TempDir empty;
    EXPECT_EQ(fctConcordanceNA27Temp(DataFolder(empty.path(), user.path()), "bibloj"), std::nullopt);
}

TEST(VocabTrainer, ExportRecordBytes) {
    EXPECT_EQ(exportRecord(" 40 ", "a(/gioj", W("saint "), "Matthieu 1:1"),
              "\r\n<br>[40] <font face = 'SPIONIC'>      <strong>a(/gioj</font></strong></><font face = 'Times'> : "
              "saint<br>Matthieu 1:1<br>\r\n");
    EXPECT_TRUE(endsWith(exportRecord("1", "w", "d", ""), "d<br><br>\r\n"));
}

// A Greek lexicon of n numbers, all of them words of the parsed text's fixture, and a deck of
// all of them.
struct ExportFolder {
    test::TempDir data, user;
    DataFolder folder{data.path(), user.path()};
    std::vector<std::string> deck;
    explicit ExportFolder(int cards, bool parsedText = true) {
        std::string words, glosses;
        for (int n = 1; n <= cards; ++n) {
            words += std::to_string(n) + (n % 2 ? ";ZZZ\r\n" : ";LOGOS\r\n");
            glosses += std::to_string(n) + ";mot, autre; 3\r\n";
            deck.push_back(std::to_string(n));
        }
        data.write("lex/nstrong.txt", words);
        data.write("lex/StrongNTfr.txt", glosses);
        if (parsedText)
            data.write("modules/NA27/na27p.txt",
                       *readFileBytes(test::fixtures() / "studytools/modules/NA27/na27p.txt"));
    }
};

TEST(VocabTrainer, ExportAppendsPositions1301To1500) {
    {
        ExportFolder f(1301);
        const ExportResult r = exportCards(f.folder, VocabLanguage::Greek, f.deck);
        EXPECT_EQ(r.records, 0u);
        EXPECT_FALSE(f.folder.exists(kHandyListPath));
    }
    ExportFolder f(1400);
    f.data.write("tools/handy2.txt", "avant\r\n");
    const ExportResult r = exportCards(f.folder, VocabLanguage::Greek, f.deck);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.records, 99u);
    EXPECT_EQ(r.lastPosition, 1399u);
    const std::string list = *f.folder.read(kHandyListPath);
    EXPECT_TRUE(startsWith(list, "avant\r\n\r\n<br>[1302] <font face = 'SPIONIC'>      <strong>logoj</font></strong></>"
                                 "<font face = 'Times'> : mot<br>1 Corinthiens 1:1<br>\r\n\r\n<br>[1303] "));
    // A word the text does not carry: two "<br>" in a row.
    EXPECT_TRUE(contains(list, "\r\n\r\n<br>[1303] <font face = 'SPIONIC'>      <strong>zzz</font></strong></>"
                               "<font face = 'Times'> : mot<br><br>\r\n\r\n<br>[1304] "));
    EXPECT_TRUE(endsWith(list, "[1400] <font face = 'SPIONIC'>      <strong>logoj</font></strong></>"
                               "<font face = 'Times'> : mot<br>1 Corinthiens 1:1<br>\r\n"));

    // Hebrew cards get no reference.
    ExportFolder h(1302);
    h.data.write("lex/nstrongot.txt", "{1302}logoj\r\n");
    h.data.write("lex/StrongATfr.txt", "1302;mot; 3\r\n");
    ASSERT_EQ(exportCards(h.folder, VocabLanguage::Hebrew, h.deck).records, 1u);
    EXPECT_TRUE(endsWith(*h.folder.read(kHandyListPath), ": mot<br><br>\r\n"));
}

TEST(VocabTrainer, FailedExportWritesNothing) {
    // The user layer cannot take the list: the old list stays whole.
    ExportFolder f(1400);
    f.data.write("tools/handy2.txt", "avant\r\n");
    f.user.write("tools", "a file where the folder should be");
    const ExportResult r = exportCards(f.folder, VocabLanguage::Greek, f.deck);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.records, 0u);
    EXPECT_EQ(*readFileBytes(f.data.path() / "tools/handy2.txt"), "avant\r\n");

    // No parsed text: nothing written.
    ExportFolder g(1400, false);
    EXPECT_FALSE(exportCards(g.folder, VocabLanguage::Greek, g.deck).written);
    EXPECT_FALSE(g.folder.exists(kHandyListPath));
}

}  // namespace
}  // namespace orvanel
