// The passage print window's texts: a run of verses of the NA27 or LSG text as one text with
// its verse numbers, the window caption, the print title and page, and the analyses of the
// word under the pointer (Greek from the parsed W/H text, Latin from the Latin word data).
#pragma once

#include "core/text/datafolder.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// One builder of the family: its verse-per-line file, the books it knows, and whether the
// lines taken lose their Bwgrkn diacritics.
struct PassageSource {
    std::string_view file;
    bool newTestamentOnly;
    bool stripDiacritics;
    std::string_view version;  // the version code, for what is said of a missing verse
};
inline constexpr PassageSource kPassageNA27{"\\modules\\NA27\\na27.txt", true, true, "NA27"};
inline constexpr PassageSource kPassageLSG{"\\modules\\lsg\\lsgfr.txt", false, false, "LSG"};

// The range as the window's boxes hold it: texts used as they stand.
struct PassageRange {
    std::string book;
    std::string firstChapter;
    std::string firstVerse;
    std::string lastChapter;
    std::string lastVerse;
};

// The text of a range, or a failure message (the file missing or empty). An unknown book or
// a first verse the file does not hold gives an empty text without failure.
struct PassageText {
    std::string text;
    std::string failure;
    // What the text lacks of the range, said to the user: "Le passage Matthieu 1:3-5 est
    // introuvable dans la version « LSG »." when nothing of it is there or a verse box holds no
    // number (the text stays empty), or the verses after the last one found when the text ends
    // before the range does: "Les versets Matthieu 1:3-5 sont introuvables …", "Le verset Jean
    // 1:52 est introuvable …".
    std::string missing;
    // The chapter and verse of the last line taken (empty when the text is empty).
    std::string lastChapterTaken;
    std::string lastVerseTaken;
};

// NA27 text as the window shows it: every Bwgrkn breathing and accent sign deleted (those of
// fctEnleveAccentsNA27 and the rest), so that each word is a run of letters.
std::string printedGreek(std::string_view text);

// From the line labelled with the first verse to the one labelled with the last verse, each
// line's verse piece (verse number on) joined with blanks. The scan also stops before a line
// whose chapter exceeds the last chapter's leading number, and before another book's line.
PassageText passageText(const DataFolder& data, const PassageSource& source, const PassageRange& range);
inline PassageText fctPassageNA27(const DataFolder& data, const PassageRange& range) {
    return passageText(data, kPassageNA27, range);
}
inline PassageText fctPassageLSG(const DataFolder& data, const PassageRange& range) {
    return passageText(data, kPassageLSG, range);
}

// "Matthieu 5:3-13", or "Matthieu 5:3-6:4" when the chapter texts differ; one verse alone
// "Jean 3:16".
std::string passageCaption(const PassageRange& range);
// "NA27: Matthieu 5:3 - 5:13": both chapters always.
std::string passagePrintTitle(std::string_view version, const PassageRange& range);
// The page printed: the centred bold title, then the text justified in Bwgrkn (version
// "NA27") or Times. Title and text are HTML-escaped and each of their digits is in bold.
std::string passagePrintPage(std::string_view version, std::string_view title, std::string_view text);

// The Greek analysis page of a word of the window's Bwgrkn text: its item in the parsed W/H
// text (looked up lower-cased, "j" as "v", "q" as "y"), the French description of its parsing
// code and the LSG renderings of its Strong number; "Pas de résultat." when there is none.
std::string fctPrintNA27(const DataFolder& data, std::string_view word);

// The Latin analyses of a word: after its head line "*word" in \lex\lvd.raw, every second
// line up to an empty line or one holding "*", each after a CR LF. Empty when not found.
struct LatinAnalysis {
    std::string text;
    std::string failure;  // the file missing or empty
};
LatinAnalysis fctPrintVulgate(const DataFolder& data, std::string_view word);

// The lexicon line look-up: the word loses "/", "\", "=", ":", ",", "|", "_", "¨", ";", ".";
// the first line of \lex\dicogrnt.csv whose lower-cased copy (without those signs but ";")
// holds the word followed by ";" is returned as read; nullopt when none (or no file).
struct LexiconLine {
    std::string word;  // the normalised word
    std::optional<std::string> line;
};
LexiconLine fctNouveauLexiqueGrec(const DataFolder& data, std::string_view word);

}  // namespace orvanel
