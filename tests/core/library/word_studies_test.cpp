#include "core/library/word_studies.h"

#include <gtest/gtest.h>

using namespace orvanel;

namespace {

const std::string kChapter =
    "<HTML><BODY>\r\n"
    "<P><SPAN class=v><B>vers 3.</B></SPAN> Three.</P>\r\n"
    "<P><SPAN class=v><B>vers 13.</B></SPAN> Thirteen, not < so.</P>\r\n"
    "<P><SPAN class=v><B>vers 30.</B></SPAN> Thirty.</P>\r\n"
    "<P><SPAN class=v><B>vers 31.</B></SPAN> Last.</P>\r\n"
    "</BODY></HTML>";

}  // namespace

TEST(WordStudies, EntryCut) {
    const struct {
        const char* verse;
        std::string entry;
    } cases[] = {
        {"3", " Three.</P>\r\n"},  // not 13 or 30
        {"13", " Thirteen, not so.</P>\r\n"},  // "< " taken out
        {"30", " Thirty.</P>\r\n"},
        {"31", " Last.</P>\r\n</BODY></HTML>"},  // the last entry runs to the page's end
    };
    for (const auto& c : cases) EXPECT_EQ(vincentEntry(&kChapter, c.verse, "Jean 1:x"), c.entry) << c.verse;
}

TEST(WordStudies, LowerCaseTagsAndEarlierMarker) {
    const std::string lower =
        "<p><span class=v><b>vers 2.</b></span> Two, see vers 5.</p>"
        "<p><span class=v><b>vers 5.</b></span> Five.</p>";
    EXPECT_EQ(vincentEntry(&lower, "2", "r"), " Two, see vers 5.</p>");
    // The first place holding the marker counts, a cross-reference included.
    EXPECT_EQ(vincentEntry(&lower, "5", "r"), "n class=v><b>vers 5.</b></span> Five.</p>");
}

TEST(WordStudies, NoResult) {
    const std::string none = "Pas de r\xE9sultat pour <strong>Jean 1:3-5 &lt;&amp;&gt;</strong>.";
    EXPECT_EQ(vincentEntry(&kChapter, "3-5", "Jean 1:3-5 <&>"), none);
    EXPECT_EQ(vincentEntry(nullptr, "3", "Jean 1:3-5 <&>"), none);  // missing chapter file
    EXPECT_EQ(vincentCaption("Jean 1:3"), "Vincent's NT Word Studies : Jean 1:3");
}
