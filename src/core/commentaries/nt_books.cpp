#include "core/commentaries/nt_books.h"

#include <array>

namespace orvanel {

namespace {

constexpr std::array<NtBook, 27> kNtBooks{{
    {"Matthieu", "MATTHEW.htm", "Mat", "Matthew", "\\modules\\TC\\matthieu.htm"},
    {"Marc", "MARK.htm", "Mar", "Mark", "\\modules\\TC\\marc.htm"},
    {"Luc", "LUKE.htm", "Luk", "Luke", "\\modules\\TC\\luc.htm"},
    {"Jean", "JOHN.htm", "Joh", "John", "\\modules\\TC\\jean.htm"},
    {"Actes", "ACTS.htm", "Act", "Acts", "\\modules\\TC\\actes.htm"},
    {"Romains", "ROMANS.htm", "Rom", "Romans", "\\modules\\TC\\romains.htm"},
    {"1 Corinthiens", "1 Corinthians.htm", "1Co", "1 Corinthians", "\\modules\\TC\\1Co.htm"},
    {"2 Corinthiens", "2 Corinthians.htm", "2Co", "2 Corinthians", "\\modules\\TC\\2Co.htm"},
    {"Galates", "GALATIANS.htm", "Gal", "Galatians", "\\modules\\TC\\Galates.htm"},
    {"Eph\xE9siens", "EPHESIANS.htm", "Eph", "Ephesians", "\\modules\\TC\\Ephesiens.htm"},
    {"Philippiens", "PHILIPPIANS.htm", "Phi", "Philippians", "\\modules\\TC\\Philippiens.htm"},
    {"Colossiens", "COLOSSIANS.htm", "Col", "Colossians", "\\modules\\TC\\Colossiens.htm"},
    {"1 Thessaloniciens", "1 Thessalonians.htm", "1Th", "1 Thessalonians", "\\modules\\TC\\1Th.htm"},
    {"2 Thessaloniciens", "2 Thessalonians.htm", "2Th", "2 Thessalonians", "\\modules\\TC\\2Th.htm"},
    {"1 Timoth\xE9" "e", "1 Timothy.htm", "1Ti", "1 Timothy", "\\modules\\TC\\1Ti.htm"},
    {"2 Timoth\xE9" "e", "2 Timothy.htm", "2Ti", "2 Timothy", "\\modules\\TC\\2Ti.htm"},
    // Titus has no UBS4 file: its verses get the no-entry page, not Philemon's entries.
    {"Tite", "TITUS.htm", "Tit", "Titus", ""},
    // Philemon's anchor key is "Phi", as Philippians'; each has its own apparatus file.
    {"Phil\xE9mon", "PHILEMON.htm", "Phi", "Philemon", "\\modules\\TC\\Philemon.htm"},
    {"H\xE9" "breux", "HEBREWS.htm", "Heb", "Hebrews", "\\modules\\TC\\Hebreux.htm"},
    {"Jacques", "JAMES.htm", "Jam", "James", "\\modules\\TC\\Jacques.htm"},
    {"1 Pierre", "1 Peter.htm", "1Pe", "1 Peter", "\\modules\\TC\\1Pi.htm"},
    {"2 Pierre", "2 Peter.htm", "2Pe", "2 Peter", "\\modules\\TC\\2Pi.htm"},
    {"1 Jean", "1 John.htm", "1Jo", "1 John", "\\modules\\TC\\1Jn.htm"},
    {"2 Jean", "2 John.htm", "2Jo", "2 John", "\\modules\\TC\\2Jn.htm"},
    {"3 Jean", "3 John.htm", "3Jo", "3 John", "\\modules\\TC\\3Jnb.htm"},
    {"Jude", "JUDE.htm", "Jud", "Jude", "\\modules\\TC\\Jude.htm"},
    {"R\xE9v\xE9lation", "REVELATION.htm", "Rev", "Revelation", "\\modules\\TC\\Revelation.htm"},
}};

}  // namespace

std::span<const NtBook> ntBooks() { return kNtBooks; }

const NtBook* findNtBook(std::string_view french) {
    for (const NtBook& b : kNtBooks)
        if (b.french == french) return &b;
    return nullptr;
}

int ntBookNumber(const NtBook* book) { return book ? static_cast<int>(book - kNtBooks.data()) + 1 : 0; }

}  // namespace orvanel
