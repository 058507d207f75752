#include "core/wordstudy/morph_glossor.h"

#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::TempDir;
using test::W;
using Words = std::vector<std::string>;

// Parsed verses: "lo,goj" also under the longer lemma "prolo,goj" (first item of the first
// verse, with its own code), a strip sign on one form, ";" on another.
constexpr std::string_view kParsed =
    "Joh 1:1  lo,goj prolo,goj (xx) kai. kai, (cc)\r\n"
    "Joh 1:2  lo,goj lo,goj (nnmsc) kai. kai, (cc) lo,gou lo,goj (ngmsc)\r\n"
    "Joh 1:3  lo,goj( lo,goj (nnmsc) to. o` (dnns)\r\n"
    "Joh 1:4  kai. kai, (cc) lo,gon; lo,goj (namsc)\r\n"
    "Joh 1:5  kai. kai, (cc)\r\n";

// The text: a verse with one form twice, a form before a word-end sign, one at a line's end,
// one followed by a letter, and a verse holding two forms.
constexpr std::string_view kText =
    "Joh 1:1 lo,goj kai. lo,gou lo,goj\xC5\r\n"
    "Joh 1:2 lo,goj( to.\r\n"
    "Joh 1:3 kai. lo,gon;\r\n"
    "Joh 1:4 kai. lo,gou\r\n"
    "Joh 1:5 lo,gojx kai.\r\n"
    "1Co 13:4 lo,gou lo,goj\r\n";

struct Files {
    TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    Files() {
        dir.write("data/modules/NA27/na27p.txt", kParsed);
        dir.write("data/modules/NA27/na27.txt", kText);
    }
};

TEST(MorphGlossor, FormsOfALemmaAndTheirCodes) {
    Files f;
    const auto s = morphGlossorSearch(f.data, "lo,goj");
    EXPECT_TRUE(s.message.empty());
    // "lo,goj(" is listed as "lo,goj"; ";" stays; the item under "prolo,goj" is not the lemma's.
    EXPECT_EQ(s.forms, (Words{"lo,goj", "lo,gon;", "lo,gou"}));
    // Not the first item of Joh 1:1, which has the form but another lemma.
    EXPECT_EQ(formCode(s, "lo,goj"), "nnmsc");
    EXPECT_EQ(formCode(s, "lo,gou"), "ngmsc");
    EXPECT_EQ(formCode(s, "lo,gon;"), "namsc");
    EXPECT_EQ(formCode(s, "kai."), std::nullopt);

    EXPECT_EQ(morphGlossorSearch(f.data, "prolo,goj").forms, Words{"lo,goj"});
    EXPECT_TRUE(morphGlossorSearch(f.data, "a;nqrwpoj").forms.empty());
}

TEST(MorphGlossor, OccurrencesInOnePassAndTotal) {
    Files f;
    const Words forms{"lo,gon;", "lo,gou", "lo,goj"};
    const auto c = fctConcordanceNA272(f.data, forms);
    ASSERT_EQ(c.perForm.size(), 3u);
    EXPECT_EQ(c.perForm[0].labels, Words{"Joh 1:3"});
    EXPECT_EQ(c.perForm[1].labels, (Words{"Joh 1:1", "Joh 1:4", "1Co 13:4"}));
    // Twice in Joh 1:1 gives one reference; "lo,gojx" is another word.
    EXPECT_EQ(c.perForm[2].labels, (Words{"Joh 1:1", "Joh 1:2", "1Co 13:4"}));
    std::size_t total = 0;
    for (const auto& p : c.perForm) total += p.labels.size();
    EXPECT_EQ(total, 7u);  // 1Co 13:4 holds two forms and counts twice
    // Occurrences: lo,goj twice in Joh 1:1 counts twice.
    EXPECT_EQ(c.perForm[0].occurrences, 1u);
    EXPECT_EQ(c.perForm[1].occurrences, 3u);
    EXPECT_EQ(c.perForm[2].occurrences, 4u);
    // The total alone counts the same occurrences and gathers no list.
    const auto counted = fctConcordanceNA272(f.data, forms, FormLabels::Skipped);
    for (std::size_t i = 0; i < forms.size(); ++i) {
        EXPECT_EQ(counted.perForm[i].occurrences, c.perForm[i].occurrences) << forms[i];
        EXPECT_TRUE(counted.perForm[i].labels.empty());
    }

    // One form alone gives what it gives among others.
    EXPECT_EQ(fctConcordanceNA272(f.data, Words{"lo,gou"}).perForm[0].labels, c.perForm[1].labels);
    EXPECT_EQ(formReferenceList(c.perForm[0].labels), "\r\nJoh 1:3");
    EXPECT_EQ(formReferenceList({}), "");
}

TEST(MorphGlossor, MissingFilesGiveAMessage) {
    TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    const auto s = morphGlossorSearch(data, "lo,goj");
    EXPECT_TRUE(s.forms.empty());
    EXPECT_NE(s.message.find("na27p.txt"), std::string::npos);
    const auto c = fctConcordanceNA272(data, Words{"lo,goj"});
    ASSERT_EQ(c.perForm.size(), 1u);
    EXPECT_TRUE(c.perForm[0].labels.empty());
    EXPECT_NE(c.message.find("na27.txt"), std::string::npos);
}

TEST(MorphGlossor, VersePlaceOfALabel) {
    const auto p = versePlaceForLabel(" 1Co 13:4 ");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->book, "1 Corinthiens");
    EXPECT_EQ(p->chapter, "13");
    EXPECT_EQ(p->verse, "4");
    EXPECT_EQ(versePlaceForLabel("Luk 1:80")->verse, "80");
    EXPECT_FALSE(versePlaceForLabel("Xyz 1:1"));
    EXPECT_FALSE(versePlaceForLabel("Joh 1:"));
    EXPECT_FALSE(versePlaceForLabel("lo,goj"));
}

TEST(ParadigmTable, RoutingByWholeWords) {
    struct Case {
        const char* analysis;  // UTF-8
        ParadigmTable table;
        std::optional<int> row;
    };
    const Case cases[] = {
        {"verbe indicatif présent actif 3e personne singulier ", ParadigmTable::Verb, 2},
        {"verbe participe aoriste actif nominatif masculin singulier ", ParadigmTable::Verb, 1},
        {"verbe infinitif aoriste actif ", ParadigmTable::Verb, 0},
        {"verbe indicatif imparfait actif ", ParadigmTable::Verb, 3},
        {"verbe indicatif plusqueparfait actif ", ParadigmTable::Verb, 6},
        {"verbe indicatif futur du parfait actif ", ParadigmTable::Verb, 4},
        {"nom commun nominatif neutre singulier ", ParadigmTable::Noun, 0},
        {"nom commun accusatif neutre singulier ", ParadigmTable::Noun, 2},
        {"nom commun génitif masculin pluriel ", ParadigmTable::Noun, 3},
        {"nom commun vocatif masculin singulier ", ParadigmTable::Noun, 1},
        {"adverbe ", ParadigmTable::Noun, std::nullopt},
        {"conjonction de coordination ", ParadigmTable::Noun, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.analysis);
        const std::string a = W(c.analysis);
        EXPECT_EQ(paradigmTableFor({a}), c.table);
        EXPECT_EQ(paradigmRow(a, c.table), c.row);
    }
    // One verbal form makes the whole table a verb table.
    EXPECT_EQ(paradigmTableFor({W("adverbe "), W("verbe infinitif présent actif ")}), ParadigmTable::Verb);
}

TEST(ParadigmTable, NounPageBytes) {
    const std::vector<ParadigmForm> forms{
        {"lo,gon", W("nom commun accusatif masculin singulier "), "\r\nJoh 1:3"},
        {"lo,goj<", W("nom commun nominatif masculin singulier "), "\r\nJoh 1:1\r\nJoh 1:2"},
        {"kai,", W("conjonction de coordination "), "\r\nJoh 1:9"},
    };
    const std::string head = "<td><strong><font size='2' face='Arial, Helvetica, sans-serif'>";
    const std::string plain = "<td><div align='center'><font size='4' face='Bwgrkn'>";
    const std::string end = "</font></strong></td>";
    const std::string th = "<td><div align='center'><strong><font size='2' face='Arial, Helvetica, sans-serif'>";
    const std::string expected =
        "<html><head><title>Document sans titre</title><meta http-equiv='Content-Type' content='text/html; "
        "charset=iso-8859-1'></head><body><table width='100%' border='1'><tr>" +
        th + "Cas</font></strong></div></td>" + th + "Forme</font></strong></div></td>" + th +
        "R&eacute;f&eacute;rences</font></strong></div></td></tr>"
        "<tr><td width='19%'><strong><font size='2' face='Arial, Helvetica, sans-serif'>Nominatif" + end +
        "<td width='35%'><div align='center'><font size='4' face='Bwgrkn'> lo,goj&lt;</font></div></td>"
        "<td width='35%'><font size='1'> \r\nJoh 1:1\r\nJoh 1:2</font></td></tr>"
        "<tr><td width='12%'><strong><font size='2' face='Arial, Helvetica, sans-serif'>Vocatif" + end +
        "<td width='42%'><div align='center'><font size='4' face='Bwgrkn'></font></div></td>"
        "<td width='46%'><font size='1'></font></td></tr>"
        "<tr>" + head + "Accusatif" + end + plain + " lo,gon</font></div></td><td><font size='1'> \r\nJoh 1:3</font></td></tr>"
        "<tr>" + head + "G&eacute;nitif" + end + plain + "</font></div></td><td><font size='1'></font></td></tr>"
        "<tr>" + head + "Datif" + end + plain + "</font></div></td><td><font size='1'></font></td></tr>"
        "</table></body></html>";
    EXPECT_EQ(paradigmPage(forms), expected);
    // An empty list gives the noun table with empty rows.
    EXPECT_NE(paradigmPage({}).find("Datif"), std::string::npos);
}

}  // namespace
}  // namespace orvanel
