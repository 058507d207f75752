#include "core/wordstudy/zarudov_searches.h"

#include "core/catalogue/encodings.h"
#include "core/dictionaries/french/word_cleanup.h"
#include "core/search/padded_lines.h"
#include "core/search/scan_text.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"
#include "core/text/url.h"

#include <algorithm>

namespace orvanel {

namespace {

// Text order of the sorted list box: letter case ignored, exact bytes breaking ties.
bool listOrder(const std::string& a, const std::string& b) {
    const auto la = lowerCp1252(a), lb = lowerCp1252(b);
    return la != lb ? la < lb : a < b;
}

// The reference of a line: up to the first blank after its first ":", trimmed; empty without
// ":".
std::string_view referenceOf(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return {};
    const auto blank = line.find(' ', colon);
    return trimView(blank == std::string_view::npos ? line : line.substr(0, blank));
}

// The signs of the Homer and Hesiod lemmas (breathings, accents, diaeresis).
constexpr std::string_view kHomerSigns = "^/\\=(),+";

}  // namespace

ZarudovList lemmaVerseList(const DataFolder& data, std::string_view parsedFile, std::string_view lemma) {
    ZarudovList out;
    const auto scan = search::scanText(data, parsedFile, search::CopyForm::AsRead);
    if (!scan) {
        out.message = data.notFoundMessage(parsedFile);
        return out;
    }
    if (lemma.empty()) return out;
    // An item is "form lemma (code)": the lemma stands between a blank and " (".
    const std::string pattern = " " + std::string(lemma) + " (";
    for (const std::size_t i : scan->linesHolding(pattern)) {
        const std::string_view reference = referenceOf(scan->line(i));
        if (!reference.empty()) out.entries.emplace_back(reference);
    }
    std::stable_sort(out.entries.begin(), out.entries.end(), listOrder);
    return out;
}

ZarudovList lemmaForms(const DataFolder& data, std::string_view lemma) {
    ZarudovList out;
    const auto text = data.read(kNtFormList);
    if (!text) {
        out.message = data.notFoundMessage(kNtFormList);
        return out;
    }
    if (lemma.empty()) return out;
    const std::string pattern = " " + std::string(lemma) + " ";
    LineCursor lines(*text);
    std::string_view line;
    while (lines.next(line)) {
        if (!contains(line, pattern)) continue;
        const std::string lower = lowerCp1252(line);
        const std::string_view word = std::string_view(lower).substr(0, lower.find(' '));
        std::string form = fctEnleverPonctuation(fctEnleveAccentsNA27(word), "");
        deleteChars(form, ":\xE5\xE8\xF0");
        if (!form.empty()) out.entries.push_back(std::move(form));
    }
    std::sort(out.entries.begin(), out.entries.end(), listOrder);
    out.entries.erase(std::unique(out.entries.begin(), out.entries.end()), out.entries.end());
    return out;
}

std::string homerSearchLemma(std::string_view lemma) {
    std::string bare = fctEnleveAccentsNA27(lemma);
    deleteChars(bare, kHomerSigns);
    // The morphology file writes its lemmas in SPIonic letters: final sigma "s", chi "x".
    for (char& c : bare) {
        if (c == 'j') c = 's';
        else if (c == 'c') c = 'x';
        else if (c == 'C') c = 'X';
    }
    return bare;
}

namespace {

// The references of the morphology lines holding a token of `bare` (signs stripped, SPIonic
// letters, final sigma "s").
ZarudovList homerLinesOfBareLemma(const DataFolder& data, std::string_view bare) {
    ZarudovList out;
    static const search::ByteTable kSignsDeleted = search::deleting(kHomerSigns);
    const auto text = search::paddedLines(data, kHomerMorphology, "homer lemma signs", kSignsDeleted);
    if (!text) {
        out.message = data.notFoundMessage(kHomerMorphology);
        return out;
    }
    // No line holds a line break.
    if (bare.empty() || bare.find_first_of("\r\n") != std::string_view::npos) return out;
    // A token of the lemma: at the line's start or after a blank, then "@". Every line's copy
    // (signs stripped) begins with a blank, lines apart: one pass over the copy.
    const search::Finder token(" " + std::string(bare) + "@");
    const std::string_view copy = text->searchable();
    // The lines first, then the list made to its size.
    search::FoundLines found(text);
    std::size_t line = 0;
    for (std::size_t at = token.find(copy); at != std::string_view::npos;) {
        line = text->lineAt(at, line);
        found.add(line);
        if (++line >= text->lineCount()) break;
        at = token.find(copy, text->copyStart(line) - 1);
    }
    out.entries.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        if (const std::string_view reference = referenceOf(found.line(i)); !reference.empty())
            out.entries.emplace_back(reference);
    return out;
}

}  // namespace

ZarudovList homerLemmaLines(const DataFolder& data, std::string_view lemma) {
    return homerLinesOfBareLemma(data, homerSearchLemma(lemma));
}

ZarudovList homerSpionicLemmaLines(const DataFolder& data, std::string_view lemma) {
    std::string bare(lemma);
    deleteChars(bare, kHomerSigns);
    // The label writes the final sigma "j", the file "s".
    std::replace(bare.begin(), bare.end(), 'j', 's');
    return homerLinesOfBareLemma(data, bare);
}

std::string dictionaryKeyOfLemma(std::string_view lemma) {
    std::string key(lemma);
    deleteChars(key, ",v`.|[];~/\\-");
    std::replace(key.begin(), key.end(), 'c', 'x');
    return key;
}

std::string lsjIndexAddress(std::string_view site, std::string_view lemma) {
    std::string url(trimView(site));
    while (!url.empty() && url.back() == '/') url.pop_back();
    if (url.empty()) return {};
    const std::string spionic = fctBWtoSPIonic(trim(lowerCp1252(lemma)));
    return url + "/cgi-bin/lexindex?lookup=" + percentEncodeBytes(spionic) + "&lang=greek&display=SPionic";
}

}  // namespace orvanel
