// The parallel reading pages: one verse in a group of versions (French, English, ancient
// languages, study), each version on its own line behind a bracketed tag, followed in the
// French and English groups by a line of links to online Bibles. The rows of each group are
// kept as data; every verse comes through one reader, so the window drives the analysis
// window and the tests hand in a fake.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <span>
#include <string>
#include <string_view>

namespace orvanel::concordance {

// How a row's verse is read.
enum class VerseSource {
    None,     // the row has no verse (a separator)
    Go,       // the analysis window's display of a version code
    Fillion,  // the Fillion reader, called directly
    TM,       // the Masoretic verse reader, called directly
    Glossed,  // glossed HTML: "BHS+", "LXX+", "WH", "BHS/LXX", "Vulgate"
};

class ParallelReader {
public:
    virtual ~ParallelReader() = default;
    // The verse at the reading's reference; empty when the version lacks it. Plain text for
    // every source but Glossed, whose value is HTML.
    virtual std::string verse(VerseSource source, std::string_view code) = 0;
    // Writes the glossed verse page of a version ("BHS", "LXX", "NA27") that a tag links to.
    virtual void writeGlossedPage(std::string_view code) = 0;
};

enum class Testament { Both, Old, New };

struct FontOpening {
    int size = 0;  // 0: no font opening
    std::string_view face;
    bool black = false;  // "color='black'>" directly after the face
};

struct ParallelRow {
    Testament testament;
    std::string_view tag;  // the pieces before the verse
    FontOpening font;
    VerseSource source;
    std::string_view code;
    std::string_view after = {};      // the pieces after the verse
    std::string_view page = {};       // glossed page written after the row ("BHS", "LXX", "NA27")
    std::string_view afterPage = {};  // the pieces after that page is written
    std::string_view whenEmpty = {};  // appended instead of an empty verse
    bool closeFontInFront = false;  // "</font>" put in front of the whole page so far
};

enum class ReadingGroup { French, English, Ancient, Study };

// The group named by the text of the group selector ("Fran\xE7" "ais", "Anglais",
// "Langues anciennes", "Etude"); false for any other text.
bool readingGroupFor(std::string_view text, ReadingGroup& group);

std::span<const ParallelRow> parallelRows(ReadingGroup group);

// The addresses of the online links that the address builders give; an empty one links to
// nothing ("#").
struct OnlineBibleAddresses {
    std::string sefarim, hcsb, theMessage, amplified, esv, niv, nasb, cev, nlv;
};

// The French Bible site address of the reference, book, chapter and verse percent-encoded.
std::string frenchBibleSiteAddress(std::string_view book, std::string_view chapter, std::string_view verse);

// A French message when the reference cannot be read: no book, a chapter that is not a
// number, a verse that is not a number (a range "n-m" has a message of its own: the reading
// shows one verse). Empty when it is sound.
std::string parallelReferenceProblem(std::string_view book, std::string_view chapter, std::string_view verse);

// The page of the group at the reference (without the line break written after it).
std::string composeParallelPage(ReadingGroup group, std::string_view book, std::string_view chapter,
                                std::string_view verse, ParallelReader& reader,
                                const OnlineBibleAddresses& addresses = {});

// The four page composers, one per group.
std::string fctConcordFr(std::string_view book, std::string_view chapter, std::string_view verse,
                         ParallelReader& reader, const OnlineBibleAddresses& addresses);
std::string fctConcordEn(std::string_view book, std::string_view chapter, std::string_view verse,
                         ParallelReader& reader, const OnlineBibleAddresses& addresses);
std::string fctConcordLanguesAnciennes(std::string_view book, std::string_view chapter, std::string_view verse,
                                       ParallelReader& reader);
std::string fctConcordEtude(std::string_view book, std::string_view chapter, std::string_view verse,
                            ParallelReader& reader);

// Writes the page to the scratch page, followed by one CR LF; a French message when it
// cannot be written, else empty.
std::string writeParallelPage(const DataFolder& data, std::string_view html);

// The caption of the concordance-page window after a reading: three blanks, "book chapter:verse".
std::string parallelCaption(std::string_view book, std::string_view chapter, std::string_view verse);

// The Masoretic text.
inline constexpr std::string_view kMasoreticText = "\\modules\\bhs\\tm.txt";

// The verse of the Masoretic text: the last line that begins with the key "Gen 1:1 " (the
// book key of one of the 66 books), the rest of the line after the key. "Bwhebb" 14 and the
// heading "book chapter:verse" in every case; an empty text when the verse is missing, a
// message when the text file is missing or empty.
VerseResult fctLireWTT(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);
// The same over the bytes of the text.
VerseResult readMasoreticVerse(std::string_view fileBytes, std::string_view book, std::string_view chapter,
                               std::string_view verse);

}  // namespace orvanel::concordance
