#include "core/commentaries/commentary_records.h"

#include "core/catalogue/schemes.h"
#include "core/commentaries/key_lines.h"
#include "core/text/lines.h"

namespace orvanel {

std::string commentaryRecord(std::string_view fileText, std::string_view key) {
    std::string text;
    const std::size_t body = afterKeyLine(fileText, key);
    if (body == std::string_view::npos) return text;
    LineCursor lines(fileText.substr(body));
    std::string_view line;
    while (lines.next(line) && !line.empty()) text.append("\r\n").append(line);
    return text;
}

std::string readCommentaryRecord(const DataFolder& data, std::string_view file, std::string_view book,
                                 std::string_view chapter, std::string_view verse) {
    std::string key = fctLivresFRtoEN(book);
    key.append(" ").append(chapter).append(":").append(verse);
    const auto text = data.read(file);
    return text ? commentaryRecord(*text, key) : std::string();
}

}  // namespace orvanel
