#include "core/search/finds.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanel::search {
namespace {

using test::W;

class Finds : public ::testing::Test {
protected:
    void write(const std::string& path, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += W(line) + "\r\n";
        dir_.write("data/modules/" + path, text);
    }
    DataFolder data() const { return DataFolder(dir_.path() / "data", dir_.path() / "user"); }
    test::TempDir dir_;
};

TEST_F(Finds, FrenchReferencesAreCompactAndEveryOccurrenceCounts) {
    write("lsg/lsgfr.txt", {
                               "Gen 1:1 Au commencement, Dieu créa les cieux.",
                               "Gen 1:3 La lumière fut.",
                               "Gen 1:5 Dieu appela la lumière jour, et dieu dit: Dieu.",
                               "Gen 1:31 Dieu vit tout.",
                               "Gen 2:1 Ainsi furent achevés les cieux, par Dieu",
                               "Exo 3:4 L'Éternel vit; et Dieu l'appela.",
                               "Lev 1:1 Gen 1:1 sans le mot",
                           });
    const FindResult found = fctFindLSG(data(), "Dieu");
    EXPECT_EQ(found.references, W("Genèse 1:1, 1:5, 1:31, 2:1, Exode 3:4"));
    EXPECT_EQ(found.verses, 5);
    EXPECT_EQ(found.occurrences, 1 + 3 + 1 + 1 + 1);  // letter case ignored, one ending the line
    EXPECT_EQ(fctFindLSG(data(), "dieu").occurrences, 7);
    // The label is no verse text: a book key or a number finds nothing there.
    EXPECT_EQ(fctFindLSG(data(), "Gen").references, W("Lévitique 1:1"));
    EXPECT_EQ(fctFindLSG(data(), "31").verses, 0);
    const FindResult none = fctFindLSG(data(), "Moïse");
    EXPECT_EQ(none.references, "");
    EXPECT_EQ(none.verses, 0);
    EXPECT_EQ(none.occurrences, 0);
}

TEST_F(Finds, GreekWordAndLinesAreStrippedLabelsAreRead) {
    write("NA27/na27.txt", {"Lev 1:1 kai. qeo.j", "Rev 1:1 o` QEO,J kai. qeo/j\\", "Rev 1:2 logoj"});
    const FindResult found = fctFindNA27(data(), "qeo/j");  // SPIonic accent, stripped
    EXPECT_EQ(found.references, W("Lévitique 1:1, Révélation 1:1"));
    EXPECT_EQ(found.occurrences, 3);
    EXPECT_EQ(fctFindNA27(data(), ")/(").verses, 0);  // nothing left of the word
}

TEST_F(Finds, GreekFormTypedBareFindsItsBreathingWithCircumflexAndCapital) {
    write("NA27/na27.txt", {"Joh 1:1 VEn avrch/| h+n o` lo,goj( kai. lo,goj h+n", "Joh 1:9 +Hn to. fw/j"});
    const FindResult found = fctFindNA27(data(), "hn");
    EXPECT_EQ(found.references, W("Jean 1:1, 1:9"));
    EXPECT_EQ(found.occurrences, 3);
    // "_" is the other such sign: "ou_toj" is found typed "outoj"
    write("NA27/na27.txt", {"Joh 1:2 ou_toj h+n evn avrch/|"});
    EXPECT_EQ(fctFindNA27(data(), "outoj").references, W("Jean 1:2"));
}

TEST_F(Finds, JosephusWorksAndContinuationLines) {
    write("JOS/jos.txt", {
                             "Ant 1:1 Toi/j ta.j i`stori,aj",
                             "avlla. tou/ qeou/ e;rga qeou",  // runs on from Ant 1:1
                             "Ant 1:2 qeou/ ",
                             "continued qeou",                 // a second hit in the same record
                             "Apn 1:1 to.n qeo.n",
                         });
    const FindResult found = fctFindNA27(data(), "qeou", true);
    EXPECT_EQ(found.references, W("Antiquités judaïques 1:1, 1:2"));
    EXPECT_EQ(found.verses, 2);
    EXPECT_EQ(found.occurrences, 4);
    EXPECT_EQ(fctFindNA27(data(), "qeon", true).references, "Contre Apion 1:1");
}

TEST_F(Finds, HebrewPointedAsStoredUnpointedByLettersSeptuagintStripped) {
    write("bhs/tm.txt", {"Gen 1:1 `#r,a'h' taew> ~yim;V'h; tae ~yhil{a/", "Gen 1:2 #r,a'h'w> ~yhil{a/ hf,[]",
                         "Gen 1:3 `rAa yhiy>w; rAa yhiy>"});
    // "," "v" "&" are Hebrew signs here: not deleted.
    EXPECT_EQ(fctFindTM(data(), "#r,a'h'").references, W("Genèse 1:1, 1:2"));
    EXPECT_EQ(fctFindTM(data(), "#ra'h'").verses, 0);
    // Without points: the letters, holem waw as waw, sin as shin, every occurrence counted.
    struct Case {
        const char* word;
        const char* references;
        int occurrences;
    };
    for (const Case& c : {Case{"~yhla", "Genèse 1:1, 1:2", 2}, Case{"rwa", "Genèse 1:3", 2},
                          Case{"hv[", "Genèse 1:2", 1}, Case{"hf[", "Genèse 1:2", 1}, Case{"~yhl", "Genèse 1:1, 1:2", 2},
                          Case{"xyz", "", 0}}) {
        const FindResult found = fctFindTM(data(), c.word);
        EXPECT_EQ(found.references, W(c.references)) << c.word;
        EXPECT_EQ(found.occurrences, c.occurrences) << c.word;
    }
    write("LXX/lxxt.txt", {"Gen 1:1 evn avrch/| evpoi,hsen o` qeo.j", "Gen 1:3 Genhqh,tw fw=j· kai. evge,neto fw=j·"});
    EXPECT_EQ(fctFindLXX(data(), "qeoj").verses, 1);
    // Typed with its accents and breathings the word is found as without them.
    EXPECT_EQ(fctFindLXX(data(), "qeo.j").verses, 1);
    const FindResult light = fctFindLXX(data(), "fw=j");
    EXPECT_EQ(light.references, W("Genèse 1:3"));
    EXPECT_EQ(light.occurrences, 2);
}

TEST_F(Finds, AMissingTextIsNamed) {
    const FindResult found = fctFindTM(data(), "x");
    EXPECT_EQ(found.verses, 0);
    EXPECT_NE(found.message.find("tm.txt"), std::string::npos);
    EXPECT_EQ(fctFindTMN(data(), "Dieu").html, "Aucun r\xE9sultat pour <strong>Dieu</strong> dans la TMN !");
}

// ---- TMN -------------------------------------------------------------------------------------

class TmnFinds : public Finds {
protected:
    void SetUp() override {
        write("TMN/TMN.txt", {
                                 "** Genèse **",
                                 "Chapitre_1 Au commencement Dieu créa les 2 cieux.",
                                 "2 La terre était <b>vide</b> et dieu planait.",
                                 "[note Dieu]",
                                 "2 Dieu encore.",  // the same reference again: counted once
                                 "3 Lumière.",
                                 "** Dieu strong **",  // a heading is not searched
                                 "Chapitre_4 Dieu parla strong.",
                                 "   ",
                                 "** Exode **",
                                 "Chapitre_3 4 Dieu appela.",
                             });
    }
};

TEST_F(TmnFinds, PageListsVerseTextsWithTheWordInRed) {
    const TmnPage page = fctFindTMN(data(), "dieu");
    EXPECT_EQ(page.verses, 4);
    EXPECT_EQ(page.occurrences, 4);
    EXPECT_EQ(page.html,
              W("<font face = 'Times' size = '3'>Résultat pour <strong>dieu</strong> dans la TMN : <strong> 4"
                "</strong> occurrences dans <strong> 4</strong> versets (mot ou partie de mot, capitales confondues) : "
                "<br><strong>Genèse 1:1</strong> Au commencement <font color = 'red'>Dieu</font> créa les 2 cieux."
                "<br><strong>Genèse 1:2</strong> La terre était &lt;b&gt;vide&lt;/b&gt; et "
                "<font color = 'red'>dieu</font> planait."
                "<br><strong>Dieu strong 4:1</strong> <font color = 'red'>Dieu</font> parla strong."
                "<br><strong>Exode 3:1</strong> 4 <font color = 'red'>Dieu</font> appela.</font>"));
    // Markup words are left alone; escaped text only.
    const TmnPage strong = fctFindTMN(data(), "strong");
    EXPECT_EQ(strong.verses, 1);
    EXPECT_NE(strong.html.find("</strong> Dieu parla <font color = 'red'>strong</font>.</font>"), std::string::npos);
    EXPECT_EQ(strong.html.find("<font color = 'red'>strong</font>", 0), strong.html.rfind("<font color = 'red'>strong</font>"));
    EXPECT_EQ(fctFindTMN(data(), "<b>").verses, 1);
    EXPECT_EQ(fctFindTMN(data(), "Chapitre").verses, 0);
}

TEST_F(TmnFinds, CompactListComparesWholeBookNames) {
    const TmnPage page = fctFindTMNT(data(), "Dieu");
    EXPECT_EQ(page.html, W("<font face = 'Arial' size = '1'>Résultat pour <strong>Dieu</strong> dans la TMN : "
                           "<strong> 4</strong> occurrences dans <strong> 4</strong> versets (mot ou partie de mot, capitales confondues) : "
                           "Genèse 1:1, 1:2, Dieu strong 4:1, Exode 3:1.</font>"));
    EXPECT_EQ(fctFindTMNT(data(), "Moab").html, "Aucun r\xE9sultat pour <strong>Moab</strong> dans la TMN !");
}

}  // namespace
}  // namespace orvanel::search
