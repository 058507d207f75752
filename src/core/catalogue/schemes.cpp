#include "core/catalogue/schemes.h"

#include "core/catalogue/books.h"
#include "core/text/cp1252.h"


namespace orvanel {

const BookColumn kZkCodes = {
    "Ge", "Ex", "Le", "No", "De", "Jos", "Jg", "Ru", "1S", "2S", "1R", "2R", "1Ch", "2Ch",
    "Esd", "N\xE9", "Est", "Job", "Ps", "Pr", "Ec", "Ca", "Es", "J\xE9", "La", "Ez", "Da",
    "Os", "Jo\xEB", "Am", "Ab", "Jon", "Mi", "Na", "Ha", "So", "Ag", "Za", "Mal",
    "Mt", "Mc", "Lu", "Jn", "Ac", "Ro", "1Co", "2Co", "Ga", "Ep", "Ph", "Col", "1Th", "2Th",
    "1Ti", "2Ti", "Tit", "Phm", "H\xE9", "Ja", "1Pi", "2Pi", "1Jn", "2Jn", "3Jn", "Jud", "Apo",
};

const BookColumn kEnglishNames = {
    "Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua", "Judges", "Ruth",
    "1 Samuel", "2 Samuel", "1 Kings", "2 Kings", "1 Chronicles", "2 Chronicles", "Ezra",
    "Nehemiah", "Esther", "Job", "Psalms", "Proverbs", "Ecclesiastes", "Song of Solomon",
    "Isaiah", "Jeremiah", "Lamentations", "Ezekiel", "Daniel", "Hosea", "Joel", "Amos",
    "Obadiah", "Jonah", "Micah", "Nahum", "Habakkuk", "Zephaniah", "Haggai", "Zechariah",
    "Malachi",
    "Matthew", "Mark", "Luke", "John", "Acts", "Romans", "1 Corinthians", "2 Corinthians",
    "Galatians", "Ephesians", "Philippians", "Colossians", "1 Thessalonians",
    "2 Thessalonians", "1 Timothy", "2 Timothy", "Titus", "Philemon", "Hebrews", "James",
    "1 Peter", "2 Peter", "1 John", "2 John", "3 John", "Jude", "Revelation",
};

const BookColumn kStudySiteCodes = {
    "ge", "ex", "le", "nu", "de", "jos", "jud", "ru", "1sa", "2sa", "1ki", "2ki", "1ch", "2ch",
    "ezr", "ne", "es", "job", "ps", "pr", "ec", "so", "isa", "jer", "la", "eze", "da", "ho",
    "joe", "am", "ob", "jon", "mic", "na", "hab", "zep", "hag", "zec", "mal",
    "mt", "mr", "lu", "joh", "ac", "ro", "1co", "2co", "ga", "eph", "php", "col", "1th", "2th",
    "1ti", "2ti", "tit", "phm", "heb", "jas", "1pe", "2pe", "1jo", "2jo", "3jo", "jude", "re",
};

// One page serves both books of Samuel, Kings and Chronicles, and the three letters of John.
const BookColumn kBiblicalStudiesPages = {
    "Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua", "Judges", "Ruth",
    "Samuel", "Samuel", "Kings", "Kings", "Chronicles", "Chronicles", "Ezra", "Nehemiah",
    "Esther", "Job", "Psalms", "Proverbs", "Ecclesiastes", "song", "Isaiah", "Jeremiah",
    "Lamentations", "Ezekiel", "Daniel", "Hosea", "Joel", "Amos", "Obadiah", "Jonah", "Micah",
    "Nahum", "Habakkuk", "Zephaniah", "Haggai", "Zechariah", "Malachi",
    "Matthew", "Mark", "Luke", "John", "Acts", "Romans", "1Corinthians", "2Corinthians",
    "Galatians", "Ephesians", "Philippians", "Colossians", "1Thessalonians", "2Thessalonians",
    "1Timothy", "2Timothy", "Titus", "Philemon", "Hebrews", "James", "1Peter", "2Peter",
    "123John", "123John", "123John", "Jude", "Revelation",
};

const BookColumn kFrenchBookCodes = {
    "Gen", "Exo", "Lev", "Nom", "Deu", "Jos", "Jug", "Rut", "Samun", "Samde", "UnRo", "DeRo",
    "UnCr", "DeCr", "Esd", "Neh", "Est", "Job", "Psa", "Pro", "Ecc", "Can", "Esa", "Jer", "Lam",
    "Eze", "Dan", "Ose", "Joe", "Amo", "Oba", "Jon", "Mic", "Nah", "Hab", "Sop", "Agg", "Zac",
    "Mal",
    "Mat", "Mar", "Luc", "Jea", "Act", "Rom", "UnCo", "DeCo", "Gal", "Eph", "Php", "Col",
    "UnTh", "DeTh", "UnTi", "DeTi", "Tit", "Phi", "Heb", "Jac", "UnPi", "DePi", "UnJn", "DeJn",
    "TrJn", "Jude", "Rev",
};

namespace {

struct NameCode {
    std::string_view name;  // Windows-1252 bytes
    std::string_view code;
};

// Scripture-search spellings that differ from the English book names.
constexpr NameCode kScriptureSearchSpellings[] = {
    {"Cantique des cantiques", "Song of Salomon"},
    {"Philippiens", "Phillipians"},
};

// Numbered codes of the further books, in the order of the numbered-book convention.
constexpr NameCode kNumberedFurtherBooks[] = {
    {"Tobit", "67A"},
    {"Judith", "68A"},
    {"Esther grec", "69A"},
    {"Sagesse", "70A"},
    {"Siracide", "71A"},
    {"Baruch", "72A"},
    {"Lettre de J\xE9""r\xE9""mie", "73A"},
    {"Pri\xE8""re d'Azarias", "74A"},
    {"Susanna", "75A"},
    {"Bel et Draco", "76A"},
    {"1 Maccab\xE9""es", "77A"},
    {"2 Maccab\xE9""es", "78A"},
    {"3 Maccab\xE9""es", "79A"},
    {"4 Maccab\xE9""es", "80A"},
    {"3 Esdras", "81A"},
    {"4 Esdras", "82A"},
    {"Pri\xE8""re de Manass\xE9", "83A"},
    {"Psaume 151", "84A"},
    {"Psaumes de Salomon", "85A"},
    {"Odes", "86A"},
};

std::string columnValue(const BookColumn& column, std::string_view frenchName) {
    const int i = bookIndex(frenchName);
    return i < 0 ? std::string() : std::string(column[static_cast<std::size_t>(i)]);
}

// "5" gives "005", "12" gives "012"; empty text and three or more characters stay.
std::string padToThree(std::string_view s) {
    if (s.size() == 1) return "00" + std::string(s);
    if (s.size() == 2) return "0" + std::string(s);
    return std::string(s);
}

}  // namespace

std::string fctLivresZK(std::string_view frenchName) { return columnValue(kZkCodes, frenchName); }

std::string fctNETChiffre(std::string_view frenchName) {
    const int i = bookIndex(frenchName);
    return i < 0 ? std::string() : std::to_string(i + 1);
}

std::string fctLivresFRtoEN(std::string_view frenchName) {
    const int i = bookIndex(frenchName);
    return std::string(i < 0 ? frenchName : kEnglishNames[static_cast<std::size_t>(i)]);
}

std::string fctLivresENtoFR(std::string_view englishName) {
    for (std::size_t i = 0; i < kEnglishNames.size(); ++i)
        if (kEnglishNames[i] == englishName) return std::string(kBooks[i].french);
    return {};
}

std::string fctVerseFRtoEN(std::string_view frenchName) {
    for (const NameCode& row : kScriptureSearchSpellings)
        if (row.name == frenchName) return std::string(row.code);
    return fctLivresFRtoEN(frenchName);
}

StudySiteRef fctConvStudyLight(std::string_view book, std::string_view chapter,
                               std::string_view verse) {
    const int i = bookIndex(book);
    return {std::string(i < 0 ? book : kStudySiteCodes[static_cast<std::size_t>(i)]),
            padToThree(chapter), padToThree(verse)};
}

std::string fctBiblicalStudies(std::string_view frenchName) {
    const int i = bookIndex(frenchName);
    if (i < 0) return {};
    return std::string(kBiblicalStudiesRoot) +
           lowerCp1252(kBiblicalStudiesPages[static_cast<std::size_t>(i)]) + ".php";
}

std::string fctLireUnbound(std::string_view frenchName) {
    const int i = bookIndex(frenchName);
    if (i >= 0) {
        const int n = i + 1;
        return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10),
                isNewTestament(i) ? 'N' : 'O'};
    }
    for (const NameCode& row : kNumberedFurtherBooks)
        if (row.name == frenchName) return std::string(row.code);
    return {};
}

std::string fctLivresFrCode(std::string_view frenchName) {
    return columnValue(kFrenchBookCodes, frenchName);
}

}  // namespace orvanel
