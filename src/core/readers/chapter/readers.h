// The chapter readers: a French book name, a chapter and a verse give the chapter page
// (the wanted verses in bold) or the plain chapter text of a version.
#pragma once

#include "core/readers/chapter/versions.h"
#include "core/text/datafolder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace orvanel {

// A chapter page written by a named reader.
struct ChapterPage {
    std::filesystem::path path;  // full path of the page; empty when no page was written
    std::string verse;           // the verse as the reader leaves it (a range may be cut)
    std::string plainText;       // fctLireNA272008 only: the plain chapter text as well
    std::string caption;         // fctLireHH2008 only: the work code, the caption's version part
    // Why no page was written when a data file is missing or the page cannot be saved
    // (Windows-1252 text to show); empty otherwise, also when the reader refuses the book.
    std::string problem;
    // A page that was built but could not be written (a read-only user layer): the page itself,
    // to be shown from memory, and the working page it was meant for (legacy path).
    std::string unwrittenPage;
    std::string unwrittenPath;
};

// A plain chapter text for the plain text window.
struct PlainChapter {
    std::string text;  // one line per verse from the wanted verse on; empty: nothing found
    std::string font;  // font of the text (the transliterated text's depends on the testament)
    bool found = false;  // false when the text file is missing or empty
    std::string problem;  // why nothing was found when a data file is missing; else empty
};

ChapterPage fctLireDarby2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse);
ChapterPage fctLireJER2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse);
ChapterPage fctLireVUL2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse);
ChapterPage fctLireBFC2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse);
ChapterPage fctLireTOB2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse);
ChapterPage fctLireNET2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse);
// New Testament only: any other book gives no page and an empty path.
ChapterPage fctLireNA272008(const DataFolder& data, std::string_view book, std::string_view chapter,
                            std::string_view verse);

// Plain chapter texts: "TM*" (fctLireBHS2008); "BHS*", "SG", "DLZ" (fctLireBHS2008H, which
// also writes the lines to \tools\bhstxt.txt); the transliterated text (fctLireTrans2008).
PlainChapter fctLireBHS2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                            std::string_view verse);
PlainChapter fctLireBHS2008H(const DataFolder& data, std::string_view code, std::string_view book,
                             std::string_view chapter, std::string_view verse);
PlainChapter fctLireTrans2008(const DataFolder& data, std::string_view book, std::string_view chapter,
                              std::string_view verse);

// The page of any page row of the version table (generic reader).
ChapterPage readChapterPage(const DataFolder& data, const chapter::ChapterVersion& version, std::string_view book,
                            std::string_view chapter, std::string_view verse);
// The plain text of any plain-text row of the version table.
PlainChapter readPlainChapter(const DataFolder& data, const chapter::ChapterVersion& version,
                              std::string_view book, std::string_view chapter, std::string_view verse);

// What the go procedure shows for a version code.
struct ChapterResult {
    enum class Kind { Page, PlainText, Delegated, Unavailable };
    Kind kind = Kind::Unavailable;
    std::filesystem::path pagePath;  // Page: empty when no page was written (no window)
    std::string text;                // PlainText: the plain chapter text
    std::string caption;             // the version's long name
    std::string font;
    int fontSize = 0;
    bool rightToLeft = false;
    std::string verse;               // the verse as the reader leaves it, for the caption
    std::string procedure;           // Delegated: the procedure of another area to call
    std::string message;             // Unavailable: the message to show; Page and PlainText:
                                     // the reader's problem when nothing could be shown
    std::string unwrittenPage;       // Page: the page that could not be written, to show from
    std::string unwrittenPath;       // memory, and its working page (legacy path)
};

// The one entry point of the dispatch: the row of the code decides the reader.
ChapterResult readChapter(const DataFolder& data, std::string_view code, std::string_view book,
                          std::string_view chapter, std::string_view verse);

}  // namespace orvanel
