// The Strong lexicon files, each read once per file version and indexed by number:
// short definitions (\lex\StrongNTfr.txt, \lex\StrongATfr.txt), the Greek head-word list
// \lex\nstrong.txt (both ways), the Hebrew one \lex\nstrongot.txt, the head word of the
// Hebrew entry list \lex\lststrongheb.txt, the records of the Strong dictionaries
// (\modules\Strong\sgf.dat, shf.dat) and the Thayer lexicon \modules\Thayer\thayer.txt.
// Each look-up answers nullopt for a number the file lacks; `StrongFile::missing` tells a
// file that cannot be read (or is empty) from one without the number.
#pragma once

#include "core/dictionaries/strong/strong_keys.h"
#include "core/text/datafolder.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kStrongGreekDefinitions = "\\lex\\StrongNTfr.txt";
inline constexpr std::string_view kStrongHebrewDefinitions = "\\lex\\StrongATfr.txt";
inline constexpr std::string_view kStrongGreekHeadWords = "\\lex\\nstrong.txt";
inline constexpr std::string_view kStrongHebrewHeadWords = "\\lex\\nstrongot.txt";
inline constexpr std::string_view kHebrewEntryList = "\\lex\\lststrongheb.txt";
inline constexpr std::string_view kStrongGreekDictionary = "\\modules\\Strong\\sgf.dat";
inline constexpr std::string_view kStrongHebrewDictionary = "\\modules\\Strong\\shf.dat";
inline constexpr std::string_view kThayerLexicon = "\\modules\\Thayer\\thayer.txt";

// The French message of a file that cannot be read or is empty.
std::string strongMissingFileMessage(const DataFolder& data, std::string_view path);

// True when the file cannot be read or holds nothing.
bool strongFileMissing(const DataFolder& data, std::string_view path);

// Short-definition line of a number: the text after the line's first ";" of the line whose
// number field (before its first ";", leading zeros ignored) is the number. Lines whose
// number field is empty, "0", or not all digits are no entries.
std::optional<std::string> strongDefinitionLine(const DataFolder& data, StrongLexicon lexicon,
                                                std::string_view number);

// Greek head word of a number: the text after the first ";" of the line that begins with the
// number and ";" (leading zeros ignored).
std::optional<std::string> greekHeadWord(const DataFolder& data, std::string_view number);

// The number of a Greek lemma, as typed in the dictionaries (lower case, final "j", "x" for
// "c", no marks): the first line whose lemma matches once lower-cased, its final "s" made
// "j", the marks / \ | ( ) = _ deleted and "c" made "x".
std::optional<std::string> greekNumberOfLemma(const DataFolder& data, std::string_view lemma);

// Hebrew head word of a number: the text after the first "}" of the line that begins with
// "{", the number and "}", trimmed.
std::optional<std::string> hebrewHeadWord(const DataFolder& data, std::string_view number);

// The word of the Hebrew entry list: in the line before the first line holding "Strong:"
// and "#H<number> ", the word after "Word:" up to its blank before "Pronunc".
std::optional<std::string> hebrewEntryListWord(const DataFolder& data, std::string_view number);

// A record of a Strong dictionary: the key line, the head line, then the body lines up to
// the next key line (five digits, the first "0") or the end of the file.
struct StrongRecord {
    std::shared_ptr<const std::string> file;  // keeps the views below valid
    std::string_view head;
    std::vector<std::string_view> body;
};
std::optional<StrongRecord> strongRecord(const DataFolder& data, StrongLexicon lexicon, std::string_view key);

// The Thayer entry filed under an O-padded key: its fields from the key on, joined by a blank
// and a line break. An empty key finds nothing.
std::optional<std::string> thayerEntry(const DataFolder& data, std::string_view key);

}  // namespace orvanel
