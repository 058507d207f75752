#include "core/catalogue/books.h"

namespace orvanel {

// French names are Windows-1252 bytes ("\xE8" is è).
const std::array<Book, 66> kBooks = {{
    {"Gen\xE8""se", "Gen", "01-Gen"},
    {"Exode", "Exo", "02-Exo"},
    {"L\xE9""vitique", "Lev", "03-Lev"},
    {"Nombres", "Num", "04-Num"},
    {"Deut\xE9""ronome", "Deu", "05-Deut"},
    {"Josu\xE9""", "Jos", "06-Josh"},
    {"Juges", "Jdg", "07-Judg"},
    {"Ruth", "Rut", "30-Ruth"},
    {"1 Samuel", "1Sa", "08-1Sam"},
    {"2 Samuel", "2Sa", "09-2Sam"},
    {"1 Rois", "1Ki", "10-1Kgs"},
    {"2 Rois", "2Ki", "11-2Kgs"},
    {"1 Chroniques", "1Ch", "38-1Chron"},
    {"2 Chroniques", "2Ch", "39-2Chron"},
    {"Esdras", "Ezr", "36-Ezra"},
    {"N\xE9""h\xE9""mie", "Neh", "37-Nehem"},
    {"Esther", "Est", "34-Esther"},
    {"Job", "Job", "28-Job"},
    {"Psaumes", "Psa", "27-Psa"},
    {"Proverbes", "Pro", "29-Prov"},
    {"Eccl\xE9""siaste", "Ecc", "32-Eccles"},
    {"Cantique des cantiques", "Sol", "31-Song"},
    {"Esa\xEF""e", "Isa", "12-Isa"},
    {"J\xE9""r\xE9""mie", "Jer", "13-Jer"},
    {"Lamentations", "Lam", "33-Lamen"},
    {"Ez\xE9""chiel", "Eze", "14-Ezek"},
    {"Daniel", "Dan", "35-Daniel"},
    {"Os\xE9""e", "Hos", "15-Hosea"},
    {"Jo\xEB""l", "Joe", "16-Joel"},
    {"Amos", "Amo", "17-Amos"},
    {"Abdias", "Oba", "18-Obad"},
    {"Jonas", "Jon", "19-Jonah"},
    {"Mich\xE9""e", "Mic", "20-Micha"},
    {"Nahoum", "Nah", "21-Nahum"},
    {"Habaquq", "Hab", "22-Habak"},
    {"Sophonie", "Zep", "23-Zeph"},
    {"Agg\xE9""e", "Hag", "24-Haggai"},
    {"Zacharie", "Zec", "25-Zech"},
    {"Malachie", "Mal", "26-Malachi"},
    {"Matthieu", "Mat"},
    {"Marc", "Mar"},
    {"Luc", "Luk"},
    {"Jean", "Joh"},
    {"Actes", "Act"},
    {"Romains", "Rom"},
    {"1 Corinthiens", "1Co"},
    {"2 Corinthiens", "2Co"},
    {"Galates", "Gal"},
    {"Eph\xE9""siens", "Eph"},
    {"Philippiens", "Phi"},
    {"Colossiens", "Col"},
    {"1 Thessaloniciens", "1Th"},
    {"2 Thessaloniciens", "2Th"},
    {"1 Timoth\xE9""e", "1Ti"},
    {"2 Timoth\xE9""e", "2Ti"},
    {"Tite", "Tit"},
    {"Phil\xE9""mon", "Phm"},
    {"H\xE9""breux", "Heb"},
    {"Jacques", "Jam"},
    {"1 Pierre", "1Pe"},
    {"2 Pierre", "2Pe"},
    {"1 Jean", "1Jo"},
    {"2 Jean", "2Jo"},
    {"3 Jean", "3Jo"},
    {"Jude", "Jud"},
    {"R\xE9""v\xE9""lation", "Rev"},
}};

const std::array<NamedKey, 26> kFurtherBookKeys = {{
    {"Esther grec", "Esg"},
    {"Judith", "Jdt"},
    {"Tobit", "Tob"},
    {"1 Maccab\xE9""es", "1Ma"},
    {"2 Maccab\xE9""es", "2Ma"},
    {"3 Maccab\xE9""es", "3Ma"},
    {"4 Maccab\xE9""es", "4Ma"},
    {"Sagesse", "Wis"},
    {"Siracide", "Sir"},
    {"Prologue du Siracide", "Sip"},
    {"Baruch", "Bar"},
    {"Lettre de J\xE9""r\xE9""mie", "Epj"},
    {"Daniel grec", "Dng"},
    // Josephus: each work under its title and the short forms typed for it.
    {"Antiquit\xE9""s juda\xEF""ques", "Ant"},
    {"aj", "Ant"},
    {"AJ", "Ant"},
    {"Guerre des Juifs", "Jwr"},
    {"gj", "Jwr"},
    {"bj", "Jwr"},
    {"GJ", "Jwr"},
    {"Vie de FJ", "Lif"},
    {"Vita", "Lif"},
    {"vita", "Lif"},
    {"Contre Apion", "Apn"},
    {"Apion", "Apn"},
    {"apion", "Apn"},
}};

int bookIndex(std::string_view frenchName) {
    for (std::size_t i = 0; i < kBooks.size(); ++i)
        if (kBooks[i].french == frenchName) return static_cast<int>(i);
    return -1;
}

std::string canonBookKey(std::string_view frenchName) {
    const int i = bookIndex(frenchName);
    return i < 0 ? std::string() : std::string(kBooks[static_cast<std::size_t>(i)].key);
}

std::string fctLivresBW(std::string_view frenchName) {
    if (bookIndex(frenchName) >= 0) return canonBookKey(frenchName);
    for (const NamedKey& row : kFurtherBookKeys)
        if (row.name == frenchName) return std::string(row.key);
    return {};
}

std::string fctSetRange(std::string_view frenchName) {
    const int i = bookIndex(frenchName);
    return std::string(i < 0 ? frenchName : kBooks[static_cast<std::size_t>(i)].key);
}

std::string fctVerseGlossorFr(std::string_view shownBook) {
    return isNewTestament(bookIndex(shownBook)) ? std::string("nt") : std::string(shownBook);
}

}  // namespace orvanel
