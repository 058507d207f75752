#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/dictionaries/greek/lsj.h"
#include "core/dictionaries/shared/occurrences.h"
#include "core/dictionaries/shared/reference_lexicons.h"
#include "core/dictionaries/strong/strong_files.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"
#include "core/wordstudy/lsj_gloss.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvanel {
namespace {

using test::W;

struct Folder {
    test::TempDir data, user;
    DataFolder folder{data.path(), user.path()};
    void write(const std::string& relative, std::string_view bytes) const { data.write(relative, bytes); }
};

std::size_t count(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (auto pos = text.find(part); pos != std::string_view::npos; pos = text.find(part, pos + part.size())) ++n;
    return n;
}

// ---- fctDefinirGrec ----

struct GlossFolder : Folder {
    GlossFolder() {
        write("lex/DicogrNT2.csv", W("lo/goj;parole;discours\r\n"
                                     "lo/goj;second sens\r\n"
                                     "a)rxh/;;commencement\r\n"
                                     "pneu=ma;souffle (vent);esprit\r\n"
                                     "do/ca;gloire\r\n"));
        write("lex/nstrong.txt", "746;A)RXH/\r\n4151;PNEU=MA\r\n9999;ZZZ\r\n");
        write("lex/StrongNTfr.txt", W("746;commencement, origine; 55\r\n4151;esprit; 3\r\n"));
    }
};

TEST(GreekGloss, DefinitionCases) {
    GlossFolder f;
    const struct {
        const char* word;  // Bwgrkn
        const char* definition;
        const char* stripped;
    } cases[] = {
        {"lo,goj", "parole", "logoj"},                  // the first of two lines
        {"avrch,", "commencement", "arch"},             // ";;": the Strong definition up to its ","
        {"pneu/ma", "souffle ", "pneuma"},              // cut before the remark
        {"Lo,goj", "parole", "Logoj"},                  // a capital is found
        {"do,xa", "gloire", "doxa"},                    // xi of the Bwgrkn text meets SPIonic "c"
        {"zzz", "pas de d\xE9" "finition disponible", "zzz"},  // number without short definition
        {"ouvdei,j", "Pas de d\xE9" "finition disponible", "oudeij"},  // in neither file
    };
    for (const auto& c : cases) {
        const auto r = fctDefinirGrec(f.folder, c.word);
        EXPECT_EQ(r.definition, c.definition) << c.word;
        EXPECT_EQ(r.word, c.stripped) << c.word;
        EXPECT_TRUE(r.message.empty()) << c.word;
    }
}

TEST(GreekGloss, MissingFilesAreReported) {
    Folder f;
    const auto r = fctDefinirGrec(f.folder, "lo,goj");
    EXPECT_EQ(r.definition, kNoGreekDefinition);
    EXPECT_NE(r.message.find("DicogrNT2.csv"), std::string::npos);
    EXPECT_EQ(r.word, "logoj");
}

// ---- the entry page ----

constexpr std::string_view kWhm =
    "Joh 1:1  VEn evn (pd) o` o` (dnms) lo,goj lo,goj (nnmsc) kai. kai, (cc)\r\n"
    "Mat 1:1  bi,bloj bi,bloj (nnfsc) VIhsou/ VIhsou/j (nngms) Cristou/ Cristo,j (nngms)\r\n"
    "1Co 1:18  o` o` (dnms) lo,goj lo,goj (nnmsc) ga.r ga,r (cs)\r\n"
    "Rev 19:13  o` o` (dnms) lo,goj lo,goj (nnmsc) tou/ o` (dgms) qeou/ qeo,j (ngmsc)\r\n"
    "Mat 5:3  maka,rioi maka,rioj (apnmpn) oi` o` (dnmp) ptwcoi. ptwco,j (apnmpn)\r\n";

struct EntryFolder : Folder {
    EntryFolder() {
        write("lex/DicogrNT2.csv", W("lo/goj;ancien sens\r\n"
                                     "lo/goj;parole;;discours;;;;;;récit;hébr. rbd.;\r\n"
                                     "qeo/j;Dieu\r\n"));
        write("tools/greeknt.txt", "LOGOU<N GSM>lo/gos\r\nLEGOUSI<V PAI3P>le/gw\r\n");
        write("lex/robinson.dat", "N-GSM\r\nnoun, genitive singular masculine\r\n"
                                  "V-PAI-3P\r\nverb, present active indicative, third person plural\r\n");
        write("modules/WHpars/whm.txt", kWhm);
        write("lex/nstrong.txt", "2316;QEO/S\r\n3004;LE/GW\r\n3056;LO/GOS\r\n5547;XRISTO/S\r\n");
        write("lex/StrongNTfr.txt", W("3004;dire, parler; 1343\r\n"));
        write("lex/lsjs.csv", "lo/goj;word, speech\r\nle/gw;say\r\n");
    }
};

TEST(GreekEntryPage, SensesOfTheLastLineWithRunsAndHebrew) {
    EntryFolder f;
    const auto r = fctDicoGrFrHtml(f.folder, "lo/goj", false, false);
    ASSERT_TRUE(r.searched);
    EXPECT_NE(r.page.find("<strong>parolediscours</strong></font><font face = 'Times' size = 3><li>\r\nr\xE9" "cit"),
              std::string::npos)
        << r.page;
    EXPECT_EQ(count(r.page, "<li>"), 2u);  // the trailing ";" adds no item
    EXPECT_EQ(count(r.page, "h\xE9" "b."), 1u);
    EXPECT_NE(r.page.find("h\xE9" "b.<font face = 'OLBHEB'> rbd</font>."), std::string::npos);
    EXPECT_NE(r.page.find("LSJ : word, speech"), std::string::npos);
    EXPECT_EQ(r.page.find("ancien"), std::string::npos);
    EXPECT_EQ(r.references, (std::vector<std::string>{"Joh 1:1  ", "1Co 1:18  ", "Re 19:13  "}));
    EXPECT_EQ(r.referenceList, "Joh 1:1 ,1Co 1:18 ,Re 19:13  ");
    EXPECT_EQ(r.strongNumber, "3056");
    EXPECT_TRUE(r.messages.empty());
}

// Each item whose form or lemma is the word is an occurrence; the references are its verses.
TEST(GreekEntryPage, OccurrencesCountEveryItemOfTheWord) {
    EntryFolder f;
    f.write("modules/WHpars/whm.txt",
            "Joh 1:1  lo,goj lo,goj (nnmsc) kai. kai, (cc) lo,goj lo,goj (nnmsc)\r\n"
            "Joh 1:2  lo,gou lo,goj (ngmsc) o` o` (dnms)\r\n"
            "Joh 1:3  kai. kai, (cc) (lo,goj) x (y)\r\n");
    const auto r = fctDicoGrFrHtml(f.folder, "lo/goj", false, false);
    EXPECT_EQ(r.references, (std::vector<std::string>{"Joh 1:1  ", "Joh 1:2  "}));
    EXPECT_EQ(r.occurrences, 3);
}

TEST(GreekEntryPage, AccentsBoxBothWays) {
    EntryFolder f;
    // Unchecked: typed signs are dropped like the lines' signs.
    EXPECT_NE(fctDicoGrFrHtml(f.folder, "lo/goj", false, false).page.find("parole"), std::string::npos);
    EXPECT_NE(fctDicoGrFrHtml(f.folder, "logoj", false, false).page.find("parole"), std::string::npos);
    // Checked: the signs must agree, and the senses come lower-cased.
    EXPECT_NE(fctDicoGrFrHtml(f.folder, "qeo/j", true, false).page.find("<strong>dieu"), std::string::npos);
    EXPECT_EQ(fctDicoGrFrHtml(f.folder, "qeoj", true, false).page.find("ieu"), std::string::npos);
}

// One word, one answer, however its accents are typed: bare letters, the lexicons' signs or the
// texts' signs give the same senses, analysis, LSJ line, verses and number.
TEST(GreekEntryPage, SameAnswerWhateverTheAccentsTyped) {
    EntryFolder f;
    f.write("tools/greeknt.txt", "LOGOS<N NSM>lo/gos\r\n");
    f.write("lex/robinson.dat", "N-NSM\r\nnoun, nominative singular masculine\r\n");
    const auto bare = fctDicoGrFrHtml(f.folder, "logoj", false, false);
    EXPECT_NE(bare.page.find("parole"), std::string::npos);
    EXPECT_NE(bare.page.find("LSJ : word, speech"), std::string::npos);
    EXPECT_EQ(bare.analysis, "nom, nominatif singulier masculin");
    EXPECT_EQ(bare.root, "lo/goj");
    for (const char* typed : {"lo/goj", "lo,goj", "lo,gos"}) {
        SCOPED_TRACE(typed);
        const auto r = fctDicoGrFrHtml(f.folder, typed, false, false);
        EXPECT_EQ(r.page, bare.page);
        EXPECT_EQ(r.analysis, bare.analysis);
        EXPECT_EQ(r.root, bare.root);
        EXPECT_EQ(r.references, bare.references);
        EXPECT_EQ(r.strongNumber, "3056");
        EXPECT_EQ(r.searchBox, "lo/goj");
    }
    // With "recherche avec accents" the texts' acute is the lexicons' acute.
    EXPECT_EQ(fctDicoGrFrHtml(f.folder, "qeo,j", true, false).page,
              fctDicoGrFrHtml(f.folder, "qeo/j", true, false).page);
    EXPECT_EQ(inLexiconCode("evn"), "e)n");
    EXPECT_EQ(inLexiconCode("kai."), "kai\\");

    // A word with a breathing: written as the lexicons write it, directly or from the texts' signs,
    // it keeps its LSJ line.
    f.write("lex/DicogrNT2.csv", W("a)gapa/w;aimer\r\n"));
    f.write("lex/lsjs.csv", "a)gapa/w;to love\r\n");
    const auto agapaw = fctDicoGrFrHtml(f.folder, "agapaw", false, false);
    EXPECT_NE(agapaw.page.find("<strong>aimer<br><b></font>LSJ : to love"), std::string::npos) << agapaw.page;
    for (const char* typed : {"a)gapa/w", "avgapa,w"})
        EXPECT_EQ(fctDicoGrFrHtml(f.folder, typed, false, false).page, agapaw.page) << typed;
}

// A word typed with a medial sigma at its end reads as with the final one: same senses, verses
// and number.
TEST(GreekEntryPage, MedialSigmaAtTheEndIsTheFinalOne) {
    EntryFolder f;
    const auto final = fctDicoGrFrHtml(f.folder, "logoj", false, false);
    const auto medial = fctDicoGrFrHtml(f.folder, "logos", false, false);
    EXPECT_EQ(medial.searchBox, "logoj");
    EXPECT_EQ(medial.page, final.page);
    EXPECT_EQ(medial.references, final.references);
    EXPECT_EQ(medial.occurrences, final.occurrences);
    EXPECT_EQ(medial.strongNumber, "3056");
    EXPECT_EQ(withFinalSigma("lo/gos kai\\ sarks s sa"), "lo/goj kai\\ sarkj s sa");
}

TEST(GreekEntryPage, RootSuggestionAnalysisAndStrongPage) {
    EntryFolder f;
    const auto root = fctDicoGrFrHtml(f.folder, "lo/gou", false, false);
    EXPECT_TRUE(root.formFound);
    EXPECT_EQ(root.root, "lo/goj");
    EXPECT_FALSE(root.analysis.empty());
    EXPECT_NE(root.analysis, "N-GSM");
    EXPECT_NE(root.page.find("Essayez la racine : <font face='SPIonic'><strong>lo/goj</strong>"), std::string::npos);
    EXPECT_TRUE(root.references.empty());
    EXPECT_EQ(root.referenceList, "");

    // "3P" without separator in the form list is read as a person-number pair.
    const auto verb = fctDicoGrFrHtml(f.folder, "le/gousi", false, false);
    EXPECT_TRUE(verb.formFound);
    EXPECT_NE(verb.analysis, "V-PAI-3P");
    EXPECT_FALSE(verb.analysis.empty());

    // Lexicon lacks it, the number is known: the Strong page with the LSJ gloss.
    const auto strong = fctDicoGrFrHtml(f.folder, "le/gw", false, false);
    EXPECT_EQ(strong.strongNumber, "3004");
    EXPECT_EQ(strong.page, "<strong>dire<br></strong><li> parler<br><b>LSJ : say");

    // The gloss's head word goes to the window only while it is shown.
    EXPECT_FALSE(fctDicoGrFrHtml(f.folder, "logoj", false, false).showLsjHeadWord);
    const auto shown = fctDicoGrFrHtml(f.folder, "logoj", false, true);
    EXPECT_TRUE(shown.showLsjHeadWord);
    EXPECT_EQ(shown.searchBox, "lo/goj");
}

TEST(GreekEntryPage, EmptyBoxAndMissingFiles) {
    EntryFolder f;
    EXPECT_FALSE(fctDicoGrFrHtml(f.folder, "", false, true).searched);
    const auto escaped = fctDicoGrFrHtml(f.folder, "a<b&V", false, false);
    EXPECT_EQ(escaped.searchBox, "a<b&");
    EXPECT_NE(escaped.page.find("a&lt;b&amp;"), std::string::npos);

    Folder empty;
    const auto r = fctDicoGrFrHtml(empty.folder, "lo/goj", false, false);
    for (const char* file : {"DicogrNT2.csv", "greeknt.txt", "whm.txt", "nstrong.txt"}) {
        const bool listed = std::any_of(r.messages.begin(), r.messages.end(),
                                        [&](const std::string& m) { return m.find(file) != std::string::npos; });
        EXPECT_TRUE(listed) << file;
        EXPECT_NE(r.page.find(file), std::string::npos) << file;
    }
}

TEST(GreekOccurrences, ScanRules) {
    EXPECT_EQ(greekOccurrences(kWhm, "qeou"), (std::vector<std::string>{"Re 19:13  "}));
    // SPIonic chi ("x") meets Bwgrkn chi ("c"); the book key keeps its own letters.
    EXPECT_EQ(greekOccurrences(kWhm, "Xristou="), (std::vector<std::string>{"Mat 1:1  "}));
    EXPECT_EQ(greekOccurrences(kWhm, "ptwxoi/"), (std::vector<std::string>{"Mat 5:3  "}));
    EXPECT_TRUE(greekOccurrences(kWhm, "log").empty());
    // "+" and "_" (a breathing with the circumflex) are signs: "hn" typed bare is the text's "h+n".
    // "=" (the circumflex alone) too: "fwj" and "fw=j" find the text's "fw=j".
    constexpr std::string_view kMarked =
        "Joh 1:1  h+n eivmi, (viia3s)\r\nJoh 1:2  ou_toj ou-toj (rdnms)\r\nJoh 1:4  to. o` (dnns) fw=j fw=j (nnnsc)\r\n";
    EXPECT_EQ(greekOccurrences(kMarked, "hn"), (std::vector<std::string>{"Joh 1:1  "}));
    EXPECT_EQ(greekOccurrences(kMarked, "h+n"), (std::vector<std::string>{"Joh 1:1  "}));
    EXPECT_EQ(greekOccurrences(kMarked, "outoj"), (std::vector<std::string>{"Joh 1:2  "}));
    for (const char* word : {"fwj", "fw=j"})
        EXPECT_EQ(greekOccurrences(kMarked, word), (std::vector<std::string>{"Joh 1:4  "})) << word;
    EXPECT_EQ(greekOccurrenceListText({}), "");
    EXPECT_EQ(greekOccurrenceCopyText(greekOccurrenceListText({"Joh 1:1  ", "1Co 1:18  "})), "Joh 1:1, 1Co 1:18.");
}

// ---- French→Greek and the candidate click ----

TEST(FrenchGreek, PassesCountEachLineOnce) {
    Folder f;
    f.write("lex/DicogrNT2.csv", W("lo/goj;parole;discours\r\n"
                                   "r(h=ma;parole dite, mot\r\n"
                                   "a)ga/ph;amour fraternel\r\n"
                                   "fi/loj;ami\r\n"
                                   "pisto/j;le mot ami fidèle\r\n"));
    const struct {
        const char* word;
        std::vector<std::string> candidates;
        const char* page;
    } cases[] = {
        {"parole", {"lo/goj", "r(h=ma"}, "<strong>2</strong> choix possibles"},
        {"amo", {"a)ga/ph"}, "<strong>1</strong> choix possible"},        // a prefix
        {"Parole", {"r(h=ma"}, "<strong>1</strong> choix possible"},      // capitals: the lower-cased text only
        {"ami", {"fi/loj", "pisto/j"}, "<strong>2</strong> choix possibles"},  // both passes, listed once
        {"rien", {}, "<strong>0</strong> choix possible"},
    };
    for (const auto& c : cases) {
        const auto r = fctDicoFrGrHtml(f.folder, c.word);
        EXPECT_EQ(r.candidates, c.candidates) << c.word;
        EXPECT_EQ(r.page, c.page) << c.word;
    }
    EXPECT_FALSE(fctDicoFrGrHtml(f.folder, "").searched);
    Folder empty;
    EXPECT_NE(fctDicoFrGrHtml(empty.folder, "parole").message.find("DicogrNT2.csv"), std::string::npos);
}

TEST(FrenchGreek, CandidateEntry) {
    EntryFolder f;
    const auto r = greekCandidateEntry(f.folder, "lo/goj");
    EXPECT_EQ(r.strongNumber, "3056");
    EXPECT_EQ(r.references.size(), 3u);
    EXPECT_NE(r.page.find("<strong>parole</strong></font><font face = 'Times' size=3><li>"), std::string::npos);
    EXPECT_NE(r.page.find("</strong>h\xE9" "b.<font face = 'OLBHEB'>rbd."), std::string::npos);
    const auto none = greekCandidateEntry(f.folder, "a)ga/ph");
    EXPECT_NE(none.page.find("Pas de r\xE9sultat pour <strong><font face = 'SPIonic'>a)ga/ph"), std::string::npos);
    EXPECT_TRUE(none.references.empty());
    EXPECT_EQ(none.strongNumber, "");
}

// ---- LSJ ----

constexpr std::string_view kLsj =
    "<entry key=\"lo/gos\" type=\"main\">\r\n"
    "<orth extent=\"full\" lang=\"greek\">lo/gos</orth>, <etym>le/gw</etym>\r\n"
    "<sense n=\"A\"><tr>word</tr>, <usg>Hom.</usg></sense>!\r\n"
    "\r\n"
    "<entry key=\"ei)mi/1\" type=\"main\">\r\n"
    "<sense n=\"A\">to be</sense>\r\n"
    "\r\n"
    "<entry key=\"qei=os\" type=\"main\">\r\n"
    "<form><orth extent=\"full\" lang=\"greek\">qei=os</orth> o( qei=os</form>\r\n"
    "\r\n"
    "<entry key=\"qeo/s\" type=\"main\">\r\n"
    "<orth extent=\"full\" lang=\"greek\">qeo/s</orth>, o(,\r\n"
    "<sense n=\"A\"><tr>God</tr>, gods, <note>in pl.</note> <foreign lang=\"greek\">qeoi/s kai/ o(s</foreign>,"
    " <usg>Hom.</usg></sense>\r\n"
    "\r\n"
    "<entry key=\"skoti/a\" type=\"main\">\r\n"
    "\r\n"
    "<entry key=\"xa/ris\" type=\"main\">\r\n"
    "<sense>grace</sense>\r\n";

TEST(Lsj, EntriesAndTheTagChain) {
    Folder f;
    f.write("ref/sup/LSJ/lsj.txt", kLsj);
    EXPECT_EQ(kLsjTagChain.size(), 24u);
    EXPECT_EQ(fctSearchLSJ(f.folder, "logoj").page,
              "\r\n<font face = 'SPIonic'>lo/goj</font>, <i>\xE9tym. : <font face = 'SPIonic'>le/gw</font></i>"
              "\r\n<br><b>&#8226; <sense n=\"A\"><tr>word<br><br><font face = 'Arial' size = '1'></b>Emploi chez : "
              "<i>Hom.</i></font></sense></b>");
    EXPECT_EQ(fctSearchLSJ(f.folder, "lo/goj").page, fctSearchLSJ(f.folder, "logoj").page);  // signs dropped
    EXPECT_NE(fctSearchLSJ(f.folder, "ei)mi/").page.find("to be"), std::string::npos);       // homonym "1"
    // The whole head form in the Greek font, the article after the head word too.
    EXPECT_EQ(fctSearchLSJ(f.folder, "qei=oj").page,
              "\r\n<font face = 'SPIonic'><font face = 'SPIonic'>qei=oj</font> o( qei=oj</font><br>");
    // The article after the head word in the Greek font; a word-final sigma is the final one
    // wherever the Greek word stops (before a blank, after an accent, before a closing tag).
    const std::string god = fctSearchLSJ(f.folder, "qeoj").page;
    EXPECT_NE(god.find("qeo/j</font>, <font face = 'SPIonic'>o(</font>,"), std::string::npos) << god;
    EXPECT_NE(god.find("<font face = 'SPIonic'>qeoi/j kai/ o(j</b></font>"), std::string::npos) << god;
    EXPECT_NE(god.find("gods, "), std::string::npos) << god;  // English keeps its "s"
    EXPECT_NE(fctSearchLSJ(f.folder, "xa/rij").page.find("grace"), std::string::npos);       // last, no empty line
    EXPECT_EQ(fctSearchLSJ(f.folder, "skoti/a").page, "Pas de r\xE9sultat.");
    EXPECT_EQ(fctSearchLSJ(f.folder, "Logoj").page, "Pas de r\xE9sultat.");
    Folder empty;
    EXPECT_NE(fctSearchLSJ(empty.folder, "logoj").message.find("lsj.txt"), std::string::npos);
}

TEST(Lsj, ShortGloss) {
    Folder f;
    f.write("lex/lsjs.csv", "lo/goj;word; speech\r\nlo/goj;account\r\nqeo/j;\r\nlu/w2;loose\r\n");
    auto r = fctSearchLSJSimpl(f.folder, "lo,goj");
    EXPECT_EQ(r.gloss, "account");
    EXPECT_EQ(r.lemma, "lo/goj");
    r = fctSearchLSJSimpl(f.folder, "qeo,j");
    EXPECT_EQ(r.gloss, kNoLsjEntry);
    EXPECT_EQ(r.lemma, "qeo/j");
    r = fctSearchLSJSimpl(f.folder, "lu,w");
    EXPECT_EQ(r.gloss, kNoLsjEntry);
    EXPECT_EQ(r.lemma, "luw");
}

// ---- Hebrew equivalents ----

TEST(HebrewEquivalents, RecordsAndEntryList) {
    Folder f;
    f.write("lex/greekhebrew.dat", "03056\r\n*01697 dabar\r\n*00561\r\nno star\r\n\r\n"
                                   "02316\r\n*00430\r\n\r\n"
                                   "03056\r\n*04300");
    f.write("lex/lststrongheb.txt", "Word: rbd Pronunc: daw-bawr\r\nStrong: #H1697 dabar\r\n"
                                    "Word: xyz Pronunc: x\r\nStrong: #H4300 x\r\n");
    auto r = fctEquivalentsHebreu(f.folder, "3056");
    EXPECT_EQ(r.numbers, (std::vector<std::string>{"1697", "561", "4300"}));
    ASSERT_EQ(r.words.size(), 2u);
    EXPECT_EQ(r.words[0].word, "rbd");
    EXPECT_EQ(r.words[1].number, "4300");
    EXPECT_EQ(r.label, "3 \xE9quivalents h\xE9" "breux.");
    r = fctEquivalentsHebreu(f.folder, "2316");
    EXPECT_EQ(r.numbers, (std::vector<std::string>{"430"}));
    EXPECT_TRUE(r.words.empty());  // 4300's line is not 430's
    EXPECT_EQ(r.label, "1 \xE9quivalent h\xE9" "breu.");
    EXPECT_EQ(fctEquivalentsHebreu(f.folder, "9").label, "0 \xE9quivalent h\xE9" "breu.");
    EXPECT_FALSE(fctEquivalentsHebreu(f.folder, "").searched);
    Folder empty;
    EXPECT_NE(fctEquivalentsHebreu(empty.folder, "3056").message.find("greekhebrew.dat"), std::string::npos);
}

// ---- reference lexicons ----

TEST(GreekReferenceLexicons, TableAndAddresses) {
    const auto works = greekReferenceLexicons();
    ASSERT_EQ(works.size(), 42u);
    EXPECT_EQ(std::count_if(works.begin(), works.end(), [](const auto& w) { return !w.submenu.empty(); }), 36);
    const auto find = [&](std::string_view procedure) {
        return *std::find_if(works.begin(), works.end(), [&](const auto& w) { return w.procedure == procedure; });
    };
    EXPECT_EQ(referenceLexiconAddress(find("mnuStrong_Click"), "https://s.org/", "3056"), "https://s.org/greek/3056.htm");
    EXPECT_EQ(referenceLexiconAddress(find("mnuIA_Click"), "https://d.org", "", "a b&c"),
              "https://d.org/cgi-bin/dict?name=bonitz&lang=el&word=a%20b%26c&filter=SPionic");
    EXPECT_EQ(referenceLexiconAddress(find("mnuPerseus_Click"), "https://p.org", "", ""),
              "https://p.org/cgi-bin/enggreek?lookup=");
    EXPECT_EQ(referenceLexiconAddress(find("mnuBailly_Click"), "", "", ""), "");  // unset host
    EXPECT_FALSE(referenceLexiconReady(find("mnuLNen_Click"), "", ""));
    EXPECT_FALSE(referenceLexiconMissingInput(find("mnuLNen_Click"), "", "").empty());
    EXPECT_FALSE(referenceLexiconReady(find("mnuThayerW_Click"), "word", ""));
    EXPECT_TRUE(referenceLexiconMissingInput(find("mnuThayerW_Click"), "word", "").empty());
    EXPECT_FALSE(referenceLexiconMissingInput(find("mnuStrong_Click"), "", "").empty());
    EXPECT_TRUE(referenceLexiconReady(find("mnuPerseus_Click"), "", ""));
}

// ---- the sample data, when made ----

TEST(GreekSampleData, EachLemmaFindsItsOwnNumber) {
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, test::TempDir().path());
    const auto lexicon = data.read(kGreekLexicon);
    if (!lexicon || strongFileMissing(data, kStrongGreekHeadWords)) GTEST_SKIP() << "sample data not made";
    LineCursor cursor(*lexicon);
    std::string_view line;
    int lines = 0, found = 0;
    while (cursor.next(line)) {
        const std::string head(splitAt(line, ';').head);
        if (contains(head, "-")) continue;  // the prefixes ("dus-"): the number list keeps their "-"
        ++lines;
        const auto number = greekNumberOfLemma(data, greekOccurrenceWord(head));
        if (!number) continue;
        const auto lemma = greekHeadWord(data, *number);
        ASSERT_TRUE(lemma);
        const auto compared = [](std::string_view word) {
            std::string w = greekOccurrenceWord(word);
            if (endsWith(w, "s")) w.back() = 'j';
            return w;
        };
        EXPECT_EQ(compared(*lemma), compared(head)) << head;
        ++found;
    }
    EXPECT_EQ(found, lines);
    EXPECT_EQ(fctDefinirGrec(data, "lo,goj").definition, "parole");
    EXPECT_EQ(fctEquivalentsHebreu(data, "3056").numbers.size(), 3u);
}

}  // namespace
}  // namespace orvanel
