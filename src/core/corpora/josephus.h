// The works of Josephus, in Greek (\modules\JOS\jos.txt, Bwgrkn) and in English
// (\modules\JOS\joe.txt): one section for the analysis window, and the chapter page of the
// main window's "JOS" and "JOS-E", headed by a link to the French translation.
#pragma once

#include "core/corpora/records.h"
#include "core/readers/chapter/readers.h"
#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <span>
#include <string>
#include <string_view>

namespace orvanel::corpora {

// The four works: title and code.
std::span<const Work> josephusWorks();

// The page of the French translation for a work title and a book number; empty when none.
std::string josephusTranslationPage(std::string_view title, std::string_view book);

}  // namespace orvanel::corpora

namespace orvanel {

// "Flavius Josèphe" (Greek, "Bwgrkn" 14) and any other version (English, "Times" 12): the
// section's record with its continuation lines, "~" shown as ",". Heading "title book:section".
VerseResult fctLireFlaviusJosephe(const DataFolder& data, std::string_view version, std::string_view title,
                                  std::string_view book, std::string_view section);

// "JOS" (Greek) or "JOS-E" (English): the page of the section and the rest of its book,
// written to \tools\temp.html. No page (and a problem to show) when the text or the header
// is missing or the version is neither.
ChapterPage fctLireJOS2008(const DataFolder& data, std::string_view version, std::string_view title,
                           std::string_view book, std::string_view section);

}  // namespace orvanel
