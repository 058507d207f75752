#include "core/dictionaries/greek/greek_dictionary.h"

#include "core/catalogue/encodings.h"
#include "core/catalogue/unicode_input.h"
#include "core/dictionaries/strong/strong_files.h"
#include "core/dictionaries/strong/strong_keys.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/morphology/greek/robinson.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"
#include "core/wordstudy/lsj_gloss.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace orvanel {
namespace {

std::shared_ptr<const std::string> readFile(const DataFolder& data, std::string_view path) {
    auto file = data.read(path);
    if (file && file->empty()) return nullptr;
    return file;
}

// Something built once from a version of a file and rebuilt when the cache gives a new one.
template <class Built>
class PerFile {
public:
    using Builder = Built (*)(std::string_view);
    explicit PerFile(Builder build) : build_(build) {}
    std::shared_ptr<const Built> get(const std::shared_ptr<const std::string>& file) {
        std::lock_guard lock(mutex_);
        if (file != file_) {
            built_ = std::make_shared<const Built>(build_(*file));
            file_ = file;
        }
        return built_;
    }

private:
    Builder build_;
    std::mutex mutex_;
    std::shared_ptr<const std::string> file_;
    std::shared_ptr<const Built> built_;
};

// ---- fctDefinirGrec ----

// The head word as the gloss compares it: lower case, signs and "," deleted, xi and chi one.
std::string glossKey(std::string_view text) {
    std::string key = lowerCp1252(text);
    deleteChars(key, "/\\_=|,()");
    std::replace(key.begin(), key.end(), 'c', 'x');
    return key;
}

// Compared head word → the first sense of its first line (as the file writes it).
using GlossIndex = std::unordered_map<std::string, std::string_view>;

GlossIndex buildGlossIndex(std::string_view text) {
    GlossIndex index;
    LineCursor cursor(text);
    std::string_view line;
    while (cursor.next(line)) {
        const auto split = splitAt(line, ';');
        if (!split.found) continue;
        const auto next = split.rest.find(';');
        index.try_emplace(glossKey(split.head), split.rest.substr(0, next));
    }
    return index;
}

// ---- occurrences ----

// Lower case, the Bwgrkn signs ", v ` . | [ ] ; ~ = / \ + _" deleted: how a whm.txt line is compared
// ("+" and "_" are a breathing with the circumflex: "h+n" is the "hn" typed without accents; "="
// the circumflex alone, which the searched word loses too: "fw=j" is "fwj").
std::string lineForOccurrences(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        c = lowerCp1252(c);
        switch (c) {
            case ',': case 'v': case '`': case '.': case '|': case '[': case ']': case ';': case '~': case '/':
            case '\\': case '+': case '_': case '=': break;
            default: out += c;
        }
    }
    return out;
}

struct OccurrenceText {
    std::string compared;                 // every line as compared, "c" made "x", joined by "\n"
    std::vector<std::size_t> starts;      // where each line begins in `compared`
    std::vector<std::string_view> lines;  // the lines as read
};

OccurrenceText buildOccurrenceText(std::string_view text) {
    OccurrenceText built;
    built.compared.reserve(text.size());
    LineCursor cursor(text);
    std::string_view line;
    while (cursor.next(line)) {
        built.starts.push_back(built.compared.size());
        built.lines.push_back(line);
        std::string compared = lineForOccurrences(line);
        std::replace(compared.begin(), compared.end(), 'c', 'x');
        built.compared += compared;
        built.compared += '\n';
    }
    return built;
}

// The entry of a matching line: its verse label with a capital and the blanks after it. Only
// the head of the line is compared form, up to the character after the first blank after ":".
std::string occurrenceEntry(std::string_view original) {
    std::string line;
    std::size_t colon = std::string::npos, blank = std::string::npos;
    for (std::size_t i = 0; i < original.size() && (blank == std::string::npos || line.size() < blank + 2); ++i) {
        const std::size_t before = line.size();
        line += lineForOccurrences(original.substr(i, 1));
        if (line.size() == before) continue;
        if (colon == std::string::npos && line.back() == ':') colon = before;
        else if (colon != std::string::npos && blank == std::string::npos && line.back() == ' ') blank = before;
    }
    if (colon == std::string::npos || blank == std::string::npos) return {};
    const std::size_t L = blank + 1;  // the blank's position counted from 1
    std::string entry;
    if (line[0] == '1' || line[0] == '2' || line[0] == '3') {
        if (line.size() < 2) return {};
        entry += line[0];
        entry += upperCp1252(line[1]);
        entry += line.substr(2, L - 1);
    } else {
        entry += upperCp1252(line[0]);
        entry += line.substr(1, L);
    }
    return entry;
}

// The items of a compared line ("form lemma (code)" after its label) whose form or lemma is the
// word: each such item is one occurrence of the word.
std::int64_t itemsOfWord(std::string_view line, std::string_view word) {
    std::int64_t n = 0;
    std::size_t field = 0;  // of the item: 0 form, 1 lemma, 2 code
    bool matched = false;
    // The items begin after the label's verse ("1:1"), at the first blank after the first ":".
    const std::size_t colon = line.find(':');
    std::size_t at = colon == std::string_view::npos ? line.size() : line.find(' ', colon);
    while (at != std::string_view::npos && at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find(' ', start), line.size());
        const std::string_view token = line.substr(start, end - start);
        if (token.front() == '(') {
            if (matched) ++n;
            field = 0;
            matched = false;
        } else {
            if (field < 2 && token == word) matched = true;
            ++field;
        }
        at = end;
    }
    return n;
}

std::vector<std::string> scanOccurrences(const OccurrenceText& text, std::string_view word,
                                         std::int64_t* occurrences = nullptr) {
    std::vector<std::string> references;
    if (occurrences) *occurrences = 0;
    // "+" is a sign here as in the lines (it stays in the word for the Strong number look-up).
    std::string compared = greekOccurrenceWord(word);
    std::erase(compared, '+');
    const std::string key = " " + compared + " ";
    const std::string_view all = text.compared;
    std::size_t pos = 0;
    while ((pos = all.find(key, pos)) != std::string_view::npos) {
        const auto it = std::upper_bound(text.starts.begin(), text.starts.end(), pos);
        const auto index = static_cast<std::size_t>(it - text.starts.begin()) - 1;
        std::string entry = occurrenceEntry(text.lines[index]);
        const std::size_t next = index + 1 < text.starts.size() ? text.starts[index + 1] : all.size();
        if (!entry.empty()) {
            references.push_back(std::move(entry));
            if (occurrences) {
                const std::size_t start = text.starts[index];
                *occurrences += itemsOfWord(all.substr(start, next - start - 1), compared);
            }
        }
        pos = next;
    }
    return references;
}

std::shared_ptr<const OccurrenceText> occurrenceText(const std::shared_ptr<const std::string>& file) {
    static PerFile<OccurrenceText> cache(buildOccurrenceText);
    return cache.get(file);
}

// ---- pages ----

constexpr std::string_view kNoResultLead = "</strong>Pas de r\xE9sultat pour <strong><font face = 'SPIonic'>";

std::string noResultPage(std::string_view searchBox) {
    return std::string(kNoResultLead) + escapeHtml(searchBox) + "</strong></font>.";
}

// Sentinels for the separators and the Hebrew abbreviations while the data text is escaped.
constexpr char kSenseMark = '\x01';
constexpr char kHebrewMark = '\x02';

// The senses of the entry page: runs of ";" joined away, a final ";" dropped, each further
// sense a list item, a Hebrew equivalent in the OLBHEB font up to its period.
std::string entrySensesHtml(std::string_view senses) {
    std::string text(senses);
    deleteChars(text, "/\\_|=()\x01\x02");
    replaceAll(text, ";;;;;", "");
    replaceAll(text, ";;;;;", "");
    replaceAll(text, ";;;;", "");
    replaceAll(text, ";;;", "");
    replaceAll(text, ";;", "");
    if (endsWith(text, ";")) text.pop_back();
    std::replace(text.begin(), text.end(), ';', kSenseMark);
    // Each abbreviation, longest first, gives one mark; the text a mark stands for is not read again.
    for (std::string_view abbreviation : {"h\xE9" "br.", "h\xE9" "br", "h\xE9" "b.", "h\xE9" "b"})
        replaceAll(text, abbreviation, std::string(1, kHebrewMark));
    text = escapeHtml(text);
    replaceAll(text, ".", "</font>.");
    replaceAll(text, std::string(1, kSenseMark), "</strong></font><font face = 'Times' size = 3><li>\r\n");
    replaceAll(text, std::string(1, kHebrewMark), "</strong>h\xE9" "b.<font face = 'OLBHEB'>");
    return text;
}

// The senses of a clicked candidate: every ";" a list item, the Hebrew abbreviation with its blank.
std::string candidateSensesHtml(std::string_view senses) {
    std::string text(senses);
    deleteChars(text, "/\\_|=()\x01\x02");
    std::replace(text.begin(), text.end(), ';', kSenseMark);
    for (std::string_view abbreviation : {"h\xE9" "br. ", "h\xE9" "br ", "h\xE9" "b. ", "h\xE9" "b "})
        replaceAll(text, abbreviation, std::string(1, kHebrewMark));
    text = escapeHtml(text);
    replaceAll(text, std::string(1, kSenseMark), "</strong></font><font face = 'Times' size=3><li>\r\n");
    replaceAll(text, std::string(1, kHebrewMark), "</strong>h\xE9" "b.<font face = 'OLBHEB'>");
    return text;
}

std::string messagesHtml(const std::vector<std::string>& messages) {
    std::string html;
    for (const auto& message : messages) html += "<p>" + escapeHtml(message) + "</p>";
    return html;
}

// The number of the word in \lex\nstrong.txt, with the file's message when it cannot be read.
std::string strongNumberOf(const DataFolder& data, std::string_view occurrenceWord,
                           std::vector<std::string>& messages) {
    if (strongFileMissing(data, kStrongGreekHeadWords)) {
        messages.push_back(strongMissingFileMessage(data, kStrongGreekHeadWords));
        return {};
    }
    if (occurrenceWord.empty()) return {};
    const auto number = greekNumberOfLemma(data, occurrenceWord);
    return number ? *number : std::string();
}

std::vector<std::string> occurrencesOrMessage(const DataFolder& data, std::string_view word,
                                              std::vector<std::string>& messages,
                                              std::int64_t* occurrences = nullptr) {
    if (occurrences) *occurrences = 0;
    const auto file = readFile(data, kParsedWhText);
    if (!file) {
        messages.push_back(data.missingOrEmptyMessage(kParsedWhText));
        return {};
    }
    return scanOccurrences(*occurrenceText(file), word, occurrences);
}

// The parsing code of the form list made a Robinson code: blanks made "-", "---" made "-", a
// "-" before the person and number.
std::string robinsonCodeOfFormList(std::string_view code) {
    std::string text = upperCp1252(code);
    std::replace(text.begin(), text.end(), ' ', '-');
    replaceAll(text, "---", "-");
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '1' || c == '2' || c == '3') && i + 1 < text.size() && (text[i + 1] == 'S' || text[i + 1] == 'P'))
            out += '-';
        out += c;
    }
    return out;
}

}  // namespace

// ---- the gloss -------------------------------------------------------------------------------

GreekDefinition fctDefinirGrec(const DataFolder& data, std::string_view word) {
    GreekDefinition result;
    result.word = fctEnleveAccentsNA27(word);
    const auto lexicon = readFile(data, kGreekLexicon);
    if (!lexicon) {
        result.message = data.missingOrEmptyMessage(kGreekLexicon);
    } else {
        static PerFile<GlossIndex> cache(buildGlossIndex);
        const auto index = cache.get(lexicon);
        if (const auto it = index->find(glossKey(result.word)); it != index->end()) {
            std::string sense = trim(it->second);
            if (const auto open = sense.find('('); open != std::string::npos) sense.resize(open);
            if (!sense.empty()) {
                result.definition = std::move(sense);
                return result;
            }
        }
    }
    result.definition = std::string(kNoGreekDefinition);
    if (strongFileMissing(data, kStrongGreekHeadWords)) {
        if (result.message.empty()) result.message = strongMissingFileMessage(data, kStrongGreekHeadWords);
        return result;
    }
    const auto number = result.word.empty() ? std::nullopt : greekNumberOfLemma(data, result.word);
    if (!number) return result;
    const auto strong = fctStrongSimplifie(data, *number, StrongLexicon::Greek);
    if (!strong.message.empty()) {
        if (result.message.empty()) result.message = strong.message;
        return result;
    }
    result.definition = strong.definition.substr(0, strong.definition.find(','));
    return result;
}

// ---- occurrences ------------------------------------------------------------------------------

std::string greekOccurrenceWord(std::string_view word) {
    std::string text = lowerCp1252(word);
    deleteChars(text, "/\\|()=_-");
    std::replace(text.begin(), text.end(), 'c', 'x');
    return text;
}

std::vector<std::string> greekOccurrences(std::string_view whmText, std::string_view word) {
    return scanOccurrences(buildOccurrenceText(whmText), word);
}

std::vector<std::string> greekOccurrences(const DataFolder& data, std::string_view word) {
    std::vector<std::string> messages;
    return occurrencesOrMessage(data, word, messages);
}

std::string greekOccurrenceListText(const std::vector<std::string>& references) {
    std::string text;
    for (const auto& reference : references) {
        if (!text.empty()) text += ", ";
        text += reference;
    }
    replaceAll(text, " , ", ",");
    return text;
}

// ---- the window's pages -----------------------------------------------------------------------

GreekWordList greekDictionaryWordList(const DataFolder& data) {
    GreekWordList list;
    const auto file = readFile(data, kGreekWordList);
    if (!file) {
        list.message = data.missingOrEmptyMessage(kGreekWordList);
        return list;
    }
    LineCursor cursor(*file);
    std::string_view line;
    while (cursor.next(line)) list.words.emplace_back(splitAt(line, ';').head);
    return list;
}

std::string withFinalSigma(std::string_view text) {
    std::string out(text);
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i] == 's' && (i + 1 == out.size() || !letter(out[i + 1])) && i > 0 && letter(out[i - 1]))
            out[i] = 'j';
    return out;
}

std::string inLexiconCode(std::string_view typed) {
    // Signs only the texts' code gives its breathings and accents ("lo,goj", "evn", "o`").
    if (typed.find_first_of(",.[]{}`~v") == std::string_view::npos) return std::string(typed);
    LegacyCodes codes;
    codes.greek = GreekCode::SPIonic;
    const LegacyInput lexicon = unicodeToLegacy(legacyToUnicode(typed, "Bwgrkn"), codes);
    return lexicon.unconvertible ? std::string(typed) : lexicon.text;
}

GreekEntryPage fctDicoGrFrHtml(const DataFolder& data, std::string_view searchBox, bool withAccents,
                               bool windowVisible) {
    GreekEntryPage result;
    if (searchBox.empty()) return result;
    result.searched = true;
    // A word written as the texts write it is looked up as the lexicons write it, and a sigma
    // typed at a word's end is the final sigma, whichever letter was typed.
    const std::string typed = withFinalSigma(inLexiconCode(searchBox));
    std::string word(typed);
    deleteChars(word, "-");
    deleteChars(word, "V");
    result.searchBox = typed;
    deleteChars(result.searchBox, "V");
    auto& messages = result.messages;

    // Senses: the last line of the word. Without accents the key loses the signs the lines lose.
    std::string key = lowerCp1252(word);
    if (!withAccents) deleteChars(key, "/\\_|=()-");
    key += ';';
    std::string senses;
    if (const auto lexicon = readFile(data, kGreekLexicon)) {
        LineCursor cursor(*lexicon);
        std::string_view line;
        std::string compared;
        while (cursor.next(line)) {
            compared.assign(line);
            if (!withAccents) deleteChars(compared, "/\\_|=()-");
            compared = lowerCp1252(compared);
            if (!startsWith(compared, key)) continue;
            const std::string_view source = withAccents ? std::string_view(compared) : line;
            senses = std::string(source.substr(source.find(';') + 1));
        }
    } else {
        messages.push_back(data.missingOrEmptyMessage(kGreekLexicon));
    }
    std::string pageText = entrySensesHtml(senses);
    const bool noSenses = pageText.empty();
    if (noSenses) pageText = noResultPage(result.searchBox);

    // Analysis of the form and the word it comes from.
    std::string formKey = fctEnleveAccentsGreekNT(trim(upperCp1252(result.searchBox)) + "<");
    std::replace(formKey.begin(), formKey.end(), 'J', 'S');
    if (const auto forms = readFile(data, kGreekFormList)) {
        LineCursor cursor(*forms);
        std::string_view line;
        while (cursor.next(line)) {
            if (!startsWith(fctEnleveAccentsGreekNT(line), formKey)) continue;
            const auto open = line.find('<');
            const auto close = line.find('>');
            std::string code, lemma;
            if (open != std::string_view::npos && close != std::string_view::npos && close > open)
                code = std::string(line.substr(open + 1, close - open - 1));
            if (close != std::string_view::npos) lemma = trim(lowerCp1252(line.substr(close + 1)));
            if (endsWith(lemma, "s")) lemma.back() = 'j';
            code = robinsonCodeOfFormList(code);
            const auto complement = fctLireComplement(data, code);
            result.analysis = trim(complement.ok ? complement.description : complement.code);
            result.formFound = true;
            if (!lemma.empty()) result.root = lemma;
            if (noSenses)
                pageText = "<font size='4'>" + pageText +
                           "<br><br></font><font size='4'>Essayez la racine : <font face='SPIonic'><strong>" +
                           escapeHtml(lemma) + "</strong></font> (cliquer sur le terme ci-dessous).";
            break;
        }
    } else {
        messages.push_back(data.missingOrEmptyMessage(kGreekFormList));
    }

    // The short LSJ gloss; its head word goes to the search box while the window is shown. The
    // gloss look-up drops the texts' signs only, so the lexicons' breathings go here: "a)gapa/w"
    // finds its head word as "avgapa,w" and "agapaw" do.
    std::string lsjWord = result.searchBox;
    deleteChars(lsjWord, "()");
    const auto gloss = fctSearchLSJSimpl(data, lsjWord);
    if (!gloss.message.empty()) messages.push_back(gloss.message);
    if (gloss.gloss != kNoLsjEntry && windowVisible) {
        result.showLsjHeadWord = true;
        result.lsjHeadWord = gloss.lemma;
        result.searchBox = gloss.lemma;
    }
    result.page = "<strong>" + pageText + "<br><b></font>LSJ : " + escapeHtml(gloss.gloss);

    // Occurrences and Strong number.
    const std::string occurrenceWord = greekOccurrenceWord(result.searchBox);
    result.references = occurrencesOrMessage(data, occurrenceWord, messages, &result.occurrences);
    result.referenceList = greekOccurrenceListText(result.references);
    result.strongNumber = strongNumberOf(data, occurrenceWord, messages);

    // A word the lexicon lacks but whose number is known: the Strong page.
    if (!result.strongNumber.empty() && noSenses) {
        const auto second = fctSearchLSJSimpl(data, occurrenceWord);
        if (second.gloss != kNoLsjEntry && windowVisible) {
            result.showLsjHeadWord = true;
            result.lsjHeadWord = second.lemma;
            result.searchBox = second.lemma;
        }
        const auto strong = fctStrongSimplifie(data, result.strongNumber, StrongLexicon::Greek);
        if (!strong.message.empty()) messages.push_back(strong.message);
        std::string definition = escapeHtml(trim(strong.definition));
        replaceAll(definition, ",", "<br></strong><li>");
        result.page = "<strong>" + definition + "<br><b>LSJ : " + escapeHtml(second.gloss);
    }
    result.page += messagesHtml(messages);
    return result;
}

FrenchGreekPage fctDicoFrGrHtml(const DataFolder& data, std::string_view word) {
    FrenchGreekPage result;
    if (word.empty()) return result;
    result.searched = true;
    const std::string T(word);
    const std::string t = lowerCp1252(word);
    const auto lexicon = readFile(data, kGreekLexicon);
    if (!lexicon) {
        result.message = data.missingOrEmptyMessage(kGreekLexicon);
        result.page = escapeHtml(result.message);
        return result;
    }
    const std::array<std::string, 7> first{";" + t + " ", ";" + T + ",", ";" + T, "; " + T,
                                           " " + T,       "; " + T + ",", " " + T + " "};
    const std::array<std::string, 3> second{" " + t + " ", " " + t + ",", "," + t + " "};
    std::vector<std::string> inFirst, onlyInSecond;
    LineCursor cursor(*lexicon);
    std::string_view line;
    std::string lower;
    while (cursor.next(line)) {
        lower = lowerCp1252(line);
        const auto has = [&](const auto& texts) {
            return std::any_of(texts.begin(), texts.end(), [&](const std::string& s) { return contains(lower, s); });
        };
        std::string head(splitAt(lower, ';').head);
        if (has(first))
            inFirst.push_back(std::move(head));
        else if (has(second))
            onlyInSecond.push_back(std::move(head));
    }
    result.candidates = std::move(inFirst);
    if (!result.candidates.empty())
        result.candidates.insert(result.candidates.end(), onlyInSecond.begin(), onlyInSecond.end());
    const auto n = result.candidates.size();
    result.page = "<strong>" + std::to_string(n) + (n < 2 ? "</strong> choix possible" : "</strong> choix possibles");
    return result;
}

CandidateEntry greekCandidateEntry(const DataFolder& data, std::string_view candidate) {
    CandidateEntry result;
    const std::string key = lowerCp1252(candidate) + ";";
    std::string senses;
    if (const auto lexicon = readFile(data, kGreekLexicon)) {
        LineCursor cursor(*lexicon);
        std::string_view line;
        while (cursor.next(line))
            if (startsWith(lowerCp1252(line.substr(0, key.size())), key)) senses = std::string(line.substr(line.find(';') + 1));
    } else {
        result.messages.push_back(data.missingOrEmptyMessage(kGreekLexicon));
    }
    std::string text = candidateSensesHtml(senses);
    if (text.empty()) text = noResultPage(candidate);
    result.page = "<strong>" + text;
    const std::string word = greekOccurrenceWord(candidate);
    result.references = occurrencesOrMessage(data, word, result.messages, &result.occurrences);
    result.strongNumber = strongNumberOf(data, word, result.messages);
    result.page += messagesHtml(result.messages);
    return result;
}

HebrewEquivalents fctEquivalentsHebreu(const DataFolder& data, std::string_view number) {
    HebrewEquivalents result;
    if (number.empty()) return result;
    result.searched = true;
    const std::string key = zeroKeyByLength(number);
    if (const auto file = readFile(data, kGreekHebrewEquivalents)) {
        LineCursor cursor(*file);
        std::string_view line;
        while (cursor.next(line)) {
            if (line != key) continue;
            while (cursor.next(line) && !line.empty()) {
                const auto star = line.find('*');
                if (star == std::string_view::npos) continue;
                std::string_view hebrew = line.substr(star + 1, 5);
                for (int i = 0; i < 4 && startsWith(hebrew, "0"); ++i) hebrew.remove_prefix(1);
                result.numbers.emplace_back(hebrew);
            }
        }
    } else {
        result.message = data.missingOrEmptyMessage(kGreekHebrewEquivalents);
    }
    const auto count = result.numbers.size();
    result.label = std::to_string(count) + (count < 2 ? " \xE9quivalent h\xE9" "breu." : " \xE9quivalents h\xE9" "breux.");
    if (!result.numbers.empty() && strongFileMissing(data, kHebrewEntryList) && result.message.empty())
        result.message = strongMissingFileMessage(data, kHebrewEntryList);
    for (const auto& hebrew : result.numbers) {
        const auto word = hebrew.empty() ? std::nullopt : hebrewEntryListWord(data, hebrew);
        if (word) result.words.push_back({hebrew, *word});
    }
    return result;
}

}  // namespace orvanel
