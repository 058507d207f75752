#include "core/readers/verse/older_greek.h"

#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "core/readers/verse/french_label.h"
#include "core/readers/verse/verse_scan.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"

namespace orvanel {

namespace {

constexpr ChainStep kNa26Display[] = {{"~", ","}, {"s ", "j "}, {"s,", "j,"}, {"s.", "j."}, {"s:", "j:"}};
constexpr ChainStep kTextusReceptusDisplay[] = {{"c", "x"}, {"~", ","}, {"V", "j"}};

// French verse label code of a New Testament book; empty for any other name.
std::string newTestamentCode(std::string_view book) {
    return isNewTestament(bookIndex(book)) ? fctLivresFrCode(book) : std::string();
}

VerseResult readTextusReceptus(const DataFolder& data, std::string_view path, std::string_view book,
                               std::string_view chapter, std::string_view verse) {
    std::string code = newTestamentCode(book);
    std::optional<std::string> bookBox;
    if (code.empty()) {
        book = "Matthieu";
        code = "Mat";
        bookBox = "Matthieu";
    }
    const auto file = data.read(path);
    if (!file || file->empty()) {
        VerseResult missing = fileMissing();
        missing.bookBox = bookBox;
        return missing;
    }
    VerseResult r = timesResult(verseHeading(book, chapter, verse), "Grenet");
    r.bookBox = bookBox;
    if (const auto rest = firstFieldWithKey(*file, frenchVerseLabel(code, chapter, verse))) {
        r.text.assign(*rest);
        applyChain(r.text, kTextusReceptusDisplay);
        r.status = ReadStatus::Found;
    }
    return r;
}

}  // namespace

std::string na26Number(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') break;
        if (digits == "0") digits.clear();  // leading zeros add nothing
        digits.push_back(c);
    }
    if (digits.empty()) digits = "0";
    if (digits.size() == 1) digits.insert(digits.begin(), '0');
    return digits;
}

VerseResult fctLireNA26(const DataFolder& data, std::string_view book, std::string_view chapter,
                        std::string_view verse) {
    const std::string code = newTestamentCode(book);
    const std::string ch = na26Number(chapter);
    const std::string vs = na26Number(verse);
    const auto file = data.read("\\modules\\NA26\\na26.txt");
    if (!file || file->empty()) return fileMissing();
    // Headed with the numbers as typed, as every other version is; the key takes two digits.
    VerseResult r = timesResult(verseHeading(book, chapter, verse), "Grenet");
    if (code.empty()) return r;
    std::string key;
    key.append(code).append("-").append(ch).append("-").append(vs).append(" ");
    if (const auto rest = firstFieldWithKey(*file, key)) {
        r.text = lowerCp1252(*rest);
        applyChain(r.text, kNa26Display);
        r.status = ReadStatus::Found;
    }
    return r;
}

VerseResult fctLireStephanos(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse) {
    return readTextusReceptus(data, "\\modules\\TR1550\\stephanos.txt", book, chapter, verse);
}

VerseResult fctLireScrivener(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse) {
    return readTextusReceptus(data, "\\modules\\Scrivener\\scrivener.txt", book, chapter, verse);
}

}  // namespace orvanel
