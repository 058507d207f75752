// Robinson parsing codes ("V-PAI-3S"): their English descriptions come from
// \lex\robinson.dat and are put into French by an ordered chain of replacements.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

class DataFolder;

struct ComplementResult {
    // False when the description file is missing, unreadable or empty, or when the code is
    // the file's last line so that no description follows it.
    bool ok = false;
    // The code as looked up: trimmed, braces removed.
    std::string code;
    // The French description; empty when no line of the file equals the code.
    std::string description;
};

// Looks the code up in \lex\robinson.dat: the first line equal to the code (exact,
// case-sensitive; every line is compared, none trimmed) is followed by its description,
// which is lower-cased and translated.
ComplementResult fctLireComplement(const DataFolder& data, std::string_view code);

// The English-to-French replacements, in their order, applied to a lower-cased description.
std::string traduireDescriptionRobinson(std::string_view englishLowerCase);

}  // namespace orvanel
