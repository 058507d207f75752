#include "core/display/go.h"

#include <array>

namespace orvanel {
namespace {

constexpr std::array<PlainTextView, 6> kPlainTextViews = {{
    {"NA27*", "Nestle-Aland 27 / lemmatis\xE9", "Bwgrkn", 16, false},
    {"TM*", "Texte Massor\xE9tique / lemmatis\xE9", "OLBHEB", 14, true},
    {"SG", "Salkinson-Ginsburg, Hebrew New Testament 1886/1999", "Bwhebb", 20, true},
    {"DLZ", "Delitzsch Hebrew New Testament (XIXe)", "Bwhebb", 20, true},
    {"BHS*", "Biblia Hebraica Stuttgartensia with Westminster Morphology", "Bwhebb", 20, true},
    {"TR", "AT / NT Translit\xE9r\xE9s", "", 16, false},
}};

}  // namespace

std::optional<PlainTextView> plainTextView(std::string_view version) {
    for (const PlainTextView& view : kPlainTextViews)
        if (view.version == version) return view;
    return std::nullopt;
}

bool showsAudioButton(std::string_view version) { return version == "BHS" || version == "TM"; }

bool opensNetNotes(std::string_view version) { return version == "NET"; }

std::string documentCaption(std::string_view versionCaption, std::string_view book, std::string_view chapter,
                            std::string_view verse) {
    std::string caption(versionCaption);
    caption.append(" - ").append(book).append(" ").append(chapter);
    // A chapter shown without a verse is captioned with the chapter alone, no colon left hanging.
    if (!verse.empty()) caption.append(":").append(verse);
    return caption;
}

}  // namespace orvanel
