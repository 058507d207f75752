// The KJV and WEB texts exported from the SWORD modules at set-up (scripts/make-sample-data):
// every line holds a verse and nothing else: no notes, headings, format codes or markup; the
// Strong-tagged KJV carries its Strong tags and no other markup.
#include "core/text/datafolder.h"
#include "core/text/lines.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace orvanel {
namespace {

using test::W;

struct GeneratedText {
    std::string_view file;  // under the data folder
    std::size_t verses;
    std::string_view firstNewTestament;  // label of Matthew 1:1
    bool strongTags;
};

constexpr GeneratedText kTexts[] = {
    {"modules/KJV/kjv.txt", 31102, "Mat-1-1-", false},
    {"modules/KJV/kjv-vpl.txt", 31102, "Mat 1:1 ", false},
    {"modules/KJV/kjv-strong.txt", 31102, "Mat 1:1 ", true},
    {"modules/WEB/web.txt", 31104, "Mat-1-1-", false},
};

// The generated texts, read once; empty when scripts/make-sample-data has not run.
const std::map<std::string_view, std::string>& generatedTexts() {
    static const auto texts = [] {
        std::map<std::string_view, std::string> read;
        for (const auto& text : kTexts) {
            auto bytes = readFileBytes(std::filesystem::path(ORVANEL_SOURCE_DATA_DIR) / text.file);
            if (!bytes) return std::map<std::string_view, std::string>{};
            read.emplace(text.file, std::move(*bytes));
        }
        return read;
    }();
    return texts;
}

#define SKIP_UNLESS_GENERATED()                                                             \
    if (generatedTexts().empty()) GTEST_SKIP() << "KJV/WEB texts not made: run scripts/make-sample-data"

// Removes the Strong tags as the Strong-tagged text lays them out: one blank, "<", the number
// (Hebrew with a leading "0", Greek without), ">", right after a word or another tag. A tag
// of any other shape is left in place for the markup check to find.
std::string withoutStrongTags(std::string_view line, bool hebrew, std::string& fault) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ' ' && i + 1 < line.size() && line[i + 1] == '<') {
            const auto close = line.find('>', i + 2);
            const auto number = line.substr(i + 2, close == std::string_view::npos ? 0 : close - i - 2);
            bool digits = !number.empty() && number.size() <= 5;
            for (char c : number) digits = digits && std::isdigit(static_cast<unsigned char>(c));
            if (digits && i > 0 && line[i - 1] != ' ') {
                if ((number[0] == '0') != hebrew) fault = "Strong tag of the wrong testament: " + std::string(number);
                i = close;
                continue;
            }
        }
        out += line[i];
    }
    return out;
}

TEST(SampleTexts, EveryLineHoldsOnlyVerseText) {
    SKIP_UNLESS_GENERATED();
    for (const auto& text : kTexts) {
        SCOPED_TRACE(std::string(text.file));
        const auto lines = splitLines(generatedTexts().at(text.file));
        EXPECT_EQ(lines.size(), text.verses);
        bool hebrew = true;
        int faults = 0;
        for (std::string_view line : lines) {
            if (startsWith(line, text.firstNewTestament)) hebrew = false;
            std::string fault;
            const std::string plain = text.strongTags ? withoutStrongTags(line, hebrew, fault) : std::string(line);
            // "\" opens a format code, "<" ">" "{" "}" a tag, "¶" marks a paragraph.
            if (fault.empty() && plain.find_first_of(W("\\<>{}¶")) != std::string::npos) fault = "markup";
            if (fault.empty() && plain.find("The following words used in the World English Bible") != std::string::npos)
                fault = "glossary";
            if (!fault.empty() && ++faults <= 5) ADD_FAILURE() << fault << ": " << cp1252ToUtf8(line.substr(0, 300));
        }
        EXPECT_EQ(faults, 0);
        EXPECT_FALSE(hebrew) << "no Matthew 1:1";
    }
}

TEST(SampleTexts, VersesOnceMarkedUpReadAsTheirText) {
    SKIP_UNLESS_GENERATED();
    const struct {
        std::string_view file;
        std::string_view label;
        std::string_view text;  // UTF-8; the whole verse
    } cases[] = {
        // The last verse ends at "Amen.", before the WEB's glossary.
        {"modules/KJV/kjv.txt", "Rev-22-21-", "The grace of our Lord Jesus Christ be with you all. Amen."},
        {"modules/KJV/kjv-vpl.txt", "Rev 22:21 ", "The grace of our Lord Jesus Christ be with you all. Amen."},
        {"modules/KJV/kjv-strong.txt", "Rev 22:21 ",
         "The grace <5485> of our <2257> Lord <2962> Jesus <2424> Christ <5547> be with <3326> you <5216> "
         "all <3956>. Amen <281>."},
        {"modules/WEB/web.txt", "Rev-22-21-", "The grace of the Lord Jesus Christ be with all the saints. Amen."},
        // A divine-name format code ("\nd") dropped.
        {"modules/KJV/kjv.txt", "Exo-6-3-",
         "And I appeared unto Abraham~ unto Isaac~ and unto Jacob~ by the name of God Almighty~ but by my "
         "name JEHOVAH was I not known to them."},
        {"modules/KJV/kjv-strong.txt", "Amo 3:7 ",
         "Surely the Lord <0136> GOD <03069> will do <06213> nothing <01697>~ but he revealeth <01540> his "
         "secret <05475> unto his servants <05650> the prophets <05030>."},
        // The speaker headings of the Song of Songs dropped; a note after a comma leaves a blank.
        {"modules/WEB/web.txt", "Can-1-15-",
         "Behold~ you are beautiful~ my love. Behold~ you are beautiful. Your eyes are like doves."},
        // Notes between the words and their quotation marks leave the marks where they belong.
        {"modules/WEB/web.txt", "Rev-1-8-",
         "“I am the Alpha and the Omega~” says the Lord God~ “who is and who was and who is to come~ the "
         "Almighty.”"},
        // Canonical psalm titles kept; foot notes and section headings dropped.
        {"modules/KJV/kjv.txt", "Psa-3-1-",
         "A Psalm of David~ when he fled from Absalom his son. LORD~ how are they increased that trouble me! "
         "many are they that rise up against me."},
        {"modules/KJV/kjv.txt", "Gen-1-4-",
         "And God saw the light~ that it was good: and God divided the light from the darkness."},
        {"modules/KJV/kjv.txt", "Psa-119-9-",
         "Wherewithal shall a young man cleanse his way? by taking heed thereto according to thy word."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::string(c.label));
        std::string_view found;
        for (std::string_view line : splitLines(generatedTexts().at(c.file)))
            if (startsWith(line, c.label)) found = line.substr(c.label.size());
        EXPECT_EQ(cp1252ToUtf8(found), c.text);
    }
}

}  // namespace
}  // namespace orvanel
