#include "core/corpora/philo.h"

#include "core/search/scan_text.h"

namespace orvanel {

using namespace corpora;

CorpusBookList fctRemplirPhilon() { return {kPhiloTitles, kPhiloTitles[0]}; }

VerseResult fctPhilonGr(const DataFolder& data, std::string_view title, std::string_view chapter,
                        std::string_view verse) {
    VerseResult result;
    // The file's bytes as the cache of prepared texts holds them, read again once changed.
    const auto prepared = search::preparedBytes(data, "\\modules\\PHIL\\phi.txt");
    const std::string_view file = prepared ? prepared->raw() : std::string_view();
    // A missing or empty file: font and heading keep their previous values.
    if (file.empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    result.font = "Bwgrkn";
    result.fontSize = 14;
    result.heading = verseHeading(title, chapter, verse);
    const std::string_view code = workCode(kPhilo, title);
    if (code.empty()) return result;
    const RecordPolicy policy{.works = kPhilo, .match = Match::Last, .continuation = true, .joinWithBlank = true};
    if (auto record = findRecord(file, recordKey(code, chapter, verse), policy)) {
        result.text = std::move(record->text);
        result.status = ReadStatus::Found;
    }
    return result;
}

}  // namespace orvanel
