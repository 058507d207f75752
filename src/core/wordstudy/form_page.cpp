#include "core/wordstudy/form_page.h"
#include "core/text/counts.h"

#include "core/catalogue/encodings.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/morphology/greek/robinson.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"
#include "core/text/url.h"

#include <algorithm>
#include <functional>
#include <set>

namespace orvanel {

namespace chains {
namespace {
constexpr ChainStep kNtCodeSpacingSteps[] = {
    {" ", "-"}, {"---", "-"}, {"1S", "-1S"}, {"2S", "-2S"}, {"3S", "-3S"}, {"1P", "-1P"}, {"2P", "-2P"}, {"3P", "-3P"},
};
constexpr ChainStep kNtCodeEndSteps[] = {{"--", "-"}, {"RA-", "T-"}};
constexpr ChainStep kLxxCodeSteps[] = {
    {" ", "-"}, {"---", "-"}, {"--", "-"}, {"N1-", "N-"}, {"N2-", "N-"}, {"N3-", "N-"},
};
}  // namespace
const std::span<const ChainStep> kNtCodeSpacing = kNtCodeSpacingSteps;
}  // namespace chains

namespace {

constexpr std::string_view kLabelPrefix = "<br><br><font face = 'Arial' size = '2'>             ";

void replaceFinal(std::string& s, char from, char to) {
    if (!s.empty() && s.back() == from) s.back() = to;
}

// A text without the signs of fctEnleveAccentsGreekNT and, for the LXX list, "|".
std::string greekNtBare(std::string_view line, bool dropBars) {
    std::string s = fctEnleveAccentsGreekNT(line);
    if (dropBars) std::erase(s, '|');
    return s;
}

std::string pageHeader(const DataFolder& data) {
    std::string header;
    if (const auto file = data.read(kFormPageHeader)) {
        LineCursor cursor(*file);
        std::string_view line;
        while (cursor.next(line)) header.append("\r\n").append(line);
    }
    return header;
}

std::string lexiconAddress(const FormPageSites& sites, std::string_view word) {
    return escapeHtmlAttribute(sites.lexicon + "/cgi-bin/lexindex?lookup=" + percentEncodeBytes(word) + "&lang=greek");
}
std::string strongLookUpAddress(const FormPageSites& sites, std::string_view number) {
    return escapeHtmlAttribute(sites.strongLookUp + "/cgi-bin/words.pl?strongs=G" + percentEncodeBytes(number) +
                               "&page=1&flag_full=1");
}

std::string wholePage(const DataFolder& data, std::string_view body) {
    return pageHeader(data) + " " + std::string(body) + "\r\n";
}

std::string notFoundBody(std::string_view form) {
    return "<font face = 'Arial' size = '2'>Pas de r\xE9sultat pour <strong><font face = 'SPIonic'>" +
           escapeHtml(form) + "</font></strong></font>";
}

}  // namespace

std::string robinsonFromNtList(std::string_view stored) {
    std::string code = applied(upperCp1252(stored), chains::kNtCodeSpacing);
    if (const auto dash = code.find('-'); dash != std::string::npos) {
        const std::string part = code.substr(dash + 1);
        if (part.find('-') == std::string::npos && part.size() > 3)
            code = code.substr(0, 2) + part.substr(0, 3) + "-" + part.substr(3);
    }
    return applied(code, chains::kNtCodeEndSteps);
}

std::string robinsonFromLxxList(std::string_view stored) { return applied(trim(stored), chains::kLxxCodeSteps); }

std::string formSearchKey(std::string_view searchText) {
    std::string key = fctEnleveAccentsNA27(searchText);
    if (!key.empty()) key.erase(0, 1);
    key += '<';
    key = fctEnleveAccentsGreekNT(key);
    for (char& c : key) {
        if (c == 'j') c = 's';
        else if (c == 'c') c = 'x';
    }
    return upperCp1252(key);
}

namespace {
// A key's letters as the analytic texts (W/H, LXX) write them: lower case, "c" for chi, "y" for
// theta, "v" for a final sigma.
std::string analyticLetters(std::string_view key) {
    std::string word = lowerCp1252(key);
    for (char& c : word) {
        if (c == 'x') c = 'c';
        else if (c == 'q') c = 'y';
    }
    replaceFinal(word, 's', 'v');
    return word;
}
}  // namespace

std::string whStrongKey(std::string_view key) {
    if (!key.empty() && key.back() == '<') key.remove_suffix(1);
    return "} " + analyticLetters(key);
}

std::string whStrongNumber(std::string_view whText, std::string_view whKey) {
    const std::string pattern = std::string(whKey) + " ";
    const std::boyer_moore_horspool_searcher searcher(pattern.begin(), pattern.end());
    auto it = whText.begin();
    while (true) {
        it = std::search(it, whText.end(), searcher);
        if (it == whText.end()) return {};
        std::size_t p = static_cast<std::size_t>(it - whText.begin()) + pattern.size();
        ++it;
        while (p < whText.size() && whText[p] == ' ') ++p;
        std::size_t end = p;
        while (end < whText.size() && end - p < 5 && whText[end] >= '0' && whText[end] <= '9') ++end;
        if (end > p) return std::string(whText.substr(p, end - p));
    }
}

LxxMorph fctLXXMorph(const DataFolder& data, std::string_view key) {
    LxxMorph r;
    const std::string lxxKey = fctEnleveAccentsNA27(key);
    if (lxxKey.empty()) return r;
    const std::string keyBlank = lxxKey + " ";
    std::string code;
    if (const auto list = data.read(kLxxParsingList)) {
        LineCursor cursor(*list);
        std::string_view line;
        while (cursor.next(line)) {
            if (!startsWith(greekNtBare(line.substr(0, keyBlank.size() + 8), true), keyBlank)) continue;
            const std::string stored = trim(line);
            const auto blank = stored.find(' ');
            r.form = stored.substr(0, blank);
            const std::string rest = blank == std::string::npos ? std::string() : trim(stored.substr(blank));
            r.lemma = rest.substr(rest.rfind(' ') == std::string::npos ? 0 : rest.rfind(' ') + 1);
            code = rest.substr(0, rest.size() - r.lemma.size());
            r.found = true;
            break;
        }
    }
    if (!r.found) return r;
    code = robinsonFromLxxList(code);
    if (!code.empty()) r.analysis = trim(fctLireComplement(data, code).description);

    // The analytic text: the form between blanks, then "<number>" and "{code}".
    const std::string word = analyticLetters(lxxKey);
    if (const auto text = data.read(kAnalyticLxx)) {
        const std::string pattern = " " + word + " ";
        const std::string_view t = *text;
        const auto at = t.find(pattern);
        if (at != std::string_view::npos) {
            std::size_t p = at + pattern.size();
            while (p < t.size() && t[p] == ' ') ++p;
            if (p < t.size() && t[p] == '<') {
                const auto close = t.find('>', p);
                const auto nl = t.find('\n', p);
                if (close != std::string_view::npos && (nl == std::string_view::npos || close < nl)) {
                    r.strong = trim(t.substr(p + 1, close - p - 1));
                    p = close + 1;
                }
            }
            while (p < t.size() && t[p] == ' ') ++p;
            if (p < t.size() && t[p] == '{') {
                const auto close = t.find('}', p);
                if (close != std::string_view::npos)
                    r.analysis = trim(fctLireComplement(data, trim(t.substr(p, close - p + 1))).description);
            }
        }
    }
    if (!r.strong.empty()) r.definition = fctStrongSimplifie(data, r.strong, StrongLexicon::Greek).definition;
    return r;
}

GreekFormPage fctMorphoGrec(const DataFolder& data, std::string_view searchText, const FormPageSites& sites) {
    GreekFormPage r;
    r.statuses.emplace_back(kFormSearchStatus);
    const std::string key = formSearchKey(searchText);
    const std::string typed(searchText.substr(searchText.empty() ? 0 : 1));

    const auto list = data.read(kNtParsingList);
    if (!list) r.message = data.notFoundMessage(kNtParsingList);
    std::string_view matched;
    if (list && key.size() > 1) {
        LineCursor cursor(*list);
        std::string_view line;
        while (cursor.next(line)) {
            if (line.empty() || line[0] != key[0]) {
                // A first letter that differs can still be a stripped sign ("*", "(" …).
                if (line.empty() || std::isalpha(static_cast<unsigned char>(line[0]))) continue;
            }
            if (startsWith(greekNtBare(line.substr(0, key.size() + 8), false), key)) {
                matched = line;
                break;
            }
        }
    }

    if (matched.data()) {
        const auto lt = matched.find('<');
        const auto gt = matched.find('>');
        const std::string storedCode(lt != std::string_view::npos && gt != std::string_view::npos && gt > lt
                                         ? matched.substr(lt + 1, gt - lt - 1)
                                         : std::string_view());
        const std::string_view storedLemma = gt == std::string_view::npos ? std::string_view() : matched.substr(gt + 1);
        r.analysis = trim(fctLireComplement(data, robinsonFromNtList(storedCode)).description);
        if (r.analysis.empty()) r.analysis = std::string(kNoAnalysis);
        r.lemma = lowerCp1252(storedLemma);
        replaceFinal(r.lemma, 's', 'j');

        const auto wh = data.read(kParsedWhStrong);
        if (!wh && r.message.empty()) r.message = data.notFoundMessage(kParsedWhStrong);
        r.strong = wh ? whStrongNumber(*wh, whStrongKey(key)) : std::string();
        if (r.strong.empty()) {
            r.kind = GreekFormPage::Kind::NotFound;
            r.page = wholePage(data, notFoundBody(typed));
            r.statuses.emplace_back(kFormIdleStatus);
            return r;
        }
        r.definition = fctStrongSimplifie(data, r.strong, StrongLexicon::Greek).definition;

        r.form = lowerCp1252(matched.substr(0, lt));
        replaceFinal(r.form, 's', 'j');

        // The forms of the same lemma, each once.
        std::set<std::string> seen;
        LineCursor cursor(*list);
        std::string_view line;
        while (cursor.next(line)) {
            const auto g = line.find('>');
            if (g == std::string_view::npos || line.substr(g + 1) != storedLemma) continue;
            std::string form(line.substr(0, line.find('<')));
            replaceFinal(form, 'S', 'j');
            form = lowerCp1252(form);
            replaceFinal(form, 's', 'j');
            form = fctSPtoBW(form);
            if (seen.insert(form).second) r.forms.push_back(form);
        }
        std::string formList;
        for (const std::string& f : r.forms) formList += (formList.empty() ? "" : "  ") + f;

        std::string lookUp = r.lemma;
        for (char& c : lookUp)
            if (c == 'j') c = 's';

        std::string body;
        body += "<font face = 'SPIonic' size = '6'><strong>" + escapeHtml(r.form) + "</strong><br></font>";
        body += std::string(kLabelPrefix) + "<u>Vient de</u> : <font face = 'SPIonic' size = '4'><strong>" +
                escapeHtml(r.lemma) + "</strong>";
        body += std::string(kLabelPrefix) + "<u>Analyse</u> : <strong>" + escapeHtml(r.analysis) + "</strong>";
        body += std::string(kLabelPrefix) + "<u>D\xE9" "finition</u> : " + escapeHtml(r.definition);
        body += std::string(kLabelPrefix) + "<u>Strong</u> : " + escapeHtml(r.strong);
        body += std::string(kLabelPrefix) + "<strong> " + std::to_string(r.forms.size()) +
                "</strong> " + agreeing(static_cast<std::int64_t>(r.forms.size()), "forme rencontr\xE9" "e", "formes rencontr\xE9" "es") + " : <font face = 'Bwgrkl' size = '4'>" + escapeHtml(formList);
        body += "<br><br><strong></font><font face = 'Arial' size = '1'><a href = '" + lexiconAddress(sites, lookUp);
        body += "'>[Perseus : Liddell-Scott-Jones]</a> - ";
        body += "<a href = '" + strongLookUpAddress(sites, r.strong);
        body += "'>[Thayer : Greek Lexicon]</a> - ";
        body += "<a href = '" +
                escapeHtmlAttribute(sites.strongPages + "/greek/" + percentEncodeBytes(r.strong) + ".htm");
        body += "'>[Biblos : Strong + Formes Rencontr\xE9" "es & Occurrences]</a>";
        r.kind = GreekFormPage::Kind::NT;
        r.page = wholePage(data, body);
        r.statuses.emplace_back(kFormIdleStatus);
        return r;
    }

    // The Septuagint.
    r.statuses.emplace_back(kFormLxxStatus);
    std::string lxxKey = key;
    if (!lxxKey.empty()) lxxKey.pop_back();
    const LxxMorph lxx = fctLXXMorph(data, lxxKey);
    if (!lxx.found) {
        r.page = wholePage(data, notFoundBody(typed));
        r.statuses.emplace_back(kFormIdleStatus);
        return r;
    }
    r.kind = GreekFormPage::Kind::LXX;
    // The list writes the letters in capitals, sigma always "S": a word's last sigma is final.
    r.form = lowerCp1252(lxx.form);
    replaceFinal(r.form, 's', 'j');
    r.lemma = lowerCp1252(lxx.lemma);
    replaceFinal(r.lemma, 's', 'j');
    r.analysis = lxx.analysis;
    r.definition = lxx.definition;
    r.strong = lxx.strong;
    std::string lookUp = lxx.lemma;
    for (char& c : lookUp)
        if (c == 'J') c = 'S';
    lookUp = lowerCp1252(lookUp);
    std::string body;
    body += "<font face = 'SPIonic' size = '3'><strong>" + escapeHtml(r.form) + "</strong><br></font>";
    body += std::string(kLabelPrefix) + "<u>Vient de</u> : <font face = 'SPIonic' size = '3'><strong>" +
            escapeHtml(r.lemma) + "</strong></font><font face = 'Arial' size = '2'> (LXX)";
    body += std::string(kLabelPrefix) + "<u>Analyse</u> : " + escapeHtml(r.analysis);
    body += std::string(kLabelPrefix) + "<u>D\xE9" "finition</u> : " + escapeHtml(r.definition);
    body += std::string(kLabelPrefix) + "<u>Strong</u> : " + escapeHtml(r.strong);
    body += "<br><br><strong></font><font face = 'Arial' size = '1'><a href = '" + lexiconAddress(sites, lookUp);
    body += "'>[Perseus : Liddell-Scott]</a> - ";
    body += "<a href = '" + strongLookUpAddress(sites, r.strong);
    body += "'>[Thayer : Greek Lexicon]</a>";
    r.page = wholePage(data, body);
    r.statuses.emplace_back(kFormDoneStatus);
    r.statuses.emplace_back(kFormIdleStatus);
    return r;
}

}  // namespace orvanel
