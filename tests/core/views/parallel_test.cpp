#include "core/views/parallel.h"

#include "test_util.h"

#include <gtest/gtest.h>

using namespace orvanel;
using orvanel::test::W;

TEST(ParallelLists, VersionsAndBooks) {
    EXPECT_EQ(kParallelVersions.front(), "TM*");
    EXPECT_EQ(kParallelVersions.back(), "KJV");
    EXPECT_EQ(kParallelBooks[33], "Nahum");
    EXPECT_EQ(kParallelBooks[45], "Matthieu");
    EXPECT_EQ(kParallelBooks.back(), W("Révélation"));
}

TEST(ParallelColumns, SourceAndHebrewBookNames) {
    EXPECT_EQ(parallelSource("TM"), ParallelSource::MasoreticText);
    EXPECT_EQ(parallelSource("BHS"), ParallelSource::MasoreticText);
    EXPECT_EQ(parallelSource("NTH"), ParallelSource::ModernHebrew);
    EXPECT_EQ(parallelSource("TM*"), ParallelSource::VerseBox);
    EXPECT_EQ(hebrewReaderBook("Nahum"), "Nahoum");
    EXPECT_EQ(hebrewReaderBook("Habbacuc"), "Habaquq");
    EXPECT_EQ(hebrewReaderBook(W("Isaïe")), W("Esaïe"));
    EXPECT_EQ(hebrewReaderBook(W("Ezékiel")), W("Ezéchiel"));
    EXPECT_EQ(hebrewReaderBook(W("Genèse")), W("Genèse"));
    EXPECT_EQ(emptyFirstVersion("Jean"), "NA27");
    EXPECT_EQ(emptyFirstVersion(W("Genèse")), "TM");
}

TEST(ParallelColumns, VerseBoxFontsAndConversions) {
    struct Case {
        std::string font, text, html;
    } cases[] = {
        {"Bwgrkn", "lo,goj~ <a", "<font face = 'Bwgrkn' size='4'>lo,goj~ &lt;a</font>"},
        {"Bwhebb", W("~yhil{a/ Å"), "<font face = 'Bwhebb' size='5'>~yhil{a/ &#197;</font>"},
        {"OLBHEB", "Myhla", "<font face = 'OLBHEB'>Myhla</font>"},
        // Latin script: French letters as entities, the stored comma back, "Å" deleted, other
        // bytes as numeric references.
        {"Times New Roman", W("Dieu créa~ l’œuvre -- Å"),
         "<font face = 'Times New Roman'>Dieu cr&eacute;a, l&#8217;&#339;uvre - </font>"},
    };
    for (const Case& c : cases) EXPECT_EQ(verseBoxColumn(c.font, c.text), c.html) << c.font;
}

// Legacy Hebrew is stored with each word's letters in display order: the column lists the words
// in reading order in a right-to-left span, so that wrapping keeps the first words on top.
TEST(ParallelColumns, LegacyHebrewWordsInReadingOrder) {
    struct Case {
        HebrewLineOrder order;
        std::string text, words;
    } cases[] = {
        // "TM*": the whole verse reversed, the sof pasuq before its last word.
        {HebrewLineOrder::Display, ":Mymh ynp le",
         "<bdo dir='ltr'>le</bdo> <bdo dir='ltr'>ynp</bdo> <bdo dir='ltr'>:Mymh</bdo>"},
        {HebrewLineOrder::Reading, "tysarb  arb<", "<bdo dir='ltr'>tysarb</bdo> <bdo dir='ltr'>arb&lt;</bdo>"},
        {HebrewLineOrder::Display, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verseBoxColumn("OLBHEB", c.text, c.order),
                  "<font face = 'OLBHEB'><span dir='rtl'>" + c.words + "</span></font>")
            << c.text;
}

TEST(ParallelColumns, BufferKeepsItsBytesLosesDigitsAndColons) {
    const std::string buffer = "1:1 \xD7\x91\xD7\xA8 \xC2\xAB 12 \xC2\xBB<meta charset=utf-8>";
    EXPECT_EQ(bufferColumn(buffer), " \xD7\x91\xD7\xA8 \xC2\xAB  \xC2\xBB<meta charset=utf->");
}

TEST(ParallelPage, LinesAlignmentAndTitle) {
    const std::array<ParallelColumn, 3> columns{
        ParallelColumn{"BHS", bufferColumn("1:1 \xC2\xAB\xC2\xBB")}, ParallelColumn{"LSG", "b"},
        ParallelColumn{"BHS", "c"}};
    const std::string page = parallelPage(W("Genèse"), "1", "1", columns);
    EXPECT_EQ(page,
              "\r\n<meta http-equiv='Content-Type' content='text/html; charset=utf-8' />"
              "\r\n<title>Gen&egrave;se 1:1 dans : BHS, LSG et BHS</title>"
              "\r\n</head>\r\n<body>\r\n<table  border='1'>\r\n  <tr>"
              "\r\n    <td><div align='center'><strong>BHS </strong></div></td>"
              "\r\n    <td><div align='center'><strong>LSG </strong></div></td>"
              "\r\n    <td><div align='center'><strong>BHS </strong></div></td>"
              "\r\n  </tr>\r\n  <tr>"
              "\r\n    <td><div align='right'> \xC2\xAB\xC2\xBB </div></td>"
              "\r\n    <td><div align='left'>b </div></td>"
              "\r\n    <td><div align='left'>c </div></td>"
              "\r\n  </tr>\r\n</table>\r\n</body>\r\n</html>");
    EXPECT_EQ(parallelCaption(W("Genèse"), "1", "1", columns), W("Genèse 1:1 dans : BHS, LSG et BHS"));
}
