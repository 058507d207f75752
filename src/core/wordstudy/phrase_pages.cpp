#include "core/wordstudy/phrase_pages.h"

#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/morphology/greek/lookup_keys.h"
#include "core/morphology/greek/parsing_code.h"
#include "core/morphology/greek/word_analysis.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

#include <array>
#include <cctype>

namespace orvanel {

namespace {

struct CaseColour {
    std::string_view term;
    std::string_view colour;
};

// Tested in this order; a later term found overrides an earlier one.
constexpr std::array<CaseColour, 5> kCaseColours{{
    {"nominatif", "#0000FF"},
    {"accusatif", "#CC6600"},
    {"g\xE9nitif", "#009900"},
    {"datif", "#CC00CC"},
    {"vocatif", "#FFCC00"},
}};

enum class EntryKind { Participle, Adverb, Infinitive, Verb, Conjunction, Nominal };

struct WordClass {
    std::string_view term1;
    std::string_view term2;  // a second term that also selects the class; empty for none
    EntryKind kind;
};

// The first row whose term the analysis contains decides the entry; "adverbe" comes before
// "verbe" (an adverb is no verb) and "infinitif" before "verbe".
constexpr std::array<WordClass, 8> kWordClasses{{
    {"participe", {}, EntryKind::Participle},
    {"adverbe", {}, EntryKind::Adverb},
    {"infinitif", {}, EntryKind::Infinitive},
    {"verbe", {}, EntryKind::Verb},
    {"vocatif", {}, EntryKind::Participle},
    {"subordination", {}, EntryKind::Adverb},
    {"interjection", {}, EntryKind::Adverb},
    {"conjonction", "particule", EntryKind::Conjunction},
}};

std::string joinedLines(std::string_view text, std::string_view before) {
    std::string out;
    out.reserve(text.size() + 64);
    LineCursor lines(text);
    std::string_view line;
    while (lines.next(line)) {
        out += before;
        out += line;
    }
    return out;
}

}  // namespace

const std::string_view kCaseLegend =
    "<br><br><hr></font><font face = 'Arial' size = '2' color='#0000FF'>Nominatif</font>"
    " - </font><font face = 'Arial' size = '2' color='#CC6600'>Accusatif</font>"
    " - </font><font face = 'Arial' size = '2' color='#009900'>G\xE9nitif</font>"
    " - </font><font face = 'Arial' size = '2' color='#CC00CC'>Datif</font>"
    " - </font><font face = 'Arial' size = '2' color='#FFCC00'>Vocatif</font>"
    " - </font><font face = 'Arial' size = '2' color='#FF0000'>Verbe</font>";

std::string phraseHeader(std::string_view reference) {
    return "<font face = 'Arial' size='2'><strong> Analyse syntaxique de " + escapeHtml(reference) +
           "</strong><hr>";
}

std::string_view caseColour(std::string_view analysis) {
    std::string_view colour;
    for (const CaseColour& c : kCaseColours)
        if (contains(analysis, c.term)) colour = c.colour;
    return colour;
}

std::string colouredEntry(std::string_view word, std::string_view analysis) {
    if (word.empty() || analysis.empty()) return {};
    const std::string w = escapeHtml(word);
    const std::string a = escapeHtmlAttribute(analysis);
    const std::string c(caseColour(analysis));

    EntryKind kind = EntryKind::Nominal;
    for (const WordClass& row : kWordClasses) {
        if (contains(analysis, row.term1) || (!row.term2.empty() && contains(analysis, row.term2))) {
            kind = row.kind;
            break;
        }
    }
    switch (kind) {
    case EntryKind::Participle:
        return "<br></font><font face = 'Bwgrkn' size = '4' color = '" + c + "'><a  title='" + a + "'><i>" + w +
               "</i> </a></font>";
    case EntryKind::Adverb:
        // An adverb that is also an interjection gets no entry at all.
        if (contains(analysis, "adverbe") && contains(analysis, "interjection")) return {};
        return "<br></font><font face = 'Bwgrkn' size = '4' ><a  title='" + a + "'>" + w + " </a>";
    case EntryKind::Infinitive:
        return "<br></font><font face = 'Bwgrkn' size = '4' color = 'red'><a  title='" + a + "'><i>" + w +
               " </i></a></font>";
    case EntryKind::Verb:
        return "</font><font face = 'Bwgrkn' size = '4' color = 'red'><a  title='" + a + "'>" + w + " </a></font>";
    case EntryKind::Conjunction:
        return "<br></font><font face = 'Bwgrkn' size = '4' ><a  title='" + a + "'><i>" + w + " </i></a>";
    case EntryKind::Nominal:
        break;
    }
    // The line break after the analysis ends the title where a definition could follow.
    return "</font><a title ='" + a + "\r\n'><font face = 'Bwgrkn' size = '4' color ='" + c + "'>" + w +
           " </a></font>";
}

std::string fctMiseCouleur(const DataFolder& data, std::string_view word) {
    if (word.empty()) return {};
    const ItemMorph item = fctMorphNA27Plus(data, word);
    if (item.status != ItemMorph::Status::Found) return {};
    return colouredEntry(word, fctLireCodeMorph(item.code).analyse);
}

std::vector<std::string> phraseWords(std::string_view verseText) {
    std::vector<std::string> words;
    // The verse box's text, every blank made a line break, read back line by line.
    std::string text(verseText);
    replaceAll(text, " ", "\r\n");
    text += "\r\n";
    LineCursor lines(text);
    std::string_view line;
    while (lines.next(line)) words.emplace_back(line);
    return words;
}

std::string colouredVersePage(const DataFolder& data, std::string_view reference,
                              const std::vector<std::string>& words) {
    std::string page(kLinkStyleBlock);
    page += phraseHeader(reference);
    for (const std::string& w : words) page += fctMiseCouleur(data, w);
    page += kCaseLegend;
    return page;
}

std::vector<std::string> fctAjouterStrong(std::string_view whWordList) {
    std::vector<std::string> numbers;
    LineCursor lines(whWordList);
    std::string_view raw;
    while (lines.next(raw)) {
        const std::string_view line = trimView(raw);
        std::string number;
        if (const std::size_t blank = line.find(' '); blank != std::string_view::npos) {
            const std::string_view four = line.substr(blank + 1, 4);
            if (!contains(four, "{")) {
                number = trim(four);
            } else {
                // A number of one or two digits runs into the parsing code.
                for (const char ch : line)
                    if (std::isdigit(static_cast<unsigned char>(ch))) number += ch;
            }
        }
        numbers.push_back(std::move(number));
    }
    return numbers;
}

std::string fctListeNA27(const DataFolder& data, std::string_view word, std::string_view /*strong*/) {
    if (word.empty()) return {};
    const ItemMorph item = fctMorphNA27Plus(data, word);
    if (item.status != ItemMorph::Status::Found) return {};
    const std::string key = applied(item.lemma, kChainCleLemme);
    if (key.empty()) return {};

    std::string definition = fctDefinirGrec(data, key).definition;
    if (definition == kPasDeDefinition) definition.clear();
    const std::string analysis = fctLireCodeMorph(item.code).analyse;

    return "<font face = 'Bwgrkn' size='4'>" + escapeHtml(word) + "<br></font><font face = 'Arial' size ='1'>" +
           "&#8212;&#8212; Vient de : </font><font face = 'Bwgrkn' size = '4'>" + escapeHtml(item.lemma) +
           "</font><br></font><font face = 'Arial' size ='1'>&#8212;&#8212; Analyse : " + escapeHtml(analysis) +
           "</font><br></font><font face = 'Arial' size ='1'>&#8212;&#8212; Traduction : " + escapeHtml(definition) +
           "</font><br>";
}

std::string greekWordListPage(const DataFolder& data, std::string_view shownPage, const std::vector<std::string>& words,
                              const std::vector<std::string>& strongs) {
    std::string page = joinedLines(shownPage, " ");
    page += "<br><br><hr>";
    for (std::size_t i = 0; i < words.size(); ++i)
        page += fctListeNA27(data, words[i], i < strongs.size() ? std::string_view(strongs[i]) : std::string_view());
    return page;
}

std::string fctListeBHS(const HebrewWord& word) {
    const std::string& definition =
        word.completeDefinition == "Text1" ? word.shortDefinition : word.completeDefinition;
    return "<br></font><font face = 'Bwhebb' size = '6'><strong>" + escapeHtml(word.form) + " </strong></font>" +
           "<br><font face = 'Arial' size = '1'>&#8212;&#8212; Vient de : </font><font face = 'Bwhebb' size = '4'>" +
           escapeHtml(word.lemma) + "</font>" + "<br><font face = 'Arial' size = '1'>&#8212;&#8212; Analyse : " +
           escapeHtml(word.analysis) + "<br><font face = 'Arial' size = '1'>&#8212;&#8212; D\xE9" "finition : " +
           escapeHtml(definition) + "</font>";
}

std::string hebrewWordPage(std::string_view reference, const std::vector<HebrewWord>& words) {
    std::string page(kLinkStyleBlock);
    page += "<font face = 'Arial' size='2'><strong> Analyse morphologique de " + escapeHtml(reference) +
            "</strong><hr>";
    for (const HebrewWord& w : words) page += fctListeBHS(w);
    return page;
}

std::string exportedPage(std::string_view page) { return withEncodingDeclared(joinedLines(page, "\r\n") + "\r\n"); }

}  // namespace orvanel
