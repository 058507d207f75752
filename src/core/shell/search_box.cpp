#include "core/shell/search_box.h"

#include "core/catalogue/references.h"
#include "core/text/cp1252.h"

#include <algorithm>
#include <array>

namespace orvanel {

namespace {

struct HistoryBook {
    std::string_view book;
    std::string_view page;
};
constexpr HistoryBook kHistoryBooks[] = {
    {"1", "968"},   {"2", "985"},   {"3", "1003"},  {"4", "1027"}, {"5", "1048"},
    {"6", "1073"},  {"7", "1100"},  {"8", "1123"},  {"9", "1138"}, {"10", "1150"},
};

// Version prefixes of a typed line, tried in this order. A word after "tm " is searched in
// the Hebrew text ("TM", the code of its concordance); a reference is shown in "TM*".
struct Prefix {
    std::string_view prefix;
    std::string_view version;
    std::string_view wordVersion;  // for a word (no ":"), when it differs
};
constexpr Prefix kPrefixes[] = {
    {"tmn ", "TMN", {}}, {"na ", "NA27*", {}}, {"tm ", "TM*", "TM"},
    {"lxx ", "LXX", {}}, {"lsg ", "LSG", {}},  {"vul ", "VUL", {}},
};

// A page of the Ecclesiastical History: "he" or "HE" alone or followed by its book number
// (blanks and digits only), five characters at most. Any other word holding "he" is searched.
bool historyRequest(std::string_view t) {
    if (t.size() > 5 || !(t.starts_with("he") || t.starts_with("HE"))) return false;
    for (char c : t.substr(2))
        if (c != ' ' && (c < '0' || c > '9')) return false;
    return true;
}

struct ConcordanceRow {
    std::string_view version;
    Concordance concordance;
};
constexpr ConcordanceRow kConcordances[] = {
    {"LSG", Concordance::LSG}, {"NA27", Concordance::NA27}, {"NA27*", Concordance::NA27},
    {"JOS", Concordance::NA27}, {"LXX", Concordance::LXX},  {"BHS", Concordance::TM},
    {"TM", Concordance::TM},   {"VUL", Concordance::VUL},   {"TMN", Concordance::TMN},
    {"TAL", Concordance::TAL}, {"HH", Concordance::HH},
};

// Books whose references are read in the Josephus text.
constexpr std::string_view kJosephusWorks[] = {
    "Antiquit\xE9s juda\xEFques", "Guerre des Juifs", "Vita", "Apion",
};

// Box commands: the whole text, compared with case.
struct BoxCommand {
    std::string_view text;
    std::string_view version;  // empty: unchanged
    std::string_view font;
    std::string_view status;   // empty: unchanged
    bool showKeyboards;
};
constexpr BoxCommand kBoxCommands[] = {
    {"tmn", "TMN", kFrenchFont, {}, false},
    {"bdl", "BDL", kFrenchFont, {}, false},
    {"vul", "VUL", kFrenchFont, {}, false},
    {"*jos", "JOS", kFrenchFont, {}, false},
    {"*joe", "JOS-E", kFrenchFont, {}, false},
    {"lsg", "LSG", kFrenchFont, {}, false},
    {"tob", "TOB", kFrenchFont, {}, false},
    {"bfc", "BFC", kFrenchFont, {}, false},
    {"gg", "NA27*", kBoxFontSpIOnic, {}, false},
    {"**", {}, kFrenchFont, kQueryModeStatus, false},
    {"hh", "TM", kHebrewBoxFont, {}, true},
    {"ee", "NET", kFrenchFont, {}, false},
    {"lxx", "LXX", kBoxFontSpIOnic, {}, false},
};

struct ClickFont {
    std::string_view version;
    std::string_view font;
};
constexpr ClickFont kClickFonts[] = {
    {"NA27", kGreekBoxFont}, {"LXX", kGreekBoxFont},   {"NA27*", kGreekBoxFont}, {"GRK", kGreekBoxFont},
    {"JOS", kGreekBoxFont},  {"PHIL", kGreekBoxFont},  {"BHS", kHebrewBoxFont},  {"TM", kHebrewBoxFont},
    {"TM*", kHebrewBoxFont},
};

// The verse-reference step: book part up to the first blank, chapter up to the first ":" of
// the rest, verse after the first ":" of the whole text.
void readReference(SearchDecision& d) {
    const std::string& t = d.text;
    const std::size_t blank = t.find(' ');
    std::string book;
    std::string rest;
    if (blank != std::string::npos) {
        const std::string part = trim(std::string_view(t).substr(0, blank));
        rest = trim(std::string_view(t).substr(blank));
        if (part.size() <= 3) {
            book = fctRefversLivre(lowerCp1252(part));
        } else {
            book = part;
            book[0] = upperCp1252(book[0]);
            book = canonicalBookName(book);
        }
    }
    if (book.empty()) {
        d.action = SearchDecision::Action::ReferenceMessage;
        d.message = t + ": r\xE9""f\xE9rence non reconnue.\n\nReportez vous \xE0 l'Aide.";
        return;
    }
    d.action = SearchDecision::Action::Reference;
    d.book = book;
    d.chapter = trim(std::string_view(rest).substr(0, rest.find(':')));
    d.verse = trim(std::string_view(t).substr(t.find(':') + 1));
    for (std::string_view work : kJosephusWorks)
        if (book == work) d.version = "JOS";
}

}  // namespace

void HE(std::string_view book, std::string& page) {
    for (const HistoryBook& row : kHistoryBooks)
        if (row.book == book) page = row.page;
}

std::optional<Concordance> concordanceFor(std::string_view version) {
    for (const ConcordanceRow& row : kConcordances)
        if (row.version == version) return row.concordance;
    return std::nullopt;
}

SearchDecision searchDispatch(const SearchInput& in) {
    SearchDecision d;
    d.text = trim(in.typed);
    d.version = std::string(in.version);
    if (in.status == kQueryModeStatus) {
        d.action = SearchDecision::Action::Query;
        return d;
    }
    // A prefix and no word after it ("na " and Enter) names no text to search: said, rather than
    // the prefix's own letters searched as a word of the version.
    for (const Prefix& p : kPrefixes) {
        const std::string_view typed = in.typed.substr(std::min(in.typed.find_first_not_of(' '), in.typed.size()));
        if (typed.starts_with(p.prefix) && trimView(typed.substr(p.prefix.size())).empty()) {
            d.action = SearchDecision::Action::NothingToSearch;
            const std::string_view version = p.wordVersion.empty() ? p.version : p.wordVersion;
            d.message = "Tapez apr\xE8s \xAB " + std::string(trimView(p.prefix)) + " \xBB le mot \xE0 rechercher dans " +
                        std::string(version) + ".";
            return d;
        }
    }
    for (const Prefix& p : kPrefixes) {
        if (startsWith(d.text, p.prefix)) {
            d.text.erase(0, p.prefix.size());
            const bool word = !p.wordVersion.empty() && !contains(d.text, ":");
            d.version = std::string(word ? p.wordVersion : p.version);
            break;
        }
    }
    const std::string& t = d.text;
    // An empty box (a box command such as "lxx" leaves it so) is no search, in any version.
    if (t.empty()) {
        d.action = SearchDecision::Action::NothingToSearch;
        d.message = std::string(kNothingToSearchMessage);
        return d;
    }
    d.startsSearch = true;

    if (historyRequest(t)) {
        d.action = SearchDecision::Action::History;
        std::string page = "0";
        const std::string_view book = trimView(t.size() > 3 ? std::string_view(t).substr(3) : std::string_view());
        HE(book, page);
        // A book number the History does not have is said, not read as its first page.
        if (page == "0" && !book.empty()) {
            d.action = SearchDecision::Action::VersionMessage;
            d.message = "L'Histoire eccl\xE9siastique n'a pas de livre " + std::string(book) +
                        " : tapez \xAB he \xBB suivi d'un num\xE9ro de livre de 1 \xE0 10.";
            return d;
        }
        d.page = std::stoi(page);
        return d;
    }
    if (startsWith(t, "!")) {
        d.action = SearchDecision::Action::GreekAnalysis;
        return d;
    }
    if (contains(t, ":")) {
        readReference(d);
        return d;
    }
    d.askShortText = t.size() < 3;
    if (startsWith(t, ")")) {
        d.action = SearchDecision::Action::LemmaSearch;
        return d;
    }
    const std::optional<Concordance> c = concordanceFor(d.version);
    if (!c) {
        d.action = SearchDecision::Action::VersionMessage;
        d.message = std::string(kSearchVersionsMessage);
        return d;
    }
    d.action = SearchDecision::Action::Concordance;
    d.concordance = *c;
    if (*c != Concordance::HH) {
        d.resultPage = std::string(*c == Concordance::TMN ? kTmnResultPagePath : kScratchPagePath);
        d.resultCaption = t + " dans " + d.version;
    }
    return d;
}

std::string_view searchBoxDisplayFont(const SearchInput& in, std::string_view boxFont) {
    if (std::any_of(in.typed.begin(), in.typed.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return kFrenchFont;
    const SearchDecision d = searchDispatch(in);
    switch (d.action) {
    case SearchDecision::Action::Reference:
    case SearchDecision::Action::ReferenceMessage:
    case SearchDecision::Action::History: return kFrenchFont;
    // The form after "!" is read in SPIonic, whatever mode the box was in when it was typed.
    case SearchDecision::Action::GreekAnalysis: return kBoxFontSpIonic;
    case SearchDecision::Action::Concordance:
        switch (d.concordance) {
        case Concordance::LSG:
        case Concordance::VUL:
        case Concordance::TMN:
        case Concordance::TAL: return kFrenchFont;
        // The Masoretic text is searched in its Hebrew code, whatever the box's Greek mode.
        case Concordance::TM: return kHebrewBoxFont;
        // The Septuagint is searched in its Bwgrkn code (Greek typed in Unicode becomes it),
        // also when the "lxx" command or a Homer search left the box in SPIonic.
        case Concordance::LXX: return kGreekBoxFont;
        // The Greek texts are never drawn in the Hebrew mode a Masoretic search left.
        case Concordance::NA27: return boxFont == kHebrewBoxFont ? kGreekBoxFont : boxFont;
        default: return boxFont;
        }
    default: return boxFont;
    }
}

std::size_t versionPrefixLength(const SearchInput& in) {
    if (in.status == kQueryModeStatus) return 0;
    const std::size_t start = std::min(in.typed.find_first_not_of(' '), in.typed.size());
    for (const Prefix& p : kPrefixes)
        if (in.typed.substr(start).starts_with(p.prefix)) return start + p.prefix.size();
    return 0;
}

BoxKeyEffects boxKeyUp(const BoxState& before, BoxKey key, std::string_view previousText) {
    BoxKeyEffects e;
    e.state = before;
    BoxState& s = e.state;
    if (s.font != kHebrewBoxFont) e.hideKeyboards = true;
    if (key == BoxKey::KeypadDecimal) {
        s.font = kFrenchFont;
        s.text.clear();
        e.status = "Recherche Verset Activ\xE9""e !";
    }
    if (key == BoxKey::Exclamation) {
        s.font = kBoxFontSpIonic;
        e.status = "Recherche S\xE9mantique Activ\xE9""e";
    }
    if (key == BoxKey::Parenthesis) {
        s.font = kBoxFontSpIonic;
        e.status = "Recherche Lemmatique Activ\xE9""e";
    }
    if (s.version == "HH") s.font = kBoxFontSpIonic;
    if (s.text == "lsg" || s.text == "vul" || s.text == "tmn") s.font = kFrenchFont;
    if ((s.text == "mpg" || s.text == "MPG") && s.text != previousText) e.openOutsideProgram = true;
    for (const BoxCommand& c : kBoxCommands) {
        if (s.text != c.text) continue;
        if (!c.version.empty()) s.version = std::string(c.version);
        s.font = std::string(c.font);
        s.text.clear();
        if (!c.status.empty()) e.status = std::string(c.status);
        if (c.showKeyboards) e.showKeyboards = true;
        break;
    }
    return e;
}

std::string_view clickFont(std::string_view version) {
    for (const ClickFont& row : kClickFonts)
        if (row.version == version) return row.font;
    return kFrenchFont;
}

StatsChoice statsChoice(std::string_view boxFont) {
    const std::string font = lowerCp1252(boxFont);
    if (font == "spionic" || font == "bwgrkn") return {"NA27", StatsChoice::Range::NT};
    if (font == "bwhebb") return {"TM*", StatsChoice::Range::AT};
    return {"LSG", StatsChoice::Range::Bible};
}

bool lemmaSearchAllowed(std::string_view version) { return version == "NA27" || version == "NA27*"; }

}  // namespace orvanel
