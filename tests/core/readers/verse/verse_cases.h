// Helpers of the verse reader tests: a throw-away data folder filled with small files written
// in the tests (UTF-8 in the source, Windows-1252 CR LF on disk), and a table of readings.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel::test {

struct VerseFolder {
    TempDir data, user;
    // Writes the lines, each ended by CR LF, converted to Windows-1252.
    void put(const std::string& relative, const std::vector<std::string>& utf8Lines) const {
        std::string bytes;
        for (const auto& line : utf8Lines) bytes += W(line) + "\r\n";
        data.write(relative, bytes);
    }
    DataFolder folder() const { return DataFolder(data.path(), user.path()); }
};

using BookReader = std::function<VerseResult(const DataFolder&, std::string_view, std::string_view, std::string_view)>;

struct Reading {
    std::string book, chapter, verse;        // UTF-8
    std::optional<std::string> text;         // UTF-8; nullopt: the verse is not found
    std::optional<std::string> heading = {};  // UTF-8; nullopt: "book chapter:verse"
};

inline void expectReadings(const DataFolder& data, const BookReader& read, const std::vector<Reading>& readings) {
    for (const Reading& c : readings) {
        SCOPED_TRACE(c.book + " " + c.chapter + ":" + c.verse);
        const VerseResult r = read(data, W(c.book), c.chapter, c.verse);
        if (c.text) {
            EXPECT_EQ(r.status, ReadStatus::Found);
            EXPECT_EQ(r.text, W(*c.text));
        } else {
            EXPECT_EQ(r.status, ReadStatus::NotFound);
            EXPECT_EQ(r.text, "");
        }
        EXPECT_EQ(r.heading, W(c.heading ? *c.heading : c.book + " " + c.chapter + ":" + c.verse));
    }
}

// A missing file stops the reader before its font and heading.
inline void expectMissingFile(const BookReader& read, std::string_view book = "Jean") {
    TempDir data, user;
    const VerseResult r = read(DataFolder(data.path(), user.path()), W(book), "1", "1");
    EXPECT_EQ(r.status, ReadStatus::FileMissing);
    EXPECT_EQ(r.text, "");
    EXPECT_FALSE(r.heading.has_value());
    EXPECT_EQ(r.font, "");
}

}  // namespace orvanel::test
