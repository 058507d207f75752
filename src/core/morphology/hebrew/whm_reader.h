// The tagged Hebrew text (WHM): one enciphered file per book, \modules\WHM\<code>.whm. Each
// line is enciphered on its own with a three-letter key; deciphered, a book is, for each
// verse, a marker line ">gn1:1" and one word line per word: "<field> <form> <lemma>@<code>".
//
// Also the word chain of the WHM window: lemma in Hebrew letters, word key, Strong number
// from the Strong-tagged word list, gloss from the Strong entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {
class DataFolder;

// Deciphers one line: each byte minus the key letter at the same place (the key restarting
// at its first letter on every line), plus 255 when negative. The stored files rely on 255.
std::string fctdecrypter(std::string_view text, std::string_view key);
// The inverse, for making WHM files (fixtures, sample data): byte plus key letter, minus 255
// above 255. A deciphered byte 255 cannot be written (no enciphered byte gives it).
std::string encipherWHM(std::string_view text, std::string_view key);

// The file code of an Old Testament book ("Genèse" -> "gn"); exact comparison; nullopt for
// any other name.
std::optional<std::string_view> whmBookCode(std::string_view frenchBook);

inline constexpr std::string_view kWhmLemmaScratch = "\\modules\\WHM\\temp.txt";
inline constexpr std::string_view kWhmFormScratch = "\\modules\\WHM\\temp2.txt";
inline constexpr std::string_view kWhmFormScratch3 = "\\modules\\WHM\\temp3.txt";

struct WhmVerse {
    std::string book;                 // the WHM book code, or the name when it has none
    bool fileFound = false;
    bool markerFound = false;
    bool complete = false;            // the verse was read to its end (no malformed line)
    std::vector<std::string> lstWHM;  // display forms (Bwhebb)
    std::vector<std::string> lstWHM2; // " " + lemma + "@" + code, as in the file
    std::string lemmaText;            // what temp.txt holds after the read
    std::string formText;             // what temp2.txt and temp3.txt hold after the read
};

// The display form of a word line's form: reversed, then converted to Bwhebb.
std::string whmDisplayForm(std::string_view form);

// Reads one verse. The three scratch files are emptied first (one empty line each), so that
// they never describe an earlier verse; they receive the verse when it is read to its end
// (or when no marker matched: one empty line). Every deciphered word line is appended to the
// Hebrew line list.
WhmVerse fctLireWHM(const DataFolder& data, std::string_view book, std::string_view chapter,
                    std::string_view verse, std::string_view key);

// ---- The word chain ------------------------------------------------------------------------

// Lemma of an lstWHM2 entry in Bwhebb as lblMotOriginal shows it: up to the first "@",
// converted, lower-cased, trimmed, reversed, its final forms repaired when longer than one.
std::string whmLemmaBW(std::string_view entry);
// The fixed French gloss of a particle lemma ("w" -> "et"); empty when not listed.
std::string_view particleGlossWHM(std::string_view lemmaBW);
// Word key K: the display form without a first "-", in the OLB code, lower-cased.
std::string whmWordKey(std::string_view displayForm);
// The Strong number of K in the Strong-tagged word list (one word a line, "<0430> Myhla"): a
// line holds K as a whole word; when none does and K is longer than two, every "s" of K
// becomes "v" and the list is searched again. Empty when none.
std::string strongFromWordList(std::string_view wordList, std::string_view key);
// What a Strong entry text gives: the Louis Segond renderings (the line from "LSG -"), the
// first sense and the short gloss.
struct StrongGloss {
    std::string renderings;     // R: from "LSG -" to the end of its line
    std::string complete;       // R from its 7th character (what follows "LSG -" and a blank)
    std::string definition;     // text after "1) ", CR LF, "-", R; empty without "1) "
    std::string shortGloss;     // G: R without digits and "LSG -", cut at "," ";" "("
    bool hasRenderings = false;
};
StrongGloss glossFromStrongEntry(std::string_view entry);
// The verse the analysis window is set to for a Psalm (the title counts as verse 0): the
// number the text begins with, minus one; other books keep the verse.
std::string whmBhsPlusVerse(std::string_view book, std::string_view verse);
// The WHM parsing code of an lstWHM2 entry: what follows its first "@".
std::string whmCodeOfEntry(std::string_view entry);

// ---- Pages and links -----------------------------------------------------------------------

struct InterlinearWord {
    std::string form;      // display form (Bwhebb)
    std::string gloss;     // short French gloss
    std::string analysis;  // French analysis text
};
// The interlinear page of the verse: head, then a link per word from the last word to the
// first; every inserted text escaped for HTML.
std::string whmInterlinearPage(const std::vector<InterlinearWord>& words);

// A Strong number in the form the online lexicon takes: digits only, leading zeros dropped,
// padded to four digits ("7" -> "0007", "07225" -> "7225"); empty stays empty.
std::string padStrongNumber(std::string_view number);
// The online Strong lexicon word page: site + "/cgi-bin/words.pl?strongs=H" + padded number +
// "&page=1&flag_full=1", the number percent-encoded.
std::string strongLexiconUrl(std::string_view site, std::string_view number);
// The Jastrow dictionary page: site + "/jastrow/".
std::string jastrowUrl(std::string_view site);


}  // namespace orvanel
