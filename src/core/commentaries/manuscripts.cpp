#include "core/commentaries/manuscripts.h"

#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>

namespace orvanel {

namespace {

constexpr char Q = '"';

// A step of the category chain. A whole-word step replaces `from` only where its letters at
// either edge stand apart from other letters, so "Giuda " keeps its "a " and " Western" its
// " W".
struct CategoryStep {
    std::string_view from;
    std::string_view to;
    bool wholeWord = false;
};

constexpr std::array<CategoryStep, 31> kCategoryChain{{
    {" A ", " alexandrin "},
    {" a ", " alexandrin "},
    {"A ", "alexandrin ", true},
    {"a ", "alexandrin ", true},
    {" B ", " byzantin "},
    {" b ", " byzantin "},
    {"B ", "byzantin ", true},
    {"b ", "byzantin ", true},
    {" W ", " occidental "},
    {" w ", " occidental "},
    {"W ", "occidental ", true},
    {"w ", "occidental ", true},
    {" W", "occidental ", true},
    {" and ", " et "},
    {" M ", " mixte "},
    {" m ", " mixte "},
    {"M ", "mixte ", true},
    {"m ", "mixte ", true},
    {"M: ", "Mixte: "},
    {"Mixed", "Mixte"},
    {" in ", " dans "},
    {"Giuda", "Jude"},
    {"like", "comme "},
    {"often", "comme "},
    {"gospels", "\xE9vangiles"},
    {"catholics", "\xE9p\xEEtres 'catholiques'"},
    {"other", "autre"},
    {"rest", "reste"},
    {"mostly", "essentiellement"},
    {"the", "", true},
    {"and ", "et "},
}};

// A whole category of one letter, in French; the first matching row wins.
struct LetterWord {
    std::string_view letters;
    std::string_view word;
};
constexpr std::array<LetterWord, 5> kCategoryLetters{{
    {"Aa", "alexandrin"},
    {"bB", "byzantin"},
    {"Cc", "c\xE9sar\xE9" "en"},
    {"Ww", "occidental"},
    {"Mm", "mixte"},
}};

// The papyrus category codes in words, in this order.
constexpr std::array<ChainStep, 8> kPapyrusCategory{{
    {"1", "Texte de tr\xE8s bonne qualit\xE9"},
    {"2", "Texte de bonne qualit\xE9"},
    {"3", "Texte mixte, de moyenne qualit\xE9"},
    {"4", "Texte occidental"},
    {"5", "Texte byzantin"},
    {"-n", ", normal"},
    {"-fe", ", fix\xE9"},
    {"-fr", ", libre"},
}};

bool isLetter(char c) {
    return lowerCp1252(c) != c || upperCp1252(c) != c || c == '\xDF';
}

void replaceWholeWords(std::string& text, std::string_view from, std::string_view to) {
    const bool letterFirst = isLetter(from.front());
    const bool letterLast = isLetter(from.back());
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = text.find(from, pos);
        if (hit == std::string::npos) break;
        const std::size_t end = hit + from.size();
        const bool apartBefore = !letterFirst || hit == 0 || !isLetter(text[hit - 1]);
        const bool apartAfter = !letterLast || end == text.size() || !isLetter(text[end]);
        if (apartBefore && apartAfter) {
            out.append(text, pos, hit - pos).append(to);
            pos = end;
        } else {
            out.append(text, pos, hit + 1 - pos);
            pos = hit + 1;
        }
    }
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

// The line that begins with `prefix`, the first of the text; nullopt when none does.
std::optional<std::string_view> lineStartingWith(std::string_view text, std::string_view prefix) {
    LineCursor lines(text);
    std::string_view line;
    while (lines.next(line))
        if (startsWith(line, prefix)) return line;
    return std::nullopt;
}

// The text before the first ";" (all of it when there is none).
std::string_view field(std::string_view rest) { return rest.substr(0, rest.find(';')); }
// What follows the first ";" (nothing when there is none).
std::string_view dropField(std::string_view rest) {
    const std::size_t at = rest.find(';');
    return at == std::string_view::npos ? std::string_view{} : rest.substr(at + 1);
}

void eraseChar(std::string& s, char c) { std::erase(s, c); }

}  // namespace

std::string frenchCategory(std::string_view category) {
    std::string text(category);
    for (const CategoryStep& step : kCategoryChain) {
        if (step.wholeWord) replaceWholeWords(text, step.from, step.to);
        else replaceAll(text, step.from, step.to);
    }
    if (text.size() == 1)
        for (const LetterWord& row : kCategoryLetters)
            if (row.letters.find(text[0]) != std::string_view::npos) return std::string(row.word);
    return text;
}

ManuscriptRecord fctNtPap(std::string_view mainList, std::string_view key) {
    ManuscriptRecord r;
    const std::string prefix = std::string(key) + ";";
    const auto line = lineStartingWith(mainList, prefix);
    if (!line) return r;
    std::string_view rest = line->substr(prefix.size());

    r.date = field(rest);
    rest = dropField(rest);

    if (!rest.starts_with(Q)) {
        r.category = field(rest);
        if (rest.starts_with(';')) rest.remove_prefix(1);
        const std::size_t quoted = rest.find(";\"");
        if (quoted == std::string_view::npos && !r.category.empty()) rest = dropField(rest);
        else if (quoted != std::string_view::npos) rest = rest.substr(quoted);
    } else {
        // A quoted category runs through the closing quote of the first Q ";"; the fields after
        // it follow that separator.
        const std::size_t close = rest.find("\";");
        if (close == std::string_view::npos) {
            r.category = rest;
            rest = {};
        } else {
            r.category = rest.substr(0, close + 1);
            rest = rest.substr(close + 2);
        }
    }

    std::string remaining(rest);
    if (endsWith(remaining, "\";")) {
        r.contents = remaining.substr(0, remaining.find("\";") + 1);
    } else if (remaining.find(';') == std::string::npos) {
        r.contents = remaining;
    } else if (const std::size_t q = remaining.find("\";"); q != std::string::npos) {
        r.contents = remaining.substr(0, q);
    } else {
        // Unquoted contents followed by further fields: the contents end at the first ";", the
        // fields after it are the further information.
        r.contents = remaining.substr(0, remaining.find(';'));
        remaining.erase(r.contents.size(), 1);
    }
    r.name = remaining.substr(std::min(r.contents.size(), remaining.size()));

    eraseChar(r.contents, Q);
    eraseChar(r.name, Q);
    std::replace(r.name.begin(), r.name.end(), ';', ' ');
    r.category = frenchCategory(r.category);
    eraseChar(r.category, Q);
    if (r.contents.starts_with(';')) r.contents.erase(0, 1);
    return r;
}

std::optional<ManuscriptRecord> completeListRecord(std::string_view completeList, std::string_view key) {
    const std::string prefix = std::string(key) + ";";
    const auto found = lineStartingWith(completeList, prefix);
    if (!found) return std::nullopt;
    ManuscriptRecord r;
    const std::string line = replaced(*found, "<p>", " ");
    std::string_view rest = std::string_view(line).substr(prefix.size());

    r.name = "Nom : " + std::string(field(rest)) + "\r\n";
    rest = dropField(rest);
    r.date = field(rest);
    rest = dropField(rest);
    if (rest.starts_with('-')) {
        rest.remove_prefix(1);
        if (rest.starts_with(';')) rest.remove_prefix(1);
        r.category = "-, " + std::string(field(rest));
        rest = dropField(rest);
    } else {
        const std::string_view a = field(rest);
        rest = dropField(rest);
        const std::string_view b = field(rest);
        rest = dropField(rest);
        r.category = std::string(b) + ", " + std::string(a);
    }

    const std::size_t quoted = rest.find("\";");
    r.contents = quoted != std::string_view::npos ? rest.substr(0, quoted) : field(rest);
    rest = dropField(rest);
    replaceAll(r.contents, "<p>", " ");
    replaceAll(r.contents, ";\"", "\r\n");
    replaceAll(r.contents, "\"", "\r\n");
    if (const std::size_t q = rest.find("\";"); q != std::string_view::npos) rest = rest.substr(q + 2);

    replaceAll(r.name, ";", "\r\n");
    std::string tail(rest);
    eraseChar(tail, Q);
    replaceAll(tail, ";", "\r\n");
    r.name += tail;
    return r;
}

std::optional<PapyrusRecord> papyrusRecord(std::string_view papyri, std::string_view papyriContents,
                                           std::string_view n) {
    const std::string prefix = "p" + std::string(n) + ";";
    const auto line = lineStartingWith(papyri, prefix);
    if (!line) return std::nullopt;
    PapyrusRecord out;
    ManuscriptRecord& r = out.fields;
    std::string_view rest = line->substr(prefix.size());

    std::string code(field(rest));
    rest = dropField(rest);
    r.date = field(rest);
    rest = dropField(rest);

    // The contents end two characters before a "*", or one before "; ;"; a shorter text gives
    // empty contents.
    std::string_view contents;
    if (const std::size_t star = rest.find('*'); star != std::string_view::npos) {
        contents = rest.substr(0, star);
        contents.remove_suffix(std::min<std::size_t>(2, contents.size()));
        rest = rest.substr(star + 1);
    } else if (const std::size_t sep = rest.find("; ;"); sep != std::string_view::npos) {
        contents = rest.substr(0, sep);
        contents.remove_suffix(std::min<std::size_t>(1, contents.size()));
        rest = rest.substr(sep + 3);
    } else {
        contents = rest;
        if (!contents.empty()) contents.remove_suffix(1);
        rest = {};
    }
    r.contents = contents;
    r.name = rest;

    eraseChar(r.name, Q);
    eraseChar(code, Q);
    r.category = applied(code, kPapyrusCategory);
    eraseChar(r.contents, Q);
    eraseChar(r.contents, ';');
    eraseChar(r.date, Q);
    replaceAll(r.name, ";", "\r\n");

    // Every block of the papyrus: the lines after "P" + n + ";" up to a line "Number…".
    const std::string blockStart = "P" + std::string(n) + ";";
    LineCursor lines(papyriContents);
    std::string_view l;
    bool inBlock = false;
    while (lines.next(l)) {
        if (inBlock) {
            if (l.substr(0, 6) == "Number") {
                inBlock = false;
                continue;
            }
            std::string item(l);
            eraseChar(item, ';');
            const std::string_view shown = trimView(item);
            if (!shown.empty()) out.contentsLines.emplace_back(shown);
        } else if (startsWith(l, blockStart)) {
            inBlock = true;
        }
    }
    return out;
}

std::string missingPapyrusMessage(std::string_view n) {
    return "Le papyrus " + std::string(n) + " n'existe pas !";
}

std::string missingManuscriptMessage(std::string_view key) {
    return "Le manuscrit " + std::string(key) + " n'existe pas dans cette liste !";
}

std::vector<std::string> mainListChoices(std::string_view mainList) {
    std::vector<std::string> out;
    LineCursor lines(mainList);
    std::string_view line;
    while (lines.next(line))
        if (line.find(';') != std::string_view::npos) out.emplace_back(field(line));
    return out;
}

std::vector<std::string> completeListChoices(std::string_view completeList) {
    std::vector<std::string> out;
    LineCursor lines(completeList);
    std::string_view line;
    while (lines.next(line))
        if (line.find(';') != std::string_view::npos && line != ";" && !contains(line, ";;"))
            out.emplace_back(field(line));
    return out;
}

std::optional<std::string_view> textTypeDescription(std::string_view selected) {
    const std::string word = lowerCp1252(selected);
    if (word == "alexandrian")
        return "The Alexandrian branch is characterized as: conservative, short and relatively free of "
               "harmonisation and paraphrase. Its readings are generally held to be close to the original, "
               "though at times polished by careful scribes.";
    if (word == "byzantine")
        return "The Byzantine branch is characterized as: the most widespread form of the text, smooth and "
               "full, given to harmonising parallel passages and to conflating readings. It is a later text, "
               "derived from the other text-types.";
    if (word == "caesarean")
        return "The Caesarean branch is characterized as: mildly paraphrastic, standing between the "
               "Alexandrian and the Western texts. It is found only in the gospels.";
    if (word == "western")
        return "The Western branch is characterized as: paraphrastic and expansive, free with words, phrases "
               "and whole incidents that it adds, drops or rewrites. It is at its most extreme in Codex Bezae.";
    return std::nullopt;
}

}  // namespace orvanel
