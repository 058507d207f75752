#include "core/dictionaries/scratch_buffers.h"
#include "core/dictionaries/strong/strong_files.h"
#include "core/dictionaries/strong/strong_keys.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/readers/verse/strong_tagged.h"
#include "core/text/field_stream.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

// A data folder built in the test, with its user layer.
struct Lexicons {
    test::TempDir data, user;
    DataFolder folder{data.path(), user.path()};
    void write(const std::string& relative, std::string_view bytes) const { data.write(relative, bytes); }
};

TEST(StrongKeys, PaddingAndUndoing) {
    const struct {
        const char* number;
        const char* byValue;
        const char* byLength;
        const char* record;
    } cases[] = {
        {"5", "00005", "00005", "00005"},       {"99", "00099", "00099", "00099"},
        {"999", "00999", "00999", "00999"},     {"9999", "09999", "09999", "09999"},
        {"430", "00430", "00430", "00430"},     {"0430", "000430", "00430", "00430"},
        {"12345", "12345", "12345", "12345"},   {"", "", "", ""},
        {"00005", "000000005", "00005", "00005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(zeroKeyByValue(c.number), c.byValue);
        EXPECT_EQ(zeroKeyByLength(c.number), c.byLength);
        EXPECT_EQ(strongRecordKey(c.number), c.record);
    }
    EXPECT_EQ(undoZeroKey("00005"), "5");
    EXPECT_EQ(undoZeroKey("00012"), "12");
    EXPECT_EQ(undoZeroKey("00123"), "123");
    EXPECT_EQ(undoZeroKey("01000"), "1000");
    EXPECT_EQ(thayerKey("100"), "OO1OO");
    EXPECT_EQ(equivalenceKey("100"), "OO100");
    EXPECT_EQ(thayerKey("1"), "OOOO1");
    EXPECT_EQ(thayerKey("10"), "OOO1O");
    EXPECT_EQ(thayerKey("5000"), "O5OOO");
    EXPECT_EQ(thayerKey("12345"), "");
    EXPECT_EQ(thayerKey(""), "");
    EXPECT_TRUE(isStrongKeyLine("00025"));
    EXPECT_FALSE(isStrongKeyLine("0,5"));
    EXPECT_FALSE(isStrongKeyLine("10025"));
    EXPECT_FALSE(isStrongKeyLine("0002"));
}

TEST(QuotedFields, CommasQuotesBlanksAndLines) {
    QuotedFieldCursor cursor(" a , \"b, c\" ,d\r\n\"e\"x,f\n\"open");
    std::vector<std::string> got;
    std::string_view field;
    while (cursor.next(field)) got.emplace_back(field);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b, c", "d", "e", "f", "open"}));
}

TEST(StrongSimplifie, ShortDefinitions) {
    Lexicons lex;
    lex.write("lex/StrongATfr.txt",
              "Strong;titre; 0\r\n"
              ";vide; 0\r\n"
              "0;zero; 0\r\n"
              "junk line\r\n"
              "105;cent cinq; 3\r\n"
              "112;cent douze; 4\r\n"
              "12;douze, l'ami 2x; 7\r\n"
              "430;Dieu, dieux; 2600\r\n");
    const struct {
        const char* number;
        const char* normalised;
        std::string definition;
    } cases[] = {
        {"12", "12", "douze, l ami x "},
        {"0012", "12", "douze, l ami x "},
        {"0430", "430", "Dieu, dieux "},
        {"00005", "05", std::string(kNoStrongDefinition)},
        {"", "", std::string(kNoStrongDefinition)},
        {"0", "", std::string(kNoStrongDefinition)},
        {"7", "7", std::string(kNoStrongDefinition)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const auto got = fctStrongSimplifie(lex.folder, c.number, StrongLexicon::Hebrew);
        EXPECT_EQ(got.number, c.normalised);
        EXPECT_EQ(got.definition, c.definition);
        EXPECT_EQ(got.message, "");
    }
    const auto missing = fctStrongSimplifie(lex.folder, "12", StrongLexicon::Greek);
    EXPECT_EQ(missing.definition, "");
    EXPECT_NE(missing.message.find("est introuvable ou vide."), std::string::npos);
    EXPECT_EQ(missing.message.rfind("Le fichier ", 0), 0u);
}

TEST(StrongSimplifie, SearchBoxPolicy) {
    EXPECT_EQ(strongLexiconForSearchBoxes("nt", "", "", ""), StrongLexicon::Greek);
    EXPECT_EQ(strongLexiconForSearchBoxes("Gen\xE8se", "", "", ""), StrongLexicon::Hebrew);
    EXPECT_EQ(strongLexiconForSearchBoxes("Gen\xE8se", "", "", "abc!"), StrongLexicon::Greek);
    EXPECT_EQ(strongLexiconForSearchBoxes("nt", "", "x", ""), StrongLexicon::Hebrew);
    EXPECT_EQ(strongLexiconForSearchBoxes("Gen", "x", "x", ""), StrongLexicon::Hebrew);
    EXPECT_EQ(strongLexiconForSearchBoxes("Gen", "x", "", ""), StrongLexicon::Greek);
}

constexpr std::string_view kGreekDictionary =
    "00025\r\n"
    "agapao \\ag-ap-ah'-o\\n\r\n"
    "aimer #1) aimer 2) cherir\r\n"
    "0,5\r\n"
    "TDNT 1:21,5\r\n"
    "LSG - aimer, bien-aime; 143\r\n"
    "05624\r\n"
    "omega \\o-meg-ah\\n\r\n"
    "derniere <lettre> & fin\r\n";

constexpr std::string_view kHebrewDictionary =
    "00430\r\n"
    "elohim \\el-o-heem'\\n\r\n"
    "dieux, Dieu\r\n"
    "\\\\; n m pl\r\n"
    "LSG - Dieu; 2600\r\n"
    "01254\r\n"
    "bara \\baw-raw'\\n\r\n"
    "creer 1a) creer\r\n"
    "; v TWOT 278\r\n"
    "02000\r\n"
    "two refs\\n\r\n"
    "\\\\ ; n pr m\r\n"
    "\\\\ autre code\r\n"
    "03000\r\n"
    "none\\n\r\n"
    "sans reference\r\n";

TEST(StrongEntries, GreekRecord) {
    Lexicons lex;
    lex.write("modules/Strong/sgf.dat", kGreekDictionary);
    lex.write("lex/nstrong.txt", "25;A)GAPA/W\r\n5624;W)=MEGAS\r\n");
    for (const char* number : {"25", "0025", "00025"}) {
        SCOPED_TRACE(number);
        const auto entry = fctLireStrongFrN(lex.folder, number, StrongLexicon::Greek);
        EXPECT_TRUE(entry.found);
        EXPECT_EQ(entry.number, "25");
        EXPECT_EQ(strongNumberLabel(entry.number), "Strong : 25");
        EXPECT_EQ(entry.wordCaption, "a)gapa/w");
        EXPECT_EQ(entry.wordFont, "SPIonic");
        // The short "0,5" line is body, not the next key; the TDNT line stays out of the page.
        EXPECT_NE(entry.page.find("0,5<br>"), std::string::npos);
        EXPECT_EQ(entry.page.find("TDNT"), std::string::npos);
        EXPECT_NE(entry.page.find("<br><strong>LSG -</strong> aimer"), std::string::npos);
        EXPECT_EQ(entry.text, "aimer \r\n1) aimer \r\n2) cherir0,5TDNT 1:21,5\r\nLSG - aimer, bien-aime; 143");
    }
    const auto last = fctLireStrongFrN(lex.folder, "5624", StrongLexicon::Greek);
    EXPECT_EQ(last.word, "W)=MEGAj");
    EXPECT_EQ(last.wordCaption, "w)=megaj");
    EXPECT_EQ(last.page, "derniere &lt;lettre&gt; &amp; fin<br>");

    const auto none = fctLireStrongFrN(lex.folder, "99", StrongLexicon::Greek);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.key, "00099");
    EXPECT_EQ(none.number, "99");
    EXPECT_EQ(none.wordCaption, "00099");
    EXPECT_EQ(none.text, "");
    EXPECT_EQ(none.message, "");

    // A Greek caller in an Old Testament book reads the Hebrew dictionary: missing here.
    const auto hebrew = fctLireStrongFrN(lex.folder, "25", StrongLexicon::Hebrew);
    EXPECT_EQ(hebrew.lexicon, StrongLexicon::Hebrew);
    EXPECT_NE(hebrew.message.find("est introuvable ou vide."), std::string::npos);
}

TEST(StrongEntries, HebrewRecordsAndGrammarLabels) {
    Lexicons lex;
    lex.write("modules/Strong/shf.dat", kHebrewDictionary);
    lex.write("lex/nstrongot.txt", "{430} myhla \r\n{1254}arb\r\n");
    const struct {
        const char* number;
        std::optional<std::string> caption;
        const char* word;
    } cases[] = {
        {"430", "nom masculin", "myhla"},
        {"0430", "nom masculin", "myhla"},
        {"1254", "verbe", "arb"},
        {"2000", "\\\\ autre code", "02000"},  // two reference lines: the last one wins
        {"3000", std::nullopt, "03000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const auto entry = fctLireATFrN(lex.folder, c.number);
        EXPECT_TRUE(entry.found);
        EXPECT_EQ(entry.caption, c.caption);
        EXPECT_EQ(entry.word, c.word);
        EXPECT_EQ(entry.page.rfind("<font face = 'Arial' size = '2'>", 0), 0u);
    }
    const auto elohim = fctLireATFrN(lex.folder, "430");
    EXPECT_EQ(elohim.wordFont, "Gideon-Medium");
    EXPECT_EQ(elohim.wordFontSize, 16);
    EXPECT_EQ(elohim.page.find("n m pl"), std::string::npos);
    EXPECT_EQ(fctLireATFrN(lex.folder, "1254").text, "creer \r\n1a) creer; v TWOT 278");
    EXPECT_EQ(fctLireATFrN(lex.folder, "").key, "");
    EXPECT_EQ(fctLireATFrN(lex.folder, "5").wordFont, "");

    const std::vector<std::pair<std::string, std::string>> labels = {
        {"; n pr dei", "nom divin"}, {"; n pr m", "nom propre masculin"}, {"; n pr f", "nom propre f\xE9minin"},
        {"; n m", "nom masculin"},   {"; n f", "nom f\xE9minin"},           {"; v", "verbe"},
    };
    for (const auto& [code, label] : labels) {
        SCOPED_TRACE(code);
        lex.write("modules/Strong/shf.dat", "00007\r\nhead\r\nbody\r\n\\\\ x " + code + " y\r\n");
        EXPECT_EQ(fctLireATFrN(lex.folder, "7").caption, label);
    }
}

TEST(StrongEntries, EntryFilesAreWrittenWhole) {
    Lexicons lex;
    lex.write("modules/Strong/shf.dat", kHebrewDictionary);
    lex.write("lex/nstrongot.txt", "{430}myhla\r\n");
    ASSERT_TRUE(writeStrongEntryFiles(lex.folder, fctLireATFrN(lex.folder, "430")));
    const auto text = lex.folder.read("\\tools\\temp2.txt");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("LSG - Dieu; 2600\r\n"), std::string::npos);
    EXPECT_TRUE(lex.folder.exists("\\modules\\TC\\temp.htm"));
}

TEST(Thayer, EntriesByOKey) {
    Lexicons lex;
    lex.write("modules/Thayer/thayer.txt",
              ",\"\",OOOO1,alpha,\"first, letter\"\r\n"
              "OOO1O,ten,x\r\n"
              "OOO25,love\r\n");
    const struct {
        const char* number;
        const char* key;
        const char* text;
    } cases[] = {
        {"1", "OOOO1", "OOOO1 \r\nalpha \r\nfirst, letter"},
        {"10", "OOO1O", "OOO1O \r\nten \r\nx"},
        {"25", "OOO25", "OOO25 \r\nlove"},
        {"", "", ""},
        {"12345", "", ""},
        {"7", "OOOO7", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const auto got = fctLireThayer(lex.folder, c.number);
        EXPECT_EQ(got.key, c.key);
        EXPECT_EQ(got.text, c.text);
    }
    EXPECT_EQ(fctLireThayer(lex.folder, "10").number, "1O");
}

TEST(ClickedWords, LsgStrong) {
    const std::string list = "Au commencement <07225>\r\nDieu <0430>\r\ncr\xE9" "a <01254>\r\nles cieux <08064>\r\n"
                             "aime <25>\r\nsans tag\r\nmal <x>\r\n";
    const struct {
        const char* word;
        const char* testament;
        const char* number;
        StrongLexicon lexicon;
    } cases[] = {
        {"Dieu,", "Gen\xE8se", "0430", StrongLexicon::Hebrew},
        {"-Dieu", "nt", "0430", StrongLexicon::Hebrew},
        {"Dieu.,", "nt", "0430", StrongLexicon::Hebrew},
        {"aime", "nt", "25", StrongLexicon::Greek},
        {"aime", "Gen\xE8se", "25", StrongLexicon::Hebrew},
        {"cieux", "nt", "08064", StrongLexicon::Hebrew},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const auto got = fctLireStrongLSG2(list, c.word, c.testament);
        EXPECT_EQ(got.number, c.number);
        EXPECT_EQ(got.lexicon, c.lexicon);
        EXPECT_EQ(got.message, "");
    }
    // Not whole words, no line, no tag, a malformed tag, a comma kept before a period.
    for (const char* word : {"com", "Dieux", "tag", "mal", "Dieu,.", ""}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(fctLireStrongLSG2(list, word, "nt").message, "Mot inconnu");
    }
    EXPECT_EQ(fctLireStrongC(list, "mal"), "");
    EXPECT_EQ(fctLireStrongC(list, "absent"), "");
    EXPECT_EQ(fctLireStrongC(list, ""), "");
}

// The menu's look-up and the double-click give a word of "LSG & Strong" Jean 1:1 the same
// number: a tag numbers every word of its line, so "la" of "la Parole <3056>" is 3056
// (lsgstrongs.txt), "avec" 4314, and the untagged "(5713)" line numbers nothing.
TEST(ClickedWords, MenuAndDoubleClickAgree) {
    const std::string list = frenchStrongWordList(
        "Au commencement <746> \xE9tait <2258> (5713) la Parole <3056>~ et la Parole <3056> \xE9tait <2258> (5713) "
        "avec <4314> Dieu <2316>~ et la Parole <3056> \xE9tait <2258> (5713) Dieu <2316>.");
    const struct {
        const char* word;
        const char* number;
    } cases[] = {{"la", "3056"}, {"Parole", "3056"}, {"avec", "4314"}, {"Dieu.", "2316"}, {"5713", ""}, {"absent", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(fctLireStrongLSG2(list, c.word, "nt").number, c.number);
        EXPECT_EQ(fctLireStrongC(list, c.word), c.number);
    }
}

TEST(ClickedWords, BhsPlus) {
    const std::string list = "<07225> tysarb\r\n<01254> arb\r\n<0430 myhla\r\n";
    EXPECT_EQ(fctStrongBHSPlus(list, "arb").number, "01254");
    EXPECT_EQ(fctStrongBHSPlus(list, "tysarb").number, "07225");
    const auto absent = fctStrongBHSPlus(list, "xyz");
    EXPECT_EQ(absent.number, "");
    EXPECT_EQ(absent.message, "");
    EXPECT_EQ(fctStrongBHSPlus(list, "myhla").message, "Mot inconnu");
    EXPECT_EQ(fctStrongBHSPlus(list, "").number, "");
}

TEST(ScratchBuffers, ResetEmptiesAll) {
    scratchText().text1 = "x";
    scratchText().text1Font = "Times";
    scratchText().text = "y";
    lstHebreu().append("z");
    resetScratchBuffers();
    EXPECT_EQ(scratchText().text1, "");
    EXPECT_EQ(scratchText().text1Font, TextBuffers::kDesignFont);
    EXPECT_EQ(scratchText().text, "");
    EXPECT_TRUE(lstHebreu().empty());
}

}  // namespace
}  // namespace orvanel
