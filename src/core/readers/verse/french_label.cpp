#include "core/readers/verse/french_label.h"

#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "core/readers/verse/verse_scan.h"
#include "core/text/lines.h"

namespace orvanel {

std::string frenchVerseLabel(std::string_view code, std::string_view chapter, std::string_view verse) {
    std::string key;
    key.reserve(code.size() + chapter.size() + verse.size() + 3);
    key.append(code).append("-").append(chapter).append("-").append(verse).append("-");
    return key;
}

namespace {

enum class KeyForm { FrenchLabel, Dashed };

VerseResult readLabelled(const DataFolder& data, std::string_view path, KeyForm form, std::string_view book,
                         std::string_view chapter, std::string_view verse) {
    const auto file = data.read(path);
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(book, chapter, verse));
    std::string key;
    if (form == KeyForm::FrenchLabel) {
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

}  // namespace

VerseResult fctLireDarby(const DataFolder& data, std::string_view book, std::string_view chapter,
                         std::string_view verse) {
    return readLabelled(data, "\\modules\\Darby\\darby.txt", KeyForm::FrenchLabel, book, chapter, verse);
}

VerseResult fctLireVulgate(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse) {
    return readLabelled(data, "\\modules\\Vg\\vulgate.txt", KeyForm::FrenchLabel, book, chapter, verse);
}

VerseResult fctLireKJV(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    return readLabelled(data, "\\modules\\KJV\\kjv.txt", KeyForm::FrenchLabel, book, chapter, verse);
}

VerseResult fctLireYLT(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    return readLabelled(data, "\\modules\\YLT\\ylt.txt", KeyForm::FrenchLabel, book, chapter, verse);
}

VerseResult fctLireWEB(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    return readLabelled(data, "\\modules\\WEB\\web.txt", KeyForm::FrenchLabel, book, chapter, verse);
}

VerseResult fctLireBBE(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    return readLabelled(data, "\\modules\\BBE\\bbe.txt", KeyForm::FrenchLabel, book, chapter, verse);
}

VerseResult fctLireDR(const DataFolder& data, std::string_view book, std::string_view chapter,
                      std::string_view verse) {
    return readLabelled(data, "\\modules\\DR\\dr.txt", KeyForm::FrenchLabel, book, chapter, verse);
}

VerseResult fctLireWebster(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse) {
    return readLabelled(data, "\\modules\\Webster\\webster.txt", KeyForm::FrenchLabel, book, chapter, verse);
}

VerseResult fctLireJerusalem(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse) {
    return readLabelled(data, "\\modules\\JER\\jer.txt", KeyForm::Dashed, book, chapter, verse);
}

VerseResult fctLireBFC(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    return readLabelled(data, "\\modules\\BFC\\bfc.txt", KeyForm::Dashed, book, chapter, verse);
}

}  // namespace orvanel
