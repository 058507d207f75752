// What the corpus chapter pages share: the message for a missing file and the writing of
// the page to \tools\temp.html.
#pragma once

#include "core/readers/chapter/readers.h"
#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel::corpora {

inline constexpr std::string_view kChapterPagePath = "\\tools\\temp.html";
inline constexpr std::string_view kPageHeaderPath = "\\tools\\stylelien.txt";

// "Le fichier … est introuvable ou vide.", naming the places looked in.
std::string missingFileProblem(const DataFolder& data, std::string_view legacyPath);

// Writes `html` to \tools\temp.html and sets the page's path, or its problem when the page
// cannot be written.
void writeChapterPage(const DataFolder& data, const std::string& html, ChapterPage& page);

}  // namespace orvanel::corpora
