#include "core/studytools/word_of_day.h"

#include "core/shell/splash.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace orvanel {
namespace {

constexpr int kHebrewNumbers = 8673;
constexpr int kGreekNumbers = 5624;

// Letters of the Hebrew word file that the card's font shows under other codes.
constexpr std::array<ChainStep, 5> kHebrewWordChain = {{
    {"`", ""},
    {"\xF6", "n"},
    {".", "p"},
    {"\xE8", "k"},
    {"\xC5", "x"},
}};

// The text after "<number>;" of the first line that begins with it; nullopt when none.
// Lines are keyed by their leading number: a "12;" further into a line (a count, a
// cross-reference) is not the entry of 12.
std::optional<std::string> entryAfterKey(const DataFolder& data, std::string_view path, const std::string& number) {
    const auto file = data.read(path);
    if (!file) return std::nullopt;
    const std::string key = number + ";";
    LineCursor cursor(*file);
    std::string_view line;
    while (cursor.next(line))
        if (startsWith(line, key)) return std::string(line.substr(key.size()));
    return std::nullopt;
}

// Drops ";" and the digits, as the card shows a gloss.
std::string cleanGloss(std::string gloss) {
    deleteChars(gloss, ";0123456789");
    return gloss;
}

// Headword of the Hebrew entry list: the line before the first line holding "#H<n> " and
// "Strong:", less its five-character label, up to the blank before "Pronunc".
std::string hebrewHeadword(const DataFolder& data, const std::string& number) {
    const auto file = data.read("\\lex\\lststrongheb.txt");
    if (!file) return {};
    const std::string numberTag = "#H" + number + " ";
    LineCursor cursor(*file);
    std::string_view line;
    std::string_view previous;
    bool havePrevious = false;
    while (cursor.next(line)) {
        if (line.find(numberTag) != std::string_view::npos && line.find("Strong:") != std::string_view::npos) {
            if (!havePrevious) return {};
            std::string_view head = previous.size() > 5 ? previous.substr(5) : std::string_view();
            head = trimView(head);
            const auto pronunc = head.find("Pronunc");
            if (pronunc == std::string_view::npos) return {};
            head = head.substr(0, pronunc + 1);
            const auto blank = head.find(' ');
            return std::string(blank == std::string_view::npos ? head.substr(0, pronunc) : head.substr(0, blank));
        }
        previous = line;
        havePrevious = true;
    }
    return {};
}

// The Hebrew word of the line holding "{<n>}", its letters rewritten for the card's font;
// nullopt when no line holds it.
std::optional<std::string> hebrewWord(const DataFolder& data, const std::string& number) {
    const auto file = data.read("\\lex\\nstrongot.txt");
    if (!file) return std::nullopt;
    const std::string tag = "{" + number + "}";
    LineCursor cursor(*file);
    std::string_view line;
    while (cursor.next(line)) {
        const auto at = line.find(tag);
        if (at == std::string_view::npos) continue;
        std::string word = trim(line.substr(at + tag.size()));
        applyChain(word, kHebrewWordChain);
        return word;
    }
    return std::nullopt;
}

// The Greek word of the number, lower-cased, its final "s" as the final sigma "j".
std::string greekWord(const DataFolder& data, const std::string& number) {
    std::string word = lowerCp1252(entryAfterKey(data, "\\lex\\nstrong.txt", number).value_or(std::string()));
    if (endsWith(word, "s")) word.back() = 'j';
    return word;
}

std::string cutAtComma(std::string gloss) {
    if (const auto comma = gloss.find(','); comma != std::string::npos) gloss.resize(comma);
    return gloss;
}

std::string_view glossFile(VocabLanguage language) {
    return language == VocabLanguage::Hebrew ? "\\lex\\StrongATfr.txt" : "\\lex\\StrongNTfr.txt";
}

WordCard hebrewCard(const DataFolder& data, const std::string& number) {
    WordCard card;
    card.number = number;
    card.font = "HebrewUniversal";
    if (auto word = hebrewWord(data, number)) {
        card.word = std::move(*word);
        card.font = "Gideon-Medium";
    } else {
        card.word = applied(hebrewHeadword(data, number), kHebrewWordChain);
    }
    const std::string gloss = entryAfterKey(data, glossFile(VocabLanguage::Hebrew), number).value_or(std::string());
    card.gloss = cleanGloss(cutAtComma(gloss));
    return card;
}

WordCard greekCard(const DataFolder& data, const std::string& number) {
    WordCard card;
    card.number = number;
    card.font = "SPIonic";
    card.word = greekWord(data, number);
    card.gloss = cleanGloss(entryAfterKey(data, glossFile(VocabLanguage::Greek), number).value_or(std::string()));
    return card;
}

}  // namespace

VocabLanguage readVocabLanguage(const DataFolder& data) {
    const auto file = data.read(kVocabSettingsPath);
    if (!file) return VocabLanguage::Greek;
    LineCursor cursor(*file);
    std::string_view first;
    return cursor.next(first) && first == "hebreu" ? VocabLanguage::Hebrew : VocabLanguage::Greek;
}

bool writeVocabLanguage(const DataFolder& data, VocabLanguage language) {
    return data.writeUserFile(kVocabSettingsPath, language == VocabLanguage::Hebrew ? "hebreu\r\n" : "grec\r\n");
}

int drawStrongNumber(VocabLanguage language, double r) {
    const int top = language == VocabLanguage::Hebrew ? kHebrewNumbers : kGreekNumbers;
    if (!(r >= 0.0)) r = 0.0;  // also catches NaN
    if (r > 1.0) r = 1.0;      // a far too large r would overflow the int below
    const int n = static_cast<int>(std::floor(r * top + 1.0));
    return std::clamp(n, 1, top);
}

WordCard drawWordCard(const DataFolder& data, VocabLanguage language, int number) {
    const std::string key = std::to_string(number);
    return language == VocabLanguage::Hebrew ? hebrewCard(data, key) : greekCard(data, key);
}

WordCard trainerCard(const DataFolder& data, VocabLanguage language, const std::string& number) {
    WordCard card;
    card.number = number;
    if (language == VocabLanguage::Hebrew) {
        card.word = hebrewWord(data, number).value_or(std::string());
        card.font = "Gideon-Medium";
    } else {
        card.word = greekWord(data, number);
        card.font = "SPIonic";
    }
    const std::string gloss = entryAfterKey(data, glossFile(language), number).value_or(std::string());
    card.gloss = cleanGloss(cutAtComma(gloss));
    return card;
}

SplashWord splashWordOfTheDay(const DataFolder& data, double r) {
    const VocabLanguage language = readVocabLanguage(data);
    const WordCard card = drawWordCard(data, language, drawStrongNumber(language, r));
    writeVocabLanguage(data, language);
    return {card.word, card.font, splashGloss(card.gloss)};
}

}  // namespace orvanel
