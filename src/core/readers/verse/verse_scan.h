// Scans shared by the verse readers of the line and field layouts: finding a key at the start
// of a comma field or of a line, a verse number at the start of a line, the common endings.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// The rest of the field (up to the next comma or line end) of the LAST / FIRST comma field
// that begins with `key`; nullopt when none does. A field begins at the start of the text,
// after a line break or after a comma, so a key holding a comma or a line break begins none.
std::optional<std::string_view> lastFieldWithKey(std::string_view text, std::string_view key);
std::optional<std::string_view> firstFieldWithKey(std::string_view text, std::string_view key);

// The rest of the FIRST line that begins with `key` (lastLineWithKey gives the last).
std::optional<std::string_view> firstLineWithKey(std::string_view text, std::string_view key);

// True when `line` begins with the verse number `verse` followed by a non-digit or nothing:
// the line of verse 1 is never the line of verse 10.
bool beginsWithVerseNumber(std::string_view line, std::string_view verse);

// The result of a reader whose text file is missing or empty: it stops before its font and
// heading, so the verse box keeps both.
VerseResult fileMissing();

// Multi-line records: for every line of `text` that begins with `key`, calls onStart(line),
// then onMore(line) for each following line up to the next one for which isNext(line) is
// true; that line is itself tested for the key, so a record may follow another at once.
template <class IsNext, class OnStart, class OnMore>
void scanKeyedRecords(std::string_view text, std::string_view key, IsNext isNext, OnStart onStart, OnMore onMore) {
    LineCursor lines(text);
    std::string_view line;
    bool pending = lines.next(line);
    while (pending) {
        if (!startsWith(line, key)) {
            pending = lines.next(line);
            continue;
        }
        onStart(line);
        while ((pending = lines.next(line)) && !isNext(line)) onMore(line);
    }
}

// A result with the font and the heading most readers set, the verse not (yet) found.
VerseResult timesResult(std::string heading, std::string_view font = "Times", int size = 12);

}  // namespace orvanel
