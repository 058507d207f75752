// Corpus text files: lines "<work code> <book>:<verse> <text>", several works one after the
// other, a record possibly running on over the following lines. One record finder serves
// every corpus reader; a small policy says what differs between them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel::corpora {

// One row of a corpus's work table: the title the book lists show, the code the file holds.
struct Work {
    std::string_view title;
    std::string_view code;
};

// The titles of a work table, in its order.
template <std::size_t N>
constexpr std::array<std::string_view, N> titlesOf(const std::array<Work, N>& works) {
    std::array<std::string_view, N> titles{};
    for (std::size_t i = 0; i < N; ++i) titles[i] = works[i].title;
    return titles;
}

// A book list filled by a corpus: its titles, in order, and the text the box shows.
struct CorpusBookList {
    std::span<const std::string_view> titles;
    std::string_view text;
};

// The code of `title` in `works` (exact comparison); empty when the table lacks it.
std::string_view workCode(std::span<const Work> works, std::string_view title);

// "<code> <book>:<verse> ", the record key; "<code> <book>:", the chapter prefix. The numbers
// are taken as given: a leading zero or a blank makes a key that no line carries.
std::string recordKey(std::string_view code, std::string_view book, std::string_view verse);
std::string chapterPrefix(std::string_view code, std::string_view book);

// True when `line` begins a record: one of the codes of `works`, a blank, digits, ":",
// digits and a blank. Any other line continues the record before it, so a text line that
// happens to begin with the letters of a code ("Antiochus") never starts one.
bool isRecordStart(std::string_view line, std::span<const Work> works);
// The length of the reference that begins `line` ("BLE 1:1 ", its blank included); 0 when the
// line begins no record.
std::size_t recordReferenceLength(std::string_view line, std::span<const Work> works);

enum class Match { First, Last };

struct RecordPolicy {
    std::span<const Work> works;  // every code the file holds
    Match match = Match::First;
    bool continuation = false;    // records run on over continuation lines
    // How a continuation line is joined: with one blank unless the text already ends in one,
    // or with nothing.
    bool joinWithBlank = false;
};

// A record found: its first line whole, and its text (the first line after the key, then
// its continuation lines joined by the policy's rule).
struct Record {
    std::string_view firstLine;
    std::string text;
};

// The record whose first line begins with `key` (exact, case-sensitive); nullopt when none.
std::optional<Record> findRecord(std::string_view file, std::string_view key, const RecordPolicy& policy);

// The chapter run: the record of `key` whole (key included) and each following record whose
// first line contains `prefix`, up to the first that does not or the end of the file. With
// the policy's Match::Last a later record of the same key starts the run anew. Each entry is
// a whole record, continuation lines joined. Empty when the key is not found.
std::vector<std::string> chapterRun(std::string_view file, std::string_view key, std::string_view prefix,
                                    const RecordPolicy& policy);

// One word of a morphology record: "lemma@code" split at its first "@".
struct MorphToken {
    std::string_view lemma;
    std::string_view code;
};

// The morphology tokens of a record's text: trimmed, cut at every blank.
std::vector<MorphToken> splitMorphology(std::string_view recordText);

}  // namespace orvanel::corpora
