// Taking one chapter out of a version's text file, whatever its line layout.
#pragma once

#include "core/readers/chapter/versions.h"
#include "core/text/datafolder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel::chapter {

// One verse of a chapter as stored: its number and its text (bytes as in the file).
struct ChapterVerse {
    std::string number;
    std::string text;
};

// The legacy path of the text file that holds the book (empty when the version has none).
std::string chapterFilePath(const ChapterVersion& version, std::string_view book);

// The verses of a chapter, in file order; a verse stored twice keeps the later text in the
// earlier place. nullopt when the text file is missing or empty; an empty list when the
// book or chapter is not in it.
std::optional<std::vector<ChapterVerse>> extractChapter(const DataFolder& data, const ChapterVersion& version,
                                                        std::string_view book, std::string_view chapter);

// The same over text already read (the file of a per-book version is chosen by the caller).
std::vector<ChapterVerse> extractChapterFromText(std::string_view text, const ChapterVersion& version,
                                                 std::string_view book, std::string_view chapter);

}  // namespace orvanel::chapter
