#include "core/catalogue/books.h"

namespace orvanel {

// French names are Windows-1252 bytes ("\xE8" is è).
const std::array<Book, 66> kBooks = {{
    {"Gen\xE8""se", "Gen"},
    {"Exode", "Exo"},
    {"L\xE9""vitique", "Lev"},
    {"Nombres", "Num"},
    {"Deut\xE9""ronome", "Deu"},
    {"Josu\xE9""", "Jos"},
    {"Juges", "Jdg"},
    {"Ruth", "Rut"},
    {"1 Samuel", "1Sa"},
    {"2 Samuel", "2Sa"},
    {"1 Rois", "1Ki"},
    {"2 Rois", "2Ki"},
    {"1 Chroniques", "1Ch"},
    {"2 Chroniques", "2Ch"},
    {"Esdras", "Ezr"},
    {"N\xE9""h\xE9""mie", "Neh"},
    {"Esther", "Est"},
    {"Job", "Job"},
    {"Psaumes", "Psa"},
    {"Proverbes", "Pro"},
    {"Eccl\xE9""siaste", "Ecc"},
    {"Cantique des cantiques", "Sol"},
    {"Esa\xEF""e", "Isa"},
    {"J\xE9""r\xE9""mie", "Jer"},
    {"Lamentations", "Lam"},
    {"Ez\xE9""chiel", "Eze"},
    {"Daniel", "Dan"},
    {"Os\xE9""e", "Hos"},
    {"Jo\xEB""l", "Joe"},
    {"Amos", "Amo"},
    {"Abdias", "Oba"},
    {"Jonas", "Jon"},
    {"Mich\xE9""e", "Mic"},
    {"Nahoum", "Nah"},
    {"Habaquq", "Hab"},
    {"Sophonie", "Zep"},
    {"Agg\xE9""e", "Hag"},
    {"Zacharie", "Zec"},
    {"Malachie", "Mal"},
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

int bookIndex(std::string_view frenchName) {
    for (std::size_t i = 0; i < kBooks.size(); ++i)
        if (kBooks[i].french == frenchName) return static_cast<int>(i);
    return -1;
}

std::string fctLivresBW(std::string_view frenchName) {
    const int i = bookIndex(frenchName);
    return i < 0 ? std::string() : std::string(kBooks[static_cast<std::size_t>(i)].key);
}

}  // namespace orvanel
