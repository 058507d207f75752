#include "core/readers/verse/chapter_files.h"

#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "core/readers/verse/verse_per_line.h"
#include "core/readers/verse/verse_scan.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>

namespace orvanel {

namespace {

struct CodeFile {
    std::string_view code;
    std::string_view path;
};
constexpr CodeFile kEnglishFiles[] = {
    {"NIV", "\\modules\\NIV\\niv.txt"},     {"NAB", "\\modules\\NIV\\nabsn.txt"},
    {"NKJ", "\\modules\\NIV\\nkj.txt"},     {"NRS", "\\modules\\NIV\\nrssn.txt"},
    {"NJB", "\\modules\\NIV\\njb.txt"},     {"NLT", "\\modules\\NIV\\nlt.txt"},
    {"TNIV", "\\modules\\NIV\\tnv.txt"},    {"ESV", "\\modules\\NIV\\esvsn.txt"},
    {"CSB", "\\modules\\NIV\\hol.txt"},     {"NASB", "\\modules\\NIV\\nasb.txt"},
};

enum class HeadingMatch { Exact, Trimmed };

VerseResult readBlocks(const DataFolder& data, std::string_view path, HeadingMatch match, std::string_view book,
                       std::string_view chapter, std::string_view verse) {
    const auto file = data.read(path);
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(book, chapter, verse));
    const std::string code = fctLivresZK(book);
    if (code.empty()) return r;
    std::string heading = code;
    heading.append(" ").append(chapter).append(":").append(verse);

    LineCursor lines(*file);
    std::string_view line;
    bool found = false;
    while (!found && lines.next(line)) found = (match == HeadingMatch::Exact ? line : trimView(line)) == heading;
    if (!found) return r;
    // The first text line (an empty line may stand between it and the heading).
    if (!lines.next(line)) return r;
    if (line.empty() && !lines.next(line)) return r;
    if (isZkHeading(line)) return r;
    r.text.assign(line);
    r.status = ReadStatus::Found;
    while (lines.next(line)) {
        if (line.empty()) continue;
        if (isZkHeading(line)) break;
        r.text.append(" ").append(line);
    }
    return r;
}

VerseResult readVerseLine(const DataFolder& data, std::string_view path, std::string_view book,
                          std::string_view chapter, std::string_view verse) {
    if (path.empty()) return fileMissing();
    const auto file = data.read(path);
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(book, chapter, verse));
    const std::string bookKey = fctLivresBW(book);
    if (bookKey.empty()) return r;
    if (const auto rest = lastLineWithKey(*file, verseSearchKey(bookKey, chapter, verse))) {
        r.text.assign(*rest);
        r.status = ReadStatus::Found;
    }
    return r;
}

}  // namespace

bool isZkHeading(std::string_view line) {
    const std::string_view t = trimView(line);
    const std::size_t blank = t.rfind(' ');
    if (blank == std::string_view::npos) return false;
    const std::string_view reference = t.substr(blank + 1);
    const std::size_t colon = reference.find(':');
    if (colon == std::string_view::npos || !allDigits(reference.substr(0, colon)) ||
        !allDigits(reference.substr(colon + 1)))
        return false;
    const std::string_view code = t.substr(0, blank);
    return std::find(kZkCodes.begin(), kZkCodes.end(), code) != kZkCodes.end();
}

VerseResult fctLireZK(const DataFolder& data, std::string_view book, std::string_view chapter,
                      std::string_view verse) {
    return readBlocks(data, "\\modules\\ZK\\ZK.txt", HeadingMatch::Exact, book, chapter, verse);
}

VerseResult fctLirePC(const DataFolder& data, std::string_view book, std::string_view chapter,
                      std::string_view verse) {
    return readBlocks(data, "\\modules\\PC\\PC.txt", HeadingMatch::Trimmed, book, chapter, verse);
}

VerseResult fctVersionEn(const DataFolder& data, std::string_view version, std::string_view book,
                         std::string_view chapter, std::string_view verse) {
    std::string_view path;
    for (const CodeFile& f : kEnglishFiles)
        if (f.code == version) path = f.path;
    return readVerseLine(data, path, book, chapter, verse);
}

VerseResult fctLireCJB(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    return readVerseLine(data, "\\modules\\CJB\\cjb.txt", book, chapter, verse);
}

VerseResult fctLireBRE(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    return readVerseLine(data, "\\modules\\LXX\\brenton.txt", book, chapter, verse);
}

VerseResult fctLireNova(const DataFolder& data, std::string_view version, std::string_view book,
                        std::string_view chapter, std::string_view verse) {
    const auto file = data.read(version == "NOV" ? "\\modules\\Vg\\nova.txt" : "\\modules\\Vg\\clem.txt");
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(book, chapter, verse));
    const std::string code = fctLireUnbound(book);
    if (code.empty()) return r;
    std::string label = code;
    label.append("-").append(chapter).append("-").append(verse).append("-");
    if (const auto rest = lastLineWithKey(*file, label)) {
        r.text.assign(*rest);
        r.status = ReadStatus::Found;
    }
    return r;
}

}  // namespace orvanel
