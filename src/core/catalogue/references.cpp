#include "core/catalogue/references.h"

#include "core/catalogue/books.h"
#include "core/text/cp1252.h"

#include <array>

namespace orvanel {
namespace {

// Works of Josephus and further books of the Septuagint, by key.
constexpr std::array<KeyName, 18> kJosephusAndSeptuagint = {{
    {"Ant", "Antiquit\xE9""s juda\xEF""ques"},
    {"Jwr", "Guerre des Juifs"},
    {"Lif", "Vie de FJ"},
    {"Apn", "Contre Apion"},
    {"Jdt", "Judith"},
    {"Tob", "Tobit"},
    {"1Ma", "1 Maccab\xE9""es"},
    {"2Ma", "2 Maccab\xE9""es"},
    {"3Ma", "3 Maccab\xE9""es"},
    {"4Ma", "4 Maccab\xE9""es"},
    {"Ode", "Odes"},
    {"Wis", "Sagesse"},
    {"Sir", "Siracide"},
    {"Pss", "Psaumes de Salomon"},
    {"Bar", "Baruch"},
    {"Spj", "Lettre de J\xE9""r\xE9""mie"},
    {"Sus", "Susanna"},
    {"Bel", "Bel et Draco"},
}};

// Treatises of Philo, by key, spelled as the Philo book list spells them.
constexpr std::array<KeyName, 34> kPhilo = {{
    {"Opi", "De opificio mundi"},
    {"Leg", "Legum allegoriarum"},
    {"Che", "De cherubim"},
    {"Sac", "De sacrificiis Abelis et Caini"},
    {"Pot", "Quod deterius potiori insidiari soleat"},
    {"Pos", "De posteritate Caini"},
    {"Gig", "De gigantibus"},
    {"Imm", "Quod deus sit immutabilis"},
    {"Agr", "De agricultura"},
    {"Pla", "De plantatione"},
    {"Ebr", "De ebrietate"},
    {"Sob", "De sobrietate"},
    {"Lin", "De confusione lingarum"},
    {"Mig", "De migratione Abraham"},
    {"Her", "Quis rerum divinarum heres sit"},
    {"Cng", "De congressu eruditionis gratia"},
    {"Fug", "De fuga et inventione"},
    {"Mut", "De mutatione nominum"},
    {"Som", "De somniis"},
    {"Abr", "De Abrahamo"},
    {"Ios", "De Josepho"},
    {"Mos", "De vita Mosis"},
    {"Dec", "De decalogo"},
    {"Spe", "De specialibus legibus"},
    {"Vir", "De virtutibus"},
    {"Pep", "De praemiis et poenis + De exsecrationibus"},
    {"Prb", "Quod omnis probus liber sit"},
    {"Cnt", "De vita contemplative"},
    {"Aet", "De aeternitate mundi"},
    {"Fla", "In Flaccum"},
    {"Gai", "Legatio ad Gaium"},
    {"Hyp", "Hypothetica sive Apologia pro Judaeis"},
    {"Prv", "De providentia"},
    {"Qge", "Quaestiones in Genesim (fragmenta)"},
}};

// Keys the result-list copies know beside the 66 keys, tried before them ("Sol" is short
// there) or after them (shortened and lower-case keys).
constexpr std::array<KeyName, 1> kRefVersetBefore = {{
    {"Sol", "Cantique"},
}};
constexpr std::array<KeyName, 19> kRefVersetAfter = {{
    {"Le", "L\xE9""vitique"},
    {"Re", "R\xE9""v\xE9""lation"},
    {"1sa", "1 Samuel"},
    {"2sa", "2 Samuel"},
    {"1ki", "1 Rois"},
    {"2ki", "2 Rois"},
    {"1ch", "1 Chroniques"},
    {"2ch", "2 Chroniques"},
    {"1co", "1 Corinthiens"},
    {"2co", "2 Corinthiens"},
    {"1th", "1 Thessaloniciens"},
    {"2th", "2 Thessaloniciens"},
    {"1ti", "1 Timoth\xE9""e"},
    {"2ti", "2 Timoth\xE9""e"},
    {"1pe", "1 Pierre"},
    {"2pe", "2 Pierre"},
    {"1jo", "1 Jean"},
    {"2jo", "2 Jean"},
    {"3jo", "3 Jean"},
}};

template <std::size_t N>
const KeyName* findKey(const std::array<KeyName, N>& rows, std::string_view key) {
    for (const KeyName& row : rows)
        if (row.key == key) return &row;
    return nullptr;
}

const Book* findBookByKey(std::string_view key) {
    for (const Book& book : kBooks)
        if (book.key == key) return &book;
    return nullptr;
}

// Several schemes at once: French (gn, lv, 1r, jn …), English (gen, 1ki, jhn …), the book
// keys in lower case, the deuterocanonical books and the works of Josephus. Each
// abbreviation appears once.
constexpr KeyName kAbbreviationRows[] = {
    {"gn", "Gen\xE8""se"}, {"ge", "Gen\xE8""se"}, {"gen", "Gen\xE8""se"},
    {"ex", "Exode"}, {"exo", "Exode"},
    {"lv", "L\xE9""vitique"}, {"le", "L\xE9""vitique"}, {"lev", "L\xE9""vitique"},
    {"l\xE9""v", "L\xE9""vitique"},
    {"nb", "Nombres"}, {"no", "Nombres"}, {"nu", "Nombres"}, {"nom", "Nombres"},
    {"num", "Nombres"},
    {"dt", "Deut\xE9""ronome"}, {"de", "Deut\xE9""ronome"}, {"deu", "Deut\xE9""ronome"},
    {"js", "Josu\xE9"}, {"jos", "Josu\xE9"},
    {"jg", "Juges"}, {"jug", "Juges"}, {"jdg", "Juges"},
    {"rt", "Ruth"}, {"ru", "Ruth"}, {"rut", "Ruth"},
    {"1s", "1 Samuel"}, {"1sa", "1 Samuel"}, {"1sm", "1 Samuel"},
    {"2s", "2 Samuel"}, {"2sa", "2 Samuel"}, {"2sm", "2 Samuel"},
    {"1r", "1 Rois"}, {"1ro", "1 Rois"}, {"1ki", "1 Rois"},
    {"2r", "2 Rois"}, {"2ro", "2 Rois"}, {"2ki", "2 Rois"},
    {"1ch", "1 Chroniques"}, {"1cr", "1 Chroniques"},
    {"2ch", "2 Chroniques"}, {"2cr", "2 Chroniques"},
    {"esd", "Esdras"}, {"esr", "Esdras"}, {"ezr", "Esdras"},
    {"ne", "N\xE9""h\xE9""mie"}, {"neh", "N\xE9""h\xE9""mie"}, {"n\xE9", "N\xE9""h\xE9""mie"},
    {"n\xE9""h", "N\xE9""h\xE9""mie"},
    {"est", "Esther"},
    {"jb", "Job"}, {"job", "Job"},
    {"ps", "Psaumes"}, {"psa", "Psaumes"}, {"psm", "Psaumes"},
    {"pr", "Proverbes"}, {"pro", "Proverbes"}, {"prv", "Proverbes"},
    {"ec", "Eccl\xE9""siaste"}, {"ecc", "Eccl\xE9""siaste"}, {"ecl", "Eccl\xE9""siaste"},
    {"qo", "Eccl\xE9""siaste"},
    {"ct", "Cantique des cantiques"}, {"ca", "Cantique des cantiques"},
    {"can", "Cantique des cantiques"}, {"cc", "Cantique des cantiques"},
    {"sol", "Cantique des cantiques"}, {"sos", "Cantique des cantiques"},
    {"es", "Esa\xEF""e"}, {"esa", "Esa\xEF""e"}, {"is", "Esa\xEF""e"}, {"isa", "Esa\xEF""e"},
    {"jr", "J\xE9""r\xE9""mie"}, {"jer", "J\xE9""r\xE9""mie"}, {"j\xE9", "J\xE9""r\xE9""mie"},
    {"j\xE9""r", "J\xE9""r\xE9""mie"},
    {"lm", "Lamentations"}, {"la", "Lamentations"}, {"lam", "Lamentations"},
    {"ez", "Ez\xE9""chiel"}, {"eze", "Ez\xE9""chiel"}, {"ezk", "Ez\xE9""chiel"},
    {"dn", "Daniel"}, {"da", "Daniel"}, {"dan", "Daniel"},
    {"os", "Os\xE9""e"}, {"ose", "Os\xE9""e"}, {"ho", "Os\xE9""e"}, {"hos", "Os\xE9""e"},
    {"jl", "Jo\xEB""l"}, {"joe", "Jo\xEB""l"}, {"jo\xEB", "Jo\xEB""l"},
    {"am", "Amos"}, {"amo", "Amos"},
    {"ab", "Abdias"}, {"abd", "Abdias"}, {"ob", "Abdias"}, {"oba", "Abdias"},
    {"jon", "Jonas"}, {"jnh", "Jonas"},
    {"mi", "Mich\xE9""e"}, {"mic", "Mich\xE9""e"},
    {"na", "Nahoum"}, {"nah", "Nahoum"},
    {"ha", "Habaquq"}, {"hab", "Habaquq"},
    {"so", "Sophonie"}, {"sop", "Sophonie"}, {"zep", "Sophonie"},
    {"ag", "Agg\xE9""e"}, {"agg", "Agg\xE9""e"}, {"hag", "Agg\xE9""e"},
    {"za", "Zacharie"}, {"zac", "Zacharie"}, {"zec", "Zacharie"},
    {"ml", "Malachie"}, {"mal", "Malachie"},
    {"mt", "Matthieu"}, {"mat", "Matthieu"},
    {"mc", "Marc"}, {"mr", "Marc"}, {"mk", "Marc"}, {"mar", "Marc"},
    {"lc", "Luc"}, {"lu", "Luc"}, {"lk", "Luc"}, {"luc", "Luc"}, {"luk", "Luc"},
    {"jn", "Jean"}, {"jea", "Jean"}, {"joh", "Jean"}, {"jhn", "Jean"},
    {"ac", "Actes"}, {"act", "Actes"},
    {"rm", "Romains"}, {"ro", "Romains"}, {"rom", "Romains"},
    {"1co", "1 Corinthiens"}, {"2co", "2 Corinthiens"},
    {"ga", "Galates"}, {"gal", "Galates"},
    {"ep", "Eph\xE9""siens"}, {"eph", "Eph\xE9""siens"},
    {"ph", "Philippiens"}, {"phi", "Philippiens"}, {"php", "Philippiens"},
    {"col", "Colossiens"},
    {"1th", "1 Thessaloniciens"}, {"1ts", "1 Thessaloniciens"},
    {"2th", "2 Thessaloniciens"}, {"2ts", "2 Thessaloniciens"},
    {"1tm", "1 Timoth\xE9""e"}, {"1ti", "1 Timoth\xE9""e"},
    {"2tm", "2 Timoth\xE9""e"}, {"2ti", "2 Timoth\xE9""e"},
    {"tt", "Tite"}, {"tit", "Tite"},
    {"phm", "Phil\xE9""mon"},
    {"he", "H\xE9""breux"}, {"heb", "H\xE9""breux"}, {"h\xE9", "H\xE9""breux"},
    {"h\xE9""b", "H\xE9""breux"},
    {"jc", "Jacques"}, {"jq", "Jacques"}, {"jac", "Jacques"}, {"jas", "Jacques"},
    {"jam", "Jacques"},
    {"1p", "1 Pierre"}, {"1pi", "1 Pierre"}, {"1pe", "1 Pierre"},
    {"2p", "2 Pierre"}, {"2pi", "2 Pierre"}, {"2pe", "2 Pierre"},
    {"1j", "1 Jean"}, {"1jn", "1 Jean"}, {"1jo", "1 Jean"},
    {"2j", "2 Jean"}, {"2jn", "2 Jean"}, {"2jo", "2 Jean"},
    {"3j", "3 Jean"}, {"3jn", "3 Jean"}, {"3jo", "3 Jean"},
    {"jd", "Jude"}, {"jud", "Jude"}, {"jde", "Jude"},
    {"ap", "R\xE9""v\xE9""lation"}, {"apo", "R\xE9""v\xE9""lation"},
    {"re", "R\xE9""v\xE9""lation"}, {"rev", "R\xE9""v\xE9""lation"},
    {"rv", "R\xE9""v\xE9""lation"}, {"r\xE9""v", "R\xE9""v\xE9""lation"},
    // Further books of the Greek canon.
    {"esg", "Esther grec"},
    {"jdt", "Judith"},
    {"tb", "Tobit"}, {"tob", "Tobit"},
    {"1m", "1 Maccab\xE9""es"}, {"1ma", "1 Maccab\xE9""es"},
    {"2m", "2 Maccab\xE9""es"}, {"2ma", "2 Maccab\xE9""es"},
    {"3m", "3 Maccab\xE9""es"}, {"3ma", "3 Maccab\xE9""es"},
    {"4m", "4 Maccab\xE9""es"}, {"4ma", "4 Maccab\xE9""es"},
    {"sg", "Sagesse"}, {"sag", "Sagesse"}, {"wis", "Sagesse"},
    {"si", "Siracide"}, {"sir", "Siracide"},
    {"ba", "Baruch"}, {"bar", "Baruch"},
    {"epj", "Lettre de J\xE9""r\xE9""mie"},
    {"dng", "Daniel grec"},
    // Works of Josephus.
    {"aj", "Antiquit\xE9""s juda\xEF""ques"},
    {"bj", "Guerre des Juifs"}, {"gj", "Guerre des Juifs"},
};

}  // namespace

const std::span<const KeyName> kBookAbbreviations{kAbbreviationRows};

std::string fctRefVerset(std::string_view key) {
    const std::string_view k = trimView(key);
    if (const KeyName* row = findKey(kRefVersetBefore, k)) return std::string(row->name);
    if (const Book* book = findBookByKey(k)) return std::string(book->french);
    if (const KeyName* row = findKey(kRefVersetAfter, k)) return std::string(row->name);
    if (const KeyName* row = findKey(kJosephusAndSeptuagint, k)) return std::string(row->name);
    return std::string(k);
}

std::string bookTitleForKey(std::string_view key) {
    if (const Book* book = findBookByKey(key)) return std::string(book->french);
    // The Septuagint text keys the Letter of Jeremiah "Epj" as well as "Spj".
    if (key == "Epj") return "Lettre de J\xE9""r\xE9""mie";
    if (const KeyName* row = findKey(kJosephusAndSeptuagint, key)) return std::string(row->name);
    // The query's result references keep the shortened keys of Leviticus and Revelation.
    if (key == "Le" || key == "Re") return std::string(findKey(kRefVersetAfter, key)->name);
    if (const KeyName* row = findKey(kPhilo, key)) return std::string(row->name);
    return {};
}

std::string fctRefversLivre(std::string_view abbreviation) {
    for (const KeyName& row : kBookAbbreviations)
        if (row.key == abbreviation) return std::string(row.name);
    return {};
}

}  // namespace orvanel
