#include "core/wordstudy/root_finder.h"
#include "core/text/counts.h"

#include "core/catalogue/encodings.h"
#include "core/catalogue/unicode_input.h"
#include "core/search/scan_text.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"
#include "core/wordstudy/lsj_gloss.h"

#include <array>

namespace orvanel {

namespace {

// Whether `s` stands in `w` at `at`: a plain loop, the words being a few letters long.
inline bool standsAt(std::string_view w, std::size_t at, std::string_view s) {
    for (std::size_t k = 0; k < s.size(); ++k)
        if (w[at + k] != s[k]) return false;
    return true;
}

inline bool matches(std::string_view w, std::string_view s, RootMode mode) {
    if (s.size() > w.size()) return false;
    switch (mode) {
    case RootMode::BeginsWith: return standsAt(w, 0, s);
    case RootMode::Contains:
        for (std::size_t at = 0; at + s.size() <= w.size(); ++at)
            if (standsAt(w, at, s)) return true;
        return false;
    case RootMode::EndsWith: return standsAt(w, w.size() - s.size(), s);
    case RootMode::None: return false;
    }
    return false;
}

std::string missing(const DataFolder& data, std::string_view path) {
    return data.notFoundMessage(path);
}

// The words of a list whose stripped form matches. `strip` writes a word's stripped form into
// the buffer it is given and returns it.
template <typename Strip>
void scanList(const DataFolder& data, std::string_view path, std::string_view s, RootMode mode, Strip strip,
              RootResult& out) {
    // The list's bytes as the cache of prepared texts holds them, read again once changed.
    const auto file = search::preparedBytes(data, path);
    if (!file) {
        out.messages.push_back(missing(data, path));
        return;
    }
    LineCursor cursor(file->raw());
    std::string_view line;
    std::string buffer;
    while (cursor.next(line)) {
        const auto blank = line.find(' ');
        if (blank == std::string_view::npos) continue;
        const std::string_view stored = trimView(line.substr(0, blank));
        // The signs never hold a blank, so the stripped word is the stored word stripped.
        const std::string_view w = trimView(strip(stored, buffer));
        if (matches(w, s, mode)) out.words.emplace_back(stored);
    }
}

// The signs a short lexicon's head word is compared without: breathings, accents, the iota
// subscript and the digits of homonyms.
constexpr std::array<bool, 256> kHeadSigns = [] {
    std::array<bool, 256> signs{};
    for (const char c : std::string_view("()/\\=|1234")) signs[static_cast<unsigned char>(c)] = true;
    return signs;
}();

std::string counted(std::size_t n) { return " " + std::to_string(n); }

}  // namespace

RootMode rootModeFromCaption(std::string_view caption) {
    if (caption == kRootModeCaptions[0]) return RootMode::BeginsWith;
    if (caption == kRootModeCaptions[1]) return RootMode::Contains;
    if (caption == kRootModeCaptions[2]) return RootMode::EndsWith;
    return RootMode::None;
}

std::string lsjHeadWordInTextCode(std::string_view head) {
    const LegacyInput typed = unicodeToLegacy(legacyToUnicode(head, "SPIonic"), LegacyCodes{});
    return typed.unconvertible ? std::string(head) : typed.text;
}

RootResult fctRootGrec(const DataFolder& data, std::string_view typed, RootMode mode, bool withLsj) {
    RootResult r;
    // Typed with accents and breathings or without, the string is compared as the words are.
    const std::string s = fctEnleveAccentsNA27(typed);
    scanList(
        data, kNa27WordList, s, mode,
        [](std::string_view w, std::string& buffer) {
            buffer.resize(w.size());
            return std::string_view(buffer.data(), fctEnleveAccentsNA27(w, buffer.data()));
        },
        r);
    const std::size_t listed = r.words.size();
    if (withLsj) {
        r.words.emplace_back("--");
        if (const auto file = search::preparedBytes(data, kShortLsj)) {
            LineCursor cursor(file->raw());
            std::string_view line;
            std::size_t skipped = 0;
            std::string head;
            while (cursor.next(line)) {
                // The head word up to the first ";", its signs left out as it is read.
                head.resize(line.size());
                std::size_t kept = 0, semicolon = 0;
                for (; semicolon < line.size() && line[semicolon] != ';'; ++semicolon) {
                    head[kept] = line[semicolon];
                    kept += kHeadSigns[static_cast<unsigned char>(line[semicolon])] ? 0 : 1;
                }
                if (semicolon == line.size()) {
                    if (!trimView(line).empty()) ++skipped;
                    continue;
                }
                if (matches(trimView(std::string_view(head.data(), kept)), s, mode))
                    r.lsjWords.push_back(trim(line.substr(0, semicolon)));
            }
            if (skipped)
                r.messages.push_back(std::to_string(skipped) + " ligne(s) sans \xAB ; \xBB du fichier " +
                                     data.placesLookedIn(kShortLsj) + " ignor\xE9" "e(s).");
        } else {
            r.messages.push_back(missing(data, kShortLsj));
        }
        r.summary = counted(listed + r.lsjWords.size()) + " " + agreeing(static_cast<std::int64_t>(listed + r.lsjWords.size()), "mot trouv\xE9", "mots trouv\xE9s") + " (" + counted(listed) + " + " +
                    counted(r.lsjWords.size()) + ").";
    } else {
        r.summary = counted(listed) + " " + agreeing(static_cast<std::int64_t>(listed), "mot trouv\xE9", "mots trouv\xE9s") + ".";
    }
    return r;
}

RootResult fctRootHebreu(const DataFolder& data, std::string_view typed, RootMode mode) {
    if (mode == RootMode::BeginsWith) mode = RootMode::EndsWith;
    else if (mode == RootMode::EndsWith) mode = RootMode::BeginsWith;
    RootResult r;
    const std::string s = fctEnleverCantillation(typed);
    scanList(
        data, kBhsWordList, s, mode,
        [](std::string_view w, std::string& buffer) -> std::string_view { return buffer = fctEnleverCantillation(w); },
        r);
    r.summary = counted(r.words.size()) + " " + agreeing(static_cast<std::int64_t>(r.words.size()), "mot trouv\xE9", "mots trouv\xE9s") + ".";
    return r;
}

std::string fctRootNbr(const DataFolder& data, std::string_view word, bool greek) {
    const auto file = data.read(greek ? kNa27WordList : kBhsWordList);
    if (!file || word.empty()) return {};
    const std::string key = std::string(word) + " ";
    LineCursor cursor(*file);
    std::string_view line;
    while (cursor.next(line)) {
        if (!startsWith(line, key)) continue;
        const std::string count = trim(line.substr(line.find(' ') + 1));
        return count == "1" ? std::string("Hapax") : count + " instances";
    }
    return {};
}

std::string rootCopyText(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += lines[i] + (i == 0 ? "(" : "( ");
    return text;
}

}  // namespace orvanel
