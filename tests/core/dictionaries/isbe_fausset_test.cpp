#include "core/dictionaries/english/isbe_fausset.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

TEST(Isbe, WordAndArticle) {
    EXPECT_EQ(isbeWord("ABEL (1)", ""), "ABEL");
    EXPECT_EQ(isbeWord("ABEL (2)", ""), "ABEL (2)");
    EXPECT_EQ(isbeWord(kIsbeListCaption, "abel"), "ABEL");
    EXPECT_EQ(isbeWord("Jacob\x92s", ""), "Jacob's");  // a list entry is not upper-cased
    EXPECT_EQ(isbeWord(kIsbeListCaption, ""), std::nullopt);
    const std::string_view text = "ABE\r\nx\r\nABEL\r\nThe $second$ son.\r\nKilled by Cain.\r\n\r\nABIA\r\n";
    EXPECT_EQ(isbeArticlePage(text, "ABEL"), "\r\nThe second son.\r\nKilled by Cain.\r\n");
    EXPECT_EQ(isbeArticlePage(text, "NONE"), "\r\n");
    EXPECT_EQ(isbeListItems(" ABEL (1) \r\nA\r\n\r\nABIA\r\n"), (std::vector<std::string>{"ABEL (1)", "ABIA"}));
}

constexpr std::string_view kList = "??AARON\r\n??ABEL\r\n  ??JACOB'S WELL\r\n??MOSES\r\n---\r\n??ZZZ\r\n";
constexpr std::string_view kText =
    "AARON\r\nBrother of Moses.\r\nHigh priest of God. 1. The first 2. The second\r\nABEL\r\nSon._Shepherd.\r\n"
    "JACOB'S WELL\r\nAt Sychar.\r\nMOSES\r\nThe lawgiver.\r\n---\r\n";

TEST(Fausset, ArticlesAndNumbering) {
    auto r = fbdLookUp(kList, kText, "aaron");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text, "Brother of Moses. High priest of God. \r\n1.The first \r\n2.The second");
    EXPECT_EQ(r->listText, kFbdListCaption);
    EXPECT_EQ(fbdLookUp(kList, kText, "abel")->text, "Son.\r\nShepherd.");
    EXPECT_EQ(fbdLookUp(kList, kText, "Jacob\x92s well")->text, "At Sychar.");
    EXPECT_EQ(fbdLookUp(kList, kText, "MOSES")->text, "The lawgiver.");  // the last listed ends at "---"
    EXPECT_EQ(fbdLookUp(kList, "A\r\n1. x 11. y 10. z\r\n", "a")->text, "\r\n1.x \r\n11.y \r\n10.z");
    EXPECT_EQ(fbdLookUp(kList, kText, ""), std::nullopt);
    EXPECT_EQ(fbdDblClickWord(" Moses, "), "Moses");
}

TEST(Fausset, NoArticle) {
    const auto r = fbdLookUp(kList, kText, "foo");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->noArticle);
    EXPECT_EQ(r->listText, "F");
    EXPECT_EQ(r->text, "Il n'y a pas d'articles pour \"FOO\".\r\n\r\nCliquez sur la Liste d\xE9roulante pour parcourir "
                       "l'Encyclop\xE9" "die \xE0 la lettre F");
    EXPECT_TRUE(fbdLookUp("", "", "moses")->noArticle);  // no files: the message
    EXPECT_EQ(fbdListItems(" ??AARON \r\n\r\n??ABEL\r\n---\r\n??ZZZ\r\n"), (std::vector<std::string>{"AARON", "", "ABEL"}));
}

}  // namespace
}  // namespace orvanel
