// The chapter page and the plain chapter text built from a chapter's verses.
#pragma once

#include "core/readers/chapter/extract.h"
#include "core/readers/chapter/versions.h"
#include "core/text/datafolder.h"
#include "core/text/html.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel::chapter {

// The verse or verses asked for: "5", or a range "3-7".
struct WantedVerses {
    std::string first;  // as typed ("5", or "3" of "3-7")
    std::string last;   // empty unless a range
    bool contains(std::string_view number) const;
};
WantedVerses parseWanted(std::string_view verse);

using orvanel::escapeHtml;

// The chapter page header: every line of \tools\stylelien.txt, each preceded by CR LF.
// nullopt when the file is missing or empty.
std::optional<std::string> readPageHeader(const DataFolder& data);

// "Le passage <book> <chapter>:<verse> n'existe pas dans la version <version>." (the chapter and
// the verse left out when blank).
std::string missingPassageMessage(std::string_view version, std::string_view book, std::string_view chapterNumber,
                                  std::string_view verse);

// The verse text as the page shows it: the version's replacements, then HTML escapes.
std::string displayText(const ChapterVersion& version, std::string_view stored);

// The id of the empty anchor before the first wanted verse: the view scrolls it into sight.
inline constexpr std::string_view kWantedVerseAnchor = "versetchoisi";

// The whole page: header, then the chapter one verse a line, the wanted verses in bold, the
// first of them preceded by the anchor.
std::string buildChapterPage(const ChapterVersion& version, std::string_view header,
                             const std::vector<ChapterVerse>& verses, const WantedVerses& wanted);

// One line per verse from the wanted verse on: number, blank, words as stored.
std::string buildPlainChapterText(const ChapterVersion& version, const std::vector<ChapterVerse>& verses,
                                  const WantedVerses& wanted);

}  // namespace orvanel::chapter
