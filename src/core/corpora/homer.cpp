#include "core/corpora/homer.h"

#include "core/text/chain.h"

namespace orvanel::corpora {

std::string finalSigmas(std::string text) {
    replaceAll(text, "s ", "j ");
    replaceAll(text, "s,", "j,");
    return text;
}

}  // namespace orvanel::corpora

namespace orvanel {

using namespace corpora;

VerseResult fctLireHomere(const DataFolder& data, std::string_view title, std::string_view book,
                          std::string_view line) {
    VerseResult result;
    const auto file = data.read("\\modules\\HHG\\hhg.txt");
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    result.font = "SPIonic";
    result.fontSize = 12;
    result.heading = verseHeading(title, book, line);
    const std::string_view code = workCode(kHomer, title);
    if (code.empty()) return result;
    if (auto record = findRecord(*file, recordKey(code, book, line), {.works = kHomer, .match = Match::Last})) {
        result.text = std::move(record->text);
        result.status = ReadStatus::Found;
    }
    return result;
}

VerseResult fctLireHH(const DataFolder& data, std::string_view title, std::string_view book, std::string_view line) {
    VerseResult result;
    result.heading = verseHeading(title, book, line);
    const auto file = data.read("\\modules\\HH\\hhj.txt");
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    result.font = "SPIonic";
    result.fontSize = 14;
    // A title outside the table serves as the work code.
    std::string_view code = workCode(kHomerHesiod, title);
    if (code.empty()) code = title;
    if (auto record = findRecord(*file, recordKey(code, book, line), {.works = kHomerHesiod})) {
        result.text = finalSigmas(" " + record->text + " ");
        result.status = ReadStatus::Found;
    }
    return result;
}

}  // namespace orvanel
