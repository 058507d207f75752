#include "core/studytools/vocab_trainer.h"

#include "core/studytools/lemma_occurrences.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>
#include <cmath>

namespace orvanel {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double readCount(std::string_view text) {
    std::string s;
    for (char c : text)
        if (!isBlank(c)) s += c;
    std::size_t i = 0;
    double sign = 1;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) sign = s[i++] == '-' ? -1 : 1;
    double value = 0;
    bool any = false;
    for (; i < s.size() && isDigit(s[i]); ++i, any = true) value = value * 10 + (s[i] - '0');
    if (i < s.size() && s[i] == '.') {
        double scale = 0.1;
        for (++i; i < s.size() && isDigit(s[i]); ++i, scale /= 10, any = true) value += (s[i] - '0') * scale;
    }
    return any && std::isfinite(value) ? sign * value : 0;
}

CountBounds bandBounds(std::string_view caption) {
    if (caption.empty()) return {};
    if (caption == kFrequencyBands[0]) return {501, 10000};
    // "Entre <lower> et <upper> x": the lower bound from the sixth character up to the "et",
    // the upper one after it, less its " x".
    const auto et = caption.find("et");
    if (et == std::string_view::npos || et < 2) return {};
    const std::string_view lowerText = caption.size() > 5 ? caption.substr(5, et - 2) : std::string_view();
    std::string lower = trim(lowerText);
    if (const auto blank = lower.find(' '); blank != std::string::npos) lower.resize(blank + 1);
    std::string upper = trim(et + 3 <= caption.size() ? caption.substr(et + 3) : std::string_view());
    replaceAll(upper, " x", "");
    return {readCount(lower), readCount(upper)};
}

CountBounds searchBounds(std::string_view bandCaption, std::string_view typedMin, std::string_view typedMax) {
    if (!typedMin.empty() && !typedMax.empty()) return {readCount(typedMin), readCount(typedMax)};
    return bandBounds(bandCaption);
}

namespace {

// A count as typed: digits, with a decimal part after "." if any.
bool isCountText(std::string_view s) {
    const std::size_t dot = s.find('.');
    const std::string_view whole = s.substr(0, dot);
    const std::string_view part = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
    const auto digits = [](std::string_view d) { return std::all_of(d.begin(), d.end(), isDigit); };
    return !whole.empty() && digits(whole) && digits(part) && (dot == std::string_view::npos || !part.empty());
}

}  // namespace

std::string typedBoundsRefusal(std::string_view typedMin, std::string_view typedMax) {
    const std::string_view lower = trimView(typedMin), upper = trimView(typedMax);
    if (lower.empty() || upper.empty())
        return "Tapez le nombre d'occurrences minimum et le maximum, par exemple entre 10 et 25.";
    for (std::string_view typed : {lower, upper}) {
        if (typed.front() == '-' && isCountText(typed.substr(1)))
            return "\xAB " + std::string(typed) + " \xBB : un nombre d'occurrences ne peut pas \xEAtre n\xE9gatif.";
        if (!isCountText(typed))
            return "\xAB " + std::string(typed) +
                   " \xBB n'est pas un nombre d'occurrences : tapez un nombre, par exemple 10.";
    }
    if (readCount(lower) > readCount(upper))
        return "Le minimum (" + std::string(lower) + ") d\xE9passe le maximum (" + std::string(upper) +
               ") : aucun mot ne peut correspondre.";
    return {};
}

std::vector<std::string> buildDeck(const DataFolder& data, VocabLanguage language, CountBounds bounds) {
    std::vector<std::string> deck;
    const auto file = data.read(language == VocabLanguage::Hebrew ? "\\lex\\StrongATfr.txt" : "\\lex\\StrongNTfr.txt");
    if (!file) return deck;
    LineCursor cursor(*file);
    std::string_view line;
    std::string countText;
    while (cursor.next(line)) {
        const auto semicolon = line.find(';');
        const std::string_view field = semicolon == std::string_view::npos ? std::string_view() : line.substr(0, semicolon);
        const auto countAt = line.find("; ");
        countText.assign(countAt == std::string_view::npos ? line : line.substr(countAt + 2));
        deleteChars(countText, ";");
        const double count = readCount(trimView(countText));
        if (count < bounds.lower || count > bounds.upper) continue;
        if (field.empty()) continue;
        if (language == VocabLanguage::Hebrew && (field == "0" || field == "Strong")) continue;
        deck.emplace_back(field);
    }
    return deck;
}

std::string deckCountLabel(std::size_t cards) {
    return " " + std::to_string(cards) + " mots correspondent \xE0 vos crit\xE8res";
}

std::string deckCaption(std::string_view bandCaption, std::string_view typedMin, std::string_view typedMax) {
    if (!bandCaption.empty()) return "Mots apparaissant " + lowerCp1252(bandCaption);
    return "Mots apparaissant entre " + std::string(typedMin) + " et " + std::string(typedMax) + " fois.";
}

std::string pronunciationId(std::string_view number, VocabLanguage language) {
    std::string id(number);
    if (!id.empty() && id.size() < 4) id.insert(0, 4 - id.size(), '0');
    return id + (language == VocabLanguage::Hebrew ? "h" : "g");
}

std::string exportRecord(std::string_view number, std::string_view word, std::string_view definition,
                         std::string_view reference) {
    std::string record = "\r\n<br>[";
    record += trimView(number);
    record += "] <font face = 'SPIONIC'>      <strong>";
    record += word;
    record += "</font></strong></><font face = 'Times'> : ";
    record += trimView(definition);
    record += "<br>";
    record += reference;
    record += "<br>\r\n";
    return record;
}

std::string spionicToParsedText(std::string_view word) {
    std::string out(word);
    for (char& c : out) {
        if (c == 'x') c = 'c';
        else if (c == 'c') c = 'x';
    }
    return out;
}

ExportResult exportCards(const DataFolder& data, VocabLanguage language, const std::vector<std::string>& deck) {
    ExportResult result;
    if (deck.size() <= kExportFirst) return result;
    if (!fctConcordanceNA27Temp(data, "")) {  // no parsed text: nothing is written
        result.written = false;
        return result;
    }
    std::string records;
    std::size_t position = kExportFirst;
    for (; position <= kExportLast && position < deck.size(); ++position) {
        const WordCard card = trainerCard(data, language, deck[position]);
        std::string reference;
        if (language == VocabLanguage::Greek) {
            reference = fctConcordanceNA27Temp(data, spionicToParsedText(card.word)).value_or(std::string());
            if (endsWith(reference, ",")) reference.pop_back();
        }
        records += exportRecord(deck[position], card.word, card.gloss, reference);
        ++result.records;
    }
    result.lastPosition = position - 1;
    if (!data.append(kHandyListPath, records)) {
        result.written = false;
        result.records = 0;
    }
    return result;
}

}  // namespace orvanel
