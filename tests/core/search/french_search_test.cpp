#include "core/search/french_search.h"
#include "core/search/dispatch.h"
#include "core/search/results.h"
#include "core/catalogue/references.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orvanel::search {
namespace {

using test::W;
using Labels = std::vector<std::string>;

// A small French text: Old Testament lines up to Malachie, then two lines of Matthieu 1 (the
// testament border), John, and Revelation.
constexpr const char* kText[] = {
    "Gen 1:1 Au commencement, Dieu créa les cieux et la terre.",
    "Gen 1:3 Dieu dit: Que la lumière soit! Et la lumière fut.",
    "Gen 1:5 Et Dieu, dit le texte, appela la lumière jour.",
    "Gen 2:3 Dieu bénit le septième jour, parce qu'en ce jour il se reposa de son oeuvre créée.",
    "Exo 3:2 L'ange de l'Éternel lui apparut dans une flamme de feu.",
    "Jos 24:27 Voici les paroles que dieu dit au peuple.",
    "Psa 119:105 Ta parole est une lampe à mes pieds, Et une lumière sur mon sentier.",
    "Isa 6:3 Ils criaient: Saint, saint, saint est l'Éternel des armées!",
    "Mal 4:6 Il ramènera le coeur des pères à leurs enfants.",
    "Mat 1:1 Généalogie de Jésus-Christ, fils de David, fils d'Abraham.",
    "Mat 1:2 Abraham engendra Isaac; Isaac engendra Jacob.",
    "Joh 1:1 Au commencement était la Parole, et la Parole était avec Dieu.",
    "Joh 3:16 Car Dieu a tant aimé le monde.",
    "Rev 4:8 Saint saint saint est le Seigneur Dieu, le Tout Puissant!",
    "Rev 15:3 Tes Œuvres sont grandes, Seigneur Dieu!",
};

class FrenchTextSearch : public ::testing::Test {
protected:
    void SetUp() override {
        std::string text;
        for (const char* line : kText) text += W(line) + "\r\n";
        dir_.write("data/modules/LSG/lsgfr.txt", text);
    }
    DataFolder data() const { return DataFolder(dir_.path() / "data", dir_.path() / "user"); }
    SearchResults run(SearchProcedure p, const std::string& words, const std::string& excluded = "",
                      const std::string& range = "bible", bool partial = false) const {
        return p(data(), makeRequest(W(words), W(excluded), partial, range));
    }

    test::TempDir dir_;
};

TEST(SearchWords, CountsTheWordsOfTheTrimmedText) {
    const struct {
        const char* typed;
        std::vector<std::string> words;
    } cases[] = {
        {"  Dieu  ", {"Dieu"}},
        {"Dieu  dit ", {"Dieu", "dit"}},  // two blanks give no empty word
        {"   ", {}},
        {"la lumi\xE8re fut", {"la", "lumi\xE8re", "fut"}},
    };
    for (const auto& c : cases) {
        const SearchRequest r = makeRequest(c.typed, "", false, "bible");
        EXPECT_EQ(r.wordList, c.words) << c.typed;
        EXPECT_EQ(r.wordCount, static_cast<std::int64_t>(c.words.size())) << c.typed;
        EXPECT_EQ(r.words, trim(c.typed));
    }
}

TEST_F(FrenchTextSearch, ProceduresByTypeAndRange) {
    const struct {
        SearchProcedure procedure;
        const char* words;
        const char* range;
        Labels labels;
    } cases[] = {
        // all words, any order and letter case
        {fctRechLSG1, "lumière dieu", "bible", {"Gen 1:3", "Gen 1:5"}},
        {fctRechLSG2, "saint", "at", {"Isa 6:3"}},
        {fctRechLSG3, "saint", "nt", {"Rev 4:8"}},
        {fctRechLSG3, "SEIGNEUR dieu", "nt", {"Rev 4:8", "Rev 15:3"}},  // case ignored for every word
        {fctRechLSG4, "dieu", "Joh", {"Joh 1:1", "Joh 3:16"}},
        {fctRechLSG4, "dieu", "Xyz", {}},  // a key that begins no line
        // one of the words: every word is tried, the third too
        {fctRechLSG5, "paix joie abraham", "bible", {"Mat 1:1", "Mat 1:2"}},
        {fctRechLSG6, "abraham lampe", "at", {"Psa 119:105"}},
        {fctRechLSG7, "abraham lampe", "nt", {"Mat 1:1", "Mat 1:2"}},
        {fctRechLSG8, "isaac monde", "Mat", {"Mat 1:2"}},
        // exact phrase: "Dieu, dit" leaves two blanks, so only "Dieu dit" and "dieu dit" match
        {fctRechLSG9, "Dieu dit", "bible", {"Gen 1:3", "Jos 24:27"}},
        {fctRechLSG10, "au commencement", "at", {"Gen 1:1"}},
        {fctRechLSG11, "au commencement", "nt", {"Joh 1:1"}},
        {fctRechLSG12, "une lampe", "Psa", {"Psa 119:105"}},
        // whole words: the label is not searched, "cr" is not in "créa", apostrophes bound
        {fctRechLSG1, "1", "bible", {}},
        {fctRechLSG1, "Gen", "bible", {}},
        {fctRechLSG1, "cr", "bible", {}},
        {fctRechLSG1, "Éternel", "bible", {"Exo 3:2", "Isa 6:3"}},
        {fctRechLSG1, "l'Éternel", "bible", {"Exo 3:2", "Isa 6:3"}},
        {fctRechLSG1, "œuvres", "bible", {"Rev 15:3"}},
        {fctRechLSG1, "uvres", "bible", {}},
        {fctRechLSG1, "soit", "bible", {"Gen 1:3"}},  // before "!"
        {fctRechLSG1, "Jésus", "bible", {"Mat 1:1"}},  // before "-"
    };
    for (const auto& c : cases) {
        const SearchResults r = run(c.procedure, c.words, "", c.range);
        EXPECT_EQ(r.labels, c.labels) << c.words << " / " << c.range;
        EXPECT_EQ(r.passages, static_cast<std::int64_t>(c.labels.size())) << c.words;
        EXPECT_EQ(r.lines.size(), c.labels.size());
        EXPECT_TRUE(r.message.empty());
    }
}

TEST_F(FrenchTextSearch, PartialWordsMatchInsideLongerWords) {
    EXPECT_EQ(run(fctRechLSG1, "cr", "", "bible", true).labels, (Labels{"Gen 1:1", "Gen 2:3", "Isa 6:3"}));
    EXPECT_EQ(run(fctRechLSG5, "uvres", "", "bible", true).labels, (Labels{"Rev 15:3"}));
}

TEST_F(FrenchTextSearch, TestamentRangesStartAndStopAtMatthewOne) {
    EXPECT_EQ(run(fctRechLSG6, "Abraham coeur", "", "at").labels, (Labels{"Mal 4:6"}));
    EXPECT_EQ(run(fctRechLSG7, "Abraham coeur", "", "nt").labels, (Labels{"Mat 1:1", "Mat 1:2"}));
    // An excluded first line of Matthieu is not listed and the range still starts there.
    EXPECT_EQ(run(fctRechLSG7, "Abraham", "David", "nt").labels, (Labels{"Mat 1:2"}));
    EXPECT_EQ(run(fctRechLSG6, "Abraham", "David", "at").labels, Labels{});
}

TEST_F(FrenchTextSearch, ExclusionIsExactExceptInTheOneBookSearch) {
    EXPECT_EQ(run(fctRechLSG2, "saint", "Saint").labels, Labels{});
    EXPECT_EQ(run(fctRechLSG3, "saint", "Seigneur Dieu,").labels, Labels{});  // raw text, punctuation kept
    EXPECT_EQ(run(fctRechLSG3, "saint", "SAINT").labels, (Labels{"Rev 4:8"}));
    EXPECT_EQ(run(fctRechLSG4, "saint", "SAINT", "Rev").labels, Labels{});
    EXPECT_EQ(run(fctRechLSG1, "dieu", "Rev").labels.size(), 9u);  // the label is not text to exclude
}

TEST_F(FrenchTextSearch, EveryWholeWordOccurrenceCounts) {
    const SearchResults jour = run(fctRechLSG1, "jour");
    EXPECT_EQ(jour.passages, 2);
    EXPECT_EQ(jour.occurrences, 3);  // twice in Gen 2:3, once in Gen 1:5
    const SearchResults saint = run(fctRechLSG1, "saint");
    EXPECT_EQ(saint.occurrences, 6);  // "Saint, saint, saint" and "Saint saint saint"
    EXPECT_EQ(saint.summary, W("1 mot,  6 occurrences,  2 passages trouvés."));
}

// A phrase is looked for from its rarest word in the text: not from "the", the first of the
// longest, in "the son of man"; the phrase's verses are the same whatever the anchor.
TEST(FrenchPhraseAnchor, TheRarestWordOfThePhraseInTheText) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Gen 1:" + std::to_string(i) + " and the man of the house, the son of the king, the son of the queen\r\n";
    text += "Mat 8:20 the Son of man hath not where to lay his head\r\n";
    const struct {
        const char* phrase;
        std::string text;
        const char* anchor;
    } cases[] = {
        {"the son of man", text, "man"},           // 41 "man", 81 "son", 201 "the"
        {"The Son of Man hath", text, "hath"},
        {"the son of man", "", "the"},             // no text: the longest, the first of them
        {"of man", "of man of man", "man"},        // a tie: the longer
    };
    for (const auto& c : cases) EXPECT_EQ(phraseAnchor(c.phrase, c.text), c.anchor) << c.phrase;
}

TEST(FrenchPhraseAnchor, ThePhraseFindsEveryVerseOfTheSampleBible) {
    const auto kjv = std::filesystem::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv-vpl.txt";
    ASSERT_TRUE(std::filesystem::exists(kjv)) << "scripts/make-sample-data makes " << kjv;
    test::TempDir dir;
    dir.write("data/modules/LSG/lsgfr.txt", *readFileBytes(kjv));
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    // grep -c -i -w -F "the son of man" data/modules/KJV/kjv-vpl.txt
    EXPECT_EQ(fctRechLSG9(data, makeRequest("the son of man", "", false, "bible")).passages, 95);
}

TEST_F(FrenchTextSearch, Summaries) {
    EXPECT_EQ(run(fctRechLSG1, "absent").summary, W("1 mot,  0 occurrence,  0 passage trouvé."));
    EXPECT_EQ(run(fctRechLSG1, "saint est").summary, W("2 mots,  6 occurrences,  2 passages trouvés."));
    EXPECT_EQ(run(fctRechLSG2, "absent").summary, W("1 mot, 0 passage trouvé."));
    EXPECT_EQ(run(fctRechLSG9, "Dieu dit").summary, W("2 mots, 2 passages trouvés."));
    EXPECT_EQ(singularSummary("11 mots, 3 passages"), "11 mots, 3 passages");
    EXPECT_EQ(singularSummary("1 mot, 3 passages"), "1 mot, 3 passages");
}

TEST_F(FrenchTextSearch, ResultLinesAndLabels) {
    const SearchResults r = run(fctRechLSG1, "lampe");
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], W("Psa 119:105 Ta parole est une lampe à mes pieds, Et une..."));
    EXPECT_EQ(run(fctRechLSG1, "monde").lines, (std::vector<std::string>{W("Joh 3:16 Car Dieu a tant aimé le monde....")}));
    EXPECT_EQ(verseLabel("  Gen 1:1 Au"), "Gen 1:1");
    EXPECT_EQ(verseLabel("Gen 1:1"), "Gen 1:1");
}

TEST(FrenchTextSearchFailure, AMissingTextGivesNoResultAndNamesIt) {
    test::TempDir dir;
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    const SearchResults r = fctRechLSG1(data, makeRequest("Dieu", "", false, "bible"));
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.summary, W("1 mot,  0 occurrence,  0 passage trouvé."));
    EXPECT_NE(r.message.find("lsgfr.txt"), std::string::npos);
}

TEST(SearchDispatch, RowsAndRanges) {
    EXPECT_EQ(findProcedure("LSG", SearchType::ExactPhrase, RangeOption::Book)->run, &fctRechLSG12);
    EXPECT_EQ(findProcedure("NA27", SearchType::ExactPhrase, RangeOption::NT)->procedure, "fctRechNA274");
    EXPECT_EQ(findProcedure("NA27", SearchType::AllWords, RangeOption::Bible), nullptr);
    EXPECT_EQ(findProcedure("TM*", SearchType::OneOfWords, RangeOption::AT), nullptr);
    EXPECT_EQ(findProcedure("lsg", SearchType::ExactPhrase, RangeOption::Bible), nullptr);
    EXPECT_EQ(kSearchDispatch.size(), 22u);
    EXPECT_EQ(rangeValue(RangeOption::Book, W("Esaïe")), "Isa");
    EXPECT_EQ(rangeValue(RangeOption::Book, "Inconnu"), "Inconnu");
    EXPECT_EQ(rangeValue(RangeOption::NT, "Inconnu"), "nt");
    EXPECT_EQ(bookNames(BookList::NewTestament).front(), "Matthieu");
    EXPECT_EQ(bookNames(BookList::OldTestament).size(), 39u);
    EXPECT_EQ(bookNames(BookList::All).size(), 66u);
}

TEST(SearchResultsUse, ClickedLines) {
    const struct {
        const char* line;
        const char* book;
        const char* chapter;
        const char* verse;
    } cases[] = {
        {"Psa 119:105 Ta parole est une lampe...", "Psaumes", "119", "105"},
        {" Gen 1:1 ", "Genèse", "1", "1"},
        {"Sol 2:1 Je suis un narcisse...", "Cantique des cantiques", "2", "1"},
        {"Epj 1:1 Copie de la lettre...", "Lettre de Jérémie", "1", "1"},
        {"Xyz 1:2 texte", "", "1", "2"},
    };
    for (const auto& c : cases) {
        const ClickedVerse v = parseResultLine(W(c.line));
        EXPECT_EQ(v.book, W(c.book)) << c.line;
        EXPECT_EQ(v.chapter, c.chapter) << c.line;
        EXPECT_EQ(v.verse, c.verse) << c.line;
    }
}

TEST(SearchResultsUse, CopiedText) {
    const std::vector<std::string> lines = {W("Gen 1:1 Au commencement..."), W("Gen 1:3 Dieu dit..."),
                                            "Exo 3:2 L'ange..."};
    EXPECT_EQ(copiedText(" Dieu ", rangePhrase(RangeOption::Book, W("Genèse")), W("1 mot, 3 passages trouvés."), lines),
              W("Résultats pour \"Dieu\" dans le livre 'Genèse'\r\n1 mot, 3 passages trouvés.\r\n\r\n"
                "Genèse 1:1 Au commencement..., 1:3 Dieu dit..., Exode 3:2 L'ange...."));
    EXPECT_EQ(copiedText("x", rangePhrase(RangeOption::Bible, ""), "0", {}),
              W("Résultats pour \"x\" dans la totalité de la Bible\r\n0\r\n\r."));
    EXPECT_EQ(scratchList({}), "\r\n");
    EXPECT_EQ(scratchList(lines), W("Gen 1:1 Au commencement...\r\nGen 1:3 Dieu dit...\r\nExo 3:2 L'ange...\r\n"));
}

}  // namespace
}  // namespace orvanel::search
