#include "core/wordstudy/morph_glossor.h"

#include "core/catalogue/references.h"
#include "core/search/scan_text.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>
#include <unordered_map>

namespace orvanel {

namespace {

std::string missingFile(const DataFolder& data, std::string_view path) {
    return data.notFoundMessage(path);
}

std::string withoutSigns(std::string_view s, std::string_view signs) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (signs.find(c) == std::string_view::npos) out += c;
    return out;
}

// The text of a parsed verse after its label ("Joh 1:1  "): after the first ":" and the blank
// that follows it. A line without ":" is items only.
std::string_view afterLabel(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return line;
    const auto blank = line.find(' ', colon);
    return blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
}

// The verse label of a text line: up to the first blank after its first ":", trimmed.
std::string_view labelOf(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return trimView(line);
    const auto blank = line.find(' ', colon);
    return trimView(blank == std::string_view::npos ? line : line.substr(0, blank));
}

// Where the line holding `at` begins and ends, a line feed or a carriage return breaking lines:
// one search for each break back and forth, the second bounded by the first.
std::size_t lineStart(std::string_view all, std::size_t at) {
    const void* lf = memrchr(all.data(), '\n', at);
    const std::size_t from = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - all.data()) + 1 : 0;
    const void* cr = memrchr(all.data() + from, '\r', at - from);
    return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - all.data()) + 1 : from;
}
std::size_t lineEnd(std::string_view all, std::size_t at) {
    const void* lf = std::memchr(all.data() + at, '\n', all.size() - at);
    const std::size_t to = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - all.data()) : all.size();
    const void* cr = std::memchr(all.data() + at, '\r', to - at);
    return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - all.data()) : to;
}

// Case-insensitive order of the list box, exact bytes breaking ties.
bool listOrder(const std::string& a, const std::string& b) {
    const auto la = lowerCp1252(a), lb = lowerCp1252(b);
    return la != lb ? la < lb : a < b;
}

}  // namespace

LemmaSearch morphGlossorSearch(const DataFolder& data, std::string_view lemma) {
    LemmaSearch out;
    if (trimView(lemma).empty()) return out;
    const auto text = data.read(kNa27Parsed);
    if (!text) {
        out.message = missingFile(data, kNa27Parsed);
        return out;
    }
    const std::string pattern = std::string(lemma) + " (";
    // A line breaks at a line feed or a carriage return: a pattern holding one is in no line.
    if (pattern.find_first_of("\r\n") != std::string::npos) return out;
    // The pattern looked for in the whole text at once. In each line holding it, the items
    // ("form lemma (code)", each ending with ")") that may name the lemma are those around a
    // place where it stands between blanks: the lemma is an item's second token.
    const std::string_view all = *text;
    const search::Finder finder(pattern);
    const search::Finder token(" " + std::string(lemma) + " ");
    for (std::size_t at = finder.find(all); at != std::string_view::npos;) {
        const std::size_t start = lineStart(all, at);
        const std::size_t end = lineEnd(all, at);
        const std::string_view items = afterLabel(all.substr(start, end - start));
        at = finder.find(all, end);
        // Item by item from each place of the token; an item is read once.
        std::size_t done = 0;  // the items before it are read
        for (std::size_t t = token.find(items); t != std::string_view::npos; t = token.find(items, std::max(t + 1, done))) {
            const std::size_t open = t == 0 ? std::string_view::npos : items.rfind(')', t - 1);
            const std::size_t itemStart = open == std::string_view::npos ? 0 : open + 1;
            if (itemStart < done) continue;
            const std::size_t close = items.find(')', t);
            done = close == std::string_view::npos ? items.size() : close + 1;
            const std::string_view item = trimView(items.substr(itemStart, close == std::string_view::npos ? std::string_view::npos : close - itemStart));
            const auto b1 = item.find(' ');
            if (b1 == std::string_view::npos) continue;
            const auto b2 = item.find(' ', b1 + 1);
            if (b2 == std::string_view::npos) continue;
            if (item.substr(b1 + 1, b2 - b1 - 1) != lemma) continue;
            const auto paren = item.rfind('(');
            if (paren == std::string_view::npos || paren < b2) continue;
            LemmaItem it{withoutSigns(item.substr(0, b1), kStripSigns), std::string(item.substr(paren + 1))};
            if (it.form.empty()) continue;
            out.items.push_back(std::move(it));
        }
    }
    // The distinct forms in the list box's order.
    for (const auto& it : out.items) out.forms.push_back(it.form);
    std::sort(out.forms.begin(), out.forms.end());
    out.forms.erase(std::unique(out.forms.begin(), out.forms.end()), out.forms.end());
    std::sort(out.forms.begin(), out.forms.end(), listOrder);
    return out;
}

std::optional<std::string> formCode(const LemmaSearch& search, std::string_view form) {
    for (const auto& it : search.items)
        if (it.form == form) return it.code;
    return std::nullopt;
}

FormConcordance fctConcordanceNA272(const DataFolder& data, const std::vector<std::string>& forms,
                                    FormLabels labels) {
    // The text's bytes as the cache of prepared texts holds them, read again once changed.
    const auto text = search::preparedBytes(data, kNa27Text);
    if (!text) {
        FormConcordance out;
        out.perForm.resize(forms.size());
        out.message = missingFile(data, kNa27Text);
        return out;
    }
    return fctConcordanceNA272(text->raw(), forms, labels);
}

FormConcordance fctConcordanceNA272(std::string_view text, const std::vector<std::string>& forms,
                                    FormLabels labels) {
    FormConcordance out;
    out.perForm.resize(forms.size());
    // Form -> indexes of the forms list (a form given twice is answered twice).
    std::unordered_map<std::string_view, std::vector<std::size_t>> index;
    for (std::size_t i = 0; i < forms.size(); ++i)
        if (!forms[i].empty()) index[forms[i]].push_back(i);
    if (index.empty()) return out;

    std::vector<std::size_t> hits;  // forms found in the current line
    // Every (form, verse label) found, in text order, in one list: a hundred lists growing side
    // by side would each be copied as it grows.
    std::vector<std::pair<std::size_t, std::string_view>> found;
    // Refused before the map is asked: prefixes whose first byte or length no form has.
    std::array<bool, 256> firstByte{};
    std::size_t longest = 0;
    for (const auto& entry : index) {
        firstByte[static_cast<unsigned char>(entry.first[0])] = true;
        longest = std::max(longest, entry.first.size());
    }
    std::vector<bool> length(longest + 1);
    for (const auto& entry : index) length[entry.first.size()] = true;
    std::array<bool, 256> endSign{};
    for (const char c : kWordEndSigns) endSign[static_cast<unsigned char>(c)] = true;
    auto lookUp = [&](std::string_view prefix) {
        if (!length[prefix.size()]) return;
        if (const auto f = index.find(prefix); f != index.end()) hits.insert(hits.end(), f->second.begin(), f->second.end());
    };
    // Every prefix of the token that ends at a word-end sign or at the token's end names a
    // candidate form (forms hold no blank).
    auto probe = [&](std::string_view token) {
        if (token.empty() || !firstByte[static_cast<unsigned char>(token[0])]) return;
        const std::size_t most = std::min(token.size(), longest);
        for (std::size_t k = 1; k <= most; ++k)
            if (k == token.size() || endSign[static_cast<unsigned char>(token[k])]) lookUp(token.substr(0, k));
    };
    LineCursor lines(text);
    std::string_view line;
    while (lines.next(line)) {
        hits.clear();
        // A line that begins with a form: every prefix of the line up to its first blank.
        const auto firstBlank = line.find(' ');
        const std::string_view head = line.substr(0, firstBlank);
        if (!head.empty() && firstByte[static_cast<unsigned char>(head[0])])
            for (std::size_t k = 1; k <= std::min(head.size(), longest); ++k) lookUp(head.substr(0, k));
        for (std::size_t pos = firstBlank; pos != std::string_view::npos;) {
            std::size_t next = pos + 1;
            while (next < line.size() && line[next] != ' ') ++next;
            probe(line.substr(pos + 1, next - pos - 1));
            pos = next < line.size() ? next : std::string_view::npos;
        }
        if (hits.empty()) continue;
        for (auto i : hits) ++out.perForm[i].occurrences;
        if (labels == FormLabels::Skipped) continue;
        std::sort(hits.begin(), hits.end());
        hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
        const std::string_view label = labelOf(line);
        for (auto i : hits) found.emplace_back(i, label);
    }
    // Each form's labels as strings once their number is known: no list grows string by string.
    std::vector<std::size_t> verses(forms.size());
    for (const auto& f : found) ++verses[f.first];
    for (std::size_t i = 0; i < forms.size(); ++i) out.perForm[i].labels.reserve(verses[i]);
    for (const auto& [i, label] : found) out.perForm[i].labels.emplace_back(label);
    return out;
}

std::string formReferenceList(const std::vector<std::string>& labels) {
    std::string out;
    for (const auto& l : labels) out += "\r\n" + l;
    return out;
}

std::optional<VersePlace> versePlaceForLabel(std::string_view label) {
    label = trimView(label);
    const auto blank = label.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto colon = label.find(':', blank);
    if (colon == std::string_view::npos) return std::nullopt;
    VersePlace p{bookTitleForKey(label.substr(0, blank)), trim(label.substr(blank + 1, colon - blank - 1)),
                 trim(label.substr(colon + 1))};
    if (p.book.empty() || p.chapter.empty() || p.verse.empty()) return std::nullopt;
    return p;
}

// ---- paradigm table page ----

namespace {

// The analysis cut into words: letters of the code page, blanks and punctuation between them.
std::vector<std::string_view> wordsOf(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && !isFrenchWordChar(s[i])) ++i;
        const auto start = i;
        while (i < s.size() && isFrenchWordChar(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

bool hasWord(const std::vector<std::string_view>& words, std::string_view w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

struct RouteWord {
    std::string_view word;
    int row;
};
// In the order of the tests; the row is the row's place on the page.
constexpr RouteWord kNounRoutes[] = {
    {"nominatif", 0}, {"accusatif", 2}, {"g\xE9nitif", 3}, {"datif", 4}, {"vocatif", 1},
};
constexpr RouteWord kVerbRoutes[] = {
    {"infinitif", 0}, {"participe", 1}, {"pr\xE9sent", 2}, {"imparfait", 3},
    {"futur", 4},     {"aoriste", 5},   {"parfait", 6},    {"plusqueparfait", 6},
};

constexpr std::string_view kHeadCell =
    "<td><div align='center'><strong><font size='2' face='Arial, Helvetica, sans-serif'>";
constexpr std::string_view kPlainForms = "<td><div align='center'><font size='4' face='Bwgrkn'>";
constexpr std::string_view kPlainRefs = "<td><font size='1'>";
constexpr std::string_view kWideForms = "<td width='35%'><div align='center'><font size='4' face='Bwgrkn'>";
constexpr std::string_view kWideRefs = "<td width='35%'><font size='1'>";
constexpr std::string_view kMidForms = "<td width='42%'><div align='center'><font size='4' face='Bwgrkn'>";
constexpr std::string_view kMidRefs = "<td width='46%'><font size='1'>";

struct RowLayout {
    std::string_view width;  // of the label cell: "", "19%", "12%"
    std::string_view label;
    std::string_view formsOpen;
    std::string_view refsOpen;
};
constexpr RowLayout kNounRows[] = {
    {"19%", "Nominatif", kWideForms, kWideRefs},  {"12%", "Vocatif", kMidForms, kMidRefs},
    {"", "Accusatif", kPlainForms, kPlainRefs},   {"", "G&eacute;nitif", kPlainForms, kPlainRefs},
    {"", "Datif", kPlainForms, kPlainRefs},
};
constexpr RowLayout kVerbRows[] = {
    {"", "Infinitif", kPlainForms, kPlainRefs},  {"", "Participe", kPlainForms, kPlainRefs},
    {"19%", "Pr\xE9sent", kWideForms, kWideRefs}, {"12%", "Imparfait", kMidForms, kMidRefs},
    {"", "Futur", kPlainForms, kPlainRefs},      {"", "Aoriste", kPlainForms, kPlainRefs},
    {"", "Parfait", kPlainForms, kPlainRefs},
};

}  // namespace

ParadigmTable paradigmTableFor(const std::vector<std::string>& analyses) {
    for (const auto& a : analyses)
        if (hasWord(wordsOf(a), "verbe")) return ParadigmTable::Verb;
    return ParadigmTable::Noun;
}

std::optional<int> paradigmRow(std::string_view analysis, ParadigmTable table) {
    const auto words = wordsOf(analysis);
    if (table == ParadigmTable::Verb) {
        // "futur du parfait" is a future: "futur" is tested before "parfait".
        for (const auto& r : kVerbRoutes)
            if (hasWord(words, r.word)) return r.row;
    } else {
        for (const auto& r : kNounRoutes)
            if (hasWord(words, r.word)) return r.row;
    }
    return std::nullopt;
}

std::string paradigmPage(const std::vector<ParadigmForm>& forms) {
    std::vector<std::string> analyses;
    for (const auto& f : forms) analyses.push_back(f.analysis);
    const auto table = paradigmTableFor(analyses);
    const std::span<const RowLayout> rows =
        table == ParadigmTable::Verb ? std::span<const RowLayout>(kVerbRows) : std::span<const RowLayout>(kNounRows);
    std::vector<std::string> formCells(rows.size()), refCells(rows.size());
    for (const auto& f : forms) {
        const auto row = paradigmRow(f.analysis, table);
        if (!row) continue;
        formCells[*row] += " " + escapeHtml(f.form);
        refCells[*row] += " " + escapeHtml(f.references);
    }
    std::string page =
        "<html><head><title>Document sans titre</title>"
        "<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'></head><body>"
        "<table width='100%' border='1'><tr>";
    for (std::string_view h : {"Cas", "Forme", "R&eacute;f&eacute;rences"})
        page += std::string(kHeadCell) + std::string(h) + "</font></strong></div></td>";
    page += "</tr>";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        page += "<tr>";
        page += r.width.empty() ? std::string("<td>") : "<td width='" + std::string(r.width) + "'>";
        page += "<strong><font size='2' face='Arial, Helvetica, sans-serif'>" + std::string(r.label) +
                "</font></strong></td>";
        page += std::string(r.formsOpen) + formCells[i] + "</font></div></td>";
        page += std::string(r.refsOpen) + refCells[i] + "</font></td>";
        page += "</tr>";
    }
    page += "</table></body></html>";
    return page;
}

}  // namespace orvanel
