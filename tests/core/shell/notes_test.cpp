#include "core/shell/about.h"
#include "core/shell/notes.h"
#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(Notes, FileNameOnlyFromAKnownVerse) {
    const struct {
        std::string book, chapter, verse;
        std::string path;  // empty: refused
    } cases[] = {
        {W("Genèse"), "1", "1", W("\\modules\\NP\\Genèse 1-1.txt")},
        {W("Genèse"), "1", "2", W("\\modules\\NP\\Genèse 1-2.txt")},
        {" 1 Jean ", " 3", "16 ", "\\modules\\NP\\1 Jean 3-16.txt"},
        {"Psaumes", "3", "5-7", "\\modules\\NP\\Psaumes 3-5-7.txt"},
        {"../x", "1", "1", ""},
        {"a\\b", "1", "1", ""},
        {"Tobie", "1", "1", ""},
        {W("genèse"), "1", "1", ""},
        {W("Genèse"), "1", "1/2", ""},
        {W("Genèse"), "1", "..", ""},
        {W("Genèse"), "../1", "1", ""},
        {W("Genèse"), "", "1", ""},
        {W("Genèse"), "1", "5-", ""},
        {W("Genèse"), "1", "5-7-9", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book + "|" + c.chapter + "|" + c.verse);
        const NoteFile f = noteFileName(c.book, c.chapter, c.verse);
        EXPECT_EQ(f.path, c.path);
        EXPECT_EQ(f.ok(), !c.path.empty());
        EXPECT_EQ(f.message.empty(), f.ok());
    }
}

TEST(Notes, SaveThenLoadGivesTheTextBackEveryTime) {
    const std::string texts[] = {
        "a\r\nb",
        "",
        "une ligne",
        "a\r\n\r\nb\r\n",
        W("<b>gras</b>\r\n<br>déjà une balise\r\n<font face='Bwgrkn' size = '4'>lo,goj</font>"),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::string t = text;
        for (int round = 0; round < 2; ++round) {
            const std::string file = noteFileContent(t);
            t = noteFromFile(file);
            EXPECT_EQ(t, text) << "round " << round;
        }
    }
    EXPECT_EQ(noteFileContent("a\r\nb"), "a\r\n<br>b\r\n");
    EXPECT_EQ(noteFileContent("a\nb"), "a\r\n<br>b\r\n");  // a bare line feed is a line break too
    EXPECT_EQ(noteFileContent(""), "\r\n");
}

TEST(Notes, CharactersBeyondTheCodePageAreKeptAsReferences) {
    // Text as the editor holds it (UTF-8), and the note's bytes.
    const struct {
        std::string text, bytes;
    } cases[] = {
        {"\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82", "&#955;&#972;&#947;&#959;&#962;"},      // λόγος
        {"\xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9D", "&#1488;&#1500;&#1492;&#1497;&#1501;"},  // אלהים
        {"\xC3\xA9 \xE2\x82\xAC \xC5\x93", "\xE9 \x80 \x9C"},                                  // é € œ: the code page's own
        {"\xF0\x9F\x93\x96", "&#128214;"},                                                      // beyond the first plane
        {"<b>a</b> &amp; ?", "<b>a</b> &amp; ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(noteBytesFromText(c.text), c.bytes);
        EXPECT_EQ(noteTextFromBytes(c.bytes), c.text);
    }
    // Only the form saving writes comes back as the character; references the user wrote to
    // characters of the code page, or in another form, stay as written and are saved unchanged.
    for (const std::string written : {"&#233;", "&#x3bb;", "&#955", "&#;", "&#0;", "&#1114112;", "&#55296;", "&#",
                                      "&#00000000;", "&#000000233;"}) {
        SCOPED_TRACE(written);
        EXPECT_EQ(noteTextFromBytes(written), written);
        EXPECT_EQ(noteBytesFromText(noteTextFromBytes(written)), written);
    }
    // A reference to such a character typed in the box is saved with one more leading zero,
    // which the pages ignore, and reads back as typed; a file holding one with a zero (written
    // so, or by hand) reads as that reference less one zero.
    const struct {
        std::string typed, bytes;
    } typedReferences[] = {
        {"&#955;", "&#0955;"},
        {"&#0955;", "&#00955;"},
        {"a&#955;&#955;b", "a&#0955;&#0955;b"},
        {"&#&#955;", "&#&#0955;"},
        {"\xCE\xBB&#955;", "&#955;&#0955;"},  // λ typed, then its reference
        {"&#128214;", "&#0128214;"},
    };
    for (const auto& c : typedReferences) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(noteBytesFromText(c.typed), c.bytes);
        EXPECT_EQ(noteTextFromBytes(c.bytes), c.typed);
    }
    // The file's bytes from the typed text, then the text from the file, across a line break.
    const std::string typed = "\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82\r\n\xD7\x90 \xC3\xA9";
    const std::string file = noteFileContent(noteBytesFromText(typed));
    EXPECT_EQ(file, "&#955;&#972;&#947;&#959;&#962;\r\n<br>&#1488; \xE9\r\n");
    EXPECT_EQ(noteTextFromBytes(noteFromFile(file)), typed);
    // Malformed UTF-8 never reaches the file as raw bytes.
    EXPECT_EQ(noteBytesFromText("a\xFF" "b\xC3"), "a&#65533;b&#65533;");
}

TEST(Notes, LoadDropsLeadingEmptyLinesAndOneBreakTagPerLine) {
    const struct {
        std::string file, text;
    } cases[] = {
        {"a\r\n<br>b\r\n", "a\r\nb"},
        {"a\r\n<br><br>b\r\n", "a\r\n<br>b"},  // a note saved twice by an older release
        {"\r\n\r\na\r\n\r\nb\r\n", "a\r\n\r\nb"},
        {"\r\n<br>a\r\n<br>\r\n<br>b", "a\r\n\r\nb"},
        {"<br>a\r\n", "<br>a"},  // the first line keeps what the user typed
        {"a\nb", "a\r\nb"},
        {"", ""},
        {"\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(noteFromFile(c.file), c.text);
    }
}

TEST(Notes, PreviewAndViewerPages) {
    EXPECT_EQ(notePreviewPage("a\r\nb"), "a<br>b\r\n");
    EXPECT_EQ(noteViewPage("a\r\n<br>b\r\n"), "\r\na\r\n<br>b\r\n");
    EXPECT_EQ(noteViewPage("\r\n"), "\r\n\r\n");  // a note saved empty: an empty page, no message
    EXPECT_EQ(noteViewPage(""), std::nullopt);
}

TEST(Notes, EveryButtonHasAPairOfTags) {
    for (const NoteTag& t : kNoteTags) {
        SCOPED_TRACE(std::string(t.button));
        EXPECT_EQ(t.open.front(), '<');
        EXPECT_EQ(t.close.substr(0, 2), "</");
        // The closing tag closes the element the opening tag opened.
        const std::string_view name = t.open.substr(1, t.open.find_first_of(" >") - 1);
        EXPECT_EQ(t.close.substr(2, t.close.size() - 3), name);
    }
}

TEST(Notes, SavingCreatesTheMissingFolderAndTouchesNoOtherVerse) {
    test::TempDir dir;
    const DataFolder folder(dir.path() / "data", dir.path() / "user");
    const NoteFile f = noteFileName(W("Genèse"), "1", "1");
    ASSERT_TRUE(folder.writeWhole(f.path, noteFileContent("a\r\nb")));
    EXPECT_EQ(noteFromFile(*folder.read(f.path)), "a\r\nb");
    EXPECT_FALSE(folder.exists(noteFileName(W("Genèse"), "1", "2").path));
}

TEST(About, CaptionAndMailSubject) {
    EXPECT_EQ(aboutCaption(), W("À propos de Orvanel"));
    EXPECT_EQ(aboutMailSubject({1, 0, 3}), "Orvanel 2009 (v.1.0.3)");
}

}  // namespace
}  // namespace orvanel
