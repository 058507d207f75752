#include "core/dictionaries/greek/lsj.h"

#include "core/text/cp1252.h"
#include "core/text/lines.h"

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
    if (result.page.empty()) result.page = "Pas de r\xE9sultat.";
    return result;
}

}  // namespace orvanel
