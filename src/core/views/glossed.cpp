#include "core/views/glossed.h"

#include "core/catalogue/books.h"
#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/morphology/greek/lookup_keys.h"
#include "core/morphology/greek/parsing_code.h"
#include "core/readers/chapter/bookschemes.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"

#include <algorithm>
#include <array>
#include <span>

namespace orvanel {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// The box is laid out in the word's anchor, whose width would wrap it one word a line: its
// lines (lemma, definition, analysis) are kept whole.
constexpr std::array<std::string_view, 26> kStyleLines = {
    "<style>", "a.info {", "position: relative;", "text-decoration: none;", "color: black;",
    "border-bottom: none;", "}", "a.info span {", "display: none;", "}", "a.info:hover {",
    "background: none; /* correction d'un bug IE */", "z-index: 500;", "}", "a.info:hover span {",
    "display: inline;", "position: absolute;", "" /* top */, "left: 1em;", "" /* background */,
    "text-align: left;", "white-space: nowrap;", "color: black;", "padding: 2px;", "}", "</style>"};

constexpr std::array<ChainStep, 11> kNa27Abbreviations{{
    {"singulier", "sg."},
    {"pluriel", "pl."},
    {"masculin", "masc."},
    {"f\xE9minin", "f\xE9m."},
    {"neutre", "neut."},
    {"(", ""},
    {")", ""},
    {"1\xE8re", "1"},
    {"2\xE8me", "2"},
    {"3\xE8me", "3"},
    {"aoriste", "aor."},
}};

constexpr std::array<ChainStep, 12> kLxxAbbreviations{{
    {"personne", "p."},
    {"singulier", "sg."},
    {"pluriel", "pl."},
    {"masculin", "masc."},
    {"f\xE9minin", "f\xE9m."},
    {"(", ""},
    {")", ""},
    {"1\xE8re", "1"},
    {"2\xE8me", "2"},
    {"3\xE8me", "3"},
    {"commun", "com."},
    {"propre", "pr."},
}};

// The fixed texts of a hover box that differ between pages.
struct BoxTexts {
    std::string_view lemmaOpen;   // before the lemma
    std::string_view lemmaClose;  // between the lemma and the definition
    bool cutAnalysis;             // the analysis is cut to 40 characters too
};
constexpr BoxTexts kNa27Box{
    "<span><font face='Arial' size ='2'>Vient de : </font><font face='Bwgrkn'><strong>",
    "</strong></font><br><font face='Arial' size ='1'>D\xE9" "finition: <i>", false};
constexpr BoxTexts kLxxBox{"<span><font face='Arial' size ='2'>Vient de : </font><font face='Bwgrkn'>",
                            "</font><br><font face='Arial' size ='1'>D\xE9" "finition: <i>", true};

constexpr std::size_t kGlossCut = 40;

struct Builder {
    std::string_view verseFile;
    std::string_view pageFile;
    GlossStyle style;
    BoxTexts box;
    std::span<const ChainStep> abbreviations;
};

std::string missingFileMessage(std::string_view file) {
    return "Le fichier " + std::string(file) + " est introuvable ou vide.";
}

std::string hoverBox(const DataFolder& data, const Builder& b, const GlossItem& item,
                     std::vector<std::string>& messages) {
    const CodeMorphResult decoded = fctLireCodeMorph(item.code);
    std::string analysis = applied(decoded.handled ? decoded.analyse : std::string(), b.abbreviations);
    if (b.box.cutAnalysis) analysis = firstChars(analysis, kGlossCut);
    const std::string betaLemma = applied(item.lemma, kChainCleLemme);
    std::string definition;
    if (!item.lemma.empty()) {
        GreekDefinition found = fctDefinirGrec(data, betaLemma);
        if (!found.message.empty() && std::find(messages.begin(), messages.end(), found.message) == messages.end())
            messages.push_back(found.message);
        definition = std::move(found.definition);
    }
    std::string out = "<a class='info' href='#'><font face = 'Bwgrkn' size ='4'>";
    out += escapeHtml(glossShownForm(item.form, betaLemma));
    out += "</font> ";
    out += b.box.lemmaOpen;
    out += escapeHtml(item.lemma);
    out += b.box.lemmaClose;
    out += escapeHtml(firstChars(definition, kGlossCut));
    out += "</i><br>Analyse : ";
    out += escapeHtml(analysis);
    out += "...";
    out += "</font></span>";
    out += "</a>";
    return out;
}

GlossedPage build(const DataFolder& data, const Builder& b, std::string_view key, std::string_view chapter,
                  std::string_view verse) {
    GlossedPage result;
    result.page = glossStyleBlock(b.style);
    const auto text = data.read(b.verseFile);
    std::optional<std::string_view> rest;
    if (!text || text->empty()) {
        result.messages.push_back(missingFileMessage(b.verseFile));
    } else if (!key.empty()) {
        const std::string label = std::string(key) + " " + std::string(chapter) + ":" + std::string(verse) + " ";
        rest = glossVerseItems(*text, label);
    }
    if (rest) {
        result.itemList = glossItemListText(*rest);
        for (const GlossItem& item : glossItems(result.itemList)) {
            result.page += ' ';
            result.page += hoverBox(data, b, item, result.messages);
        }
    }
    if (!result.messages.empty()) {
        // Said on the page as well, after the boxes.
        for (const std::string& m : result.messages) result.page += " <p>" + escapeHtml(m) + "</p>";
    }
    if (!data.writeWhole(kGlossItemList, result.itemList))
        result.messages.push_back("Impossible d'\xE9" "crire " + std::string(kGlossItemList) + ".");
    if (!data.writeWhole(b.pageFile, result.page + std::string(kCrLf)))
        result.messages.push_back("Impossible d'\xE9" "crire " + std::string(b.pageFile) + ".");
    return result;
}

}  // namespace

std::string glossStyleBlock(const GlossStyle& style) {
    std::string out;
    for (std::size_t i = 0; i < kStyleLines.size(); ++i) {
        if (i) out += kCrLf;
        out += i == 17 ? style.top : i == 19 ? style.background : kStyleLines[i];
    }
    return out;
}

std::string glossItemListText(std::string_view verseRest) {
    std::string out = replaced(trimView(verseRest), ")", ")\r\n");
    out += kCrLf;
    return out;
}

std::vector<GlossItem> glossItems(std::string_view itemListText) {
    std::vector<GlossItem> items;
    std::size_t start = 0;
    while (start < itemListText.size()) {
        std::size_t end = itemListText.find('\n', start);
        if (end == std::string_view::npos) end = itemListText.size();
        std::string_view line = trimView(itemListText.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line = trimView(line.substr(0, line.size() - 1));
        start = end + 1;
        if (line.empty()) continue;
        GlossItem item;
        const std::size_t blank = line.find(' ');
        item.form = std::string(line.substr(0, blank));
        if (blank != std::string_view::npos) {
            std::string_view rest = trimView(line.substr(blank));
            const std::size_t second = rest.find(' ');
            // An item whose second word is already the code has no lemma.
            if (rest.substr(0, 1) != "(") {
                item.lemma = std::string(rest.substr(0, second));
                rest = second == std::string_view::npos ? std::string_view() : trimView(rest.substr(second));
            }
            item.code = std::string(rest);
            deleteChars(item.code, "()");
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::string abbreviateNa27Analysis(std::string_view analysis) { return applied(analysis, kNa27Abbreviations); }
std::string abbreviateLxxAnalysis(std::string_view analysis) { return applied(analysis, kLxxAbbreviations); }

std::string firstChars(std::string_view text, std::size_t count) { return std::string(text.substr(0, count)); }

std::string glossShownForm(std::string_view form, std::string_view betaLemma) {
    std::string shown(form);
    if (shown.size() >= 2) {
        if (betaLemma.starts_with(")A")) shown.replace(0, 2, "a)");
        else if (betaLemma.starts_with(")E")) shown.replace(0, 2, "e)");
    }
    return shown;
}

std::optional<std::string_view> glossVerseItems(std::string_view text, std::string_view label) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with(label)) return line.substr(label.size());
        start = end + 1;
    }
    return std::nullopt;
}

GlossedPage fctLemmatiserNA27(const DataFolder& data, std::string_view book, std::string_view chapter,
                              std::string_view verse) {
    static constexpr Builder b{kNa27ParsedText, kNa27GlossedPage, kNa27Style, kNa27Box, kNa27Abbreviations};
    const int index = bookIndex(book);
    const std::string key = isNewTestament(index) ? canonBookKey(book) : std::string();
    return build(data, b, key, chapter, verse);
}

GlossedPage fctLemmatiserLXX(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse) {
    static constexpr Builder b{kLxxParsedText, kLxxGlossedPage, kLxxStyle, kLxxBox, kLxxAbbreviations};
    return build(data, b, chapter::bookPart(chapter::BookScheme::LxxKey, book), chapter, verse);
}

}  // namespace orvanel
