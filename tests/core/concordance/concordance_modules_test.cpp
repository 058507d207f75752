#include "core/analysis/book_lists.h"
#include "core/catalogue/references.h"
#include "core/concordance/concordance.h"
#include "core/concordance/concordance_pages.h"
#include "core/concordance/concordance_window.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace orvanel::concordance {
namespace {

using test::W;

class ConcordanceModules : public ::testing::Test {
protected:
    void write(const std::string& path, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += W(line) + "\r\n";
        dir_.write("data/modules/" + path, text);
    }
    DataFolder data() const { return DataFolder(dir_.path() / "data", dir_.path() / "user"); }
    test::TempDir dir_;
};

// One small text per member: its comparison, its reference lines and its count label.
TEST_F(ConcordanceModules, EachMemberComparesListsAndCountsInItsOwnWay) {
    struct Case {
        std::string code, file;
        std::vector<std::string> text;
        std::string search;
        std::vector<std::string> lines;
        std::string label;
    };
    const std::vector<Case> cases = {
        // Whole words without accents or case; a doubled word counts two; "kai,per" is no hit;
        // the label is not searched ("Mat").
        {"NA27", "NA27/na27.txt",
         {"Mat 1:1 kai. kai. lo,goj", "Mat 1:2 VAbraa.m kai,per", "Mat 1:3 lo,goj KAI, qeo,j", "no label kai"},
         " Kai/ ", {"Mat 1:1 ", "Mat 1:3 "}, "3 occurrences dans 2 versets."},
        {"NA27", "NA27/na27.txt", {"Mat 1:1 kai. kai. lo,goj"}, "Mat", {}, "0 occurrences dans 0 versets."},
        // The parsed Septuagint: only the forms are its text, never the lemmas nor the codes.
        {"LXX", "LXX/lxx.txt",
         {"Gen 1:1  o` o` (dnms) qeo.j qeo,j (nnmsc)", "Gen 1:2  h+n eivmi, (viia3s) qeou= qeo,j (ngmsc)"},
         "qeo,j", {"Gen 1:1 "}, " 1 occurrence dans  1 verset."},
        {"LXX", "LXX/lxx.txt", {"Gen 1:2  h+n eivmi, (viia3s) qeou= qeo,j (ngmsc)"}, "nnmsc", {},
         " 0 occurrences dans  0 versets."},
        // As typed, words beginning with the text, the verse's first word included.
        {"WH+", "WHpars/wh.txt", {"Joh 1:1 lo,goj h=n", "Joh 1:2 ou-toj lo,gou lo,goj", "Joh 1:3 evklo,go"},
         "lo,go", {"Joh 1:1 ", "Joh 1:2 "}, " 3 occurrences dans  2 versets. (début de mot)"},
        // Stored last letter first: a word begins with the text where its stored form ends so.
        {"BHS", "BHSv/wtt.txt", {"Gen 1:1 tyviarEB. ar'B'", "Gen 1:2 #r,a'h'w> tyvi"}, "arEB.", {"Gen 1:1 "},
         " 1 occurrence dans  1 verset. (début de mot)"},
        // Its code writes the acute accent "~", shown ",": a word typed with it is found.
        {"Tischendorf+", "TIS/tis.txt", {"Mat 1:1 bi,bloj gene,sewj", "Mat 1:2 VAbraa.m"}, "gene", {"Mat 1:1 "},
         " 1 occurrence dans  1 verset. (début de mot)"},
        {"Tischendorf+", "TIS/tis.txt", {"Joh 1:1 o` lo~goj( kai. o` lo~goj", "Joh 1:2 lo,goj", "Joh 1:3 evlo~goj"},
         "lo,goj", {"Joh 1:1 "}, " 2 occurrences dans  1 verset. (début de mot)"},
        // Letter case ignored, every occurrence counted; the line's first 50 characters.
        {"NET", "NET/net.txt",
         {"Gen 1:1 In the beginning God created the heavens and the earth; god saw.", "Gen 1:2 GOD saw",
          "Gen 1:3 ungodly"},
         "god", {"Gen 1:1 In the beginning God created the heavens a...", "Gen 1:2 GOD saw..."},
         " 3 occurrences dans  2 versets (début de mot, capitales confondues)"},
        // Its commas, written "~", are listed as commas and found as typed.
        {"NET", "NET/net.txt", {"Gen 1:1 In the beginning~ God created", "Gen 1:3 God said~ \xE2\x80\x9CLet"},
         "beginning,", {"Gen 1:1 In the beginning, God created..."}, " 1 occurrence dans  1 verset (début de mot, capitales confondues)"},
        // Anywhere, as typed; a hit on a continuation line goes under its verse's marker, under
        // the book key; one passage per verse.
        {"Tresmontant", "TRES/Tresmontant.txt",
         {"Mt 1-1- Livre de la gen\xC3\xA8se de J\xC3\xA9sus,", "le Messie, fils de David, fils d'Abraham.",
          "Mt 1-2- Abraham engendra Isaac.", "Jn 3-16- Car Dieu a aim\xC3\xA9 le monde."},
         "Abraham", {"Mat 1:1 ", "Mat 1:2 "}, "2 passages trouv\xC3\xA9s. (mot ou partie de mot)"},
        {"Tresmontant", "TRES/Tresmontant.txt", {"Mt 1-1- Livre"}, "abraham", {}, "0 passages trouv\xC3\xA9s. (mot ou partie de mot)"},
        // Its commas are written "~": a comma typed is one.
        {"Tresmontant", "TRES/Tresmontant.txt", {"Jn 1-1- la Parole~ et la Parole", "Jn 1-2- la Parole, et"},
         "Parole, et", {"Joh 1:1 "}, "1 passage trouv\xC3\xA9. (mot ou partie de mot)"},
        // Corpus texts: a continuation line (holding ":") counts under its record.
        {"ANF", "ANF/ANF.txt",
         {"JAP 1:1 To the Emperor Titus", "and to the Senate: the word of", "DJT 2:3 word and word", "JAP 1:2 sword"},
         "word", {"JAP 1:1 ", "DJT 2:3 "}, " 3 occ /  2 versets (début de mot)"},
        // Stripped of accents and breathings, case kept; "HV1" keeps its "V".
        {"APF-G", "APF/apfg.txt",
         {"HV1 1:1 ~O qre,yaj me", "kai. pa,lin qre,yaj", "1Cl 1:1 VH evkklhsi,a"}, "qre/yaj", {"HV1 1:1 "},
         " 2 occ /  1 verset. (début de mot, accents confondus)"},
        {"APF-E", "APF/ape.txt", {"HV1 1:1 He who reared me", "1Cl 1:1 The Church"}, "He", {"HV1 1:1 "},
         " 1 occ /  1 verset (début de mot)"},
        {"Lightfoot", "APF/Lightfoot.txt", {"HV2 1:1 The Church", "HV2 1:2 the church"}, "Church", {"HV2 1:1 "},
         " 1 occ /  1 verset. (début de mot)"},
        {"Flavius Josèphe", "JOS/jos.txt", {"Ant 1:1234 o` qeo.j e;ktisen", "Jwr 1:1 qeo,j"}, "qeo/j",
         {"Ant 1:1234 ", "Jwr 1:1 "}, " 2 occ / 2 versets. (début de mot, accents confondus)"},
        {"Flavius Josèphe - En", "JOS/joe.txt", {"Ant 1:1 In the beginning God created"}, "God", {"Ant 1:1 "},
         " 1 occ /  1 verset. (début de mot)"},
        {"Homère", "HHG/hhg.txt", {"ILI 1:1 mh=nin a)/eide qea\\ mh=nin", "ODY 1:1 a)/ndra moi"}, "mh=nin",
         {"ILI 1:1 "}, "1 passage trouv\xC3\xA9. (début de mot)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " / " + c.search);
        write(c.file, c.text);
        const ConcordanceResult r = concordanceSearch(data(), W(c.code), W(c.search));
        EXPECT_TRUE(r.searched);
        EXPECT_FALSE(r.failed) << r.label;
        std::vector<std::string> expected;
        for (const std::string& line : c.lines) expected.push_back(W(line));
        EXPECT_EQ(r.lines, expected);
        EXPECT_EQ(r.label, W(c.label));
    }
}

TEST_F(ConcordanceModules, EveryCodeOfTheListAnswersAndMissingFilesSaySo) {
    for (const ModuleText& text : kModuleTexts) {
        SCOPED_TRACE(std::string(text.code));
        const ConcordanceResult r = concordanceSearch(data(), text.code, "x");
        EXPECT_TRUE(r.failed);
        EXPECT_TRUE(r.lines.empty());
        EXPECT_NE(r.label.find("introuvable"), std::string::npos);
    }
    // Every text of the window's list is an inline text or a module; the Homer and Hesiod
    // concordance is the window's own search.
    for (const std::string_view code : kVersionList)
        if (code != "--" && code != "Hom\xE8re / H\xE9siode") {
            EXPECT_TRUE(moduleText(code) || inlineText(code)) << code;
        }
}

TEST_F(ConcordanceModules, LargeCountsAreWhole) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 40000; ++i) lines.push_back("HV1 1:" + std::to_string(i) + " qre,yaj qre,yaj");
    write("APF/apfg.txt", lines);
    const auto r = concordanceSearch(data(), "APF-G", "qreyaj");
    EXPECT_EQ(r.verses, 40000);
    EXPECT_EQ(r.occurrences, 80000);
    EXPECT_EQ(r.label, " 80000 occ /  40000 versets. (d\xE9" "but de mot, accents confondus)");
}

TEST_F(ConcordanceModules, LemmaSearchesTakeTheLemmaOfTheShownVerse) {
    write("WHpars/morphwh.txt", {"VEn evn (pd)", "lo,goj lo,goj (nnmsc)", "le,gei le,gw (vipa3s)"});
    write("NA27/na27p.txt", {
                                "Joh 1:1  VEn evn (pd) lo,goj lo,goj (nnmsc) kai. kai, (cc) lo,goj lo,goj (nnmsc)",
                                "Joh 1:2  le,gei le,gw (vipa3s)",
                                "Joh 1:3  evxele,xato evkle,gw (viam3s)",
                            });
    write("LXX/lxx.txt", {"Gen 1:1  le,gwn le,gw (vppanms)"});

    auto na27 = fctRechercheLemmatiqueNA27(data(), "LO,GOJ");
    EXPECT_EQ(na27.lemma, "lo,goj");
    EXPECT_EQ(na27.result.lines, (std::vector<std::string>{"Joh 1:1 "}));
    EXPECT_EQ(na27.result.label, "2 occurrences, dans 1 verset.");

    // A compound's lemma is not the simple verb's.
    na27 = fctRechercheLemmatiqueNA27(data(), "le,gei");
    EXPECT_EQ(na27.lemma, "le,gw");
    EXPECT_EQ(na27.result.lines, (std::vector<std::string>{"Joh 1:2 "}));
    const auto lxx = fctRechercheLemmatiqueLXX(data(), "le,gei");
    EXPECT_EQ(lxx.result.lines, (std::vector<std::string>{"Gen 1:1 "}));

    for (const char* word : {"xyz", "", "  "}) {
        const auto none = fctRechercheLemmatiqueNA27(data(), word);
        EXPECT_TRUE(none.lemma.empty()) << word;
        EXPECT_TRUE(none.result.failed);
        EXPECT_TRUE(none.result.lines.empty());
        EXPECT_NE(none.result.label.find("Aucun lemme"), std::string::npos);
    }
}

TEST(ConcordanceHitKeys, CorpusAndTranslationHitsCutToKnownTitles) {
    struct Case {
        std::string line, title, verse;
    };
    for (const Case& c : std::vector<Case>{
             {"HV1 1:1 ", "Hermas - Vision 1", "1"},
             {"Iep 3:2 ", "Ignace - 1ère Ephésiens", "2"},
             {"iep 3:2 ", "", "2"},
             {"Ant 1:1234 ", "Antiquités judaïques", "1234"},
             {"Gen 1:1 In the beginning God created the heavens a...", "Genèse", "1"},
             {"Phm 1:5  Moi Paul...", "Philémon", "5"},
             {"Tas 2:1 ", "Tertullien - Ad Nationes", "1"},
             {"ILI 1:1 ", "Homère - Iliade", "1"},
             {"Shi 1:3 ", "Hésiode - Bouclier d'Héraklès", "3"},
         }) {
        const HitReference hit = cutHit(W(c.line));
        EXPECT_EQ(bookTitleForKey(hit.key, KeyRows::WithCorpora), W(c.title)) << c.line;
        EXPECT_EQ(hit.verse, c.verse) << c.line;
    }
}

TEST(ConcordanceHitKeys, WorkTitlesAreThoseOfTheAnalysisWindowBookLists) {
    std::vector<std::string_view> known;
    for (const char* version : {"APF-G", "ANF", "Hom\xE8re / H\xE9siode"})
        for (const std::string_view title : familyOfVersion(version)->books) known.push_back(title);
    for (const KeyName& row : kWorkTitles) {
        if (row.key == "Dio") continue;  // the Apostolic Fathers' book list has no Diognetus yet
        EXPECT_NE(std::find(known.begin(), known.end(), row.name), known.end()) << row.key;
    }
}

// The Septuagint's concordance searches the text of the parsed file, as its page searches the
// plain text: they agree. The word menu's lemma search counts the items of the lemma. Counts
// from python on lxx.txt (forms, and items " qeo,j (") and lxxt.txt.
TEST(ConcordanceSampleData, SeptuagintSearchesItsTextAndCountsLemmaItems) {
    test::TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    const ConcordanceResult theos = concordanceSearch(data, "LXX", "qeoj");
    EXPECT_EQ(theos.lines, (std::vector<std::string>{"Gen 1:1 ", "Gen 1:3 ", "Gen 1:4 ", "Gen 1:5 "}));
    EXPECT_EQ(theos.label, " 5 occurrences dans  4 versets.");
    const ConcordancePage page = concordancePageFor(data, PageText::LXX, "qeo,j", false);
    EXPECT_EQ(page.occurrences, 5);
    EXPECT_EQ(page.verses, 4);
    // The lemma of h+n and a parsing code are in no verse's text.
    EXPECT_EQ(concordanceSearch(data, "LXX", "eivmi,").label, " 0 occurrences dans  0 versets.");
    EXPECT_EQ(concordanceSearch(data, "LXX", "nnmsc").label, " 0 occurrences dans  0 versets.");

    const ConcordanceResult items = lemmaItemsLXX(data, "qeo,j");
    EXPECT_EQ(items.lines, (std::vector<std::string>{"Gen 1:1 ", "Gen 1:2 ", "Gen 1:3 ", "Gen 1:4 ", "Gen 1:5 "}));
    EXPECT_EQ(items.label, " 6 occurrences dans  5 versets.");
}

// The English-named text runs a verse onto further lines: a verse whose two lines both hold the
// word is one verse, each line listed with its own words (python on Diaglott.txt: "made" 6 times
// in John 1:3 (both lines), 1:10, 1:14 and 1:31; "God" 13 times in 12 verses).
TEST(ConcordanceSampleData, AVerseOnTwoLinesIsOneVerse) {
    test::TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    const ConcordanceResult made = concordanceSearch(data, "DIAGLOTT", "made");
    EXPECT_EQ(made.occurrences, 6);
    EXPECT_EQ(made.verses, 4);
    EXPECT_TRUE(made.label.starts_with(countLabel(6, 4))) << made.label;
    const ConcordanceResult god = concordanceSearch(data, "DIAGLOTT", "God");
    EXPECT_EQ(god.occurrences, 13);
    EXPECT_EQ(god.verses, 12);
}

// Every text of the window's list answers from the sample data, and every hit it lists has a
// key that a click can turn into a title.
TEST(ConcordanceSampleData, EveryTextFindsAndListsClickableHits) {
    test::TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"LSG", "Dieu"},      {"Darby", "Dieu"},      {"JER", "Dieu"},         {"TOB", "Dieu"},
        {"BFC", "Dieu"},      {"Vulgate", "Deus"},    {"ASV", "God"},          {"KJV", "God"},
        {"DIAGLOTT", "God"},  {"YLT", "God"},         {"WEB", "God"},          {"BBE", "God"},
        {"DR", "God"},        {"WBST", "God"},        {"JPS", "God"},          {"BHS", "~yhil{a/"},
        {"NA27", "kai/"},     {"WH+", "kai."},        {"LXX", "kai"},          {"NET", "God"},
        {"Tresmontant", "Dieu"}, {"Tischendorf+", "kai."}, {"ANF", "the"},     {"APF-G", "kai"},
        {"APF-E", "the"},     {"Lightfoot", "the"},   {"Flavius Josèphe", "qeo/j"},
        {"Flavius Josèphe - En", "God"}, {"Homère", "mh=nin"},
    };
    for (const auto& [code, word] : cases) {
        SCOPED_TRACE(code);
        const ConcordanceResult r = concordanceSearch(data, W(code), word);
        EXPECT_FALSE(r.failed) << r.label;
        EXPECT_GT(r.verses, 0);
        for (const std::string& line : r.lines) EXPECT_NE(bookTitleForKey(cutHit(line).key, KeyRows::WithCorpora), "") << line;
    }
}

// French: "abîme" stands only after "l'" in Genèse 1:2 of every French text of the sample.
TEST(ConcordanceSampleData, AFrenchWordAfterAnElisionIsFound) {
    test::TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    for (const char* code : {"LSG", "Darby", "JER", "TOB", "BFC"}) {
        SCOPED_TRACE(code);
        const ConcordanceResult r = concordanceSearch(data, code, W("abîme"));
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_EQ(cutHit(r.lines[0]).key, "Gen");
        EXPECT_EQ(cutHit(r.lines[0]).verse, "2");
        EXPECT_EQ(r.occurrences, 1);
    }
}

// Hebrew: a term finds the words that begin with it, with its points or without them, in the
// list and on the TM page. The text is stored last letter first, so a word's beginning ends its
// stored form: "הים" (stored "~yh") is no word of Genèse 1:1-5 though six אלהים end with it, nor
// "לה" though לילה ends with it. The BHS page counts the term anywhere. Counts from python on
// the sample's wtt.txt and tm.txt (the same five verses), word by word.
TEST(ConcordanceSampleData, HebrewFindsWordsBeginningWithTheTermPointedOrNot) {
    test::TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    const auto refs = [](const ConcordanceResult& r) {
        std::vector<std::string> out;
        for (const std::string& line : r.lines) out.push_back(line);
        return out;
    };
    const struct {
        const char* pointed;
        const char* unpointed;
        std::vector<std::string> lines;
        std::int64_t occurrences;
        std::int64_t pageVerses, pageOccurrences;  // the BHS page: anywhere in the line
    } cases[] = {
        {"~yhil{a/", "~yhla", {"Gen 1:1 ", "Gen 1:2 ", "Gen 1:3 ", "Gen 1:4 ", "Gen 1:5 "}, 6, 5, 6},
        {"dx'a,", "dxa", {"Gen 1:5 "}, 1, 1, 1},  // the verse's last word
        // Before a maqqef and alone in 1:3; הָאוֹר and לָאוֹר (1:4, 1:5) only end with it.
        {"rAa", "rwa", {"Gen 1:3 "}, 2, 3, 5},
        {"yhiy>", "yhy", {"Gen 1:3 "}, 1, 2, 4},  // not וַיְהִי
        {"yhiy>w;", "yhyw", {"Gen 1:3 ", "Gen 1:5 "}, 3, 2, 3},
        {"~Y'h;", "~yh", {}, 0, 0, 0},  // הַיָּם, הים
        {"hl'", "hl", {}, 0, 1, 1},     // לָה, לה: in 1:5 only as the end of לָיְלָה
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointed);
        const ConcordanceResult pointed = concordanceSearch(data, "BHS", c.pointed);
        const ConcordanceResult bare = concordanceSearch(data, "BHS", c.unpointed);
        EXPECT_EQ(refs(pointed), c.lines);
        EXPECT_EQ(refs(bare), c.lines);
        EXPECT_EQ(pointed.occurrences, c.occurrences);
        EXPECT_EQ(bare.occurrences, c.occurrences);

        for (const char* term : {c.pointed, c.unpointed}) {
            SCOPED_TRACE(term);
            const ConcordancePage tm = concordancePageFor(data, PageText::TM, term, false);
            EXPECT_EQ(tm.verses, static_cast<std::int64_t>(c.lines.size()));
            EXPECT_EQ(tm.occurrences, c.occurrences);
            for (const std::string& line : c.lines)
                EXPECT_NE(tm.html.find("&nbsp;&nbsp; " + line + "</strong>"), std::string_view::npos) << line;
        }
        const ConcordancePage bhs = concordancePageFor(data, PageText::BHS, c.pointed, false);
        EXPECT_EQ(bhs.verses, c.pageVerses);
        EXPECT_EQ(bhs.occurrences, c.pageOccurrences);
    }
    EXPECT_EQ(concordanceSearch(data, "BHS", "~yhla").label, " 6 occurrences dans  5 versets. (d\xE9" "but de mot, consonnes seules)");
    EXPECT_EQ(concordanceSearch(data, "BHS", "~yh").label, " 0 occurrences dans  0 versets. (d\xE9" "but de mot, consonnes seules)");
}

// Without points sin and shin are one letter: the unpointed shin of ויעש finds וַיַּעַשׂ, written
// with a sin, in the list and on the TM page; pointed, the shin finds nothing.
TEST_F(ConcordanceModules, UnpointedShinFindsTheSin) {
    write("BHSv/wtt.txt", {"Gen 1:7 `~yhil{a/ f['Y;w;", "Gen 1:8 ~yim'V'h;"});
    write("bhs/tm.txt", {"Gen 1:7 `~yhil{a/ f['Y;w;", "Gen 1:8 ~yim'V'h;"});
    const ConcordanceResult bare = concordanceSearch(data(), "BHS", "v[yw");
    EXPECT_EQ(bare.lines, (std::vector<std::string>{"Gen 1:7 "}));
    EXPECT_EQ(bare.occurrences, 1);
    const ConcordancePage tm = concordancePageFor(data(), PageText::TM, "v[yw", false);
    EXPECT_EQ(tm.verses, 1);
    EXPECT_EQ(tm.occurrences, 1);
    EXPECT_EQ(concordanceSearch(data(), "BHS", "v['Y;w;").occurrences, 0);
}

}  // namespace
}  // namespace orvanel::concordance
