#include "core/dictionaries/shared/lexicon_records.h"

namespace orvanel {

std::string lexiconRecordField(std::string_view text, bool commas) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += ' ';
        } else if (c == '"') {
            out += '\'';
        } else if (commas && c == ',') {
            out += '~';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace orvanel
