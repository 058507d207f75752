#include "core/display/go.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(GoButton, PlainTextVersionsAndTheirSettings) {
    const struct {
        const char* version;
        const char* font;
        int size;
        bool right;
        const char* caption;
    } cases[] = {
        {"NA27*", "Bwgrkn", 16, false, "Nestle-Aland 27 / lemmatisé"},
        {"TM*", "OLBHEB", 14, true, "Texte Massorétique / lemmatisé"},
        {"SG", "Bwhebb", 20, true, "Salkinson-Ginsburg, Hebrew New Testament 1886/1999"},
        {"DLZ", "Bwhebb", 20, true, "Delitzsch Hebrew New Testament (XIXe)"},
        {"BHS*", "Bwhebb", 20, true, "Biblia Hebraica Stuttgartensia with Westminster Morphology"},
        {"TR", "", 16, false, "AT / NT Translitérés"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const auto view = plainTextView(c.version);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->font, c.font);
        EXPECT_EQ(view->size, c.size);
        EXPECT_EQ(view->rightAligned, c.right);
        EXPECT_EQ(view->caption, W(c.caption));
    }
    for (const char* chapterPage : {"NA27", "TM", "BHS", "LSG", "tm*", "TM* ", ""}) EXPECT_FALSE(plainTextView(chapterPage));
}

TEST(GoButton, AudioNotesAndCaption) {
    EXPECT_TRUE(showsAudioButton("BHS"));
    EXPECT_TRUE(showsAudioButton("TM"));
    for (const char* other : {"BHS*", "TM*", "LSG", "bhs", ""}) EXPECT_FALSE(showsAudioButton(other));
    EXPECT_TRUE(opensNetNotes("NET"));
    EXPECT_FALSE(opensNetNotes("NET "));
    EXPECT_EQ(documentCaption("Louis Segond", "1 Samuel", "3", "4"), "Louis Segond - 1 Samuel 3:4");
    // A chapter shown without a verse leaves no colon hanging.
    EXPECT_EQ(documentCaption("Louis Segond", "Jean", "1", ""), "Louis Segond - Jean 1");
}

}  // namespace
}  // namespace orvanel
