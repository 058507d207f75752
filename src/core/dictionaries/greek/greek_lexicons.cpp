#include "core/dictionaries/greek/greek_lexicons.h"
#include "core/dictionaries/shared/lexicon_records.h"

#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/field_stream.h"

#include <algorithm>

namespace orvanel {

namespace {

std::string_view textOf(const std::shared_ptr<const std::string>& file) {
    return file ? std::string_view(*file) : std::string_view();
}

// A final sigma written "s" or "S" becomes "j".
void finalSigma(std::string& word) {
    if (!word.empty() && (word.back() == 's' || word.back() == 'S')) word.back() = 'j';
}

}  // namespace

FrenchGreekDefinition frenchGreekDefinition(std::string_view pairs, std::string_view word) {
    FrenchGreekDefinition r;
    const std::string wanted = lowerCp1252(word);
    QuotedFieldCursor fields(pairs);
    std::string_view greek, french;
    while (fields.next(greek)) {
        if (!fields.next(french)) break;  // a record without its French field
        if (lowerCp1252(french) == wanted) r.definition = std::string(greek);
    }
    if (r.definition.empty()) r.definition = std::string(kNoGreekDefinition);
    return r;
}

FrenchGreekDefinition fctDefinirFrancais(const DataFolder& data, std::string_view word) {
    const auto pairs = data.read(kGreekWordPairs);
    FrenchGreekDefinition r = frenchGreekDefinition(textOf(pairs), word);
    if (!pairs || pairs->empty()) r.message = data.missingOrEmptyMessage(kGreekWordPairs);
    return r;
}

NtFormAnalysis ntFormAnalysis(std::string_view formList, std::string_view analysisList, std::string_view word) {
    NtFormAnalysis r;
    const std::string key = std::string(word) + "<";
    std::string match;
    QuotedFieldCursor forms(formList);
    std::string_view field;
    while (forms.next(field)) {
        if (field.size() < key.size()) continue;
        std::string starless(field);
        std::erase(starless, '*');
        if (startsWith(starless, key)) {
            match = std::move(starless);
            r.found = true;
            break;
        }
    }

    std::string greek(word);
    finalSigma(greek);
    r.greek = lowerCp1252(greek);
    if (!r.found) return r;

    if (const auto gt = match.find('>'); gt != std::string::npos) {
        std::string lemma = match.substr(gt + 1);
        finalSigma(lemma);
        r.lemma = lowerCp1252(lemma);
    }
    const std::size_t lt = match.find('<');
    r.code = match.substr(lt + 1, match.find('>', lt + 1) == std::string::npos ? std::string::npos
                                                                                : match.find('>', lt + 1) - lt - 1);
    std::string code = r.code;
    replaceAll(code, "    ", " ");
    replaceAll(code, "   ", " ");
    replaceAll(code, "  ", " ");

    QuotedFieldCursor analyses(analysisList);
    while (analyses.next(field)) {
        if (field != code) continue;
        if (code == "X") {
            r.analysis = "X";
            break;
        }
        bool first = true;
        while (analyses.next(field) && !field.empty()) {
            if (!first) r.analysis += "\r\n";
            r.analysis += field;
            first = false;
        }
        break;
    }
    return r;
}

NtFormAnalysis fctLexiqueNTMorph(const DataFolder& data, std::string_view word) {
    const auto forms = data.read(kGreekFormList);
    const auto analyses = data.read(kPackardList);
    NtFormAnalysis r = ntFormAnalysis(textOf(forms), textOf(analyses), word);
    if (!forms || forms->empty()) r.messages.push_back(data.missingOrEmptyMessage(kGreekFormList));
    if (r.found && (!analyses || analyses->empty())) r.messages.push_back(data.missingOrEmptyMessage(kPackardList));
    return r;
}

std::string greekLexiconRecord(const GreekLexiconEntry& entry) {
    return "\"" + lexiconRecordField(entry.headWord, false) + "  " + lexiconRecordField(entry.french, true) + "    3/" +
           lexiconRecordField(entry.notes, true) + "\"\r\n";
}

LexiconAppend appendGreekLexiconRecord(const DataFolder& data, const GreekLexiconEntry& entry) {
    if (trimView(entry.headWord).empty()) return {false, "Veuillez saisir le mot grec."};
    std::string bytes = greekLexiconRecord(entry);
    if (const auto existing = data.read(kUserGreekLexicon); existing && !existing->empty() && existing->back() != '\n')
        bytes = "\r\n" + bytes;
    if (!data.append(kUserGreekLexicon, bytes))
        return {false, "L'entr\xE9" "e n'a pas pu \xEAtre enregistr\xE9" "e dans " +
                           data.shownUserPath(kUserGreekLexicon) + "."};
    return {true, {}};
}

std::vector<std::string> equivalenceLines(std::string_view list, std::string_view input, EquivalenceList which) {
    std::vector<std::string> found;
    std::string s = lowerCp1252(input);
    if (s.empty()) return {};
    QuotedFieldCursor fields(list);
    std::string_view field;
    if (allDigits(s)) {
        if (s.size() < 5) s.insert(0, 5 - s.size(), 'O');
        bool inEntry = false;
        while (fields.next(field)) {
            if (field == s) inEntry = true;
            else if (startsWith(field, "O")) inEntry = false;
            else if (inEntry) found.emplace_back(field);
        }
    } else {
        while (fields.next(field)) {
            if (!startsWith(field, s)) continue;
            found.emplace_back(field);
            if (startsWith(field, "O")) break;
        }
    }

    // The result read back as fields: commas inside a correspondent part it into several lines.
    std::string text;
    for (const auto& f : found) text.append("\r\n").append(f);
    text.append("\r\n");
    std::vector<std::string> lines;
    QuotedFieldCursor back(text);
    int count = 0;
    while (back.next(field)) {
        ++count;
        if (field.empty()) continue;
        std::string_view shown = field;
        if (const auto blank = shown.find(' '); blank != std::string_view::npos) {
            shown = trimView(shown.substr(blank + 1));
            if (which == EquivalenceList::GreekHebrew)
                if (const auto next = shown.find(' '); next != std::string_view::npos) shown = shown.substr(next);
        }
        lines.push_back(std::to_string(count - 1) + ") " + std::string(shown));
    }
    return lines;
}

Equivalences fctCorrespondants(const DataFolder& data, std::string_view input, EquivalenceList which) {
    const std::string_view path = which == EquivalenceList::GreekHebrew ? kGreekHebrewList : kHebrewGreekList;
    const auto list = data.read(path);
    if (!list || list->empty()) return {{}, data.missingOrEmptyMessage(path)};
    return {equivalenceLines(*list, input, which), {}};
}

}  // namespace orvanel
