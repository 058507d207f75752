#include "core/hebrew/strong_tools.h"
#include "core/text/counts.h"

#include "core/catalogue/encodings.h"
#include "core/catalogue/references.h"
#include "core/dictionaries/hebrew/hebrew_dictionary.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"
#include "core/text/url.h"

#include <algorithm>
#include <array>

namespace orvanel {

namespace {


std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

bool isDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct EnglishBook {
    std::string_view french;
    std::string_view english;
};

constexpr std::array<EnglishBook, 39> kEnglishBooks{{
    {"Gen\xE8se", "Genesis"}, {"Exode", "Exodus"}, {"L\xE9vitique", "Leviticus"}, {"Nombres", "Numbers"},
    {"Deut\xE9ronome", "Deuteronomy"}, {"Josu\xE9", "Joshua"}, {"Juges", "Judges"}, {"Ruth", "Ruth"},
    {"1 Samuel", "1 Samuel"}, {"2 Samuel", "2 Samuel"}, {"1 Rois", "1 Kings"}, {"2 Rois", "2 Kings"},
    {"1 Chroniques", "1 Chronicles"}, {"2 Chroniques", "2 Chronicles"}, {"Esdras", "Ezra"},
    {"N\xE9h\xE9mie", "Nehemiah"}, {"Esther", "Esther"}, {"Job", "Job"}, {"Psaumes", "Psalms"},
    {"Proverbes", "Proverbs"}, {"Eccl\xE9siaste", "Ecclesiastes"}, {"Cantique des cantiques", "Song of Solomon"},
    {"Esa\xEF" "e", "Isaiah"}, {"J\xE9r\xE9mie", "Jeremiah"}, {"Lamentations", "Lamentations"},
    {"Ez\xE9" "chiel", "Ezekiel"}, {"Daniel", "Daniel"}, {"Os\xE9" "e", "Hosea"}, {"Jo\xEBl", "Joel"},
    {"Amos", "Amos"}, {"Abdias", "Obadiah"}, {"Jonas", "Jonah"}, {"Mich\xE9" "e", "Micah"},
    {"Nahoum", "Nahum"}, {"Habaquq", "Habakkuk"}, {"Sophonie", "Zephaniah"}, {"Agg\xE9" "e", "Haggai"},
    {"Zacharie", "Zechariah"}, {"Malachie", "Malachi"},
}};

// A chapter heading of olb.txt: an English book name, a blank and a number.
bool isChapterHeading(std::string_view line) {
    line = trimView(line);
    const std::size_t blank = line.rfind(' ');
    if (blank == std::string_view::npos || !isDigits(line.substr(blank + 1))) return false;
    const std::string_view name = line.substr(0, blank);
    return std::any_of(kEnglishBooks.begin(), kEnglishBooks.end(), [&](const EnglishBook& b) { return b.english == name; });
}

// OLB letters that the Masoretic text's Bwhebb code writes otherwise, in order of replacement.
// In order: "s" (shin) becomes "v" before "o" (samekh) becomes "s"; an "o" left as it is would
// read as a holem in the Masoretic code, a point that the letters comparison drops.
constexpr std::array<std::pair<char, char>, 9> kOlbToMasoretic{{
    {'M', '~'}, {'N', '!'}, {'s', 'v'}, {'o', 's'}, {'e', '['}, {'U', '#'}, {'P', '@'}, {'K', '$'}, {'u', 'c'},
}};

constexpr std::string_view kPrefixLetters = "wlmkbh";

void stripPrefix(std::string& word) {
    if (!word.empty() && contains(kPrefixLetters, std::string_view(&word.back(), 1))) word.pop_back();
}

std::string_view dropBack(std::string_view s, std::size_t n) { return s.size() > n ? s.substr(0, s.size() - n) : std::string_view(); }
std::string_view dropFront(std::string_view s, std::size_t n) { return s.size() > n ? s.substr(n) : std::string_view(); }

template <typename Match>
std::optional<BhsWordHit> scanVerse(std::string_view verseLines, Match match) {
    LineCursor cursor(verseLines);
    std::string_view line;
    int counter = -1;
    while (cursor.next(line)) {
        if (!line.empty()) ++counter;
        const std::string lower = lowerCp1252(line);
        if (!match(std::string_view(lower))) continue;
        const std::size_t at = line.find('@');
        return BhsWordHit{counter, at == std::string_view::npos ? std::string() : std::string(line.substr(at + 1))};
    }
    return std::nullopt;
}

}  // namespace

// ---- LSG verses ----------------------------------------------------------------------------

std::string lsgVerseReference(std::string_view line) {
    const std::size_t dash = line.find('-');
    const std::size_t blank = dash == std::string_view::npos ? std::string_view::npos : line.find(' ', dash);
    return replaceAll(trim(line.substr(0, blank)), "-", ":");
}

LsgOccurrences lsgStrongOccurrences(std::string_view lsgText, std::string_view number) {
    LsgOccurrences result;
    const std::string tag = "<" + std::string(number) + ">";
    std::size_t pos = lsgText.find(tag);
    while (pos != std::string_view::npos) {
        const std::size_t lineStart = lsgText.find_last_of("\r\n", pos);
        const std::size_t start = lineStart == std::string_view::npos ? 0 : lineStart + 1;
        std::size_t end = lsgText.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = lsgText.size();
        std::string reference = lsgVerseReference(lsgText.substr(start, end - start));
        if (!result.list.empty() || !result.references.empty()) result.list += ',';
        result.list += reference;
        result.references.push_back(std::move(reference));
        pos = lsgText.find(tag, end);
    }
    return result;
}

std::string lsgOccurrenceCaption(std::size_t count) {
    return counted(static_cast<std::int64_t>(count), "verset trouv\xE9", "versets trouv\xE9s") + " (LSG)";
}

LsgVerse lsgHitVerse(std::string_view item) {
    item = trimView(item);
    LsgVerse v;
    const std::size_t blank = item.find(' ');
    const std::string_view key = item.substr(0, blank);
    v.book = bookTitleForKey(key);
    if (blank == std::string_view::npos) return v;
    const std::string_view rest = item.substr(blank + 1);
    const std::size_t colon = rest.find(':');
    v.chapter = std::string(rest.substr(0, colon));
    if (colon != std::string_view::npos) v.verse = trim(rest.substr(colon + 1));
    return v;
}

std::string strongEntryNumber(std::string_view numberBox) {
    std::string n;
    for (char c : numberBox)
        if (c != '<' && c != '>') n += c;
    return n;
}

std::string strongOnlineAddress(std::string_view site, std::string_view numberBox) {
    std::string_view n = numberBox;
    if (n.size() == 5) n.remove_prefix(1);
    if (!n.empty() && n.front() == '0') n.remove_prefix(1);
    std::string url(site);
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + "/cgi-bin/words.pl?strongs=" + percentEncodeText(n) + "&page=1&flag_full=1";
}

// ---- Tagged French word --------------------------------------------------------------------

std::string strongOfTaggedWord(std::string_view wordTagList, std::string_view word) {
    if (word.empty()) return {};
    const std::string key = std::string(word) + " <";
    std::string number;
    LineCursor cursor(wordTagList);
    std::string_view line;
    while (cursor.next(line)) {
        bool matched = false;
        for (std::size_t at = line.find(key); at != std::string_view::npos; at = line.find(key, at + 1))
            if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\'') matched = true;
        if (!matched) continue;
        const std::size_t open = line.find('<');
        const std::size_t close = line.find('>');
        number = open != std::string_view::npos && close != std::string_view::npos && close > open
                     ? std::string(line.substr(open + 1, close - open - 1))
                     : std::string();
    }
    return number;
}

// ---- Forms ---------------------------------------------------------------------------------

std::vector<std::string> olbFormsOfStrong(std::string_view olbText, std::string_view number) {
    std::vector<std::string> forms;
    const std::string tag = "<" + std::string(number) + ">";
    LineCursor cursor(olbText);
    std::string_view line;
    while (cursor.next(line)) {
        const std::size_t at = line.find(tag);
        if (at == std::string_view::npos) continue;
        std::string_view rest = line.substr(at + tag.size());
        std::size_t cut = rest.find('(');
        if (cut == std::string_view::npos) cut = rest.find('<');
        std::string_view form = trimView(rest.substr(0, cut));
        form = trimView(form.substr(0, form.find(' ')));
        forms.emplace_back(form);
    }
    return forms;
}

std::vector<std::string> distinctForms(std::vector<std::string> forms) {
    std::erase_if(forms, [](const std::string& f) { return f.empty(); });
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    return forms;
}

std::string olbFormToMasoretic(std::string_view form) {
    std::string s(form);
    for (const auto& [from, to] : kOlbToMasoretic) std::replace(s.begin(), s.end(), from, to);
    return s;
}

std::string formsCaption(std::size_t count) { return " " + counted(static_cast<std::int64_t>(count), "forme"); }

// ---- Word in its chapter -------------------------------------------------------------------

std::string_view olbEnglishBook(std::string_view frenchBook) {
    for (const EnglishBook& b : kEnglishBooks)
        if (b.french == frenchBook) return b.english;
    return {};
}

std::string strongInChapter(std::string_view olbText, std::string_view englishBook, std::string_view chapter,
                            std::string_view word) {
    if (word.empty() || englishBook.empty()) return {};
    const std::string heading = std::string(englishBook) + " " + std::string(chapter);
    const std::string key = "> " + std::string(word);
    LineCursor cursor(olbText);
    std::string_view line;
    bool inChapter = false;
    while (cursor.next(line)) {
        if (!inChapter) {
            inChapter = line == heading;
            continue;
        }
        if (isChapterHeading(line)) return {};
        for (std::size_t at = line.find(key); at != std::string_view::npos; at = line.find(key, at + 1)) {
            const std::size_t after = at + key.size();
            if (after < line.size() && line[after] != ' ') continue;
            const std::size_t open = line.rfind('<', at);
            if (open == std::string_view::npos) return {};
            return std::string(line.substr(open + 1, at - open - 1));
        }
    }
    return {};
}

std::string dictionaryWord(std::string_view word) {
    std::string w(word);
    if (!w.empty() && w.front() == 'm') w.front() = 'M';
    return w;
}

std::string hebrewTagNumber(std::string_view answer) { return answer.empty() ? std::string() : "0" + std::string(answer); }

std::optional<std::string> fctMotHebreuStrong(const DataFolder& data, std::string_view frenchBook,
                                              std::string_view chapter, std::string& word) {
    const std::string_view english = olbEnglishBook(frenchBook);
    if (english.empty()) return std::nullopt;
    const auto olb = data.read(kOlbText);
    if (!olb) return std::nullopt;
    std::string number = strongInChapter(*olb, english, chapter, word);
    if (!number.empty()) return number;
    word = dictionaryWord(word);
    return hebrewTagNumber(fctHebreuFrancaisStrong(data, word).number);
}

// ---- BHS word ------------------------------------------------------------------------------

BhsWord classifyBhsWord(std::string_view received) {
    BhsWord w;
    w.word = fctEnleverCantillation(received);
    if (contains(w.word, "-")) {
        w.kind = BhsWordKind::Maqqef;
    } else if (w.word == "hls") {
        w.kind = BhsWordKind::Selah;
        w.analysis = "Terme liturgico-musical indiquant probablement une pause";
        w.definition = "S\xE9lah (Pause) ; p.\xEA. 'Elevez vos yeux et b\xE9nissez'";
    } else if (w.word.size() == 1) {
        w.kind = BhsWordKind::Paragraph;
        if (w.word == "s") {
            w.analysis = "Fin de paragraphe (section massor\xE9tique)";
            w.definition = "Samek";
        } else if (w.word == "p") {
            w.analysis = "D\xE9" "but de paragraphe (section massor\xE9tique)";
            w.definition = "P\xE9";
        }
    }
    return w;
}

std::vector<std::string> maqqefParts(std::string_view joined) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= joined.size()) {
        std::size_t end = joined.find('-', start);
        if (end == std::string_view::npos) end = joined.size();
        if (end > start) parts.emplace_back(joined.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::optional<BhsWordHit> findBhsWord(std::string_view verseLines, std::string_view received) {
    const std::string whole(received);
    std::string word(received);
    stripPrefix(word);
    const auto holds = [](std::string_view line, std::string_view part) { return !part.empty() && contains(line, part); };
    if (auto hit = scanVerse(verseLines, [&](std::string_view l) { return holds(l, whole); })) return hit;
    if (auto hit = scanVerse(verseLines, [&](std::string_view l) { return holds(l, word); })) return hit;
    stripPrefix(word);
    const std::string_view w = word;
    const std::array<std::string_view, 4> cut{dropBack(w, 1), dropBack(w, 2), dropFront(w, 1), dropFront(w, 2)};
    std::string e = word;
    std::replace(e.begin(), e.end(), 'a', 'w');
    const std::string_view f = dropBack(e, 1);
    return scanVerse(verseLines, [&](std::string_view l) {
        for (std::string_view c : cut)
            if (c.size() > 2 && contains(l, c)) return true;
        return holds(l, e) || holds(l, f);
    });
}

}  // namespace orvanel
