#include "core/readers/verse/verse_reader.h"

namespace orvanel {

std::string verseHeading(std::string_view book, std::string_view chapter, std::string_view verse) {
    std::string h;
    h.reserve(book.size() + chapter.size() + verse.size() + 2);
    h.append(book).append(" ").append(chapter).append(":").append(verse);
    return h;
}

}  // namespace orvanel
