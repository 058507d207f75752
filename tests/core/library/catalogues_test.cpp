#include "core/library/catalogues.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvanel;

namespace {

TEST(Catalogues, ListNamesAndKindsInOrder) {
    using K = CatalogueKind;
    const std::vector<std::pair<std::string_view, K>> expected = {
        {"SUDOC", K::Words}, {"Lectura", K::Words}, {"Biblindex", K::FixedPage}, {"BML", K::Words},
        {"Reference Search", K::Words}, {"WorldCat", K::Words}, {"The British Library", K::Words},
        {"OAister", K::Words}, {"Google Scholar", K::Words}, {"Questia", K::Words}, {"Google Print", K::Words},
        {"Archive", K::Words}, {"Gigapedia", K::Words}, {"JHS", K::Words}, {"Alibris", K::Words}, {"A9", K::Words},
        {"IngentaConnect", K::Words}, {"SAGE", K::Words}, {"Index Theologicus", K::FixedPage},
        {"Bible Translator Bibliography", K::Words}, {"Bible Commentaries Bibliography", K::Words},
        {"The Bible Translator", K::Words}, {"BSW", K::Words}, {"Frantiq", K::Words}, {"Rachel", K::Words},
        {"JSTOR", K::Words}, {"INIST", K::Words}, {"Gallica", K::Words}, {"---", K::None}, {"CCFR", K::Browser},
        {"Bibil", K::Browser}, {"ICP", K::Browser}, {"BRISE ES/Ville", K::Browser}, {"BILDI", K::FixedPage},
        {"Ariane", K::FixedPage}, {"Archim\xE8" "de", K::FixedPage}, {"Cyberth\xE8ses", K::FixedPage},
        {"PMC", K::Browser}, {"Portail SUDOC", K::Browser}, {"TREN", K::FixedPage},
        {"European Library", K::Browser}, {"Library of Congress", K::FixedPage}, {"TEL", K::Words},
    };
    ASSERT_EQ(expected.size(), kCatalogues.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, kCatalogues[i].name) << i;
        EXPECT_EQ(expected[i].second, kCatalogues[i].kind) << i;
        // Every catalogue but TEL and the separator has a description.
        EXPECT_EQ(i == 28 || i == 42, kCatalogues[i].description.empty()) << i;
    }
    EXPECT_EQ(kCatalogues[kListedCatalogues].name, "TEL");
}

TEST(Catalogues, LookUpIsExactAndSkipsTheSeparator) {
    EXPECT_EQ(findCatalogue("sudoc"), nullptr);
    EXPECT_EQ(findCatalogue("SUDOC "), nullptr);
    EXPECT_EQ(findCatalogue("---"), nullptr);
    EXPECT_EQ(catalogueDescription("sudoc"), "");
    EXPECT_EQ(catalogueDescription("TEL"), "");
    EXPECT_TRUE(catalogueDescription("PMC").find("l\x92" "ensemble") != std::string_view::npos);
    EXPECT_TRUE(catalogueTakesWords("TEL"));
    EXPECT_TRUE(catalogueTakesWords("ICP"));
    EXPECT_FALSE(catalogueTakesWords("CCFR"));
    EXPECT_FALSE(catalogueTakesWords("---"));
}

std::string addressOf(std::string_view name, std::string_view words) {
    const Catalogue* c = findCatalogue(name);
    return c ? catalogueAddress(*c, words) : "(none)";
}

TEST(Catalogues, SearchAddresses) {
    struct Case {
        std::string_view name, words, address;
    };
    const Case cases[] = {
        // Lower-case accents folded, the capital kept and sent in UTF-8.
        {"SUDOC", "\xC9glise \xE9t\xE9", "http://www.sudoc.abes.fr/DB=2.1/CHARSET=UTF-8/CMD?ACT=SRCHA&IKT=1016&SRT=RLV&TRM="
                                         "%C3%89glise+ete"},
        {"SUDOC", "", "http://www.sudoc.abes.fr/DB=2.1/CHARSET=UTF-8/CMD?ACT=SRCHA&IKT=1016&SRT=RLV&TRM="},
        // Characters that would change the query's meaning stay inside their value.
        {"SUDOC", "a&b #% \x9C", "http://www.sudoc.abes.fr/DB=2.1/CHARSET=UTF-8/CMD?ACT=SRCHA&IKT=1016&SRT=RLV&TRM="
                                 "a%26b+%23%25+%C5%93"},
        {"Lectura", "\xE7\xFC \xE2\xEE\xF4\xFB", "http://www.lectura.fr/fr/catalogues/resultats.cfm?mode=all&tou="
                                                 "%C3%A7%C3%BC+aiou&x=0&y=0"},
        // The journal's search declares ISO-8859-1.
        {"JHS", "\xC9glise", "http://search.atomz.com/search/?sp-q=%C9glise&sp-a=sp10022cb7&sp-g=2&sp-f=ISO-8859-1"},
        // One path segment: a slash cannot open another.
        {"Gigapedia", "a/b c", "http://gigapedia.com/1/a%2Fb+c"},
        {"TEL", "x", "http://tel.archives-ouvertes.fr/index.php?s_type=simple&submit=1&halsid=a81d4e62f0c9b3577e2d1c8f6a09b4e3"
                     "&orderby=DATEPROD&ascdesc=DESC&v_0=x&f_0=ANY&c_0=&begin_at=0"},
        {"BSW", "Paul", "http://www.google.fr/search?hl=fr&q=Paul+site%3Awww.bsw.org&btnG=Rechercher&meta="},
        {"TREN", "ignored", "http://www.tren.com/search.cfm?q="},
        {"CCFR", "ignored", "http://ccfr.bnf.fr/accdis/accdis.htm"},
        {"Bibil", "", "https://www.bibil.net/bibil//bi/fr/bibilhome.html?BiMenu=13&BiMain=4"},
        {"BRISE ES/Ville", "", "http://brise.univ-st-etienne.fr:8080/"},
        {"---", "x", "(none)"},
        {"sudoc", "x", "(none)"},
    };
    for (const Case& c : cases) EXPECT_EQ(addressOf(c.name, c.words), c.address) << c.name << " " << c.words;
    EXPECT_EQ(addressOf("OAister", "x").find("sid=" + std::string(kOaisterSession) + "&searchfield=Entire+Record&q1=x&op2"),
              std::string("http://quod.lib.umich.edu/cgi/b/bib/bib-idx?type=boolean&size=10&rgn1=entire+record"
                          "&rgn2=entire+record&rgn3=entire+record&c=oaister&")
                  .size());
    EXPECT_NE(addressOf("Rachel", "x").find("/F/" + std::string(kRachelSession) + "?func=find-b&request=x&find_code"),
              std::string::npos);
}

}  // namespace
