#include "core/display/remembered_passage.h"

#include "core/text/cp1252.h"
#include "core/text/lines.h"

namespace orvanel {

Passage defaultPassage() { return {"BFC", "Gen\xE8se", "1", "1"}; }

Passage resetPassage() { return {"LSG", "Gen\xE8se", "1", "1"}; }

RememberedLines readRememberedLines(const DataFolder& data) {
    RememberedLines out;
    const auto bytes = data.read(kRememberedPassagePath);
    if (!bytes) return out;
    LineCursor cursor(*bytes);
    std::string_view line;
    for (std::string* text : {&out.passage.version, &out.passage.book, &out.passage.chapter, &out.passage.verse}) {
        if (!cursor.next(line)) break;
        text->assign(line);
        ++out.count;
    }
    return out;
}

std::optional<Passage> readRememberedPassage(const DataFolder& data) {
    auto lines = readRememberedLines(data);
    if (lines.count < 4) return std::nullopt;
    return std::move(lines.passage);
}

Passage passageAtStart(const DataFolder& data) {
    if (auto remembered = readRememberedPassage(data)) return *std::move(remembered);
    return defaultPassage();
}

std::string formatRememberedPassage(const Passage& passage) {
    std::string out;
    for (const std::string* text : {&passage.version, &passage.book, &passage.chapter, &passage.verse}) {
        out += *text;
        out += "\r\n";
    }
    return out;
}

bool writeRememberedPassage(const DataFolder& data, const Passage& passage) {
    return data.writeWhole(kRememberedPassagePath, formatRememberedPassage(passage));
}

std::string rememberedPassageNotWrittenMessage(const DataFolder& data) {
    return "Le passage n'a pas pu \xEAtre m\xE9moris\xE9 dans le fichier " +
           data.shownUserPath(kRememberedPassagePath) + " : il ne sera pas repris au prochain d\xE9marrage.";
}

Passage passageForGo(const Passage& selectors) {
    return {selectors.version, trim(selectors.book), trim(selectors.chapter), trim(selectors.verse)};
}

Passage passageForClose(const Passage& selectors) {
    Passage out = selectors;
    if (out.version == "TM") out.version = "BHS*";
    return out;
}

}  // namespace orvanel
