// What a verse reader gives back: one verse of one version for the analysis window, with
// the font, direction and heading it is shown with. Readers never touch a window; the
// show operation (core/analysis/dispatch.h) merges a reader's result with the steps of
// its dispatch row and the window applies the whole of it.
#pragma once

#include "core/text/word_run.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

enum class Alignment { Left, Right };

enum class ReadStatus {
    Found,        // the verse was found
    NotFound,     // the file was read; no line carries the verse (the text is empty)
    FileMissing,  // the text file is missing or empty: the reader stopped before its font and heading
};

// A working file that a reader leaves for the word commands of the verse on display.
// The show operation writes it whole; empty content clears it.
struct WorkingFile {
    std::string path;  // legacy path, "\tools\temp2.txt" style
    std::string content;
};

struct VerseResult {
    ReadStatus status = ReadStatus::NotFound;
    std::string text;  // the verse text, in the version's legacy code for Greek and Hebrew
    // Font name and size of the verse box; empty / 0 leave the box's font as it is.
    std::string font;
    int fontSize = 0;
    // Set on every display, so a Hebrew verse's direction never carries over to the next one.
    Alignment alignment = Alignment::Left;
    bool rightToLeft = false;
    // Hebrew drawn right to left, its words stored in this order; nullopt: drawn as stored.
    std::optional<HebrewLineOrder> hebrewLines;
    // The heading above the verse (book, a blank, chapter, ":" and verse); nullopt keeps the
    // heading of the previous display.
    std::optional<std::string> heading;
    std::string tip;      // tool tip of the verse box (emptied on every display)
    // The text is a French message in place of the verse: shown in the interface's font.
    bool textIsMessage = false;
    std::string message;  // French message for the user; empty when there is none
    std::string messageTitle;       // title of its box; empty: the program's name
    bool messageIsWarning = false;  // shown with the exclamation icon
    // Working files for this verse. A reader that owns working files lists them on every
    // call, with empty content when the verse was not read, so that none of them is left
    // describing another verse.
    std::vector<WorkingFile> workingFiles;
    // The book box after the display, when the reader puts another book there (a version
    // that holds only some books shows the one it read); nullopt leaves the box.
    std::optional<std::string> bookBox;
    // The window caption, when the reader names its work there; nullopt keeps the caption
    // of the show operation.
    std::optional<std::string> caption;

    bool found() const { return status == ReadStatus::Found; }
};

// The verse reference as a reader receives it: the show operation's own copies of the
// passage boxes, untrimmed. `version` is the version code (some readers choose their file by it).
struct VerseQuery {
    std::string_view version;
    std::string_view book;
    std::string_view chapter;
    std::string_view verse;
};

class DataFolder;
using VerseReaderFn = VerseResult (*)(const DataFolder& data, const VerseQuery& query);

// "book chapter:verse", the heading most readers write.
std::string verseHeading(std::string_view book, std::string_view chapter, std::string_view verse);

}  // namespace orvanel
