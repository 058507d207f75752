#include "core/shell/tools_menu.h"

#include "core/catalogue/books.h"
#include "core/text/cp1252.h"

namespace orvanel {

std::string apparatusCaption(std::string_view book, std::string_view chapter, std::string_view verse) {
    std::string caption = "Apparat critique pour ";
    caption += book;
    caption += ' ';
    caption += chapter;
    caption += ':';
    caption += trimView(verse);
    return caption;
}

TskOutcome tskOutcome(int lines) { return lines >= 2 ? TskOutcome::Window : TskOutcome::Message; }

std::string_view parallelFirstVersion(std::string_view book) {
    return fctVerseGlossorFr(book) == "nt" ? "NA27" : "BHS";
}

}  // namespace orvanel
