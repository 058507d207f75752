#include "core/readers/verse/french_label.h"

#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "core/readers/verse/verse_scan.h"
#include "core/text/lines.h"

#include <cstddef>
#include <iterator>

namespace orvanel {

std::string frenchVerseLabel(std::string_view code, std::string_view chapter, std::string_view verse) {
    std::string key;
    key.reserve(code.size() + chapter.size() + verse.size() + 3);
    key.append(code).append("-").append(chapter).append("-").append(verse).append("-");
    return key;
}

namespace {

struct LabelledFile {
    LabelledText text;
    std::string_view path;
    LabelKey key;
};

constexpr LabelledFile kFiles[] = {
    {LabelledText::Darby, "\\modules\\Darby\\darby.txt", LabelKey::FrenchLabel},
    {LabelledText::Vulgate, "\\modules\\Vg\\vulgate.txt", LabelKey::FrenchLabel},
    {LabelledText::KJV, "\\modules\\KJV\\kjv.txt", LabelKey::FrenchLabel},
    {LabelledText::YLT, "\\modules\\YLT\\ylt.txt", LabelKey::FrenchLabel},
    {LabelledText::WEB, "\\modules\\WEB\\web.txt", LabelKey::FrenchLabel},
    {LabelledText::BBE, "\\modules\\BBE\\bbe.txt", LabelKey::FrenchLabel},
    {LabelledText::DR, "\\modules\\DR\\dr.txt", LabelKey::FrenchLabel},
    {LabelledText::Webster, "\\modules\\Webster\\webster.txt", LabelKey::FrenchLabel},
    {LabelledText::Jerusalem, "\\modules\\JER\\jer.txt", LabelKey::Dashed},
    {LabelledText::BFC, "\\modules\\BFC\\bfc.txt", LabelKey::Dashed},
};

// A text's row is found by its value.
constexpr bool inTextOrder() {
    for (std::size_t i = 0; i < std::size(kFiles); ++i)
        if (static_cast<std::size_t>(kFiles[i].text) != i) return false;
    return true;
}
static_assert(inTextOrder());

}  // namespace

VerseResult readLabelledVerse(LabelledText text, const DataFolder& data, std::string_view book,
                              std::string_view chapter, std::string_view verse) {
    const LabelledFile& f = kFiles[static_cast<std::size_t>(text)];
    const auto file = data.read(f.path);
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(book, chapter, verse));
    std::string key;
    if (f.key == LabelKey::FrenchLabel) {
        const std::string code = fctLivresFrCode(book);
        if (!code.empty()) key = frenchVerseLabel(code, chapter, verse);
    } else {
        const std::string bookKey = canonBookKey(book);
        if (!bookKey.empty()) key.append(bookKey).append(" ").append(chapter).append("-").append(verse).append(" ");
    }
    if (const auto rest = lastFieldWithKey(*file, key)) {
        r.text = tildeToComma(*rest);
        r.status = ReadStatus::Found;
    }
    return r;
}

}  // namespace orvanel
