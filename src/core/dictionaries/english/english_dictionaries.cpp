#include "core/dictionaries/english/english_dictionaries.h"

#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

namespace orvanel {

namespace {

std::string firstUpper(std::string s) {
    if (!s.empty()) s[0] = upperCp1252(s[0]);
    return s;
}

// Case-free tests against a key already lower-cased, without copying the line.
bool startsWithLower(std::string_view line, std::string_view lowerKey) {
    if (line.size() < lowerKey.size()) return false;
    for (std::size_t i = 0; i < lowerKey.size(); ++i)
        if (lowerCp1252(line[i]) != lowerKey[i]) return false;
    return true;
}

bool containsLower(std::string_view line, std::string_view lowerKey) {
    if (lowerKey.empty()) return true;
    // Fast path for a key such as "g25,": its tail has no letters, so an exact search for the
    // tail and a case-free test of the byte before it do.
    const std::string_view tail = lowerKey.substr(1);
    if (!tail.empty() && upperCp1252(std::string(tail)) == tail) {
        for (std::size_t i = line.find(tail, 1); i != std::string_view::npos; i = line.find(tail, i + 1))
            if (lowerCp1252(line[i - 1]) == lowerKey[0]) return true;
        return false;
    }
    for (std::size_t i = 0; i + lowerKey.size() <= line.size(); ++i)
        if (startsWithLower(line.substr(i), lowerKey)) return true;
    return false;
}

void removeChars(std::string& s, std::string_view chars) {
    std::erase_if(s, [&](char c) { return chars.find(c) != std::string_view::npos; });
}

// What differs between the four line-scanned works.
enum class KeyRule { Upper, WebsterCase, UpperComma, ThreeBlanksComma };
enum class HeadTest { Equal, BeginsWith };
enum class HeadShown { KeyColon, Line, BlankLine };
enum class BodyEnd { ShortNotKey30, NotBeginningWithKey, Empty, ShortNotEmpty35 };
enum class BodyShown { Joined, IndentedParagraph };

struct LineWorkRule {
    LineWork work;
    std::string_view file;  // empty: Webster's letter file
    KeyRule key;
    HeadTest head;
    HeadShown headShown;
    BodyEnd end;
    BodyShown body;
    bool squeezeBlanks;
};

constexpr LineWorkRule kLineWorks[] = {
    {LineWork::ATSBD, "\\modules\\dictionnaires\\ATSBD.txt", KeyRule::Upper, HeadTest::Equal,
     HeadShown::KeyColon, BodyEnd::ShortNotKey30, BodyShown::Joined, false},
    {LineWork::Webster, "", KeyRule::WebsterCase, HeadTest::BeginsWith, HeadShown::Line,
     BodyEnd::NotBeginningWithKey, BodyShown::IndentedParagraph, false},
    {LineWork::Nuttall, "\\modules\\dictionnaires\\nuttall.txt", KeyRule::UpperComma, HeadTest::BeginsWith,
     HeadShown::BlankLine, BodyEnd::Empty, BodyShown::Joined, false},
    {LineWork::Wace, "\\modules\\dictionnaires\\wace.txt", KeyRule::ThreeBlanksComma, HeadTest::BeginsWith,
     HeadShown::BlankLine, BodyEnd::ShortNotEmpty35, BodyShown::Joined, true},
};

const LineWorkRule& ruleOf(LineWork work) {
    for (const auto& r : kLineWorks)
        if (r.work == work) return r;
    return kLineWorks[0];
}

std::string lineKey(KeyRule rule, std::string_view word) {
    switch (rule) {
        case KeyRule::Upper: return upperCp1252(word);
        case KeyRule::WebsterCase: return firstUpper(lowerCp1252(word)) + " ";
        case KeyRule::UpperComma: return upperCp1252(word) + ",";
        case KeyRule::ThreeBlanksComma: return "   " + std::string(word) + ",";
    }
    return {};
}

bool endsBody(BodyEnd rule, std::string_view line, std::string_view key) {
    switch (rule) {
        case BodyEnd::ShortNotKey30: return !line.empty() && line.size() < 30 && line != key;
        case BodyEnd::NotBeginningWithKey: return !startsWith(line, key);
        case BodyEnd::Empty: return line.empty();
        case BodyEnd::ShortNotEmpty35: return !line.empty() && line.size() < 35;
    }
    return true;
}

}  // namespace

std::string dollarSearchWord(std::string_view work, std::string_view typed) {
    if (work == "Easton") return firstUpper(lowerCp1252(typed));
    if (work == "Smith") return firstUpper(std::string(typed));
    if (work == "ISBE") return upperCp1252(typed);
    return std::string(typed);
}

std::string dollarEntry(std::string_view file, std::string_view w) {
    std::string box = upperCp1252(w) + " :\r\n";
    const std::string key = "\\" + std::string(w) + "\\";
    LineCursor lines(file);
    std::string_view line;
    bool found = false;
    while (!found && lines.next(line)) found = startsWith(line, key);
    if (!found) return box;
    std::string entry(line);
    while (lines.next(line) && !startsWith(line, "$$")) {
        entry += ' ';
        entry += line;
    }
    if (entry.size() > w.size() + 3) box += entry.substr(w.size() + 3);
    return box;
}

std::string websterFile(std::string_view word) {
    if (word.empty()) return {};
    const char c = lowerCp1252(word[0]);
    if (c < 'a' || c > 'z') return {};
    return std::string(kEnglishDictFolder) + "WBST\\" + c + ".txt";
}

std::string lineScanEntries(LineWork work, std::string_view file, std::string_view word) {
    const LineWorkRule& rule = ruleOf(work);
    const std::string key = lineKey(rule.key, word);
    std::string out;
    LineCursor lines(file);
    std::string_view line;
    while (lines.next(line)) {
        const bool head = rule.head == HeadTest::Equal ? line == key : startsWith(line, key);
        if (!head) continue;
        // A further entry with the same head starts on its own line.
        if (!out.empty()) out += "\r\n";
        switch (rule.headShown) {
            case HeadShown::KeyColon: out += key + ":\r\n"; break;
            case HeadShown::Line: out += line; break;
            case HeadShown::BlankLine: out += ' '; out += line; break;
        }
        // The line that ends the body is neither shown nor tested as a head line.
        while (lines.next(line) && !endsBody(rule.end, line, key)) {
            if (rule.body == BodyShown::IndentedParagraph) {
                out += "\r\n\r\n      ";
            } else {
                // The file's lines are the printed page's lines: joined, they keep a blank
                // between their words. An empty line adds nothing.
                if (line.empty()) continue;
                if (!out.empty() && out.back() != ' ' && out.back() != '\n' && line.front() != ' ') out += ' ';
            }
            out += line;
        }
    }
    if (rule.squeezeBlanks) {
        replaceAll(out, "          ", " ");
        replaceAll(out, "    ", "");
    }
    return out;
}

std::string vineLookUp(std::string_view file, std::string_view word) {
    const std::string w = lowerCp1252(word);
    std::string out;
    LineCursor lines(file);
    std::string_view line;
    if (w.empty() || w[0] < '1' || w[0] > '9') {
        const std::string key = "word: " + w;
        bool found = false;
        while (!found && lines.next(line)) found = startsWithLower(line, key);
        if (!found) return out;
        out.assign(line.size() > 6 ? line.substr(6) : std::string_view{});
        while (lines.next(line)) {
            if (startsWith(line, "Word: ") && !containsLower(line, key)) break;
            out += "\r\n";
            out += line;
        }
        return out;
    }
    const std::string key = "g" + w + ",";
    std::string_view head;
    while (lines.next(line)) {
        if (containsLower(line, key)) {
            out += "\r\n";
            out += head;
            out += "\r\n";
            out += line;
            std::string_view passage;
            while (lines.next(passage) && !contains(passage, "\xAB")) {
                out += "\r\n";
                out += passage;
            }
        }
        if (contains(line, "Word:")) head = line;
    }
    return out;
}

std::vector<std::string> nelsonEntries(std::string_view list) {
    std::vector<std::string> items;
    LineCursor lines(list);
    for (std::string_view line; lines.next(line);) items.emplace_back(line);
    return items;
}

namespace {

bool citesAnotherNumber(std::string_view line) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        if (line[i] == '(' && line[i + 1] >= '1' && line[i + 1] <= '9') return true;
    return false;
}

std::string blankQuestionMarks(std::string_view line) {
    std::string s(line);
    for (char& c : s)
        if (c == '?') c = ' ';
    return s;
}

}  // namespace

NelsonLookUp fctRechercherNelson(std::string_view list, std::string_view text, std::string_view typed) {
    NelsonLookUp r;
    std::string_view word = typed;
    for (int i = 0; i < 4 && startsWith(word, "0"); ++i) word.remove_prefix(1);
    r.strongMode = !word.empty() && word[0] >= '1' && word[0] <= '9';
    std::string gathered;
    LineCursor lines(text);
    std::string_view line;
    if (!r.strongMode && !word.empty()) {
        // The list names the entry; the line after it names the entry that follows.
        std::string_view name, next;
        LineCursor names(list);
        bool listed = false;
        while (!listed && names.next(name)) listed = contains(name, word);
        if (listed && names.next(next)) next = trimView(next);
        name = listed ? trimView(name) : std::string_view{};
        const std::string toName = "TO " + std::string(name);
        const std::string toNext = "TO " + std::string(next);
        bool found = false;
        while (!found && lines.next(line)) {
            const std::string_view t = trimView(line);
            found = listed ? (t == name || t == toName) : contains(line, word);
        }
        while (found && lines.next(line)) {
            const std::string_view t = trimView(line);
            if (t.size() < 2 || (!next.empty() && (t == next || t == toNext))) break;
            r.lines.push_back(blankQuestionMarks(t));
            gathered += escapeHtml(r.lines.back()) + "<br>";
            r.boxText += r.lines.back() + "\r\n";
        }
    } else if (r.strongMode) {
        const std::string key = "(" + std::string(word) + "),";
        bool found = false;
        while (!found && lines.next(line)) found = contains(line, key);
        if (found) {
            // The citing line stands on its own line, as every line after it does.
            r.lines.push_back(blankQuestionMarks(line));
            gathered = "\r\n" + escapeHtml(r.lines.back()) + "<br>";
            r.boxText = r.lines.back() + "\r\n";
            while (lines.next(line) && line.size() >= 2 && !citesAnotherNumber(line)) {
                r.lines.push_back(blankQuestionMarks(line));
                gathered += escapeHtml(r.lines.back()) + "<br>";
                r.boxText += r.lines.back() + "\r\n";
            }
        }
    }
    r.page = "<html>\r\n<head>\r\n"
             "<meta http-equiv='Content-Type' content='text/html;  charset=iso-8859-1' />\r\n"
             "<title>Nelson's Expository Dictionary of Old Testament Words</title></head><body>\r\n" +
             gathered + "</html>\r\n";
    return r;
}

NelsonLookUp fctRechercherNelson(const DataFolder& data, std::string_view word) {
    for (std::string_view path : {kNelsonList, kNelsonText}) {
        const auto file = data.read(path);
        if (!file || file->empty()) {
            NelsonLookUp r = fctRechercherNelson("", "", "");
            r.error = data.missingOrEmptyMessage(path);
            return r;
        }
    }
    return fctRechercherNelson(*data.read(kNelsonList), *data.read(kNelsonText), word);
}

namespace {

// What the result box says when the work holds no entry for the word.
std::string noEntryNotice(std::string_view work, std::string_view typed) {
    return "Aucune entr\xE9" "e pour \xAB " + std::string(typed) + " \xBB dans " + std::string(work) + ".";
}

}  // namespace

EnglishSearch searchEnglishDictionary(const DataFolder& data, std::string_view work, std::string_view typed) {
    EnglishSearch r;
    if (typed.empty()) return r;
    auto fail = [&](std::string_view path) {
        r.error = data.missingOrEmptyMessage(path);
        r.text = r.error;
        return r;
    };
    const std::string folder(kEnglishDictFolder);
    struct DollarWork { std::string_view name, file; };
    static constexpr DollarWork kDollar[] = {
        {"Easton", "easton.txt"}, {"Smith", "smith.txt"}, {"ISBE", "isbe.txt"}, {"Hitchcock", "hitch.txt"}};
    for (const auto& d : kDollar) {
        if (work != d.name) continue;
        const std::string path = folder + std::string(d.file);
        const auto file = data.read(path);
        if (!file || file->empty()) return fail(path);
        const std::string w = dollarSearchWord(work, typed);
        r.text = dollarEntry(*file, w);
        // No entry: the notice alone, from the first line; a head line would name an entry that
        // is not there (and a long word's head would push the notice out of view).
        if (r.text == dollarEntry("", w)) r.text = noEntryNotice(work, typed);
        return r;
    }
    struct LineWorkName { std::string_view name; LineWork work; };
    static constexpr LineWorkName kLine[] = {{"ATSBD", LineWork::ATSBD}, {"Webster", LineWork::Webster},
                                             {"Nuttall", LineWork::Nuttall}, {"Wace", LineWork::Wace}};
    for (const auto& l : kLine) {
        if (work != l.name) continue;
        std::string path(ruleOf(l.work).file);
        if (l.work == LineWork::Webster) {
            path = websterFile(typed);
            if (path.empty()) {  // no letter file for that first character
                r.text = noEntryNotice(work, typed);
                return r;
            }
        }
        const auto file = data.read(path);
        if (!file || file->empty()) return fail(path);
        r.text = lineScanEntries(l.work, *file, typed);
        if (r.text.empty()) r.text = noEntryNotice(work, typed);
        return r;
    }
    if (work == "Vine") {
        const std::string path = folder + "Vine.txt";
        const auto file = data.read(path);
        if (!file || file->empty()) return fail(path);
        r.text = vineLookUp(*file, typed);
        if (r.text.empty()) r.text = noEntryNotice(work, typed);
        return r;
    }
    if (work == "Nelson") {
        NelsonLookUp n = fctRechercherNelson(data, typed);
        r.nelson = true;
        r.nelsonPage = std::move(n.page);
        r.error = n.error;
        r.text = n.error.empty() ? n.boxText : n.error;
        if (r.text.empty()) r.text = noEntryNotice(work, typed);
        return r;
    }
    r.text = noEntryNotice(work, typed);  // an unknown work finds nothing
    return r;
}

std::string englishDblClickWord(std::string_view selected) {
    std::string s = trim(selected);
    removeChars(s, ",.!:();");
    return s;
}

std::string englishRightClickWord(std::string_view selected) {
    std::string s = trim(lowerCp1252(selected));
    removeChars(s, ",.!:();");
    return s;
}

}  // namespace orvanel
