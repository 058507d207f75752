#include "core/dictionaries/latin/latin_analysis.h"
#include "core/dictionaries/latin/latin_dictionary.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(LatinAnalysis, WordsTheCodes) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"x N 1 1 NOM S F", "x Nom nominatif féminin singulier"},
        {"x N 1 1 ABL S F", "x Nom ablatif féminin singulier"},
        {"x V 1 1 PRES ACTIVE IND 1 S", "x Verbe présent actif indicatif 1ère pers. sing."},
        {"x VPAR 1 1 NOM S M PERF PASSIVE PPL", "x Participe nominatif masculin singulier parfait passif participe"},
        {"x PRON 1 0 ACC P N", "x Pronom accusatif neutre pluriel"},
        {"x ADJ POS", "x Adjectif positif"},
        {"x ADJ", "x ADJ"},
        {"x ADV COMP", "x Adverbe COMP"},
        {"x X X X", "x (?) (?)"},
        {"x 2 y", "x y"},
        {"a    b", "a  b"},
        {"", ""},
        // codes that shorter find texts used to take first
        {"x V 5 1 PERF ACTIVE IND 3 S PERFDEF", "x Verbe parfait actif indicatif 3ème pers. sing. verbe défini parfait"},
        {"x V 5 1 PERFDEF ACTIVE", "x Verbe verbe défini parfait actif"},
        {"x PRON 1 0 NOM S M INDEF ", "x Pronom nominatif masculin singulier indéfini"},
        {"x V 3 1 PRES ACTIVE IND 3 S IMPERS ", "x Verbe présent actif indicatif 3ème pers. sing. impersonnel"},
        {"x V 3 1 PRES IMPERS", "x Verbe présent impersonnel"},
        {"x V 1 1 INTRANS ", "x Verbe intransitif"},
        {"x V 1 1 TRANS ", "x Verbe transitif"},
    };
    for (const auto& c : cases) EXPECT_EQ(latinAnalysisWording(W(c.in)), W(c.out)) << c.in;
}

// A small dictionary and analysis file in their layouts.
const std::string kDictionary = W(
    "amos, amoris : amour (forme)\r\n"
    "amo, amas, amare : aimer, chérir, désirer\r\n"
    "amo : doublon jamais lu\r\n"
    "verbum, verbi: parole, mot, verbe\r\n"
    "in (prép.): dans, en\r\n"
    "erat :était\r\n"
    "Deus, Dei : Dieu, dieu\r\n"
    "lux, lucis: lumière, clarté, jour, lumière,\r\n"
    "dies: jour, journée\r\n");

const std::string kAnalyses =
    "*verbum\r\n"
    "verb-um N 2 2 NOM S N\r\n"
    "verb-um N 2 2 ACC S N\r\n"
    "verbum, verbi N (2nd) N\r\n"
    "word; proverb\r\n"
    "*erat\r\n"
    "er-at V 5 1 IMPF ACTIVE IND 3 S\r\n"
    "sum, esse, fui, futurus V\r\n"
    "*amo\r\n"
    "am-o V 1 1 PRES ACTIVE IND 1 S\r\n"
    "*lux\r\n"
    "lu-x N 3 1 NOM S F\r\n"
    "lux, lucis N F\r\n";

TEST(LatinLookup, WordLineKeysNeedTheirSeparator) {
    const struct {
        const char* word;
        const char* line;  // nullptr: no line
    } cases[] = {
        {"amo", "amo, amas, amare : aimer, chérir, désirer"},  // first line wins; not "amos,"
        {"Amo", "amo, amas, amare : aimer, chérir, désirer"},  // lower-cased
        {"am", nullptr},
        {"amos", "amos, amoris : amour (forme)"},
        {"verbum", "verbum, verbi: parole, mot, verbe"},
        {"in", "in (prép.): dans, en"},
        {"dies", "dies: jour, journée"},
        {"deus", nullptr},  // capitalised head word never reached
        {" amo", nullptr},
    };
    for (const auto& c : cases) {
        const LatinLookup r = latinFrenchLookup(kDictionary, "", W(c.word), true);
        if (c.line) EXPECT_EQ(r.meanings.value_or("?"), W(c.line)) << c.word;
        else EXPECT_FALSE(r.meanings) << c.word;
        EXPECT_FALSE(r.blockRead);
    }
}

TEST(LatinLookup, BlockLemmaAndAnalyses) {
    const LatinLookup r = latinFrenchLookup(kDictionary, kAnalyses, "verbum", false);
    EXPECT_TRUE(r.blockRead);
    EXPECT_EQ(r.block, "*verbum\r\nverb-um N 2 2 NOM S N\r\nverb-um N 2 2 ACC S N\r\nverbum, verbi N (2nd) N\r\n"
                       "word; proverb");
    EXPECT_EQ(r.lemma, "");  // its "," line holds "("
    EXPECT_EQ(r.meanings.value_or("?"), "verbum, verbi: parole, mot, verbe");
    ASSERT_EQ(r.analyses.size(), 2u);
    EXPECT_EQ(r.analyses[0], W("verb-um Nom nominatif neutre singulier"));
}

TEST(LatinLookup, LemmaLineWinsAndUnknownLemmaIsSaid) {
    // "erat" has a line of its own; its lemma "sum" has none.
    const LatinLookup erat = latinFrenchLookup(kDictionary, kAnalyses, "erat", false);
    EXPECT_EQ(erat.lemma, "sum");
    EXPECT_EQ(erat.meanings.value_or("?"), W("erat :était"));

    const std::string withSum = kDictionary + W("sum, esse: être, exister\r\n");
    EXPECT_EQ(latinFrenchLookup(withSum, kAnalyses, "erat", false).meanings.value_or("?"), W("sum, esse: être, exister"));

    const std::string noErat = W("sumo: prendre,\r\n");
    EXPECT_EQ(latinFrenchLookup(noErat, kAnalyses, "erat", false).meanings.value_or("?"), "sum: mot inconnu.");
}

TEST(LatinLookup, LastBlockRunsToTheEndAndMissingBlockEmpties) {
    const LatinLookup lux = latinFrenchLookup(kDictionary, kAnalyses, "lux", false);
    EXPECT_EQ(lux.block, "*lux\r\nlu-x N 3 1 NOM S F\r\nlux, lucis N F");
    EXPECT_EQ(lux.lemma, "lux");
    ASSERT_EQ(lux.analyses.size(), 1u);

    const LatinLookup none = latinFrenchLookup(kDictionary, kAnalyses, "nihil", false);
    EXPECT_TRUE(none.blockRead);
    EXPECT_EQ(none.block, "");
    EXPECT_TRUE(none.analyses.empty());
    EXPECT_FALSE(none.meanings);
}

TEST(FrenchLatinLookup, FirstAndLaterMeanings) {
    const struct {
        const char* word;
        const char* meanings;
    } cases[] = {
        {"aimer", "amo, amas, amare "},            // first meaning: the head part
        {"mot", "verbum, verbi: parole, mot, verbe\r\n"},  // later meaning: the whole line
        {"verbe", ""},                             // last on its line, no comma after it
        {"Aimer", ""},                             // case kept
        {"jour", "dies"},  // later lines collected, then a first meaning replaces them
        {"clarté", "lux, lucis: lumière, clarté, jour, lumière,\r\n"},
        {"lumière", "lux, lucis"},
    };
    for (const auto& c : cases) EXPECT_EQ(frenchLatinLookup(kDictionary, W(c.word)).meanings, W(c.meanings)) << c.word;
}

// The files read through the data folder are looked up through indexes; every word, plain or
// holding a separator's characters, gets what a scan of the texts gives.
TEST(LatinLookup, IndexedFilesAnswerAsTheScan) {
    const std::string dictionary = kDictionary + W("erat  : doublon\r\nin (prép.), x: y\r\n, vide\r\nsum, esse: être\r\n");
    const std::string analyses = kAnalyses + "*\r\nvide-x N\r\n*in (prep.)\r\nin, x N\r\n";
    test::TempDir data, user;
    data.write("lex/fralat.raw", dictionary);
    data.write("lex/LVD.raw", analyses);
    const DataFolder folder{data.path(), user.path()};
    for (const char* word : {"amo", "AMO", "amos", "am", "verbum", "in", "in (prép.)", "erat", "erat ", "erat  ", "",
                             "dies", "lux", "deus", ":", ",", "nihil", "in (prep.)", "sum"})
        for (const bool concordance : {true, false}) {
            const LatinLookup scanned = latinFrenchLookup(dictionary, analyses, W(word), concordance);
            const LatinLookup indexed = fctLatinFrancais(folder, W(word), concordance);
            EXPECT_EQ(indexed.meanings, scanned.meanings) << word;
            EXPECT_EQ(indexed.block, scanned.block) << word;
            EXPECT_EQ(indexed.lemma, scanned.lemma) << word;
            EXPECT_EQ(indexed.analyses, scanned.analyses) << word;
            EXPECT_TRUE(indexed.messages.empty());
        }
}

TEST(LatinLookup, MissingFilesAreSaid) {
    test::TempDir data, user;
    DataFolder folder{data.path(), user.path()};
    const LatinLookup r = fctLatinFrancais(folder, "amo", false);
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_NE(r.messages[0].find("fralat.raw"), std::string::npos);
    EXPECT_NE(fctFrancaisLatin(folder, "aimer").message.find("introuvable"), std::string::npos);
}

}  // namespace
}  // namespace orvanel

namespace orvanel {
namespace {

TEST(LatinWebAddress, WordEncodedHostRequired) {
    EXPECT_EQ(latinWebAddress(LatinWebDictionary::Morphology, "https://a.org/", "am o&x=1"),
              "https://a.org/jcoll.php?forme=m:am%20o%26x%3D1");
    EXPECT_EQ(latinWebAddress(LatinWebDictionary::Estienne, "https://b.org", ""), "https://b.org/cgi-bin/Estienne.sh?WORD=");
    EXPECT_EQ(latinWebAddress(LatinWebDictionary::Valpy, "https://c.org", "x"),
              "https://c.org/books?id=m2QSAAAAIAAJ&printsec=titlepage#PPR1,M1");
    EXPECT_EQ(latinWebAddress(LatinWebDictionary::Estienne, "", "amo"), "");
}

}  // namespace
}  // namespace orvanel
