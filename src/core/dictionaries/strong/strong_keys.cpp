#include "core/dictionaries/strong/strong_keys.h"

#include "core/text/cp1252.h"

#include <algorithm>

namespace orvanel {
namespace {

std::string padLeft(std::string_view s, char pad) {
    if (s.empty() || s.size() >= 5) return std::string(s);
    return std::string(5 - s.size(), pad) + std::string(s);
}

}  // namespace

StrongLexicon strongLexiconOfTestament(std::string_view testament) {
    return testament == "nt" ? StrongLexicon::Greek : StrongLexicon::Hebrew;
}

std::string_view withoutLeadingZeros(std::string_view number) {
    const auto first = number.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : number.substr(first);
}

std::string zeroKeyByValue(std::string_view number) {
    if (!allDigits(number)) return std::string(number);
    const std::string_view significant = withoutLeadingZeros(number);
    if (significant.size() > 4) return std::string(number);
    long value = 0;
    for (char c : significant) value = value * 10 + (c - '0');
    const char* prefix = value < 10 ? "0000" : value < 100 ? "000" : value < 1000 ? "00" : "0";
    return prefix + std::string(number);
}

std::string zeroKeyByLength(std::string_view number) { return padLeft(number, '0'); }

std::string strongRecordKey(std::string_view number) { return zeroKeyByLength(withoutLeadingZeros(number)); }

std::string undoZeroKey(std::string_view key) {
    if (startsWith(key, "000")) key.remove_prefix(3);
    if (startsWith(key, "00")) key.remove_prefix(2);
    if (startsWith(key, "0")) key.remove_prefix(1);
    return std::string(key);
}

std::string thayerKey(std::string_view number) {
    if (number.empty() || number.size() >= 5) return {};
    std::string changed(number);
    std::replace(changed.begin(), changed.end(), '0', 'O');
    return padLeft(changed, 'O');
}

std::string equivalenceKey(std::string_view number) { return padLeft(number, 'O'); }

bool isStrongKeyLine(std::string_view line) { return line.size() == 5 && line[0] == '0' && allDigits(line); }

}  // namespace orvanel
