// The Talmud in English (\modules\BVT\bvt.txt, eighteen tractates, one verse a line): the
// chapter page of the main window's "TAL", headed by a line of links, and the word search of
// the search box, written to the scratch page \modules\TC\temp.htm.
#pragma once

#include "core/corpora/records.h"
#include "core/readers/chapter/readers.h"
#include "core/text/datafolder.h"
#include "core/text/page_bytes.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace orvanel::search {
class PaddedLines;
}

namespace orvanel::corpora {

inline constexpr std::string_view kTalmudText = "\\modules\\BVT\\bvt.txt";
inline constexpr std::string_view kTalmudCopyright = "\\modules\\BVT\\Copyright.txt";
inline constexpr std::string_view kTalmudResultPage = "\\modules\\TC\\temp.htm";

// The eighteen tractates: title and code.
std::span<const Work> talmudTractates();

// The two outside sites of the page's link line (settings "sacred_texts_site" and
// "library_hebrew_texts_site").
struct TalmudSites {
    std::string sacredTexts;
    std::string hebrewTexts;
};

// The line of links heading every chapter page; `copyright` is the contents and copyright file.
std::string talmudLinkLine(const std::filesystem::path& copyright, const TalmudSites& sites);

// The word search's result.
struct TalmudSearch {
    std::string_view html;               // the whole page
    std::shared_ptr<const PageBytes> bytes;  // what `html` lies in
    std::uint64_t occurrences = 0;
    std::uint64_t lines = 0;
};

// Every line whose text (after the reference) holds `word` without regard to case, the word
// in red; the text and the word HTML-escaped. The file's bytes as read.
TalmudSearch searchTalmud(std::string_view file, std::string_view word);
// The same over the file's lines prepared lowered (search::lowering()). `shownWord`, when
// given, is the word as the user typed it (UTF-8), shown in the heading in its place.
TalmudSearch searchTalmud(const std::shared_ptr<const search::PaddedLines>& lines, std::string_view word,
                          std::string_view shownWord = {});

}  // namespace orvanel::corpora

namespace orvanel {

// "TAL": the page of the verse and the rest of its chapter, written to \tools\temp.html. No
// page, and a problem to show, when the text or the header is missing, or when no line carries
// the verse (a title not in the table, a chapter or verse the text lacks): that problem names
// the passage.
ChapterPage fctLireTAL2008(const DataFolder& data, const corpora::TalmudSites& sites, std::string_view title,
                           std::string_view chapter, std::string_view verse);

// The word search of "TAL", written to \modules\TC\temp.htm. The page's path, or no path and
// a problem to show when the text is missing or the page cannot be written.
struct TalmudSearchPage {
    std::filesystem::path path;
    std::string problem;
};
TalmudSearchPage fctConcordanceTAL(const DataFolder& data, std::string_view word, std::string_view shownWord = {});

}  // namespace orvanel
