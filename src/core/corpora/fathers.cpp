#include "core/corpora/fathers.h"

namespace orvanel {

namespace {

using namespace corpora;

const RecordPolicy kPolicy{.works = kApostolicFathers, .match = Match::Last, .continuation = true, .joinWithBlank = true};

VerseResult readFathers(const DataFolder& data, std::string_view path, std::string_view font, int size,
                        std::string_view title, std::string_view chapter, std::string_view verse) {
    VerseResult result;
    const auto file = data.read(path);
    // A missing or empty file: font and heading keep their previous values.
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    result.font = font;
    result.fontSize = size;
    result.heading = verseHeading(title, chapter, verse);
    const std::string_view code = workCode(kApostolicFathers, title);
    if (code.empty()) return result;
    if (auto record = findRecord(*file, recordKey(code, chapter, verse), kPolicy)) {
        result.text = std::move(record->text);
        result.status = ReadStatus::Found;
    }
    return result;
}

}  // namespace

VerseResult fctLirePereGrecs(const DataFolder& data, std::string_view title, std::string_view chapter,
                             std::string_view verse) {
    return readFathers(data, "\\modules\\APF\\apfg.txt", "Bwgrkn", 14, title, chapter, verse);
}

VerseResult fctLirePeresFr(const DataFolder& data, std::string_view title, std::string_view chapter,
                           std::string_view verse) {
    return readFathers(data, "\\modules\\APF\\apff.txt", "Times", 12, title, chapter, verse);
}

VerseResult fctLirePeresEn(const DataFolder& data, std::string_view version, std::string_view title,
                           std::string_view chapter, std::string_view verse) {
    const std::string_view path = version == "Lightfoot" ? "\\modules\\APF\\Lightfoot.txt" : "\\modules\\APF\\ape.txt";
    return readFathers(data, path, "Times", 12, title, chapter, verse);
}

}  // namespace orvanel
