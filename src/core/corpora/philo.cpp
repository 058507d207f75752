#include "core/corpora/philo.h"

namespace orvanel {

using namespace corpora;

CorpusBookList fctRemplirPhilon() { return {kPhiloTitles, kPhiloTitles[0]}; }

VerseResult fctPhilonGr(const DataFolder& data, std::string_view title, std::string_view chapter,
                        std::string_view verse) {
    VerseResult result;
    const auto file = data.read("\\modules\\PHIL\\phi.txt");
    // A missing or empty file: font and heading keep their previous values.
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    result.font = "Bwgrkn";
    result.fontSize = 14;
    result.heading = verseHeading(title, chapter, verse);
    const std::string_view code = workCode(kPhilo, title);
    if (code.empty()) return result;
    const RecordPolicy policy{.works = kPhilo, .match = Match::Last, .continuation = true, .joinWithBlank = true};
    if (auto record = findRecord(*file, recordKey(code, chapter, verse), policy)) {
        result.text = std::move(record->text);
        result.status = ReadStatus::Found;
    }
    return result;
}

}  // namespace orvanel
