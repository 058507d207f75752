#include "core/morphology/greek/lookup_keys.h"
#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanel {
namespace {

struct Case {
    std::string in;
    std::string out;
};

// Every sign of the chains once, in chain order; shows that no step re-reads what an
// earlier one wrote.
const std::string kSigns = "/\\v~._+[];',-`V";

TEST(GreekKeys, LemmaKey) {
    const Case cases[] = {
        {"", ""},
        {kSigns, "=|)(\\(=)=(/(\\)/)\\/)()"},
        {"lo,goj", "lo/goj"},
        {"VIhsou/j", ")Ihsou=j"},
        {"a.\\", "a\\|"},
        {"VAbraa,m", "a)braa/m"},
        {"VElisa,bet", "e)lisa/bet"},
        {"`Agar", "(Agar"},  // a rough breathing keeps its capital here
        {"VAVE", "a))E"},    // one rewrite of each kind at most, at the start only
    };
    for (const auto& c : cases) EXPECT_EQ(fctCleLemme(c.in), c.out) << c.in;
}

TEST(GreekKeys, SeptuagintLemmaKey) {
    const Case cases[] = {
        {"", ""},
        {kSigns, "=|)(\\(=)=(/(\\)/)\\/-(V"},
        {"VAbraa,m", "VAbraa/m"},
        {"vAbraa,m", ")Abraa/m"},
    };
    for (const auto& c : cases) EXPECT_EQ(fctCleLemmeLXX(c.in), c.out) << c.in;
}

TEST(GreekKeys, OnlineDictionaryAndBaillyKeys) {
    const Case spionic[] = {
        {"", ""},
        {"Cristo,j", "xristo/s"},
        {"cxC", "xxx"},
        {"VAbraa,m", "a)braa/m"},
        {"`Agar", "a(gar"},
        {"lo,goj\xC5", "lo/gos"},
    };
    for (const auto& c : spionic) EXPECT_EQ(fctCleLexiqueEnLigne(c.in), c.out) << c.in;
    EXPECT_EQ(fctGrenetTOBw("`Agar"), "(Agar");

    const Case dico[] = {
        {"", ""},
        {"evkklhsi,a", "ekklhsia"},
        {"Cristo,j", "Cristoj"},
        {",v`.|[];~/\\-", ""},
        {"V_+'c", "V_+'x"},
    };
    for (const auto& c : dico) EXPECT_EQ(fctCleDictionnaire(c.in), c.out) << c.in;

    const Case bailly[] = {
        {"", ""}, {"Lo,goj", "l"}, {"VIhsou/j", "i"}, {"`Agar", "a"}, {"~o", "o"}, {"xe,noj", "c"},
        {"Cristo,j", "x"}, {"j", "s"}, {"3a", ""}, {",a", ""}, {"v", ""},
    };
    for (const auto& c : bailly) EXPECT_EQ(fctInitialeBailly(c.in), c.out) << c.in;
}

TEST(GreekKeys, ItemOfTheParsedVerse) {
    test::TempDir user;
    const DataFolder data(test::fixtures() / "morphology/greek", user.path());
    using S = ItemMorph::Status;

    ItemMorph item = fctMorphNA27Plus(data, "VAbraa,m");
    EXPECT_EQ(item.status, S::Found);
    EXPECT_EQ(item.lemma, "VAbraa,m");
    EXPECT_EQ(item.code, "nnmsp");
    EXPECT_EQ(item.lemmaKey, "a)braa/m");

    // The whole form must match: "to." is not the earlier "to.n".
    item = fctMorphNA27Plus(data, "to.");
    EXPECT_EQ(item.code, "dnns");
    EXPECT_EQ(item.lemmaKey, "o(");

    item = fctMorphLXX(data, "VAbraa,m");
    EXPECT_EQ(item.code, "nnmsp");
    EXPECT_EQ(item.lemmaKey, "VAbraa/m");
    EXPECT_EQ(fctMorphContextuelle(data, "evge,nnhsen").code, "viaa3s");

    for (const char* word : {"", "VAbraa", "to", "vAbraa,m", "VAbraa.m", "bi,bloj"}) {
        item = fctMorphNA27Plus(data, word);
        EXPECT_EQ(item.status, S::NotFound) << word;
        EXPECT_EQ(item.lemma, "");
        EXPECT_EQ(item.code, "");
        EXPECT_EQ(item.lemmaKey, "");
    }
}

TEST(GreekKeys, MalformedItemsAndMissingFile) {
    test::TempDir dir;
    const DataFolder none(dir.path() / "none", dir.path() / "user");
    EXPECT_EQ(fctMorphNA27Plus(none, "lo,goj").status, ItemMorph::Status::Failed);

    dir.write("data/modules/WHpars/morphwh.txt",
              "lo,goj\n"                       // no lemma
              "qeo.j qeo,j\n"                  // no blank after the lemma
              "kai. kai, cc\n"                 // no "("
              "w`j w`j (b) (x)\n");            // two "("
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    using S = ItemMorph::Status;
    EXPECT_EQ(fctMorphNA27Plus(data, "lo,goj").status, S::Failed);
    EXPECT_EQ(fctMorphNA27Plus(data, "qeo.j").status, S::Failed);
    EXPECT_EQ(fctMorphNA27Plus(data, "kai.").status, S::Failed);
    EXPECT_EQ(fctMorphContextuelle(data, "kai.").status, S::Failed);

    const ItemMorph lxx = fctMorphLXX(data, "kai.");
    EXPECT_EQ(lxx.status, S::Found);
    EXPECT_EQ(lxx.lemma, "kai,");
    EXPECT_EQ(lxx.code, "");

    EXPECT_EQ(fctMorphNA27Plus(data, "w`j").code, "x");
    EXPECT_EQ(fctMorphContextuelle(data, "w`j").code, "x");
    EXPECT_EQ(fctMorphLXX(data, "w`j").code, "b) (x");
}

}  // namespace
}  // namespace orvanel
