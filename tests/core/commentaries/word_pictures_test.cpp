#include "core/commentaries/word_pictures.h"

#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(WordPictures, HeadingBookNames) {
    EXPECT_EQ(rwpHeading(W("1 Thessaloniciens"), "4", "13"), "1 Thessalonic 4:13 (rwp)");
    EXPECT_EQ(rwpHeading(W("2 Thessaloniciens"), "1", "1"), "2 Thessalonic 1:1 (rwp)");
    EXPECT_EQ(rwpHeading(W("Révélation"), "1", "1"), "Apocalypse 1:1 (rwp)");
    EXPECT_EQ(rwpHeading("Jean", "3", "16"), "Jean 3:16 (rwp)");
}

constexpr std::string_view kRwp =
    "Jean 1:1 (rwp)\r\n"
    "{In the beginning} (\x19" "en arch\x19). The _Logos_ is _the_ (_word_) of A & B.\r\n"
    "\r\n"
    "Not _here_, see.\r\n"
    "<Jean 1:2>\r\n"
    "Outside.\r\n"
    "Jean 1:1 (rwp)\r\n"
    "{Was} (_en_). Second record.\r\n"
    "<end>\r\n"
    "Apocalypse 22:21 (rwp)\r\n"
    "The last one.";

TEST(WordPictures, RecordsMarkedUp) {
    // A braced start stays at the top without a line break; byte 0x19 goes; the file's "&" is
    // escaped; two records with the same heading are joined by a blank; ")" gets no "</em>"
    // of its own.
    EXPECT_EQ(fctLireRWP(kRwp, "Jean", "1", "1"),
              "<strong>In the beginning</strong><br> (en arch). The<em> Logos </em>is<em> the </em>"
              "(<em>word</em>) of A &amp; B. Not<em> here</em>, see. <br><strong>Was</strong><br> (<em>en</em>). "
              "Second record.");
    EXPECT_EQ(fctLireRWP(kRwp, W("Révélation"), "22", "21"), "The last one.");
    EXPECT_EQ(fctLireRWP(kRwp, "Jean", "1", "2"), "");
    EXPECT_EQ(fctLireRWP(kRwp, "jean", "1", "1"), "");  // the heading's case counts
}

TEST(WordPictures, PageWrittenEvenWithoutFile) {
    test::TempDir dir;
    const DataFolder none(dir.path() / "data", dir.path() / "user");
    const RwpPage empty = fctLireRWP(none, "Jean", "1", "1");
    EXPECT_TRUE(empty.written);
    EXPECT_EQ(*none.read(kRwpPage), "Le fichier modules/RWP/RWP.txt est introuvable ou vide.\r\n");
    dir.write("data/modules/RWP/RWP.txt", kRwp);
    EXPECT_EQ(fctLireRWP(none, W("Révélation"), "22", "21").text, "The last one.");
    EXPECT_EQ(*none.read(kRwpPage), "The last one.\r\n");
    // A verse without a record, or a book outside the file, is said.
    EXPECT_EQ(fctLireRWP(none, "Jean", "1", "999").text, "Pas de commentaire pour Jean 1:999.");
    EXPECT_EQ(fctLireRWP(none, "<b>", "1", "1").text, "Pas de commentaire pour &lt;b&gt; 1:1.");
}

}  // namespace
}  // namespace orvanel
