// The Verse Glossor's page: which glossed page the analysis window's version calls for, and the
// page put together from the builder's result and the link style block.
#pragma once

#include "core/text/datafolder.h"
#include "core/views/link_style.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kVerseGlossorPage = "\\modules\\TC\\interlineaire.htm";

enum class GlossorRow { Vulgate, HebrewGreek, Lxx, GreekStrong, HebrewStrong };

// The row of a version (compared exactly) and the testament of the book ("nt" or other).
GlossorRow glossorRow(std::string_view version, std::string_view testament);
// The version the analysis window shows the verse in before the build ("W/H & Strong" or
// "BHS+"); empty for the rows that need no switch.
std::string_view glossorPreparedVersion(GlossorRow row);

struct VerseGlossorPage {
    GlossorRow row = GlossorRow::Vulgate;
    std::string page;  // what \modules\TC\interlineaire.htm receives (without its line break)
    bool builderAvailable = true;  // false: the row's builder is not in this version
    bool showsWords = false;       // false: the text gives no word for the verse (said in messages)
    std::vector<std::string> messages;
};

// The build for the analysis window's version, book, chapter and verse; `verseText` is its
// verse box (the Vulgate row's input). The window writes the page to kVerseGlossorPage.
VerseGlossorPage buildVerseGlossorPage(const DataFolder& data, std::string_view version, std::string_view book,
                                       std::string_view chapter, std::string_view verse, std::string_view verseText);

// The Hebrew morphology window's side view: the Verse Glossor page, each of its lines after a
// blank, then one link per version ("NBS", "Darby", "TMN", "BFC", "TOB", "JER") whose title is
// that version's verse text ("'" shown as a blank).
inline constexpr std::array<std::string_view, 6> kSideViewVersions{"NBS", "Darby", "TMN", "BFC", "TOB", "JER"};
std::string verseGlossorSideView(std::string_view glossorPage, const std::array<std::string, 6>& verseTexts);

}  // namespace orvanel
