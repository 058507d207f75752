// The concordance modules: the Greek and Hebrew form concordances, the translations searched
// apart (NET, Tresmontant), the corpus concordances, and the lemma searches.
#include "core/concordance/concordance.h"
#include "core/text/counts.h"

#include "core/catalogue/encodings.h"
#include "core/search/scan_text.h"
#include "core/text/cp1252.h"

#include <algorithm>

namespace orvanel::concordance {

using search::CopyForm;

const std::array<ModuleText, 14> kModuleTexts = {{
    {"BHS", "\\modules\\BHSv\\wtt.txt", LabelLayout::Verse, false, Comparison::HebrewPrefix, ResultLayout::Reference, Wording::Spaced},
    {"NA27", "\\modules\\NA27\\na27.txt", LabelLayout::Verse, false, Comparison::StrippedWord, ResultLayout::Reference, Wording::Plain},
    {"WH+", "\\modules\\WHpars\\wh.txt", LabelLayout::Verse, false, Comparison::ExactPrefix, ResultLayout::Reference, Wording::Spaced},
    {"LXX", "\\modules\\LXX\\lxx.txt", LabelLayout::Verse, false, Comparison::StrippedFormWord, ResultLayout::Reference, Wording::Spaced},
    {"NET", "\\modules\\NET\\net.txt", LabelLayout::Verse, false, Comparison::FoldedPrefix, ResultLayout::ShortText, Wording::SpacedNoStop},
    {"Tresmontant", "\\modules\\TRES\\Tresmontant.txt", LabelLayout::GospelMarker, true, Comparison::ExactAnywhere, ResultLayout::Reference, Wording::Passages},
    {"Tischendorf+", "\\modules\\TIS\\tis.txt", LabelLayout::Verse, false, Comparison::ExactPrefix, ResultLayout::Reference, Wording::Spaced},
    {"ANF", "\\modules\\ANF\\ANF.txt", LabelLayout::Verse, true, Comparison::ExactPrefix, ResultLayout::Reference, Wording::SlashNoStop},
    {"APF-G", "\\modules\\APF\\apfg.txt", LabelLayout::Verse, true, Comparison::StrippedExactPrefix, ResultLayout::Reference, Wording::Slash},
    {"APF-E", "\\modules\\APF\\ape.txt", LabelLayout::Verse, true, Comparison::ExactPrefix, ResultLayout::Reference, Wording::SlashNoStop},
    {"Lightfoot", "\\modules\\APF\\Lightfoot.txt", LabelLayout::Verse, true, Comparison::ExactPrefix, ResultLayout::Reference, Wording::Slash},
    {"Flavius Jos\xE8phe", "\\modules\\JOS\\jos.txt", LabelLayout::Verse, true, Comparison::StrippedExactPrefix, ResultLayout::Reference, Wording::SlashSingle},
    {"Flavius Jos\xE8phe - En", "\\modules\\JOS\\joe.txt", LabelLayout::Verse, true, Comparison::ExactPrefix, ResultLayout::Reference, Wording::Slash},
    {"Hom\xE8re", "\\modules\\HHG\\hhg.txt", LabelLayout::Verse, true, Comparison::ExactPrefix, ResultLayout::Reference, Wording::Passages},
}};

const ModuleText* moduleText(std::string_view code) {
    for (const ModuleText& text : kModuleTexts)
        if (text.code == code) return &text;
    return nullptr;
}

std::string countLabel(Wording wording, std::int64_t occurrences, std::int64_t verses) {
    const std::string o = std::to_string(occurrences);
    const std::string v = std::to_string(verses);
    // The concordance's counts take the plural for everything but one: "0 occurrences dans 0 versets".
    const auto agreeing = [](std::int64_t n, std::string_view singular, std::string_view plural = {}) {
        if (n == 1) return std::string(singular);
        return plural.empty() ? std::string(singular) + 's' : std::string(plural);
    };
    const std::string occ = agreeing(occurrences, "occurrence");
    const std::string ver = agreeing(verses, "verset");
    switch (wording) {
    case Wording::Plain: return o + " " + occ + " dans " + v + " " + ver + ".";
    case Wording::Spaced: return " " + o + " " + occ + " dans  " + v + " " + ver + ".";
    case Wording::SpacedNoStop: return " " + o + " " + occ + " dans  " + v + " " + ver;
    case Wording::Slash: return " " + o + " occ /  " + v + " " + ver + ".";
    case Wording::SlashSingle: return " " + o + " occ / " + v + " " + ver + ".";
    case Wording::SlashNoStop: return " " + o + " occ /  " + v + " " + ver;
    case Wording::Comma: return o + " " + occ + ", dans " + v + " " + ver + ".";
    case Wording::Passages: return v + " " + agreeing(verses, "passage trouv\xE9", "passages trouv\xE9s") + ".";
    }
    return {};
}

namespace {

// A Hebrew text typed without points or cantillation (its letters alone).
bool isUnpointedHebrew(std::string_view word) { return !word.empty() && fctEnleverCantillation(word) == word; }

CopyForm copyFormOf(const ModuleText& text, std::string_view searchBoxText) {
    switch (text.comparison) {
    case Comparison::HebrewPrefix:
        return isUnpointedHebrew(trimView(searchBoxText)) ? CopyForm::HebrewLetters : CopyForm::AsRead;
    case Comparison::FoldedPrefix: return CopyForm::Folded;
    case Comparison::StrippedWord: return CopyForm::StrippedNA7;
    case Comparison::StrippedFormWord: return CopyForm::StrippedNA7Forms;
    case Comparison::ExactPrefix:
    case Comparison::ExactAnywhere: return CopyForm::AsRead;
    case Comparison::StrippedExactPrefix: return CopyForm::StrippedNA27;
    }
    return CopyForm::AsRead;
}

// Where a line's verse text begins: texts whose records run on over lines of their own are
// cut by the strict shape of their labels (a continuation line may hold ":"); the others as
// the searches and pages over the same files cut them, so that they share one prepared text.
search::LabelEnd labelEndFor(const ModuleText& text) {
    return text.continued ? labelEndOf(text.layout) : search::verseTextOffset;
}

// The search text as the module seeks it in its copies.
// Texts whose readers show their "~" as ",", and which hold no other ",": the NET and
// Tresmontant write a comma so, the Tischendorf+ Greek code its acute accent. A "," of the
// search text (a comma, or an acute accent typed in Greek) is sought as their "~".
bool writesCommaAsTilde(const ModuleText& text) {
    return text.code == "NET" || text.code == "Tresmontant" || text.code == "Tischendorf+";
}

std::string needleOf(const ModuleText& text, std::string_view searchBoxText) {
    const std::string_view word = trimView(searchBoxText);
    switch (text.comparison) {
    case Comparison::HebrewPrefix: {
        if (!isUnpointedHebrew(word)) return std::string(word);
        // Without points sin and shin are one letter: both read as shin.
        std::string letters(word);
        std::replace(letters.begin(), letters.end(), 'f', 'v');
        return letters;
    }
    case Comparison::FoldedPrefix: {
        std::string folded = lowerCp1252(word);
        // A comma typed as the list shows it is the text's "~".
        if (writesCommaAsTilde(text)) std::replace(folded.begin(), folded.end(), ',', '~');
        return folded;
    }
    case Comparison::StrippedWord:
    case Comparison::StrippedFormWord: return std::string(trimView(fctEnleverAccentsNA7(word)));
    case Comparison::ExactPrefix:
    case Comparison::ExactAnywhere: {
        std::string exact(word);
        if (writesCommaAsTilde(text)) std::replace(exact.begin(), exact.end(), ',', '~');
        return exact;
    }
    case Comparison::StrippedExactPrefix: return std::string(trimView(fctEnleveAccentsNA27(word)));
    }
    return {};
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// How many hits ahead a line as read is asked for.
constexpr std::size_t kReadAhead = 16;
// The Hebrew text is stored last letter first: a word's first letter (with its points) ends its
// stored form, which a blank, a maqqef (copied as "-" in the letters) or the line's end follows.
bool closesHebrewWord(char c) { return isBlank(c) || c == '\x83' || c == '-'; }

// Occurrences of the needle in a verse text's copy, by the module's comparison; `finder` seeks
// the needle.
std::size_t occurrencesIn(Comparison comparison, std::string_view copy, const search::Finder& finder) {
    const std::size_t size = finder.size();
    if (size == 0) return 0;
    switch (comparison) {
    case Comparison::StrippedWord:
    case Comparison::StrippedFormWord: {
        // Whole words: bounded on both sides by a blank or the copy's ends.
        std::size_t n = 0;
        for (std::size_t at = finder.find(copy); at != std::string_view::npos;) {
            const std::size_t after = at + size;
            if ((at == 0 || isBlank(copy[at - 1])) && (after == copy.size() || isBlank(copy[after]))) {
                ++n;
                at = finder.find(copy, after);
            } else {
                at = finder.find(copy, at + 1);
            }
        }
        return n;
    }
    case Comparison::ExactAnywhere: return finder.in(copy) ? 1 : 0;
    case Comparison::FoldedPrefix:
    case Comparison::ExactPrefix:
    case Comparison::StrippedExactPrefix:
    case Comparison::HebrewPrefix: break;
    }
    // Words that begin with the needle: the verse text's start counts as a blank before it. A
    // Hebrew word begins where its stored form ends. In the English text (folded) a word also
    // begins after an opening bracket or quotation mark ("(which", "\x93earth") or a hyphen,
    // and a needle that does not open with a letter (a comma) is found wherever it stands.
    const bool hebrew = comparison == Comparison::HebrewPrefix;
    const bool latin = comparison == Comparison::FoldedPrefix;
    const bool anywhere = latin && !isFrenchWordChar(finder.needle().front());
    const auto begins = [&](std::size_t at) {
        return at == 0 || isBlank(copy[at - 1]) || anywhere || (latin && opensWord(copy[at - 1]));
    };
    std::size_t n = 0;
    for (std::size_t at = finder.find(copy); at != std::string_view::npos;) {
        const std::size_t after = at + size;
        if (hebrew ? after == copy.size() || closesHebrewWord(copy[after]) : begins(at)) {
            ++n;
            at = finder.find(copy, after);
        } else {
            at = finder.find(copy, at + 1);
        }
    }
    return n;
}

// What a module's count counts, said after the count label.
CountRule countRuleOf(Comparison comparison, bool byLetters) {
    switch (comparison) {
    case Comparison::FoldedPrefix: return CountRule::WordStartCase;
    case Comparison::StrippedWord:
    case Comparison::StrippedFormWord: return CountRule::WholeWord;
    case Comparison::ExactPrefix: return CountRule::WordStart;
    case Comparison::StrippedExactPrefix: return CountRule::WordStartAccents;
    case Comparison::ExactAnywhere: return CountRule::Anywhere;
    case Comparison::HebrewPrefix: return byLetters ? CountRule::WordStartLetters : CountRule::WordStart;
    }
    return CountRule::WholeWord;
}

ConcordanceResult moduleSearch(const DataFolder& data, const ModuleText& text, std::string_view searchBoxText) {
    ConcordanceResult result;
    result.searched = true;
    const CopyForm form = copyFormOf(text, searchBoxText);
    const auto scan = search::scanText(data, text.file, form, labelEndFor(text));
    if (!scan) {
        result.failed = true;
        result.label = data.textProblem(text.file, "Fichier introuvable : " + data.placesLookedIn(text.file) + ".");
        return result;
    }
    const std::string needle = needleOf(text, searchBoxText);
    const LabelLayout layout = text.layout;
    const bool shortText = text.result == ResultLayout::ShortText;
    const bool commas = writesCommaAsTilde(text);
    result.lines = search::ResultLines([scan, layout, shortText, commas](std::uint32_t line, std::uint32_t recordLine) {
        if (shortText) {
            std::string shown(scan->line(line).substr(0, 50));
            if (commas) std::replace(shown.begin(), shown.end(), '~', ',');
            return shown + "...";
        }
        const auto label = readLabel(scan->line(recordLine), layout);
        return (label ? label->reference : std::string()) + " ";
    });
    // Compared by their letters, a shin of the needle stands for the sin too: every line is
    // looked at, its sins read as shins.
    const bool letters = form == CopyForm::HebrewLetters;
    std::vector<std::size_t> hits;
    if (letters && contains(needle, "v")) {
        hits.resize(scan->lineCount());
        for (std::size_t i = 0; i < hits.size(); ++i) hits[i] = i;
    } else {
        hits = scan->linesHolding(needle);
    }
    std::string shins;
    const auto copyOf = [&](std::size_t i) -> std::string_view {
        if (!letters) return scan->copy(i);
        shins.assign(scan->copy(i));
        std::replace(shins.begin(), shins.end(), 'f', 'v');
        return shins;
    };
    const search::Finder finder(needle);
    result.lines.reserve(hits.size());
    // The record a line belongs to: the line itself when it has a label, or for a continuation
    // line the nearest labelled line before it. `walked` is the first line not yet looked at, so
    // the labels are read once over the whole scan.
    std::size_t recordLine = scan->lineCount();
    std::size_t walked = 0;
    std::size_t lastListed = scan->lineCount();  // the record line of the last entry
    for (std::size_t k = 0; k < hits.size(); ++k) {
        const std::size_t i = hits[k];
        // The labels are read from the lines as read, apart from the copy searched: the lines a
        // few hits ahead are asked for early, so that their reads overlap.
        if (k + kReadAhead < hits.size()) __builtin_prefetch(scan->line(hits[k + kReadAhead]).data());
        const bool labelled = hasLabel(scan->line(i), layout);
        if (!labelled && !text.continued) continue;  // a malformed line
        if (!labelled && walked < i) {
            for (std::size_t j = i; j-- > walked;)
                if (hasLabel(scan->line(j), layout)) {
                    recordLine = j;
                    break;
                }
        }
        walked = i + 1;
        if (labelled) recordLine = i;
        if (recordLine == scan->lineCount()) continue;  // continues no record
        const std::size_t found = occurrencesIn(text.comparison, copyOf(i), finder);
        if (found == 0) continue;  // inside a word only
        if (shortText) {
            result.lines.add(static_cast<std::uint32_t>(i));
            ++result.verses;
        } else if (recordLine != lastListed) {
            // A record's further lines add their occurrences to its entry.
            result.lines.add(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(recordLine));
            lastListed = recordLine;
            ++result.verses;
        }
        result.occurrences += static_cast<std::int64_t>(found);
    }
    // A needle that opens with no letter is found wherever it stands (occurrencesIn).
    const bool anywhere = text.comparison == Comparison::FoldedPrefix && !needle.empty() && !isFrenchWordChar(needle.front());
    result.label = countLabel(text.wording, result.occurrences, result.verses);
    result.label += countRuleNote(anywhere ? CountRule::AnywhereCase : countRuleOf(text.comparison, letters));
    return result;
}

// The items of a lemma in a parsed text: every verse with such an item, each item counted.
ConcordanceResult lemmaItems(const DataFolder& data, std::string_view lemma, std::string_view file, Wording wording) {
    ConcordanceResult result;
    result.searched = true;
    const auto scan = search::scanText(data, file, CopyForm::AsRead);
    if (!scan) {
        result.failed = true;
        result.label = data.textProblem(file, "Fichier introuvable : " + data.placesLookedIn(file) + ".");
        return result;
    }
    // An item is "form lemma (code)": the lemma stands between a blank and " (".
    const std::string pattern = " " + std::string(lemma) + " (";
    result.lines = search::ResultLines(
        [scan](std::uint32_t line, std::uint32_t) { return std::string(scan->label(line)) + " "; });
    const std::vector<std::size_t> hits = scan->linesHolding(pattern);
    result.lines.reserve(hits.size());
    for (const std::size_t i : hits) {
        if (scan->label(i).empty()) continue;
        result.lines.add(static_cast<std::uint32_t>(i));
        ++result.verses;
        result.occurrences += static_cast<std::int64_t>(search::countPlain(scan->copy(i), pattern));
    }
    result.label = countLabel(wording, result.occurrences, result.verses);
    return result;
}

LemmaSearch lemmaSearch(const DataFolder& data, std::string_view word, std::string_view file, Wording wording) {
    LemmaSearch out;
    out.result.searched = true;
    const auto fail = [&out](std::string message) {
        out.result.failed = true;
        out.result.label = std::move(message);
        return out;
    };
    constexpr std::string_view kScratch = "\\modules\\WHpars\\morphwh.txt";
    const auto scratch = data.read(kScratch);
    if (!scratch) return fail("Fichier introuvable : " + data.placesLookedIn(kScratch) + ".");
    const std::string folded = lowerCp1252(word);
    if (!trimView(folded).empty()) {
        std::string_view rest = *scratch;
        while (!rest.empty() && out.lemma.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (lowerCp1252(line).find(folded) == std::string::npos) continue;
            const std::size_t blank = line.find(' ');
            if (blank == std::string_view::npos) break;
            const std::string_view after = trimView(line.substr(blank + 1));
            out.lemma = std::string(after.substr(0, after.find(' ')));
            break;
        }
    }
    if (out.lemma.empty()) return fail("Aucun lemme trouv\xE9 pour \"" + std::string(trimView(word)) + "\".");
    out.result = lemmaItems(data, out.lemma, file, wording);
    return out;
}

}  // namespace

ConcordanceResult searchModule(const DataFolder& data, const ModuleText& text, std::string_view searchBoxText) {
    return moduleSearch(data, text, searchBoxText);
}

LemmaSearch fctRechercheLemmatiqueNA27(const DataFolder& data, std::string_view word) {
    return lemmaSearch(data, word, "\\modules\\NA27\\na27p.txt", Wording::Comma);
}

LemmaSearch fctRechercheLemmatiqueLXX(const DataFolder& data, std::string_view word) {
    return lemmaSearch(data, word, "\\modules\\LXX\\lxx.txt", Wording::Comma);
}

ConcordanceResult lemmaItemsLXX(const DataFolder& data, std::string_view lemma) {
    // Shown in the Septuagint's concordance: counted in that concordance's words.
    return lemmaItems(data, lemma, "\\modules\\LXX\\lxx.txt", Wording::Spaced);
}

}  // namespace orvanel::concordance
