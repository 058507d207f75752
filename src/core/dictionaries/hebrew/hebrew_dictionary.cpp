#include "core/dictionaries/hebrew/hebrew_dictionary.h"
#include "core/dictionaries/shared/lexicon_records.h"

#include "core/dictionaries/shared/occurrences.h"
#include "core/dictionaries/strong/strong_files.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

namespace orvanel {
namespace {

std::string replaceText(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const auto hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos)).append(to);
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string stripLeadingZeros(std::string_view number) {
    std::size_t i = 0;
    while (i < number.size() && number[i] == '0') ++i;
    return std::string(number.substr(i));
}

}  // namespace

std::string hebrewDictionarySearchWord(std::string_view boxText) {
    std::string_view word = trimView(boxText);
    if (const auto dash = word.find('-'); dash != std::string_view::npos) word = trimView(word.substr(0, dash));
    return std::string(word);
}

std::string olbTagOfWord(std::string_view line, std::string_view word) {
    if (word.empty()) return {};
    std::string number;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const auto open = line.find('<', pos);
        const auto close = open == std::string_view::npos ? open : line.find('>', open);
        if (close == std::string_view::npos) break;
        const auto next = line.find('<', close);
        const std::string_view words = line.substr(close + 1, next == std::string_view::npos ? next : next - close - 1);
        number = trim(line.substr(open + 1, close - open - 1));
        std::size_t w = 0;
        while (w < words.size()) {
            while (w < words.size() && words[w] == ' ') ++w;
            auto end = words.find(' ', w);
            if (end == std::string_view::npos) end = words.size();
            if (trimView(words.substr(w, end - w)) == word) return stripLeadingZeros(number);
            w = end;
        }
        pos = close + 1;
    }
    return {};
}

HebrewSearchResult fctHebreuFrancaisStrong(const DataFolder& data, std::string_view word) {
    HebrewSearchResult result;
    const auto olb = data.read(kOlbText);
    if (!olb || olb->empty()) {
        result.message = strongMissingFileMessage(data, kOlbText);
    } else {
        const std::string key = " " + std::string(word) + " ";
        LineCursor cursor(*olb);
        std::string_view line;
        while (cursor.next(line)) {
            // A blank after the line's last word too, so that it is found like the others.
            const std::string padded = std::string(trimView(line)) + " ";
            if (!contains(padded, key)) continue;
            result.number = olbTagOfWord(line, word);
            break;
        }
    }
    if (result.number.empty()) {
        result.definition = std::string(kNoStrongDefinition);
    } else {
        auto definition = fctStrongSimplifie(data, result.number, StrongLexicon::Hebrew);
        result.definition = definition.definition.empty() ? std::string(kNoStrongDefinition) : definition.definition;
        if (!definition.message.empty() && result.message.empty()) result.message = definition.message;
    }
    if (const auto neg = data.read(kNegText); neg && !result.number.empty())
        result.references = negOccurrences(*neg, result.number, &result.occurrences);
    return result;
}

std::string hebrewSearchPage(std::string_view boxText, std::string_view definition) {
    std::string text;
    if (boxText == "p")
        return "<strong>section ouverte </strong><br>(parmi les 54 de la lecture synagogale du Pentateuque)";
    if (boxText == "s")
        return "<strong>section ferm\xE9" "e </strong><br>(parmi les 54 de la lecture synagogale du Pentateuque)";
    return "<strong>" + replaceText(escapeHtml(definition), ",", "</strong></li><br><li>");
}

FrenchSearchResult fctFrancaisHebreuStrong(const DataFolder& data, std::string_view word) {
    FrenchSearchResult result;
    const auto definitions = data.read(kStrongHebrewDefinitions);
    if (!definitions || definitions->empty()) {
        result.message = strongMissingFileMessage(data, kStrongHebrewDefinitions);
    } else if (!word.empty()) {
        const std::string w(word);
        // The word after the number's ";" or a blank, followed by a blank or a comma.
        const std::string keys[] = {";" + w + " ", ";" + w + ",", " " + w + ",", " " + w + " "};
        LineCursor cursor(*definitions);
        std::string_view line;
        while (cursor.next(line)) {
            bool match = false;
            for (const auto& key : keys) match = match || contains(line, key);
            if (!match) continue;
            const auto semicolon = line.find(';');
            const std::string number(line.substr(0, semicolon == std::string_view::npos ? 0 : semicolon));
            if (!result.choices.empty() && result.choices.back().number == number) continue;
            const auto head = hebrewEntryListWord(data, number);
            result.choices.push_back({number, head && !head->empty() ? *head : number});
        }
    }
    result.page = "<strong>" + std::to_string(result.choices.size()) + "</strong> choix possibles.";
    return result;
}

ChoiceResult hebrewChoice(const DataFolder& data, std::string_view number) {
    ChoiceResult result;
    auto definition = fctStrongSimplifie(data, number, StrongLexicon::Hebrew);
    result.definition = definition.definition.empty() ? std::string(kNoStrongDefinition) : definition.definition;
    result.page = replaceText(escapeHtml(result.definition), ",", "</li><br><li>");
    if (const auto neg = data.read(kNegText))
        result.references = negOccurrences(*neg, stripLeadingZeros(number), &result.occurrences);
    return result;
}

std::string hebrewLexiconRecord(const HebrewLexiconEntry& entry) {
    return "\"" + lexiconRecordField(entry.hebrew, false) + "1/" + lexiconRecordField(entry.pronunciation, false) + "2/" +
           lexiconRecordField(entry.french, true) + "3/" + lexiconRecordField(entry.notes, true) + "\"\r\n";
}

AppendResult appendHebrewLexiconRecord(const DataFolder& data, const HebrewLexiconEntry& entry) {
    if (trimView(entry.hebrew).empty()) return {false, "Veuillez saisir le mot h\xE9" "breu."};
    std::string bytes = hebrewLexiconRecord(entry);
    if (const auto existing = data.read(kHebrewLexiconFile); existing && !existing->empty() && existing->back() != '\n')
        bytes = "\r\n" + bytes;
    if (!data.append(kHebrewLexiconFile, bytes))
        return {false, "L'entr\xE9" "e n'a pas pu \xEAtre enregistr\xE9" "e dans " +
                           data.shownUserPath(kHebrewLexiconFile) + "."};
    return {true, {}};
}

std::string reverseHebrewWord(std::string_view word) {
    std::string reversed(word.rbegin(), word.rend());
    if (!reversed.empty()) {
        switch (reversed[0]) {
            case 'm': reversed[0] = 'M'; break;
            case 'p': reversed[0] = 'P'; break;
            case 'u': reversed[0] = 'U'; break;
            case 'k': reversed[0] = 'K'; break;
            case 'n': reversed[0] = 'N'; break;
            default: break;
        }
    }
    return reversed;
}

}  // namespace orvanel
