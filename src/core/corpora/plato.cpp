#include "core/corpora/plato.h"

namespace orvanel {

using namespace corpora;

void fctLivresPlaton(std::string_view title, std::string& code) {
    const std::string_view found = workCode(kPlato, title);
    if (!found.empty()) code.assign(found);
}

CorpusBookList fctRemplirPlaton() { return {kPlatoTitles, kPlatoTitles[0]}; }

VerseResult fctLirePlaton(const DataFolder& data, std::string_view version, std::string_view title,
                          std::string_view chapter, std::string_view verse) {
    VerseResult result;
    const bool greek = version == "Platon";
    if (!greek && version != "Platon - En") {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    const auto file = data.read(greek ? "\\modules\\Platon\\pto.txt" : "\\modules\\Platon\\pte.txt");
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    result.font = greek ? "Bwgrkn" : "Times";
    result.fontSize = greek ? 14 : 12;
    result.heading = verseHeading(title, chapter, verse);
    std::string code;
    fctLivresPlaton(title, code);
    const RecordPolicy policy{.works = kPlato};
    // The text is cut after the chapter prefix: it begins with the verse number and a blank.
    if (!code.empty())
        if (const auto record = findRecord(*file, recordKey(code, chapter, verse), policy)) {
            result.text = std::string(record->firstLine.substr(chapterPrefix(code, chapter).size()));
            result.status = ReadStatus::Found;
        }
    if (!result.found()) {
        result.text = std::string(kPlatoNotFound);
        result.textIsMessage = true;
    }
    return result;
}

}  // namespace orvanel
