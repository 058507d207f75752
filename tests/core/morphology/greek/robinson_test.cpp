#include "core/morphology/greek/robinson.h"
#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanel {
namespace {

using test::W;

TEST(Robinson, TranslationChain) {
    struct Case {
        std::string english;
        std::string french;  // UTF-8
    };
    const Case cases[] = {
        {"verb, present active indicative, third person singular",
         "verbe, présent actif indicatif, 3ème pers. singulier"},
        {"verb, second aorist active subjunctive, first person plural",
         "verbe, second aoriste actif subjonctif, 1ère pers. pluriel"},
        {"verb, imperfect middle or passive deponent indicative, third person plural",
         "verbe, imparfait moyen ou passif déponent indicatif, 3ème pers. pluriel"},
        {"verb, aorist passive deponent participle, genitive plural feminine",
         "verbe, aoriste passif déponent participe, genitif pluriel feminin"},
        {"pronoun", "pronom"},
        {"adverb", "adverbe"},
        {"indefinite article", "article indéfini"},
        {"definite article", "article défini"},
        {"demonstrative pronoun, dative singular neuter", "pronom démonstratif, datif singulier neutre"},
        {"personal pronoun, second person accusative plural", "pronom personnel, 2ème pers. accusatif pluriel"},
        {"proper noun, indeclinable", "nom propre, indéclinable"},
        {"pluperfect", "p-q-p"},
        {"perfect", "parfait"},
        {"future perfect", "futur parfait"},
        {"attic form", "(forme attique)"},
        {"form", "forme"},
        {"adjective, nominative singular masculine, attic form",
         "adjectif, nominatif singulier masculin, (forme attique)"},
        {"middle or passive", "moyen ou passif"},
        {"conjunction, negative", "conjonction , négatif"},
        {"noun, irregular, contracted, inpure", "nom, irrégulière, contracte, impropre"},
        {"subjonctive", "subjonctif"},
        {"and standard", "et stetard"},
        {"hebrew transliterated word (indeclinable)", "hebrew transliterated word (indéclinable)"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(traduireDescriptionRobinson(c.english), W(c.french)) << c.english;
}

TEST(Robinson, LooksUpWholeCodesInTheDescriptionFile) {
    test::TempDir user;
    const DataFolder data(test::fixtures() / "morphology/greek", user.path());
    struct Case {
        std::string code;
        std::string cleaned;
        std::string description;  // UTF-8
    };
    const Case cases[] = {
        {"V-PAI-3S", "V-PAI-3S", "verbe, présent actif indicatif, 3ème pers. singulier"},
        {" {V-PAI-3S} ", "V-PAI-3S", "verbe, présent actif indicatif, 3ème pers. singulier"},
        // Capitals in the file are lower-cased before the translation.
        {"N-NSM", "N-NSM", "nom, nominatif singulier masculin"},
        {"ADV", "ADV", "adverbe"},
        // Case counts, and a code that only begins a line is another code.
        {"v-pai-3s", "v-pai-3s", ""},
        {"V-PAI", "V-PAI", ""},
        {"V-PAI-3SX", "V-PAI-3SX", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const ComplementResult r = fctLireComplement(data, c.code);
        EXPECT_TRUE(r.ok) << c.code;
        EXPECT_EQ(r.code, c.cleaned);
        EXPECT_EQ(r.description, W(c.description)) << c.code;
    }
}

TEST(Robinson, UnreadableFileOrMissingDescriptionFails) {
    test::TempDir dir;
    const DataFolder none(dir.path() / "none", dir.path() / "user");
    ComplementResult r = fctLireComplement(none, " {V-PAI-3S} ");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, "V-PAI-3S");
    EXPECT_EQ(r.description, "");

    test::TempDir empty;
    empty.write("lex/robinson.dat", "");
    r = fctLireComplement(DataFolder(empty.path(), dir.path() / "user"), "ADV");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, "ADV");

    // The file's last line is a code with no description after it.
    const DataFolder fixture(test::fixtures() / "morphology/greek", dir.path() / "user");
    r = fctLireComplement(fixture, "ORPHAN");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, "ORPHAN");
    EXPECT_EQ(r.description, "");
}

TEST(Robinson, FirstEqualLineWinsAndAChangedFileIsReadAgain) {
    test::TempDir dir;
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    dir.write("data/lex/robinson.dat", "PREP\npreposition\nPREP\nnoun\n");
    EXPECT_EQ(fctLireComplement(data, "PREP").description, W("préposition"));
    // Description lines are compared too.
    EXPECT_EQ(fctLireComplement(data, "preposition").description, "prep");
    EXPECT_FALSE(fctLireComplement(data, "noun").ok);

    dir.write("data/lex/robinson.dat", "PREP\r\nverb, aorist passive infinitive\r\n");
    EXPECT_EQ(fctLireComplement(data, "PREP").description, W("verbe, aoriste passif infinitif"));
}

TEST(Robinson, SampleDescriptionFile) {
    test::TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    struct Case {
        std::string code;
        std::string description;  // UTF-8
    };
    const Case cases[] = {
        {"V-PAI-3S", "verbe, présent actif indicatif, 3ème pers. singulier"},
        {"{T-GPF}", "article défini, genitif pluriel feminin"},
        {"V-2AAI-3S-ATT", "verbe, second aoriste actif indicatif, 3ème pers. singulier, (forme attique)"},
        {"CONJ", "conjonction "},
        {"P-1NS", "pronom personnel, 1ère pers. nominatif singulier"},
    };
    for (const auto& c : cases) {
        const ComplementResult r = fctLireComplement(data, c.code);
        EXPECT_TRUE(r.ok) << c.code;
        EXPECT_EQ(r.description, W(c.description)) << c.code;
    }
}

}  // namespace
}  // namespace orvanel
