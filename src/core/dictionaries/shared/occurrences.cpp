#include "core/dictionaries/shared/occurrences.h"

#include "core/text/counts.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <array>
#include <utility>

namespace orvanel {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 85> kBookKeys{{
    {"Gen", "Gen\xE8se"}, {"Exo", "Exode"}, {"Lev", "L\xE9vitique"}, {"Num", "Nombres"},
    {"Deu", "Deut\xE9ronome"}, {"Jos", "Josu\xE9"}, {"Jdg", "Juges"}, {"Rut", "Ruth"},
    {"1Sa", "1 Samuel"}, {"2Sa", "2 Samuel"}, {"1Ki", "1 Rois"}, {"2Ki", "2 Rois"},
    {"1Ch", "1 Chroniques"}, {"2Ch", "2 Chroniques"}, {"Ezr", "Esdras"}, {"Neh", "N\xE9h\xE9mie"},
    {"Est", "Esther"}, {"Job", "Job"}, {"Psa", "Psaumes"}, {"Pro", "Proverbes"},
    {"Ecc", "Eccl\xE9siaste"}, {"Sol", "Cantique des cantiques"}, {"Isa", "Esa\xEF" "e"}, {"Jer", "J\xE9r\xE9mie"},
    {"Lam", "Lamentations"}, {"Eze", "Ez\xE9" "chiel"}, {"Dan", "Daniel"}, {"Hos", "Os\xE9" "e"},
    {"Joe", "Jo\xEBl"}, {"Amo", "Amos"}, {"Oba", "Abdias"}, {"Jon", "Jonas"},
    {"Mic", "Mich\xE9" "e"}, {"Hab", "Habaquq"}, {"Zep", "Sophonie"}, {"Hag", "Agg\xE9" "e"},
    {"Nah", "Nahoum"}, {"Zec", "Zacharie"}, {"Mal", "Malachie"}, {"Mat", "Matthieu"},
    {"Mar", "Marc"}, {"Luk", "Luc"}, {"Joh", "Jean"}, {"Act", "Actes"},
    {"Rom", "Romains"}, {"1Co", "1 Corinthiens"}, {"2Co", "2 Corinthiens"}, {"Gal", "Galates"},
    {"Eph", "Eph\xE9siens"}, {"Phi", "Philippiens"}, {"Col", "Colossiens"}, {"1Th", "1 Thessaloniciens"},
    {"2Th", "2 Thessaloniciens"}, {"1Ti", "1 Timoth\xE9" "e"}, {"2Ti", "2 Timoth\xE9" "e"}, {"Tit", "Tite"},
    {"Phm", "Phil\xE9mon"}, {"Heb", "H\xE9" "breux"}, {"Jam", "Jacques"}, {"1Pe", "1 Pierre"},
    {"2Pe", "2 Pierre"}, {"1Jo", "1 Jean"}, {"2Jo", "2 Jean"}, {"3Jo", "3 Jean"},
    {"Jud", "Jude"}, {"Rev", "R\xE9v\xE9lation"}, {"Re", "R\xE9v\xE9lation"}, {"Ant", "Antiquit\xE9s juda\xEFques"},
    {"Jwr", "Guerre des Juifs"}, {"Lif", "Vie de FJ"}, {"Apn", "Contre Apion"}, {"Jdt", "Judith"},
    {"Tob", "Tobit"}, {"1Ma", "1 Maccab\xE9" "es"}, {"2Ma", "2 Maccab\xE9" "es"}, {"3Ma", "3 Maccab\xE9" "es"},
    {"4Ma", "4 Maccab\xE9" "es"}, {"Ode", "Odes"}, {"Wis", "Sagesse"}, {"Sir", "Siracide"},
    {"Pss", "Psaumes de Salomon"}, {"Bar", "Baruch"}, {"Spj", "Lettre de J\xE9r\xE9mie"}, {"Sus", "Susanna"},
    {"Bel", "Bel et Draco"},
}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string negOccurrenceReference(std::string_view line) {
    const auto d = line.find('-');
    if (d == std::string_view::npos) return {};
    const auto at = [&](std::size_t i) { return i < line.size() ? line[i] : '\0'; };
    std::size_t end = d + 1;  // last character kept
    if (at(d + 3) == ' ')
        end = d + 2;
    else if (isDigit(at(d + 3)))
        end = d + 3;
    std::string reference = trim(line.substr(0, std::min(end + 1, line.size())));
    for (char& c : reference)
        if (c == '-') c = ':';
    return reference;
}

std::vector<std::string> negOccurrences(std::string_view negText, std::string_view number,
                                        std::int64_t* occurrences) {
    std::vector<std::string> references;
    if (occurrences) *occurrences = 0;
    if (number.empty()) return references;
    // The key is searched across the whole text, not line by line; only the lines that hold
    // it are cut out.
    const std::string key = "<0" + std::string(number) + ">";
    std::size_t from = 0;
    while (true) {
        const std::size_t at = negText.find(key, from);
        if (at == std::string_view::npos) break;
        std::size_t start = at;
        while (start > 0 && negText[start - 1] != '\n' && negText[start - 1] != '\r') --start;
        std::size_t end = at + key.size();
        while (end < negText.size() && negText[end] != '\n' && negText[end] != '\r') ++end;
        references.push_back(negOccurrenceReference(negText.substr(start, end - start)));
        if (occurrences)
            for (std::size_t tag = at; tag < end; tag = negText.find(key, tag + key.size())) ++*occurrences;
        from = end;
    }
    return references;
}

std::string occurrencesInVersesLabel(std::int64_t occurrences, std::int64_t verses, std::string_view text) {
    std::string label = std::to_string(occurrences) + " occ. dans " + counted(verses, "verset");
    if (!text.empty()) label += " (" + std::string(text) + ")";
    return label;
}

std::string_view occurrenceBookName(std::string_view key) {
    for (const auto& [k, name] : kBookKeys)
        if (k == key) return name;
    return {};
}

std::optional<OccurrenceVerse> parseOccurrenceReference(std::string_view entry) {
    entry = trimView(entry);
    const auto blank = entry.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto colon = entry.find(':', blank);
    if (colon == std::string_view::npos) return std::nullopt;
    OccurrenceVerse verse;
    verse.key = std::string(entry.substr(0, blank));
    verse.book = std::string(occurrenceBookName(verse.key));
    verse.chapter = trim(entry.substr(blank + 1, colon - blank - 1));
    std::size_t end = colon + 1;
    while (end < entry.size() && isDigit(entry[end])) ++end;
    verse.verse = std::string(entry.substr(colon + 1, end - colon - 1));
    if (verse.book.empty() || verse.chapter.empty() || verse.verse.empty()) return std::nullopt;
    for (char c : verse.chapter)
        if (!isDigit(c)) return std::nullopt;
    return verse;
}

std::string hebrewOccurrenceListText(const std::vector<std::string>& references) {
    std::string text;
    for (const auto& reference : references) text += "\r\n" + reference;
    return text + "\r\n";
}

std::string hebrewOccurrenceCopyText(std::string_view listFile) {
    std::string joined;
    LineCursor cursor(listFile);
    std::string_view line;
    while (cursor.next(line)) {
        if (line.empty()) continue;
        if (!joined.empty()) joined += ", ";
        joined += line;
    }
    return trim(joined) + ".";
}

std::string greekOccurrenceCopyText(std::string_view listFile) {
    std::string joined;
    LineCursor cursor(listFile);
    std::string_view line;
    while (cursor.next(line)) joined += line;
    std::string text;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        if (joined[i] == ' ' && i + 1 < joined.size() && joined[i + 1] == ',') continue;
        if (joined[i] == ',') {
            text += ", ";
            continue;
        }
        text += joined[i];
    }
    return trim(text) + ".";
}

}  // namespace orvanel
