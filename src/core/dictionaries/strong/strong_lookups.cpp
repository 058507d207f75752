#include "core/dictionaries/strong/strong_lookups.h"

#include "core/dictionaries/strong/strong_files.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>

namespace orvanel {
namespace {

// Sense markers put on a line of their own, in this order.
constexpr std::array<std::string_view, 24> kSenseMarkers = {
    "1a)", "1b)", "1c)", "1d)", "1e)", "1f)", "2a)", "2b)", "2c)", "2d)", "2e)", "2f)",
    "3a)", "3b)", "3c)", "3d)", "3e)", "3f)", "1)",  "2)",  "3)",  "4)",  "5)",  "6)",
};

struct GrammarLabel {
    std::string_view code;
    std::string_view label;
};
constexpr std::array<GrammarLabel, 6> kGrammarLabels = {{
    {"; n pr dei", "nom divin"},
    {"; n pr m", "nom propre masculin"},
    {"; n pr f", "nom propre f\xE9minin"},
    {"; n m", "nom masculin"},
    {"; n f", "nom f\xE9minin"},
    {"; v", "verbe"},
}};

constexpr std::string_view kHebrewPageFont = "<font face = 'Arial' size = '2'>";

constexpr std::array<ChainStep, 2> kGreekPageChain = {{
    {"LSG -", "<br><strong>LSG -</strong>"},
    {" <br> <br> <br>", ""},
}};

bool isReferenceLine(std::string_view line, std::string_view lexiconCode) {
    return contains(line, lexiconCode) || contains(line, "\\\\");
}

std::string cleanEntryText(std::string text) {
    text = trim(text);
    replaceAll(text, "\\\\", "");
    deleteChars(text, "#");
    for (const auto marker : kSenseMarkers) replaceAll(text, marker, "\r\n" + std::string(marker) + " ");
    replaceAll(text, "  ", " ");
    replaceAll(text, "     ", "");
    return text;
}

std::string grammarLabel(std::string_view referenceLine) {
    for (const auto& row : kGrammarLabels)
        if (contains(referenceLine, row.code)) return std::string(row.label);
    return std::string(referenceLine);
}

bool isWordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0xC0;
}

// Position of `word` in `line` standing as a whole word (no letter or digit glued to it).
bool containsWholeWord(std::string_view line, std::string_view word) {
    if (word.empty()) return false;
    for (auto pos = line.find(word); pos != std::string_view::npos; pos = line.find(word, pos + 1)) {
        const bool startOk = pos == 0 || !isWordByte(line[pos - 1]) || !isWordByte(word.front());
        const std::size_t end = pos + word.size();
        const bool endOk = end >= line.size() || !isWordByte(line[end]) || !isWordByte(word.back());
        if (startOk && endOk) return true;
    }
    return false;
}

// A record's entry, without the head-word part.
StrongEntry readEntry(const DataFolder& data, StrongLexicon lexicon, std::string_view number) {
    StrongEntry entry;
    entry.lexicon = lexicon;
    const bool greek = lexicon == StrongLexicon::Greek;
    const std::string_view path = greek ? kStrongGreekDictionary : kStrongHebrewDictionary;
    entry.key = strongRecordKey(number);
    entry.number = undoZeroKey(entry.key);
    entry.word = entry.key;
    entry.wordCaption = entry.key;
    entry.windowFont = greek ? "Bwgrkn" : "Bwhebb";
    entry.windowFontSize = greek ? 14 : 16;
    if (strongFileMissing(data, path)) {
        entry.message = strongMissingFileMessage(data, path);
        return entry;
    }
    std::string page;
    std::string text;
    if (const auto record = entry.key.empty() ? std::nullopt : strongRecord(data, lexicon, entry.key)) {
        entry.found = true;
        for (const auto line : record->body) {
            // The renderings line stands on a line of its own, as on the page.
            if (!text.empty() && line.starts_with("LSG -")) text.append("\r\n");
            text.append(line);
            if (!isReferenceLine(line, greek ? "TDNT" : "TWOT")) {
                page.append(escapeHtml(line));
                page.append("<br>");
            } else if (!greek) {
                entry.caption = grammarLabel(line);
            }
        }
    }
    applyChain(page, kGreekPageChain);
    if (!greek) {
        replaceAll(page, "<br><br>", "<br>");
        page.insert(0, kHebrewPageFont);
        replaceAll(page, "<br> <br> <br>", "<br>");
        replaceAll(page, std::string(kHebrewPageFont) + " <br>", std::string(kHebrewPageFont));
    }
    entry.page = std::move(page);
    entry.text = cleanEntryText(std::move(text));
    return entry;
}

}  // namespace

StrongLexicon strongLexiconForSearchBoxes(std::string_view testament, std::string_view greekDictionaryBox,
                                          std::string_view hebrewDictionaryBox, std::string_view mainSearchBox) {
    StrongLexicon lexicon = strongLexiconOfTestament(testament);
    if (!greekDictionaryBox.empty()) lexicon = StrongLexicon::Greek;
    if (!hebrewDictionaryBox.empty()) lexicon = StrongLexicon::Hebrew;
    if (contains(mainSearchBox, "!")) lexicon = StrongLexicon::Greek;
    return lexicon;
}

StrongDefinition fctStrongSimplifie(const DataFolder& data, std::string_view number, StrongLexicon lexicon) {
    StrongDefinition result;
    std::string_view n = number;
    for (int i = 0; i < 3 && startsWith(n, "0"); ++i) n.remove_prefix(1);
    result.number = std::string(n);
    const std::string_view path =
        lexicon == StrongLexicon::Greek ? kStrongGreekDefinitions : kStrongHebrewDefinitions;
    if (strongFileMissing(data, path)) {
        result.message = strongMissingFileMessage(data, path);
        return result;
    }
    const auto line = withoutLeadingZeros(number).empty() ? std::nullopt : strongDefinitionLine(data, lexicon, number);
    if (!line) {
        result.definition = std::string(kNoStrongDefinition);
        return result;
    }
    std::string definition = trim(*line);
    deleteChars(definition, "0123456789;");
    std::replace(definition.begin(), definition.end(), '\'', ' ');
    result.definition = std::move(definition);
    return result;
}

std::string strongNumberLabel(std::string_view number) { return "Strong : " + std::string(number); }

StrongEntry fctLireStrongFrN(const DataFolder& data, std::string_view number, StrongLexicon lexicon) {
    if (lexicon == StrongLexicon::Hebrew) return fctLireATFrN(data, number);
    StrongEntry entry = readEntry(data, StrongLexicon::Greek, number);
    if (!entry.message.empty()) return entry;
    if (const auto lemma = entry.number.empty() ? std::nullopt : greekHeadWord(data, entry.number))
        entry.word = trim(*lemma);
    if (endsWith(entry.word, "S")) entry.word.back() = 'j';
    entry.wordFont = "SPIonic";
    entry.wordCaption = lowerCp1252(entry.word);
    return entry;
}

StrongEntry fctLireATFrN(const DataFolder& data, std::string_view number) {
    if (number.empty()) {
        StrongEntry none;
        none.lexicon = StrongLexicon::Hebrew;
        return none;
    }
    StrongEntry entry = readEntry(data, StrongLexicon::Hebrew, number);
    if (!entry.message.empty()) return entry;
    if (const auto word = entry.number.empty() ? std::nullopt : hebrewHeadWord(data, entry.number)) {
        entry.word = *word;
        entry.wordFont = "Gideon-Medium";
        entry.wordFontSize = 16;
    }
    entry.wordCaption = entry.word;
    return entry;
}

bool writeStrongEntryFiles(const DataFolder& data, const StrongEntry& entry) {
    const bool page = data.writeWhole(kStrongScratchPage, entry.page + "\r\n");
    const bool text = data.writeWhole(kStrongEntryTextFile, entry.text + "\r\n");
    return page && text;
}

ThayerResult fctLireThayer(const DataFolder& data, std::string_view number) {
    ThayerResult result;
    result.number = std::string(number);
    std::replace(result.number.begin(), result.number.end(), '0', 'O');
    result.key = thayerKey(number);
    if (strongFileMissing(data, kThayerLexicon)) {
        result.message = strongMissingFileMessage(data, kThayerLexicon);
        return result;
    }
    result.text = thayerEntry(data, result.key).value_or(std::string());
    return result;
}

std::string& lastStrongWordList() {
    static std::string list;
    return list;
}

ClickedStrong fctLireStrongLSG2(std::string_view wordList, std::string_view word, std::string_view testament) {
    std::string_view w = trimView(word);
    for (const char c : {',', ':', '!', ';', '.'})
        if (!w.empty() && w.back() == c) w.remove_suffix(1);
    if (startsWith(w, "-")) w.remove_prefix(1);
    ClickedStrong result;
    LineCursor cursor(wordList);
    std::string_view line;
    while (!w.empty() && cursor.next(line)) {
        if (!containsWholeWord(line, w)) continue;
        const auto open = line.find('<');
        if (open != std::string_view::npos) {
            std::string number(line.substr(open));
            deleteChars(number, "<>");
            if (allDigits(number)) result.number = std::move(number);
        }
        break;
    }
    if (result.number.empty()) {
        result.message = "Mot inconnu";
        return result;
    }
    result.lexicon = startsWith(result.number, "0") ? StrongLexicon::Hebrew : strongLexiconOfTestament(testament);
    return result;
}

ClickedStrong fctStrongBHSPlus(std::string_view wordList, std::string_view word) {
    ClickedStrong result;
    const std::string_view w = trimView(word);
    if (w.empty()) return result;
    LineCursor cursor(wordList);
    std::string_view line;
    while (cursor.next(line)) {
        if (!containsWholeWord(line, w)) continue;
        const auto close = line.find('>');
        const std::string_view number =
            startsWith(line, "<") && close != std::string_view::npos ? line.substr(1, close - 1) : std::string_view();
        if (allDigits(number))
            result.number = std::string(number);
        else
            result.message = "Mot inconnu";
        break;
    }
    return result;
}

std::string fctLireStrongC(std::string_view wordList, std::string_view word) {
    // The word's number is the tag of the line that numbers it, found as the double-click finds
    // it: the menu's look-ups and the double-click never give one word two numbers.
    if (trimView(word).empty()) return {};
    return fctLireStrongLSG2(wordList, word, "nt").number;
}

}  // namespace orvanel
