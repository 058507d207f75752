// The user's lexicon files (Hebrew and Greek) keep one quoted record a line, fields separated by
// markers; a field must not break the line, close the quotes or, for the French and notes
// fields, add a comma (the files' list separator).
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// A field of a record: line breaks one blank, double quotes "'", commas "~" where asked.
std::string lexiconRecordField(std::string_view text, bool commas);

}  // namespace orvanel
