#include "core/dictionaries/french/encyclopedias.h"

#include "core/readers/chapter/page.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

namespace orvanel {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// The thirteen accented small letters folded, in this order.
constexpr ChainStep kCalmetFolding[] = {
    {"\xE9", "e"}, {"\xE8", "e"}, {"\xEA", "e"}, {"\xEB", "e"}, {"\xE0", "a"}, {"\xE2", "a"}, {"\xE4", "a"},
    {"\xEE", "i"}, {"\xEF", "i"}, {"\xF4", "o"}, {"\xF6", "o"}, {"\xFB", "u"}, {"\xF9", "u"},
};

std::string foldOnce(std::string_view word) { return lowerCp1252(applied(word, kCalmetFolding)); }

std::string calmetSection(const DataFolder& data, std::string_view word) {
    const std::string head = calmetHeadWord(word);
    const auto path = calmetArticlePath(word);
    const auto text = path ? data.read(*path) : nullptr;
    if (!text) return "Pas de r\xE9sultat pour <strong>\"" + escapeHtml(upperCp1252(head)) + "\"</strong>";
    if (text->empty()) return std::string(kCrLf);
    std::string section;
    LineCursor lines(*text);
    for (std::string_view line; lines.next(line);) {
        section += kCrLf;
        section += line;
    }
    return section;
}

std::string westphalSection(std::string_view page) {
    std::string section;
    LineCursor lines(page);
    for (std::string_view line; lines.next(line);) {
        section += kCrLf;
        section += "<font name='Trebuchet MS' color = 'gray'>";
        section += line;
        section += "</font>";
    }
    return section;
}

}  // namespace

std::string calmetHeadWord(std::string_view word) { return foldOnce(foldOnce(word)); }

std::optional<std::string> calmetArticlePath(std::string_view word) {
    const std::string first = foldOnce(word);
    const std::string head = foldOnce(first);
    if (head.empty() || contains(head, "\\") || contains(head, "/") || contains(head, "..")) return std::nullopt;
    const char c = first.front();
    const std::string folder = (c == 'x' || c == 'y' || c == 'z') ? std::string("XYZ") : std::string(1, upperCp1252(c));
    return "\\ref\\bibli\\calmet\\" + folder + "\\" + head + ".htm";
}

std::string fctEncyFr(const DataFolder& data, std::string_view word, std::string_view westphalPage) {
    std::string body =
        "<strong><a href = '#Calmet'>Calmet</a> - <a href = '#Westphal'>Westphal</a></strong>"
        "<br><hr>"
        "<br><font color ='red'><a name = 'Calmet' id='Calmet'></a><strong>CALMET / MIGNE, <i>Dictionnaire de la "
        "Bible</i></strong><br></font>";
    body += calmetSection(data, word);
    body += "<br><font color ='red'><hr><a name = 'Westphal' id='Westphal'></a><strong>WESTPHAL (dir.), "
            "<i>Dictionnaire encyclop\xE9" "dique de la Bible</i></strong><br></font>";
    body += westphalSection(westphalPage);
    replaceAll(body, "gray", "black");

    std::string page = chapter::readPageHeader(data).value_or(std::string());
    page += kCrLf;
    page += body;
    page += kCrLf;
    return page;
}

std::string encyFrCaption(std::string_view word) {
    return "\"" + std::string(word) + "\" dans Encyclop\xE9" "dies FR";
}

}  // namespace orvanel
