#include "core/shell/result_list.h"
#include "core/text/counts.h"

#include "core/text/html.h"

namespace orvanel {

namespace {

struct ChoiceRow {
    std::string_view version;
    ResultListChoice choice;
};
constexpr ChoiceRow kChoices[] = {
    {"LSG", {Finder::LSG, ResultForm::PlainText}},   {"NA27", {Finder::NA27, ResultForm::GreekPage}},
    {"NA27*", {Finder::NA27, ResultForm::GreekPage}}, {"JOS", {Finder::NA27, ResultForm::GreekPage}},
    {"BHS", {Finder::TM, ResultForm::HebrewPage}},    {"TM", {Finder::TM, ResultForm::HebrewPage}},
    {"TM*", {Finder::TM, ResultForm::HebrewPage}},    {"LXX", {Finder::LXX, ResultForm::GreekPage}},
    {"TMN", {Finder::TMNT, ResultForm::FinderPage}},
};

// The counts and the list, each count after one blank; with no verse found the counts end the
// sentence, with no colon before an empty list.
std::string countsAndList(const FindResult& found, std::string_view references) {
    std::string s = ": " + counted(found.occurrences, "occurrence") + " dans " + counted(found.verses, "verset") +
                    std::string(countRuleNote(found.rule));
    if (!references.empty()) s += " : ";
    s += references;
    s += '.';
    return s;
}

}  // namespace

std::optional<ResultListChoice> resultListChoice(std::string_view version) {
    for (const ChoiceRow& row : kChoices)
        if (row.version == version) return row.choice;
    return std::nullopt;
}

std::string resultListText(std::string_view word, const FindResult& found) {
    std::string s = "R\xE9sultat pour \"";
    s += word;
    s += '"';
    return s + countsAndList(found, found.references);
}

std::string resultListPage(std::string_view word, ResultForm form, const FindResult& found) {
    std::string s = "R\xE9sultat pour ";
    s += form == ResultForm::HebrewPage ? "<font face = 'Bwhebb'>" : "<font face = 'Bwgrkn'>";
    s += escapeHtml(word);
    s += "</font>";
    return s + countsAndList(found, escapeHtml(found.references));
}

}  // namespace orvanel
