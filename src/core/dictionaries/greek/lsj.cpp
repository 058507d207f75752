#include "core/dictionaries/greek/lsj.h"

#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <vector>

namespace orvanel {
namespace {

constexpr std::string_view kSigns = ")(/\\|=";

constexpr ChainStep kTags[] = {
    {"</tr></trans>", ""},
    {"<orth extent=\"full\" lang=\"greek\">", "<font face = 'SPIonic'>"},
    {"</orth>", "</font>"},
    {"<etym>", "<i>\xE9tym. : <font face = 'SPIonic'>"},
    {"</etym>", "</font></i>"},
    {"</tr>", "<br>"},
    {"lang =\"greek\">", ">Vient de : <font face = 'SPIonic'>"},
    {"</ref>", "</font>"},
    {"<sense", "<br><b>&#8226; <sense"},
    {"</sense>", "</sense></b>"},
    {"<usg>", "<br><font face = 'Arial' size = '1'></b>Emploi chez : <i>"},
    {"</trans>", "</b>"},
    {"</usg>", "</i></font>"},
    {", <br>", "<br>"},
    {"from <ref", "<ref"},
    {"from <ref", "<ref"},
    {"<foreign lang=\"greek\">", "</b><font face = 'SPIonic'>"},
    {"</foreign>", "</b></font>"},
    {"lang=\"greek\">", "></b><font face = 'SPIonic'>"},
    {"</note>", "</b></font>"},
    // The head form as a whole is Greek, the article after the head word too ("o( qei=os").
    {"<form>", "<font face = 'SPIonic'>"},
    {"</form>", "</font><br>"},
    {"s</font>", "j</font>"},
    {"!", ""},
};

constexpr std::string_view kGreekFont = "<font face = 'SPIonic'>";

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The article that follows the head word (", o(," "h(," "to/,") is Greek too: put in the
// Greek font, it shows as the article and not as its Latin code letters.
void greekArticlesAfterTheHeadWord(std::string& page) {
    for (std::string_view article : {"o(", "h(", "to/"}) {
        const std::string code = "</font>, " + std::string(article) + ",";
        replaceAll(page, code, "</font>, " + std::string(kGreekFont) + std::string(article) + "</font>,");
    }
}

// In the text the Greek font shows, a sigma that ends a word is the final sigma "j", wherever
// the word stops: before a blank, a point or a tag ("qeoi/s</b></font>"), after a letter or
// after an accent or breathing sign ("qeoi/s").
void finalSigmasInGreekRuns(std::string& page) {
    std::vector<bool> greek{false};  // for each open font, whether it shows Greek
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i] == '<') {
            const std::size_t end = page.find('>', i);
            if (end == std::string::npos) return;
            const std::string_view tag = std::string_view(page).substr(i, end + 1 - i);
            if (tag.starts_with("<font"))
                greek.push_back(tag.find("face") == std::string_view::npos ? greek.back() : tag == kGreekFont);
            else if (tag == "</font>" && greek.size() > 1)
                greek.pop_back();
            i = end;
            continue;
        }
        if (!greek.back() || page[i] != 's' || i == 0) continue;
        const char before = page[i - 1];
        const bool inWord = isLetter(before) || std::string_view(kSigns).find(before) != std::string_view::npos;
        if (inWord && (i + 1 == page.size() || !isLetter(page[i + 1]))) page[i] = 'j';
    }
}

}  // namespace

const std::span<const ChainStep> kLsjTagChain{kTags};

std::string lsjEntryKey(std::string_view word) {
    std::string key(word);
    if (endsWith(key, "j")) key.back() = 's';
    deleteChars(key, kSigns);
    return key;
}

std::string lsjEntryText(std::string_view lexicon, std::string_view word) {
    const std::string key = "<entry key\"" + lsjEntryKey(word) + "\"";
    LineCursor cursor(lexicon);
    std::string_view line;
    std::string copy;
    while (cursor.next(line)) {
        if (!contains(line, "entry")) continue;
        copy.assign(line);
        deleteChars(copy, kSigns);
        replaceAll(copy, "1\" type", "\" type");
        if (!contains(copy, key)) continue;
        std::string text;
        while (cursor.next(line) && !line.empty()) text.append("\r\n").append(line);
        return text;
    }
    return {};
}

LsjPage fctSearchLSJ(const DataFolder& data, std::string_view word) {
    LsjPage result;
    const auto file = data.read(kLsjLexicon);
    if (!file || file->empty()) {
        result.message = data.missingOrEmptyMessage(kLsjLexicon);
        result.page = result.message;
        return result;
    }
    result.page = applied(lsjEntryText(*file, word), kLsjTagChain);
    greekArticlesAfterTheHeadWord(result.page);
    finalSigmasInGreekRuns(result.page);
    if (result.page.empty()) result.page = "Pas de r\xE9sultat.";
    return result;
}

}  // namespace orvanel
