#include "core/analysis/double_click.h"

#include "core/dictionaries/french/word_cleanup.h"
#include "core/catalogue/encodings.h"
#include "core/morphology/greek/parsing_code.h"
#include "core/readers/verse/wh_strong.h"
#include "core/text/cp1252.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>

namespace orvanel {

namespace {

using Codes = std::initializer_list<std::string_view>;

bool isOneOf(std::string_view version, Codes codes) {
    return std::find(codes.begin(), codes.end(), version) != codes.end();
}

// What a row does to the word taken before its tool receives it.
enum class WordRule {
    Taken,          // the word as taken
    NoAccents,      // accents, breathings and punctuation removed
    RawSelection,   // the selection exactly as it is
    TrimmedOnly,    // the selection trimmed, nothing else (the hidden field not consulted)
};

struct DoubleClickRow {
    std::span<const std::string_view> codes;
    WordTool tool;
    WordRule rule = WordRule::Taken;
    std::string_view textCode = {};
    bool showVerseFirst = false;
    bool showBhsAfter = false;
};

constexpr std::string_view kWestphalCodes[] = {"LSG", "Darby", "Crampon", "Martin", "Ostervald", "Tresmontant"};
constexpr std::string_view kWordStudyCodes[] = {"Flavius Jos\xE8phe", "Platon", "Philon - Gr"};
constexpr std::string_view kHomerCodes[] = {"Hom\xE8re / H\xE9siode"};
constexpr std::string_view kBhsCodes[] = {"BHS"};
constexpr std::string_view kApfgCodes[] = {"APF-G"};
constexpr std::string_view kBfcCodes[] = {"BFC"};
constexpr std::string_view kLsgStrongCodes[] = {"LSG & Strong"};
constexpr std::string_view kJerCodes[] = {"JER"};
constexpr std::string_view kWhPlusCodes[] = {"WH+"};
constexpr std::string_view kTischendorfCodes[] = {"Tischendorf+"};
constexpr std::string_view kNa27Codes[] = {"NA27"};
constexpr std::string_view kLxxCodes[] = {"LXX"};
constexpr std::string_view kBhsPlusCodes[] = {"BHS+"};
constexpr std::string_view kSilentCodes[] = {"NBS", "Stephanus", "SG", "Scrivener"};
constexpr std::string_view kLatinCodes[] = {"Vulgate", "NOV", "CLEM"};

// In the order the codes are tested; the first row holding the version applies. The Homer
// and BHS rows go on to the last stage, which names neither version and so does nothing.
const DoubleClickRow kDoubleClickRows[] = {
    {kWestphalCodes, WordTool::Westphal},
    {kWordStudyCodes, WordTool::GreekWordStudy, WordRule::NoAccents},
    {kHomerCodes, WordTool::HomerHesiod, WordRule::RawSelection},
    {kBhsCodes, WordTool::HebrewMorphology, WordRule::Taken, {}, false, true},
    {kApfgCodes, WordTool::ApostolicFathers},
    {kBfcCodes, WordTool::Concordance, WordRule::Taken, "BFC"},
    {kLsgStrongCodes, WordTool::StrongLsg, WordRule::TrimmedOnly, {}, true},
    {kJerCodes, WordTool::Concordance, WordRule::Taken, "JER"},
    {kWhPlusCodes, WordTool::Concordance, WordRule::Taken, "WH+"},
    {kTischendorfCodes, WordTool::Concordance, WordRule::Taken, "Tischendorf+"},
    {kNa27Codes, WordTool::GreekAnalysisNA27},
    {kLxxCodes, WordTool::GreekAnalysisLXX},
    {kBhsPlusCodes, WordTool::StrongBhsPlus, WordRule::TrimmedOnly, {}, true},
    {kSilentCodes, WordTool::Nothing},
    {kLatinCodes, WordTool::LatinDictionary},
};

}  // namespace

std::string takeDoubleClickWord(std::string_view version, std::string_view selection, std::string_view txtSel) {
    std::string word = trim(selection);
    if (!isOneOf(version, {"NA27", "Tischendorf+", "WH+", "LXX"})) word = fctEnleverPonctuation(word, version);
    if (word.empty()) word.assign(txtSel);
    if (version != "NA26+" && version != "NA27")
        std::erase_if(word, [](char c) { return c == '<' || c == '>' || c == '(' || c == ')'; });
    return word;
}

DoubleClickAction fctDoubleClick(std::string_view version, std::string_view selection, std::string_view txtSel) {
    std::string word = takeDoubleClickWord(version, selection, txtSel);
    for (const DoubleClickRow& row : kDoubleClickRows) {
        if (std::find(row.codes.begin(), row.codes.end(), version) == row.codes.end()) continue;
        DoubleClickAction a;
        a.tool = row.tool;
        a.textCode = row.textCode;
        a.showVerseFirst = row.showVerseFirst;
        a.showBhsAfter = row.showBhsAfter;
        switch (row.rule) {
        case WordRule::Taken: a.word = std::move(word); break;
        case WordRule::NoAccents: a.word = fctEnleveAccentsNA27(word); break;
        case WordRule::RawSelection: a.word.assign(selection); break;
        case WordRule::TrimmedOnly: a.word = trim(selection); break;
        }
        return a;
    }
    return fctDoubleCliqueMP(version, std::move(word));
}

DoubleClickAction fctDoubleCliqueMP(std::string_view version, std::string word) {
    DoubleClickAction a;
    if (version == "LSG+" || version == "NEG+") {
        a.tool = WordTool::StrongNeg;
    } else if (version == "TM*") {
        a.tool = WordTool::HebrewDictionary;
        if (const std::size_t dash = word.find('-'); dash != std::string::npos) word.resize(dash);
        if (!word.empty() && word.back() == 'w') word.pop_back();
    } else if (version == "NA26+") {
        a.tool = WordTool::GreekLexiconNT;
        a.lookUp = word;
        if (!a.lookUp.empty() && a.lookUp.back() == 'j') a.lookUp.back() = 's';
        a.lookUp = upperCp1252(a.lookUp);
    } else if (isOneOf(version, {"WBST", "ANF", "Lightfoot", "APF-E", "DIAGLOTT", "NET", "DR", "JPS", "BBE", "WEB",
                                 "YLT", "KJV", "ASV"})) {
        a.tool = WordTool::EnglishDictionaries;
    } else if (version == "W/H & Strong") {
        a.tool = WordTool::WhStrong;
    } else {
        return a;
    }
    a.word = std::move(word);
    return a;
}

GreekWordAnalysis greekWordAnalysis(const DataFolder& data, std::string_view word, bool septuagint) {
    GreekWordAnalysis a;
    a.item = septuagint ? fctMorphLXX(data, word) : fctMorphNA27Plus(data, word);
    if (a.item.status != ItemMorph::Status::Found) return a;
    a.found = true;
    a.word.assign(word);
    a.lemma = a.item.lemma;
    a.analysis = fctLireCodeMorph(a.item.code).analyse;
    return a;
}

std::string analysisClipboardText(const GreekWordAnalysis& a, bool trimAnalysis) {
    if (!a.found) return {};
    return a.word + " : " + (trimAnalysis ? trim(a.analysis) : a.analysis) + ", de " + a.lemma;
}

WhStrongAnswer fctAnalyseWHStrong(const DataFolder& data, std::string_view word) {
    WhStrongAnswer out;
    WhStrongLookUp found = fctCorrigerWHStrong(data, word);
    out.number = std::move(found.number);
    out.analysis = std::move(found.analysis);
    if (out.number.empty()) out.message = kNoWordInformation;
    return out;
}

}  // namespace orvanel
