#include "core/concordance/concordance.h"

#include "core/catalogue/books.h"
#include "core/catalogue/references.h"
#include "core/catalogue/schemes.h"
#include "core/search/scan_text.h"
#include "core/text/cp1252.h"

#include <algorithm>

namespace orvanel::concordance {

const std::array<InlineText, 15> kInlineTexts = {{
    {"LSG", "\\modules\\LSG\\lsgfr.txt", LabelLayout::Verse},
    {"Darby", "\\modules\\Darby\\darby.txt", LabelLayout::FrenchDash},
    {"JER", "\\modules\\JER\\jer.txt", LabelLayout::KeyDash},
    {"TOB", "\\modules\\TOB\\tob.txt", LabelLayout::Verse},
    {"BFC", "\\modules\\BFC\\bfc.txt", LabelLayout::KeyDash},
    {"Vulgate", "\\modules\\Vg\\vulgate.txt", LabelLayout::FrenchDash},
    {"ASV", "\\modules\\ASV\\asv.txt", LabelLayout::Verse},
    {"KJV", "\\modules\\KJV\\kjv.txt", LabelLayout::FrenchDash},
    {"DIAGLOTT", "\\modules\\Diaglott\\Diaglott.txt", LabelLayout::EnglishVerse},
    {"YLT", "\\modules\\YLT\\ylt.txt", LabelLayout::FrenchDash},
    {"WEB", "\\modules\\WEB\\web.txt", LabelLayout::FrenchDash},
    {"BBE", "\\modules\\BBE\\bbe.txt", LabelLayout::FrenchDash},
    {"DR", "\\modules\\DR\\dr.txt", LabelLayout::FrenchDash},
    {"WBST", "\\modules\\Webster\\webster.txt", LabelLayout::FrenchDash},
    {"JPS", "\\modules\\JPS\\jps.txt", LabelLayout::Verse},
}};

const std::array<std::string_view, 15> kModuleCodes = {
    "BHS", "NA27", "WH+", "LXX", "NET", "Tresmontant", "Tischendorf+", "ANF", "APF-G", "APF-E",
    "Lightfoot", "Flavius Jos\xE8phe", "Flavius Jos\xE8phe - En", "Hom\xE8re", "Hom\xE8re / H\xE9siode",
};

const InlineText* inlineText(std::string_view code) {
    for (const InlineText& text : kInlineTexts)
        if (text.code == code) return &text;
    return nullptr;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from `at`; their end, or npos when there are none.
std::size_t digitsEnd(std::string_view s, std::size_t at) {
    std::size_t end = at;
    while (end < s.size() && isDigit(s[end])) ++end;
    return end == at ? std::string_view::npos : end;
}

std::string bookKeyOf(const std::array<std::string_view, 66>& column, std::string_view code) {
    for (std::size_t i = 0; i < column.size(); ++i)
        if (column[i] == code) return std::string(kBooks[i].key);
    return {};
}

// "<chapter><sep><verse>" from `at`, ending at a blank, the line's end or `end` (consumed).
struct ChapterVerse {
    std::string_view chapter, verse;
    std::size_t next;  // just after the verse and its ending character
};
std::optional<ChapterVerse> chapterVerse(std::string_view line, std::size_t at, char sep, char end) {
    const std::size_t c = digitsEnd(line, at);
    if (c == std::string_view::npos || c >= line.size() || line[c] != sep) return std::nullopt;
    const std::size_t v = digitsEnd(line, c + 1);
    if (v == std::string_view::npos) return std::nullopt;
    if (v < line.size() && line[v] != end) return std::nullopt;
    return ChapterVerse{line.substr(at, c - at), line.substr(c + 1, v - c - 1), std::min(v + 1, line.size())};
}

std::string reference(std::string_view key, const ChapterVerse& cv) {
    std::string out(key);
    out += ' ';
    out += cv.chapter;
    out += ':';
    out += cv.verse;
    return out;
}

}  // namespace

std::optional<LineLabel> readLabel(std::string_view line, LabelLayout layout) {
    switch (layout) {
    case LabelLayout::Verse:
    case LabelLayout::KeyDash: {
        const std::size_t blank = line.find(' ');
        if (blank == 0 || blank == std::string_view::npos) return std::nullopt;
        const auto cv = chapterVerse(line, blank + 1, layout == LabelLayout::Verse ? ':' : '-', ' ');
        if (!cv) return std::nullopt;
        return LineLabel{reference(line.substr(0, blank), *cv), cv->next};
    }
    case LabelLayout::FrenchDash: {
        const std::size_t dash = line.find('-');
        if (dash == 0 || dash == std::string_view::npos) return std::nullopt;
        const std::string key = bookKeyOf(kFrenchBookCodes, line.substr(0, dash));
        const auto cv = chapterVerse(line, dash + 1, '-', '-');
        if (key.empty() || !cv || cv->next > line.size() || line[cv->next - 1] != '-') return std::nullopt;
        return LineLabel{reference(key, *cv), cv->next};
    }
    case LabelLayout::GospelMarker: {
        // The Gospel codes of the marker, and the book keys their hits are listed under.
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kGospels = {
            {{"Mt", "Mat"}, {"Mc", "Mar"}, {"Lc", "Luk"}, {"Jn", "Joh"}}};
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) return std::nullopt;
        const auto gospel = std::find_if(kGospels.begin(), kGospels.end(),
                                         [&](const auto& g) { return g.first == line.substr(0, blank); });
        const auto cv = chapterVerse(line, blank + 1, '-', '-');
        if (gospel == kGospels.end() || !cv || line[cv->next - 1] != '-') return std::nullopt;
        std::size_t textStart = cv->next;
        if (textStart < line.size() && line[textStart] == ' ') ++textStart;
        return LineLabel{reference(gospel->second, *cv), textStart};
    }
    case LabelLayout::EnglishVerse: {
        // The name may hold blanks ("1 Corinthians"): it ends at the blank before "<ch>:<vs>".
        for (std::size_t blank = line.find(' '); blank != std::string_view::npos; blank = line.find(' ', blank + 1)) {
            const auto cv = chapterVerse(line, blank + 1, ':', ' ');
            if (!cv) continue;
            const std::string key = bookKeyOf(kEnglishNames, line.substr(0, blank));
            if (key.empty()) return std::nullopt;
            return LineLabel{reference(key, *cv), cv->next};
        }
        return std::nullopt;
    }
    }
    return std::nullopt;
}

std::string countLabel(std::int64_t occurrences, std::int64_t verses) {
    return " " + std::to_string(occurrences) + " occurrences dans  " + std::to_string(verses) + " versets";
}

ConcordanceResult concordanceSearch(const DataFolder& data, std::string_view versionCode, std::string_view searchBoxText) {
    ConcordanceResult result;
    if (searchBoxText.empty()) return result;
    result.searched = true;
    if (const ModuleText* module = moduleText(versionCode)) return searchModule(data, *module, searchBoxText);
    const InlineText* text = inlineText(versionCode);
    if (!text) {
        result.failed = true;
        const bool module = std::find(kModuleCodes.begin(), kModuleCodes.end(), versionCode) != kModuleCodes.end();
        result.label = module ? "Concordance non disponible pour " + std::string(versionCode) + "."
                              : "Texte inconnu : " + std::string(versionCode) + ".";
        return result;
    }
    const auto scan = search::scanText(data, text->file, search::CopyForm::FoldedLines);
    if (!scan) {
        result.failed = true;
        result.label = "Fichier introuvable : " + data.placesLookedIn(text->file) + ".";
        return result;
    }
    std::string key = " " + std::string(trimView(searchBoxText));
    const std::string folded = lowerCp1252(key);

    // Labels are read once, walking forward, so a continuation line finds its record.
    std::string record;
    std::size_t walked = 0;
    for (const std::size_t i : scan->linesHolding(folded)) {
        for (; walked < i; ++walked)
            if (auto label = readLabel(scan->line(walked), text->layout)) record = std::move(label->reference);
        const std::string_view line = scan->line(i);
        std::size_t textStart = 0;
        if (auto label = readLabel(line, text->layout)) {
            record = std::move(label->reference);
            textStart = label->textStart;
        } else if (text->layout != LabelLayout::EnglishVerse || record.empty()) {
            continue;  // a malformed line; only the English-named text wraps its verses
        }
        ++walked;
        std::string entry = record + "  ";
        entry += line.substr(textStart, 99);
        entry += "...";
        result.lines.push_back(std::move(entry));
        ++result.verses;
        result.occurrences += static_cast<std::int64_t>(search::countPlain(scan->copy(i), folded));
    }
    result.label = countLabel(result.occurrences, result.verses);
    return result;
}

HitReference cutHit(std::string_view resultLine) {
    HitReference hit;
    const std::string_view line = trimView(resultLine);
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return hit;
    hit.key = line.substr(0, blank);
    const std::size_t colon = line.find(':', blank);
    if (colon == std::string_view::npos) return hit;
    hit.chapter = trimView(line.substr(blank + 1, colon - blank - 1));
    const std::string_view rest = line.substr(colon + 1);
    hit.verse = rest.substr(0, rest.find(' '));
    return hit;
}

std::string copyText(std::string_view searchText, std::string_view countLabelText, const std::vector<std::string>& lines) {
    std::string out = "R\xE9sultats pour \"" + std::string(searchText) + "\"\r\n" + std::string(countLabelText) + "\r\n\r\n";
    std::string list;
    std::string previous;
    bool first = true;
    for (const std::string& line : lines) {
        const std::size_t blank = line.find(' ');
        const std::string book = fctRefVerset(line.substr(0, blank));
        const std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (first || book != previous) list += book + " ";
        list += rest + ", ";
        previous = book;
        first = false;
    }
    const auto replaceAll = [&list](std::string_view from, std::string_view to) {
        for (std::size_t at = list.find(from); at != std::string::npos; at = list.find(from, at + to.size()))
            list.replace(at, from.size(), to);
    };
    replaceAll(",.", ".");
    if (!list.empty()) list.pop_back();
    list += '.';
    replaceAll(" ,", ", ");
    replaceAll(", .", ".");
    replaceAll(",.", ".");
    return out + list;
}

}  // namespace orvanel::concordance
