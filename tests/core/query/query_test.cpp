#include "core/query/evaluation.h"
#include "core/query/filters.h"
#include "core/query/query_language.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace orvanel::query {
namespace {

using Refs = std::vector<std::string>;

// ---- the language -------------------------------------------------------------------------

struct ParseCase {
    std::string text;
    std::vector<std::pair<std::string, std::string>> terms;  // word, code
    std::string exclusion;                                    // "" for none
    std::string suffix;                                       // "!" for none
    std::string error;                                        // a part of the message
};

TEST(QueryLanguage, EveryFormAndEveryError) {
    const std::vector<ParseCase> cases = {
        {"logoj", {{"logoj", "*"}}, "", "!", ""},
        {"  logoj@nnmsc ", {{"logoj", "nnmsc"}}, "", "!", ""},
        {"logoj@", {{"logoj", ""}}, "", "!", ""},
        {"*@n*", {{"*", "n*"}}, "", "!", ""},
        {"logoj@*-kai", {{"logoj", "*"}}, "kai", "!", ""},
        {"logoj@n@s", {{"logoj", "ns"}}, "", "!", ""},
        {"o@dnms>logoj@*", {{"o", "dnms"}, {"logoj", "*"}}, "", "!", ""},
        {"o>logoj", {{"o", "*"}, {"logoj", "*"}}, "", "!", ""},
        {"o@d*>logoj@n*-qeoj", {{"o", "d*"}, {"logoj", "n*"}}, "qeoj", "!", ""},
        {"logoj/Paul", {{"logoj", "*"}}, "", "Paul", ""},
        {"logoj/ Paul", {{"logoj", "*"}}, "", " Paul", ""},
        {"logoj/Jn>x", {{"logoj", "*"}}, "", "Jn>x", ""},       // ">" after "/" is the suffix's
        {"logoj@*-a b", {{"logoj", "*"}}, "a b", "!", ""},      // the exclusion as typed
        {"", {}, "", "", "Il n'y pas de recherche"},
        {"   /Paul", {}, "", "", "Il n'y pas de recherche"},
        {"@n", {}, "", "", "Il manque le mot avant"},
        {"o@d>@n", {}, "", "", "Il manque le mot avant"},
        {">logoj", {}, "", "", "de part et d'autre"},
        {"logoj>", {}, "", "", "de part et d'autre"},
        {"a>b>c", {}, "", "", "Un seul \">\""},
        {"logoj-kai", {}, "", "", "L'exclusion se place"},
        {"a@b-c>d@e", {}, "", "", "L'exclusion se place"},
        {"a@b>d-e", {}, "", "", "L'exclusion se place"},
        {"logoj@n-", {}, "", "", "Rien \xE0 exclure"},
        {"logoj@n-  ", {}, "", "", "Rien \xE0 exclure"},
        {"lo goj@n", {}, "", "", "ne doit pas contenir d'espace"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedQuery parsed = parseQuery(c.text);
        if (!c.error.empty()) {
            EXPECT_FALSE(parsed.query);
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
            continue;
        }
        ASSERT_TRUE(parsed.query) << parsed.error;
        const Query& q = *parsed.query;
        ASSERT_EQ(q.terms.size(), c.terms.size());
        for (std::size_t i = 0; i < c.terms.size(); ++i) {
            EXPECT_EQ(q.terms[i].word, c.terms[i].first);
            EXPECT_EQ(q.terms[i].code, c.terms[i].second);
        }
        EXPECT_EQ(q.exclusion.value_or(""), c.exclusion);
        EXPECT_EQ(q.suffix.value_or("!"), c.suffix);
    }
}

TEST(QueryLanguage, NormalisedLinesKeepCodeBeginningsAndVerbLetters) {
    std::string line = "Rev 1:1  VApoka,luyij avpoka,luyij (nnfsc) Qeo,file (nvmsp) (avmsn) @dvfs) e;doxe (viaa3s) ~[x]";
    fctEnleveAccentsNA27Spe2(line);
    EXPECT_EQ(line, "Re 1:1  Apokaluyij apokaluyij (nnfsc) Qeofile (\xB2msp) (+msn) @{fs) edoxe (viaa3s) x");
    std::string id = "h=n eivmi, (viia3s) lo,goj lo,goj (nnmsc)";
    fctEnleveAccentsNA27Spe(id);
    EXPECT_EQ(id, "hn eimi (viia3s) logoj logoj nnmsc)");
    // The prepared code follows the same rule: a pronoun vocative loses its "v" as the lines do.
    EXPECT_EQ(preparedCode("rpvms"), "rpms");
    EXPECT_EQ(preparedCode("nvmsc"), "\xB2msc");
    EXPECT_EQ(preparedCode("n*"), "n");
    EXPECT_EQ(preparedCode("viaa3s"), "viaa3s");
}

// ---- evaluation over a ten-line New Testament --------------------------------------------

class QueryData : public ::testing::Test {
protected:
    void SetUp() override {
        write("NA27/na27p.txt", {
            "Mat 1:1  bi,bloj bi,bloj (nnfsc) gene,sewj ge,nesij (ngfsc) VIhsou/ VIhsou/j (ngmsp)",
            "Mat 1:2  VAbraa.m VAbraa,m (nnmsp) evge,nnhsen genna,w (viaa3s) to.n o` (dams) VIsaa,k VIsaa,k (namsp)",
            "Mat 1:2  kai. kai, (cc) VIsaa.k VIsaa,k (nnmsp)",
            "Mar 1:1  VArch. avrch, (nnfsc) tou/ o` (dgns) euvaggeli,ou euvagge,lion (ngnsc)",
            "Luk 1:3  e;doxe doke,w (viaa3s) kavmoi. kavgw, (rpdxs) kra,tiste kra,tistoj (avmsn) Qeo,file Qeo,filoj (nvmsp)",
            "Joh 1:1  kai. kai, (cc) o` o` (dnms) lo,goj lo,goj (nnmsc) kai. kai, (cc) de. de, (x) h+n eivmi, (viia3s)",
            "Act 1:1  to.n o` (dams) me.n me,n (x) lo,gon lo,goj (namsc)",
            "Rom 1:7  su. su, (rpvms) ou_toj ou_toj (rdnms) avdelfoi, avdelfo,j (nvmpc)",
            "Rev 1:1  VApoka,luyij avpoka,luyij (nnfsc) div dia, (pg) VIhsou/ VIhsou/j (ngmsp)",
            "Heb 1:1  polumerw/j polumerw/j (b) o` o` (dnms) qeo.j qeo,j (nnmsc) lalh,saj lale,w (vpaanms)",
        });
        write("LXX/lxx.txt", {"Gen 1:1  evn evn (pd) avrch/| avrch, (ndfsc) o` o` (dnms) qeo.j qeo,j (nnmsc)"});
        write("APF/apm.txt", {
            "1Cl 1:1 h` o` @dnfs) evkklhsi,a evkklhsi,a @nnfsc) tou/ o` @dgms) qeou/ qeo,j @ngmsc)",
            "paroikou/sa paroike,w @vpaanfs)",
            "HV1 1:1 o` o` @dnms) qeo.j qeo,j @nnmsc)",
        });
    }
    void write(const std::string& path, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        dir_.write("data/modules/" + path, text);
    }
    DataFolder data() const { return DataFolder(dir_.path() / "data", dir_.path() / "user"); }
    SearchResult run(const std::string& text, const std::string& corpus = "NA27") {
        const ParsedQuery parsed = parseQuery(text);
        EXPECT_TRUE(parsed.query) << parsed.error;
        return parsed.query ? runQuery(data(), corpus, *parsed.query) : SearchResult{};
    }
    test::TempDir dir_;
};

TEST_F(QueryData, OneTermQueries) {
    const std::vector<std::pair<std::string, Refs>> cases = {
        // every verse with an item; the two lines labelled Mat 1:2 both count
        {"*@*", {"Mat 1:1", "Mat 1:2", "Mat 1:2", "Mar 1:1", "Luk 1:3", "Joh 1:1", "Act 1:1", "Rom 1:7", "Rev 1:1",
                 "Heb 1:1"}},
        // codes beginning "n", not "nv" (Luk 1:3 and Rom 1:7 hold only vocative nouns)
        {"*@n*", {"Mat 1:1", "Mat 1:2", "Mat 1:2", "Mar 1:1", "Joh 1:1", "Act 1:1", "Rev 1:1", "Heb 1:1"}},
        {"*@nnmsc", {"Joh 1:1", "Heb 1:1"}},
        {"*@nvmsp", {"Luk 1:3"}},
        {"*@rpvms", {"Rom 1:7"}},            // the pronoun dialog's vocative is found
        {"logon@n*", {"Joh 1:1", "Act 1:1"}},  // a form: every form of its lemma, code ignored
        {"logoj", {"Joh 1:1", "Act 1:1"}},
        {"lo,gon", {"Joh 1:1", "Act 1:1"}},   // typed with its accent
        {"de@", {"Joh 1:1"}},                // the letter "x" alone: "men (x)" is another lemma
        {"o@*-lalew", {"Mat 1:2", "Mar 1:1", "Joh 1:1", "Act 1:1"}},
        {"o@*-Mat", {"Mat 1:2", "Mar 1:1", "Joh 1:1", "Act 1:1", "Heb 1:1"}},  // the reference is never searched
        {"hn@viia3s", {"Joh 1:1"}},          // "h+n": its combined sign left out, as the others
        {"h+n", {"Joh 1:1"}},
        {"outoj", {"Rom 1:7"}},              // "ou_toj"
        {"di", {"Rev 1:1"}},                 // elided "div": every form of "dia"
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const SearchResult r = run(text);
        EXPECT_FALSE(r.stopped) << r.message;
        EXPECT_EQ(r.references, expected);
    }
}

TEST_F(QueryData, TwoTermsFollowTheWorkedExampleAndWriteTheScratchList) {
    SearchResult r = run("kai@cc>o@dnms");
    EXPECT_EQ(r.references, Refs{"Joh 1:1"});
    EXPECT_EQ(r.scratch, " o o (dnms)");
    std::ifstream scratch(dir_.path() / "user" / "tools" / "temp.txt", std::ios::binary);
    std::stringstream written;
    written << scratch.rdbuf();
    EXPECT_EQ(written.str(), " o o (dnms)\r\n");

    // Several checks and consecutive lines of one label give one entry.
    r = run("*@*>*@*");
    EXPECT_EQ(r.references, (Refs{"Mat 1:1", "Mat 1:2", "Mar 1:1", "Luk 1:3", "Joh 1:1", "Act 1:1", "Rom 1:7",
                                  "Rev 1:1", "Heb 1:1"}));
    r = run("kai@cc>de@x-logoj");
    EXPECT_TRUE(r.references.empty());
    r = run("kai@cc>xyzzy@*");
    EXPECT_TRUE(r.stopped);
}

TEST_F(QueryData, CorporaWithAtCodesMatchTheItemAfterAndKeepWholeKeys) {
    EXPECT_EQ(run("*@dnfs>*@nnfsc", "APF-G").references, Refs{"1Cl 1:1"});
    // a continuation line is searched with its record and gives the record's reference
    EXPECT_EQ(run("*@vpaanfs", "APF-G").references, Refs{"1Cl 1:1"});
    EXPECT_EQ(run("o@dnms", "APF-G").references, Refs{"HV1 1:1"});
    // "Rev" is cut from the line as read
    EXPECT_EQ(run("*@pg").references, Refs{"Rev 1:1"});
}

TEST_F(QueryData, FailuresStopTheSearchWithAMessage) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"xyz@n", "NA27", "Ce mot ne figure pas dans le Nouveau Testament"},
        {"xyz", "LXX", "Ce mot ne figure pas dans la Septante"},
        {"xyz", "APF-G", "Ce mot ne figure pas dans la Septante"},
        // the corpus chosen is named beside the Septuagint its words are looked up in
        {"xyz", "APF-G", "mots du corpus APF-G"},
        {"*@*", "VUL", "Corpus inconnu"},
        {"*@*", "JOS", "est introuvable"},
    };
    for (const auto& [text, corpus, message] : cases) {
        SCOPED_TRACE(text + " " + corpus);
        const SearchResult r = run(text, corpus);
        EXPECT_TRUE(r.stopped);
        EXPECT_TRUE(r.references.empty());
        EXPECT_NE(r.message.find(message), std::string::npos) << r.message;
    }
}

// A text without one labelled line holds no record: every query finds nothing, whatever its
// word (an empty one included).
TEST_F(QueryData, ATextWithoutLabelledLinesFindsNothing) {
    write("NA27/na27p.txt", {"j", "sans r\xE9" "f\xE9" "rence"});
    for (const std::string text : {";*@*@*", "*@*", "kai,@cc"}) {
        SCOPED_TRACE(text);
        const SearchResult r = run(text);
        EXPECT_TRUE(r.references.empty());
    }
}

TEST_F(QueryData, WordIdentification) {
    struct Case {
        std::string word, letter, kind, lemma;
    };
    const std::vector<Case> cases = {
        {"genesewj", "n", "nom", "genesij"},
        {"hn", "v", "verbe", "eimi"},
        {"logoj", "n", "nom", "logoj"},         // form equal to its lemma
        {"o", "d", "article", "o"},
        {"ton", "d", "article", "o"},
        {"di", "p", "pr\xE9position", "dia"},   // elided: the lemma of its item
        {"outoj", "r", "pronom", "outoj"},     // stored "ou_toj"
        {"logoj@d", "n", "nom", "logoj"},       // the code after "@" is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const WordIdentity id = fctCQuoiCeMot(data(), "NA27", c.word);
        ASSERT_TRUE(id.found) << id.message;
        EXPECT_EQ(id.letter, c.letter);
        EXPECT_EQ(id.kind, c.kind);
        EXPECT_EQ(id.lemma, c.lemma);
    }
    EXPECT_FALSE(fctCQuoiCeMot(data(), "NA27", "*").found);
    EXPECT_TRUE(fctCQuoiCeMot(data(), "NA27", "*").message.empty());
    EXPECT_EQ(fctCQuoiCeMot(data(), "NA27", "lo,goj@n").lemma, "logoj");  // typed with its accent
    EXPECT_EQ(fctCQuoiCeMot(data(), "NA27", "logou").message, "Ce mot ne figure pas dans le Nouveau Testament");
    // A reference is not a word of the text.
    EXPECT_FALSE(fctCQuoiCeMot(data(), "NA27", "1:3").found);
    // The Apostolic Fathers are identified in the Septuagint.
    EXPECT_EQ(fctCQuoiCeMot(data(), "APF-G", "arch").lemma, "arch");
}

TEST_F(QueryData, StatisticsCountEachGroupOnce) {
    Statistics s = queryStatistics(data(), "NA27", "*@*");
    EXPECT_EQ(s.total, 10u);
    EXPECT_EQ(s.groups, (std::array<std::size_t, 5>{6, 2, 2, 1, 0}));  // Ev, Lc, Jn, Paul, EC
    s = queryStatistics(data(), "NA27", "*@*/Paul");
    EXPECT_EQ(s.total, 1u);
    EXPECT_EQ(s.groups, (std::array<std::size_t, 5>{0, 0, 0, 1, 0}));
    s = queryStatistics(data(), "NA27", "xyz");
    EXPECT_EQ(s.message, "Ce mot ne figure pas dans le Nouveau Testament");
}

// ---- filters, copy and hits ---------------------------------------------------------------

TEST(QueryFilters, KeepTheirKeysInOrder) {
    const Refs list = {"Mat 1:1", "Joh 3:16", "Act 2:1", "Luk 1:1", "Rom 1:1", "Heb 1:1", "Phm 1:1", "1Jo 1:1",
                       "Re 21:4", "Rev 1:1", "Jam 1:1", "Mat 1:1"};
    EXPECT_EQ(fctFiltreEvangiles(list), (Refs{"Mat 1:1", "Joh 3:16"}));  // stops at "Act"
    EXPECT_EQ(fctFiltreLuc(list), (Refs{"Act 2:1", "Luk 1:1"}));
    EXPECT_EQ(fctFiltreJean(list), (Refs{"Joh 3:16", "1Jo 1:1", "Re 21:4", "Rev 1:1"}));
    EXPECT_EQ(fctFiltrePaul(list), (Refs{"Rom 1:1", "Phm 1:1"}));
    EXPECT_EQ(fctFiltrePaulHb(list), (Refs{"Rom 1:1", "Heb 1:1", "Phm 1:1"}));
    EXPECT_EQ(fctFiltreEC(list), (Refs{"Jam 1:1"}));
    EXPECT_EQ(fctFiltreLuc(fctFiltreEvangiles({"Luk 1:1", "Mat 1:1", "Act 1:1"})), Refs{"Luk 1:1"});

    EXPECT_EQ(filterForSuffix(std::string("Paul")), CorpusFilter::Paul);
    EXPECT_EQ(filterForSuffix(std::string("\xE9p\xEEtres catholiques")), CorpusFilter::EC);
    EXPECT_FALSE(filterForSuffix(std::string(" Paul")));
    EXPECT_FALSE(filterForSuffix(std::string("Ev")));
    EXPECT_FALSE(filterForSuffix(std::nullopt));
    EXPECT_EQ(filterNote(std::nullopt), " Aucun filtre.");
}

TEST(QueryFilters, CopyTextNamesEachBookOnce) {
    EXPECT_EQ(copyText({"Mat 1:1", "Mat 1:2", "Mar 2:3"}), "Matthieu 1:1, 1:2, Marc 2:3.");
    EXPECT_EQ(copyText({"Re 21:4"}), "R\xE9v\xE9lation 21:4.");
    EXPECT_EQ(copyText({}), "");
}

TEST(QueryHits, KeyTableAndVersionMap) {
    struct Case {
        std::string entry, corpus, version, book, chapter, verse;
    };
    const std::vector<Case> cases = {
        {"Mat 5:3", "NA27", "NA27", "Matthieu", "5", "3"},
        {"  Mat 5:3  ", "NA27", "NA27", "Matthieu", "5", "3"},
        {"Re 21:4", "NA27", "NA27", "R\xE9v\xE9lation", "21", "4"},
        {"Rev 21:4", "NA27", "NA27", "R\xE9v\xE9lation", "21", "4"},
        {"Le 19:18", "LXX", "LXX", "L\xE9vitique", "19", "18"},
        {"Sol 2:1", "LXX", "LXX", "Cantique des cantiques", "2", "1"},
        {"Ant 18:63", "JOS", "Flavius Jos\xE8phe", "Antiquit\xE9s juda\xEFques", "18", "63"},
        {"Ant 1:1234", "JOS", "Flavius Jos\xE8phe", "Antiquit\xE9s juda\xEFques", "1", "1234"},
        {"Opi 1:5", "PHIL", "Philon - Gr", "De opificio mundi", "1", "5"},
        {"Prv 2:3", "PHIL", "Philon - Gr", "De providentia", "2", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto hit = queryHit(c.entry, c.corpus);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->version, c.version);
        EXPECT_EQ(hit->book, c.book);
        EXPECT_EQ(hit->chapter, c.chapter);
        EXPECT_EQ(hit->verse, c.verse);
    }
    for (const std::string entry : {"Xyz 1:1", "IEP 1:1", "", "Mat", "Mat 5"}) EXPECT_FALSE(queryHit(entry, "NA27")) << entry;
}

// The fuzz target's seeds run here as queries over the fixture: each gives its references in
// the New Testament (or its parse error), and no corpus breaks on any of them.
TEST_F(QueryData, FuzzSeedsRunCleanly) {
    struct Seed {
        std::string query;
        Refs na27;
        std::string error;  // a part of the parse error; empty when the query parses
    };
    const std::map<std::string, Seed> seeds = {
        {"seed1", {"*@*", {"Mat 1:1", "Mat 1:2", "Mat 1:2", "Mar 1:1", "Luk 1:3", "Joh 1:1", "Act 1:1", "Rom 1:7",
                           "Rev 1:1", "Heb 1:1"}, ""}},
        {"seed2", {"*@n*", {"Mat 1:1", "Mat 1:2", "Mat 1:2", "Mar 1:1", "Joh 1:1", "Act 1:1", "Rev 1:1", "Heb 1:1"}, ""}},
        {"seed3", {"*@nnmsc", {"Joh 1:1", "Heb 1:1"}, ""}},
        {"seed4", {"kai@cc>o@dnms", {"Joh 1:1"}, ""}},
        {"seed5", {"o@*>logoj@*", {"Joh 1:1"}, ""}},  // only in John 1:1 does a form of logoj follow o
        {"seed6", {"logoj@n*-kai", {"Act 1:1"}, ""}},  // John 1:1 holds kai
        {"seed7", {"logoj@", {}, ""}},  // the letter alone is the code: " logoj (n)" is in no line
        {"seed8", {"de@/Paul", {"Joh 1:1"}, ""}},  // the suffix is the filter's, not the search's
        {"seed9", {"*@dnfs>*@nnfsc", {}, ""}},     // no feminine article in this New Testament
        {"seed10", {"a>b>c", {}, "Un seul \">\""}},
        {"seed11", {"@n", {}, "Il manque le mot avant"}},
        {"seed12", {"logoj@n-", {}, "Rien \xE0 exclure"}},
        {"seed13", {"kai@cc", {"Mat 1:2", "Joh 1:1"}, ""}},
        // Every verse with an item, as "*@*"; its own corpus text holds no labelled line.
        {"seed14", {";*@*@*", {"Mat 1:1", "Mat 1:2", "Mat 1:2", "Mar 1:1", "Luk 1:3", "Joh 1:1", "Act 1:1",
                               "Rom 1:7", "Rev 1:1", "Heb 1:1"}, ""}},
    };
    const std::filesystem::path folder = std::filesystem::path(ORVANEL_SOURCE_DATA_DIR) / ".." / "fuzz" / "corpus" / "query";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ++files;
        const auto seed = seeds.find(name);
        ASSERT_NE(seed, seeds.end());
        std::ifstream in(entry.path(), std::ios::binary);
        std::string first;
        std::getline(in, first);
        EXPECT_EQ(first, seed->second.query);
        const ParsedQuery parsed = parseQuery(first);
        if (!seed->second.error.empty()) {
            EXPECT_FALSE(parsed.query);
            EXPECT_NE(parsed.error.find(seed->second.error), std::string::npos) << parsed.error;
            continue;
        }
        ASSERT_TRUE(parsed.query) << parsed.error;
        const SearchResult na27 = runQuery(data(), "NA27", *parsed.query);
        EXPECT_FALSE(na27.stopped) << na27.message;
        EXPECT_EQ(na27.references, seed->second.na27);
        for (const Corpus& corpus : kCorpora) runQuery(data(), corpus.name, *parsed.query);
    }
    EXPECT_EQ(files, seeds.size());
}

}  // namespace
}  // namespace orvanel::query
