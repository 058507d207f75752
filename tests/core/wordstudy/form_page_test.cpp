#include "core/wordstudy/form_page.h"

#include "core/morphology/greek/robinson.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::TempDir;

const FormPageSites kSites{"https://lex.test", "https://strong.test", "https://pages.test"};

struct FormFiles {
    TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    FormFiles() {
        dir.write("data/tools/greeknt.txt",
                  "LOGOIS<N DPM>LOGOS\r\n"
                  "LOGOS<N NSM>LOGOS\r\n"
                  "LOGOSX<N NSM>LOGOSX\r\n"
                  "LOGOIS<N DPM>LOGOS\r\n"
                  "LOGOI<N NPM>LOGOS\r\n"
                  "LEGEI<V PAI3S>LEGW\r\n"
                  "LEGOUSI<V PAI3P>LEGW\r\n"
                  "LEGWN<V PAPNSM>LEGW\r\n"
                  "LEGETE<V PAI2P>LEGW\r\n"
                  "A<N-LI>A\r\n");
        dir.write("data/modules/WHpars/whpar.txt",
                  "Jean\r\n"
                  "1:1 en 1722 {PREP} logov 3056 {N-NSM} kai 2532 {CONJ} legei 3004 5719 {V-PAI-3S} legousi 3004 5719 {V-PAI-3P}\r\n"
                  "1:2 en 1722 {PREP} legwn 3004 5723 {V-PAP-NSM} o 3588 {T-NSM} a 1 {N-LI} legete\r\n");
        dir.write("data/lex/robinson.dat",
                  "N-NSM\r\nnoun, nominative singular masculine\r\n"
                  "N-ASM\r\nnoun, accusative singular masculine\r\n"
                  "V-PAI-3S\r\nverb, present active indicative, third person singular\r\n"
                  "V-PAI-3P\r\nverb, present active indicative, third person plural\r\n"
                  "V-PAP-NSM\r\nverb, present active participle, nominative singular masculine\r\n");
        dir.write("data/lex/StrongNTfr.txt", "1;Alpha; 4\r\n1096;devenir; 669\r\n3056;parole, discours; 339\r\n"
                                             "3772;ciel; 284\r\n4655;t\xE9n\xE8" "bres; 31\r\n");
        dir.write("data/tools/stylelien.txt", "<html><head></head>\r\n<body>\r\n");
        dir.write("data/tools/lxxmorph.txt", "EPOIHSEN V AAI 3S POIEW\r\nOURANO|N N2 ASM OURANOS\r\n"
                                             "GENHQHTW V APM 3S GINOMAI\r\nSKOTOUS N3 GSN SKOTOS\r\n");
        // The analytic text writes theta "y" and a final sigma "v".
        dir.write("data/modules/LXX/lxxm.dat",
                  "Genesis 1\r\n1 en <1722> {PREP} arch <746> {N-DSF} o <3588> {T-NSM} ouranon <3772> {N-ASM}\r\n"
                  "3 genhyhtw <1096> {V-APM-3S} tou <3588> {T-GSN} skotouv <4655> {N-GSN}\r\n");
    }
};

TEST(GreekFormPage, KeysAndCodes) {
    EXPECT_EQ(formSearchKey("!logoj"), "LOGOS<");
    EXPECT_EQ(formSearchKey("!lo/goj"), "LOGOS<");
    EXPECT_EQ(formSearchKey("!cristo/j"), "XRISTOS<");
    EXPECT_EQ(whStrongKey("LOGOS<"), "} logov");
    EXPECT_EQ(whStrongKey("QEOS<"), "} yeov");
    const std::pair<const char*, const char*> codes[] = {
        {"V PAI3S", "V-PAI-3S"}, {"V PAI3P", "V-PAI-3P"}, {"V PAI2P", "V-PAI-2P"}, {"V PAPNSM", "V-PAP-NSM"},
        {"V 2ADI3S", "V-2ADI-3S"}, {"N NSM", "N-NSM"}, {"CONJ", "CONJ"}, {"PRT N", "PRT-N"},
    };
    for (const auto& [stored, code] : codes) EXPECT_EQ(robinsonFromNtList(stored), code) << stored;
    EXPECT_EQ(robinsonFromLxxList("N2 ASM"), "N-ASM");
    EXPECT_EQ(robinsonFromLxxList("V AAI 3S"), "V-AAI-3S");
}

TEST(GreekFormPage, StrongNumberIsTheDigitsAfterTheKey) {
    const std::string wh = "1:1 qeou 26 {N-GSM} a 1 {N-LI} logoi 3056 {N-NPM}\r\n}logov x\r\n";
    EXPECT_EQ(whStrongNumber(wh, "} a"), "1");
    EXPECT_EQ(whStrongNumber("1:1 en 2 {X} qeou 26 {N-GSM}", "} qeou"), "26");
    EXPECT_EQ(whStrongNumber(wh, "} logoi"), "3056");
    EXPECT_EQ(whStrongNumber(wh, "} logov"), "");
    EXPECT_EQ(whStrongNumber("} logov\r\n 3056", "} logov"), "");  // the number on the next line
}

TEST(GreekFormPage, NtPageFromTheParsingList) {
    FormFiles f;
    const GreekFormPage p = fctMorphoGrec(f.data, "!logoj", kSites);
    ASSERT_EQ(p.kind, GreekFormPage::Kind::NT);
    EXPECT_EQ(p.form, "logoj");
    EXPECT_EQ(p.lemma, "logoj");
    EXPECT_EQ(p.strong, "3056");
    EXPECT_EQ(p.definition, "parole, discours ");
    EXPECT_EQ(p.analysis, traduireDescriptionRobinson("noun, nominative singular masculine"));
    // Every form of the lemma once; "logoi" after "logoij"; not LOGOSX, whose lemma only begins alike.
    EXPECT_EQ(p.forms, (std::vector<std::string>{"logoij", "logoj", "logoi"}));
    EXPECT_EQ(p.statuses, (std::vector<std::string>{std::string(kFormSearchStatus), std::string(kFormIdleStatus)}));

    const std::string prefix = "<br><br><font face = 'Arial' size = '2'>             ";
    const std::string golden =
        "\r\n<html><head></head>\r\n<body> "
        "<font face = 'SPIonic' size = '6'><strong>logoj</strong><br></font>" +
        prefix + "<u>Vient de</u> : <font face = 'SPIonic' size = '4'><strong>logoj</strong>" + prefix +
        "<u>Analyse</u> : <strong>" + p.analysis + "</strong>" + prefix + "<u>D\xE9" "finition</u> : parole, discours " +
        prefix + "<u>Strong</u> : 3056" + prefix +
        "<strong> 3</strong> formes rencontr\xE9" "es : <font face = 'Bwgrkl' size = '4'>logoij  logoj  logoi"
        "<br><br><strong></font><font face = 'Arial' size = '1'>"
        "<a href = 'https://lex.test/cgi-bin/lexindex?lookup=logos&amp;lang=greek'>[Perseus : Liddell-Scott-Jones]</a> - "
        "<a href = 'https://strong.test/cgi-bin/words.pl?strongs=G3056&amp;page=1&amp;flag_full=1'>[Thayer : Greek "
        "Lexicon]</a> - <a href = 'https://pages.test/greek/3056.htm'>[Biblos : Strong + Formes Rencontr\xE9" "es & "
        "Occurrences]</a>\r\n";
    EXPECT_EQ(p.page, golden);
}

TEST(GreekFormPage, VerbCodesAndOneDigitStrong) {
    FormFiles f;
    struct Case {
        const char* search;
        const char* description;
        const char* strong;
    };
    const Case cases[] = {
        {"!legei", "verb, present active indicative, third person singular", "3004"},
        {"!legousi", "verb, present active indicative, third person plural", "3004"},
        {"!legwn", "verb, present active participle, nominative singular masculine", "3004"},
        {"!a", "", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        const GreekFormPage p = fctMorphoGrec(f.data, c.search, kSites);
        ASSERT_EQ(p.kind, GreekFormPage::Kind::NT);
        EXPECT_EQ(p.strong, c.strong);
        EXPECT_EQ(p.analysis, *c.description ? traduireDescriptionRobinson(c.description) : std::string(kNoAnalysis));
    }
}

TEST(GreekFormPage, SeptuagintFallBackAndNotFound) {
    FormFiles f;
    const GreekFormPage lxx = fctMorphoGrec(f.data, "!ouranon", kSites);
    ASSERT_EQ(lxx.kind, GreekFormPage::Kind::LXX);
    EXPECT_EQ(lxx.form, "ourano|n");
    EXPECT_EQ(lxx.lemma, "ouranoj");
    EXPECT_EQ(lxx.strong, "3772");
    EXPECT_EQ(lxx.definition, "ciel ");
    EXPECT_EQ(lxx.analysis, traduireDescriptionRobinson("noun, accusative singular masculine"));
    EXPECT_NE(lxx.page.find("<strong>ouranoj</strong></font><font face = 'Arial' size = '2'> (LXX)"), std::string::npos);
    EXPECT_EQ(lxx.page.find("formes rencontr"), std::string::npos);
    EXPECT_EQ(lxx.statuses.back(), kFormIdleStatus);
    EXPECT_EQ(lxx.statuses[1], kFormLxxStatus);

    // Forms with a theta or a final sigma find their Strong number in the analytic text.
    const std::pair<const char*, const char*> lxxForms[] = {
        {"!genhqhtw", "1096"}, {"!skotouj", "4655"}, {"!ouranon", "3772"}};
    for (const auto& [search, strong] : lxxForms) {
        SCOPED_TRACE(search);
        const GreekFormPage p = fctMorphoGrec(f.data, search, kSites);
        ASSERT_EQ(p.kind, GreekFormPage::Kind::LXX);
        EXPECT_EQ(p.strong, strong);
        EXPECT_FALSE(p.definition.empty());
    }

    // In neither list, and in the NT list without a W/H line: a page that says so.
    for (const char* search : {"!zzz<a", "!legete"}) {
        SCOPED_TRACE(search);
        const GreekFormPage none = fctMorphoGrec(f.data, search, kSites);
        EXPECT_EQ(none.kind, GreekFormPage::Kind::NotFound);
        EXPECT_NE(none.page.find("Pas de r\xE9sultat pour "), std::string::npos);
        EXPECT_EQ(none.page.find("<a"), std::string::npos);  // the typed text is escaped
        EXPECT_EQ(none.statuses.back(), kFormIdleStatus);
    }
}

TEST(GreekFormPage, MissingFiles) {
    TempDir dir;
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    const GreekFormPage p = fctMorphoGrec(data, "!logoj", kSites);
    EXPECT_EQ(p.kind, GreekFormPage::Kind::NotFound);
    EXPECT_NE(p.message.find("greeknt.txt"), std::string::npos);
    EXPECT_EQ(p.statuses.back(), kFormIdleStatus);
}

}  // namespace
}  // namespace orvanel
