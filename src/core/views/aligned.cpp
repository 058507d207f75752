#include "core/views/aligned.h"

#include "core/catalogue/encodings.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"

#include <algorithm>
#include <iterator>

namespace orvanel {

namespace {

constexpr std::string_view kCrLf = "\r\n";

constexpr AlignedBook kBooks[] = {
    {"Gen\xE8se", "", "Gen", "Genese", true},
    {"Exode", "", "Exod", "Exode", true},
    {"L\xE9vitique", "", "Lev", "Levitique", true},
    {"Nombres", "", "Num", "Nombres", true},
    {"Deut\xE9ronome", "", "Deut", "Deuteronome", true},
    {"Josu\xE9 [A]", "", "JoshA", "JoshA", true},
    {"Josu\xE9 [B]", "", "JoshB", "Josue", true},
    {"Juges [A]", "", "JudgA", "JudgesA", true},
    {"Juges [B]", "", "JudgB", "Juges", true},
    {"Ruth", "", "Ruth", "Ruth", true},
    {"1 Samuel", "", "1Sam/K", "1Samuel", true},
    {"2 Samuel", "", "2Sam/K", "2Samuel", true},
    {"1 Rois", "", "1/3Kgs", "1Rois", true},
    {"2 Rois", "", "2/4Kgs", "2Rois", true},
    {"1 Chroniques", "", "1Chr", "1Chroniques", true},
    {"2 Chroniques", "", "2Chr", "2Chroniques", true},
    {"Esdras", "", "Ezr", "Esdras", true},
    {"N\xE9h\xE9mie", "", "Neh", "Nehemie", true},
    {"Esther", "", "Esth", "Esther", true},
    {"Job", "", "Job", "Job", true},
    {"Psaumes", "", "Ps", "Psaumes", true},
    {"Psaume 151", "", "Ps151", "Ps151", false},
    {"Proverbes", "", "Prov", "Proverbes", true},
    {"Eccl\xE9siaste", "", "Qoh", "Ecclesiaste", true},
    {"Cantique des cantiques", "", "Song", "Cantiques", true},
    // The Septuagint book list of the analysis window says "Isaïe" and "Micah".
    {"Esa\xEF" "e", "Isa\xEF" "e", "Isa", "Esaie", true},
    {"J\xE9r\xE9mie", "", "Jer", "Jeremie", true},
    {"Lamentations", "", "Lam", "Lamentations", true},
    {"Ez\xE9" "chiel", "", "Ezek", "Ezekiel", true},
    {"Daniel", "", "Dan", "Daniel", true},
    {"Os\xE9" "e", "", "Hos", "Osee", true},
    {"Jo\xEBl", "", "Joel", "Joel", true},
    {"Amos", "", "Amos", "Amos", true},
    {"Abdias", "", "Obad", "Abdias", false},
    {"Jonas", "", "Jonah", "Jonas", true},
    {"Mich\xE9" "e", "Micah", "Mic", "Michee", true},
    {"Habbacuc", "", "Hab", "Habbacuc", true},
    {"Sophonie", "", "Zeph", "Sophonie", true},
    {"Agg\xE9" "e", "", "Hag", "Aggee", true},
    {"Nahum", "", "Nah", "Nahum", true},
    {"Zacharie", "", "Zech", "Zacharie", true},
    {"Malachie", "", "Mal", "Malachie", true},
    {"Siracide", "", "Sir", "Sirach", true},
    {"Baruch", "", "Bar", "Baruch", true},
    {"Daniel Th", "", "DanTh", "DanielTh", true},
};

constexpr std::string_view kWindowBooks[] = {
    "Gen\xE8se", "Exode", "L\xE9vitique", "Nombres", "Deut\xE9ronome", "Josu\xE9 [B]", "Josu\xE9 [A]",
    "Juges [A]", "Juges [B]", "Ruth", "1 Samuel", "2 Samuel", "1 Rois", "2 Rois", "1 Chroniques",
    "2 Chroniques", "Esdras", "N\xE9h\xE9mie", "Esther", "Psaumes", "Psaume 151", "Proverbes",
    "Eccl\xE9siaste", "Cantique des cantiques", "Job", "Siracide", "Os\xE9" "e", "Amos", "Mich\xE9" "e",
    "Jo\xEBl", "Abdias", "Jonas", "Nahum", "Habbacuc", "Sophonie", "Agg\xE9" "e", "Zacharie", "Malachie",
    "Esa\xEF" "e", "J\xE9r\xE9mie", "Baruch", "Lamentations", "Ez\xE9" "chiel", "Daniel", "Daniel Th"};

// Alignment markers and their notes; only the first row found in a line makes a note.
// A longer marker comes before a shorter one that stands inside it.
struct NoteRow {
    std::string_view marker;
    std::string_view message;
};
constexpr NoteRow kNotes[] = {
    {"{#}", "Passage en ast\xE9rix"},
    {"{g}", "Diff. de l'\xE9" "d. G\xF6ttingen"},
    {"..a", "mot inclus dans une section aram\xE9" "enne"},
    {"*z", "Qere wela ketb, ketib wela qere"},
    {"[[]]", "num\xE9rotation du verset diff\xE9rent dans le TM"},
    {"[]", "num\xE9rotation du verset diff\xE9rent dans la LXX"},
    {"---{x}", "Apparent minus"},
    {"--+{x}", "Apparent plus created by lack of equivalence between long stretches of text in the LXX and MT"},
    {"{...}", "mot \xE9quivalent trouv\xE9 plus loin dans le texte"},
    {"{..~}", "transposition stylistique ou grammaticale"},
    {"~~~", "transposition (\xE9quivalent trouv\xE9 dans le contexte)"},
    {"~", "s\xE9quence diff\xE9rente entre le TM et la LXX"},
};

// Taken out of every word line, in this order (an item before any shorter item inside it).
constexpr std::string_view kRemovals[] = {
    "\"", "--+", "{..d}", "{..r}", "{..p}", "{d}", "{g}", "{!}", "{t}", "{v}", "{*}", "{**}", "{..", "}", "~",
    "=@...a", "...", "---", "*z", "?", "=%vap", "=%vpa", "=%p+", "=%p-", "=%p", "=%", "=;", "=+", "=@", "=:",
    "=v", "=r", "^", ".rd", ".m", ".z", ".s", ".j", ".w", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "<sp>", "<nu", "<", ">", "''", "'", ".]", "[.",
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The line begins with the key, and no digit continues the key's last number.
bool isKeyLine(std::string_view line, std::string_view key) {
    return line.starts_with(key) && (line.size() == key.size() || !isDigit(line[key.size()]));
}

// The next line of `text` from `at` (without its line break), and `at` moved past it.
std::string_view nextLine(std::string_view text, std::size_t& at) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string hoverBox(std::string_view hebrew, std::string_view greek) {
    std::string out = "<a class='info' href='#'><font face='OLBHEB' size='4'> ";
    out += escapeHtml(fctBWtoOLB(hebrew));
    out += " </font><span><font face='Grenet' size ='3'>";
    out += escapeHtml(greek);
    out += "</font></span>";
    out += "</a>";
    return out;
}

}  // namespace

std::span<const AlignedBook> alignedBooks() { return kBooks; }
std::span<const std::string_view> alignedWindowBooks() { return kWindowBooks; }

std::optional<AlignedVerseFile> fctBhsLxxDefFichier(std::string_view book, std::string_view chapter,
                                                    std::string_view verse) {
    const auto row = std::find_if(std::begin(kBooks), std::end(kBooks), [&](const AlignedBook& b) {
        return b.name == book || (!b.alias.empty() && b.alias == book);
    });
    if (row == std::end(kBooks)) return std::nullopt;
    AlignedVerseFile f;
    f.key = std::string(row->key) + " ";
    if (row->chapterInKey) f.key += std::string(chapter) + ":";
    f.key += verse;
    f.path = std::string(kAlignedTextFolder) + std::string(row->file);
    return f;
}

std::string fctConvBHSLXXGrec(std::string_view greek) {
    std::string out = replaced(greek, "s ", "j ");
    if (!out.empty() && out.back() == 's') out.back() = 'j';
    return trim(out);
}

std::string fctNotesBHSLXX(std::string& line, int number) {
    std::string note;
    for (std::size_t row = 0; row < std::size(kNotes); ++row) {
        if (!contains(line, kNotes[row].marker)) continue;
        replaceAll(line, kNotes[row].marker, "");
        note = std::to_string(number);
        if (row == 0) note += '-';
        note += kNotes[row].message;
        break;
    }
    for (std::string_view item : kRemovals) replaceAll(line, item, "");
    return note;
}

AlignedVerse fctLectureBhsLxx(const DataFolder& data, std::string_view path, std::string_view key) {
    AlignedVerse verse;
    if (path.empty()) return verse;
    const auto text = data.read(path);
    if (!text) {
        verse.message = data.notFoundMessage(path);
        return verse;
    }
    const std::string_view all = *text;
    std::size_t at = 0;
    bool found = false;
    while (at < all.size() && !found) found = isKeyLine(nextLine(all, at), key);
    if (!found) return verse;
    for (int number = 1; at < all.size(); ++number) {
        std::string line(nextLine(all, at));
        if (line.empty()) break;
        const std::string note = fctNotesBHSLXX(line, number);
        if (!note.empty()) {
            if (!verse.notes.empty()) verse.notes += kCrLf;
            verse.notes += note;
        }
        // A line without a tab is all Greek.
        const std::size_t tab = line.find('\t');
        std::string hebrew = tab == std::string::npos ? std::string() : line.substr(0, tab);
        const std::string greek = tab == std::string::npos ? line : line.substr(tab + 1);
        std::reverse(hebrew.begin(), hebrew.end());
        verse.hebrew.push_back(fctConvBHSLXX(hebrew));
        verse.greek.push_back(fctConvBHSLXXGrec(lowerCp1252(greek)));
    }
    return verse;
}

AlignedVerse readAlignedVerse(const DataFolder& data, std::string_view book, std::string_view chapter,
                              std::string_view verse) {
    const std::optional<AlignedVerseFile> file = fctBhsLxxDefFichier(book, chapter, verse);
    if (!file) return {};
    return fctLectureBhsLxx(data, file->path, file->key);
}

std::string bhsLxxPage(const std::vector<std::string>& hebrew, const std::vector<std::string>& greek) {
    std::string boxes;
    const std::size_t pairs = std::min(hebrew.size(), greek.size());
    for (std::size_t i = pairs; i-- > 0;) {
        boxes += hoverBox(hebrew[i], greek[i]);
        boxes += ' ';
    }
    return glossStyleBlock(kNa27Style) + boxes;
}

std::string bhsLxxReadingPage(const std::vector<std::string>& hebrew, const std::vector<std::string>& greek) {
    // Each box is isolated: its Hebrew is held in a left-to-right code, which would otherwise
    // join the boxes of a line into one left-to-right run. The Greek pop-up reads left to right:
    // a sign at a word's end (the iota subscript "|") stays after its letter.
    std::string out = glossStyleBlock(kNa27Style) +
                      "<style>a.info { unicode-bidi: isolate; } a.info span { direction: ltr; }</style><div dir='rtl'>";
    const std::size_t pairs = std::min(hebrew.size(), greek.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        out += hoverBox(hebrew[i], greek[i]);
        out += ' ';
    }
    return out + "</div>";
}

GlossedPage fctLemmatiserBHSLXX(const DataFolder& data, std::string_view book, std::string_view chapter,
                                std::string_view verse) {
    const AlignedVerse aligned = readAlignedVerse(data, book, chapter, verse);
    GlossedPage result;
    result.page = bhsLxxPage(aligned.hebrew, aligned.greek);
    if (!aligned.message.empty()) result.messages.push_back(aligned.message);
    if (!data.writeWhole(kBhsLxxGlossedPage, result.page + std::string(kCrLf)))
        result.messages.push_back("Impossible d'\xE9" "crire " + std::string(kBhsLxxGlossedPage) + ".");
    return result;
}

}  // namespace orvanel
