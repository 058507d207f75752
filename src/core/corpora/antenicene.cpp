#include "core/corpora/antenicene.h"

#include "core/search/scan_text.h"

namespace orvanel {

using namespace corpora;

VerseResult fctLireANF(const DataFolder& data, std::string_view title, std::string_view chapter,
                       std::string_view verse) {
    VerseResult result;
    // The file's bytes as the cache of prepared texts holds them, read again once changed.
    const auto prepared = search::preparedBytes(data, "\\modules\\ANF\\anf.txt");
    const std::string_view file = prepared ? prepared->raw() : std::string_view();
    // A missing or empty file: font and heading keep their previous values.
    if (file.empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    result.font = "Times";
    result.fontSize = 12;
    result.heading = verseHeading(title, chapter, verse);
    const std::string_view code = workCode(kAnteNicene, title);
    if (code.empty()) return result;
    if (auto record = findRecord(file, recordKey(code, chapter, verse), {.works = kAnteNicene, .match = Match::Last})) {
        result.text = std::move(record->text);
        result.status = ReadStatus::Found;
    }
    return result;
}

}  // namespace orvanel
