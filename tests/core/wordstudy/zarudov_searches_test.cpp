#include "core/wordstudy/zarudov_searches.h"

#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::TempDir;
using Words = std::vector<std::string>;

// Parsed verses: the lemma twice in one verse, once under a longer lemma ending in it, once as
// a form only; labels of books out of text order and of chapters 10 and 2.
constexpr std::string_view kParsed =
    "Mat 10:1  lo,goj lo,goj (nnmsc) lo,gou lo,goj (ngmsc)\r\n"
    "Mat 2:1  lo,goj prolo,goj (nnmsc)\r\n"
    "Act 1:1  lo,gon lo,goj (namsc)\r\n"
    "1Co 1:1  kai. kai, (cc) lo,goi lo,goj (nnmpc)\r\n"
    "Joh 1:1  lo,goj ei=pon (x)\r\n";

constexpr std::string_view kSeptuagint =
    "Gen 1:1  evn evn (pd) avrch/| avrch, (ndfsc)\r\n"
    "Jdt 1:1  avrch/j avrch, (ngfsc)\r\n";

// The NT form list: a form on several lines, adjacent and not, with signs and capitals, and a
// line of a longer lemma.
constexpr std::string_view kFormList =
    "lo,goj nnmsc lo,goj 3056\r\n"
    "lo,goj nnmsc lo,goj 3056\r\n"
    "Lo,gou ngmsc lo,goj 3056\r\n"
    "lo,goi: nnmpc lo,goj 3056\r\n"
    "lo,goj nnmsc prolo,goj 9999\r\n"
    "lo,goj vocative lo,goj 3056\r\n"
    "kai. cc kai, 2532";

// Homer: the lemma alone, twice in a line, at a line's start after the key, and a longer
// lemma ending in it; a final sigma and a chi in SPIonic letters.
constexpr std::string_view kHomer =
    "ILI 1:1 mh=nis@n-s---fa- a)ei/dw@v2spma---\r\n"
    "ILI 1:2 ou)lome/nhn@v-sapmfa- muri/a@a-p---na-\r\n"
    "ILI 1:3 pro/logos@n-s---mn- a)/lgos@n-p---na-\r\n"
    "ILI 1:10 lo/gos@n-s---mn- lo/gos@n-s---mn-\r\n"
    "Tgn 1:5 xa/ris@n-s---fn-\r\n";

struct Files {
    TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    Files() {
        dir.write("data/modules/NA27/NA27p.txt", kParsed);
        dir.write("data/modules/LXX/lxx.txt", kSeptuagint);
        dir.write("data/modules/NA27/morph_NT.txt", kFormList);
        dir.write("data/modules/HH/hjm.txt", kHomer);
    }
};

TEST(ZarudovSearches, LemmaVersesOnePerVerseSortedAsText) {
    Files f;
    const auto na27 = lemmaVerseList(f.data, "\\modules\\NA27\\na27p.txt", "lo,goj");
    EXPECT_TRUE(na27.message.empty());
    // Mat 2:1 holds only the longer lemma, Joh 1:1 the word as a form.
    EXPECT_EQ(na27.entries, (Words{"1Co 1:1", "Act 1:1", "Mat 10:1"}));

    const auto lxx = lemmaVerseList(f.data, kLxxParsed, "avrch,");
    EXPECT_EQ(lxx.entries, (Words{"Gen 1:1", "Jdt 1:1"}));
    EXPECT_TRUE(lemmaVerseList(f.data, kLxxParsed, "lo,goj").entries.empty());
}

TEST(ZarudovSearches, FormsOfALemmaListedOnce) {
    Files f;
    const auto forms = lemmaForms(f.data, "lo,goj");
    EXPECT_TRUE(forms.message.empty());
    EXPECT_EQ(forms.entries, (Words{"logoi", "logoj", "logou"}));
    EXPECT_EQ(lemmaForms(f.data, "prolo,goj").entries, Words{"logoj"});
}

TEST(ZarudovSearches, HomerMatchesTheWholeLemmaToken) {
    Files f;
    EXPECT_EQ(homerSearchLemma("lo,goj"), "logos");
    EXPECT_EQ(homerSearchLemma("ca,rij"), "xaris");
    // "pro/logos" and "a)/lgos" end in the lemma or share its end: not listed; a line once.
    EXPECT_EQ(homerLemmaLines(f.data, "lo,goj").entries, Words{"ILI 1:10"});
    EXPECT_EQ(homerLemmaLines(f.data, "mh/nij").entries, Words{"ILI 1:1"});
    EXPECT_EQ(homerLemmaLines(f.data, "ca,rij").entries, Words{"Tgn 1:5"});
    EXPECT_EQ(homerLemmaLines(f.data, "prolo,goj").entries, Words{"ILI 1:3"});
    EXPECT_TRUE(homerLemmaLines(f.data, "").entries.empty());
}

TEST(ZarudovSearches, MissingFilesGiveAMessageAndNoList) {
    TempDir dir;
    const DataFolder data{dir.path() / "data", dir.path() / "user"};
    for (const ZarudovList& l : {lemmaVerseList(data, kLxxParsed, "lo,goj"), lemmaForms(data, "lo,goj"),
                                 homerLemmaLines(data, "lo,goj")}) {
        EXPECT_TRUE(l.entries.empty());
        EXPECT_NE(l.message.find("introuvable"), std::string::npos) << l.message;
    }
}

TEST(ZarudovSearches, DictionaryKeyAndLsjAddress) {
    EXPECT_EQ(dictionaryKeyOfLemma("vIhsou/j"), "Ihsouj");
    EXPECT_EQ(dictionaryKeyOfLemma("ca,rij"), "xarij");
    EXPECT_EQ(dictionaryKeyOfLemma("[a-b];~\\c|`."), "abx");

    EXPECT_EQ(lsjIndexAddress("https://lsj.example.org/", " Lo,goj "),
              "https://lsj.example.org/cgi-bin/lexindex?lookup=lo%2Fgos&lang=greek&display=SPionic");
    // The lemma's signs cannot add query fields.
    EXPECT_EQ(lsjIndexAddress("https://lsj.example.org", "a&b=c#"),
              "https://lsj.example.org/cgi-bin/lexindex?lookup=a%26b%3Dx%23&lang=greek&display=SPionic");
    EXPECT_EQ(lsjIndexAddress(" ", "lo,goj"), "");
}

}  // namespace
}  // namespace orvanel
