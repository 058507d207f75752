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

// Work code to French work title for the corpora of the concordances. A row holds one key, or
// two spellings of it (the second as some files write it).
struct TitleRow {
    std::string_view key;
    std::string_view altKey;
    std::string_view title;
};

// The Apostolic Fathers (42 rows).
constexpr TitleRow kApostolicFathersTitles[] = {
    {"1Cl", "", "1\xE8""re de Cl\xE9""ment"},
    {"2Cl", "", "2\xE8""me de Cl\xE9""ment"},
    {"Brn", "", "Ep\xEE""tre de Barnab\xE9"},
    {"Dio", "", "Lettre \xE0"" Diogn\xE8""te"},
    {"IEp", "Iep", "Ignace - 1\xE8""re Eph\xE9""siens"},
    {"IIEp", "IIep", "Ignace - 2\xE8""me Eph\xE9""siens"},
    {"IMg", "Img", "Ignace - aux Magn\xE9""siens"},
    {"ITr", "Itr", "Ignace - aux Tralliens"},
    {"IRo", "Iro", "Ignace - aux Romains"},
    {"IPh", "Iph", "Ignace - aux Philadelphiens"},
    {"ISm", "Ism", "Ignace - aux Smyrniotes"},
    {"IPo", "Ipo", "Ignace - \xE0"" Polycarpe"},
    {"Pol", "", "Polycarpe - aux Philippiens"},
    {"MPo", "Mpo", "Martyr de Polycarpe"},
    {"Did", "", "La Didach\xE8"},
    {"HV1", "Hv1", "Hermas - Vision 1"},
    {"HV2", "Hv2", "Hermas - Vision 2"},
    {"HV3", "Hv3", "Hermas - Vision 3"},
    {"HV4", "Hv4", "Hermas - Vision 4"},
    {"HV5", "Hv5", "Hermas - Vision 5"},
    {"HMA", "Hma", "Hermas - Pr\xE9""cepte 1"},
    {"HMB", "Hmb", "Hermas - Pr\xE9""cepte 2"},
    {"HMC", "Hmc", "Hermas - Pr\xE9""cepte 3"},
    {"HMD", "Hmd", "Hermas - Pr\xE9""cepte 4"},
    {"HME", "Hme", "Hermas - Pr\xE9""cepte 5"},
    {"HMF", "Hmf", "Hermas - Pr\xE9""cepte 6"},
    {"HMG", "Hmg", "Hermas - Pr\xE9""cepte 7"},
    {"HMH", "Hmh", "Hermas - Pr\xE9""cepte 8"},
    {"HMI", "Hmi", "Hermas - Pr\xE9""cepte 9"},
    {"HMJ", "Hmj", "Hermas - Pr\xE9""cepte 10"},
    {"HMK", "Hmk", "Hermas - Pr\xE9""cepte 11"},
    {"HML", "Hml", "Hermas - Pr\xE9""cepte 12"},
    {"HSA", "Hsa", "Hermas - Similitudes 1"},
    {"HSB", "Hsb", "Hermas - Similitudes 2"},
    {"HSC", "Hsc", "Hermas - Similitudes 3"},
    {"HSD", "Hsd", "Hermas - Similitudes 4"},
    {"HSE", "Hse", "Hermas - Similitudes 5"},
    {"HSF", "Hsf", "Hermas - Similitudes 6"},
    {"HSG", "Hsg", "Hermas - Similitudes 7"},
    {"HSH", "Hsh", "Hermas - Similitudes 8"},
    {"HSI", "Hsi", "Hermas - Similitudes 9"},
    {"HSJ", "Hsj", "Hermas - Similitudes 10"},
};
// The Ante-Nicene Fathers (74 rows): the upper-case key and the key with only its first letter upper-case.
constexpr TitleRow kAnteNiceneTitles[] = {
    {"JAP", "Jap", "Justin - Apologie"},
    {"DJT", "Dtj", "Justin - Dialogue avec Tryphon"},
    {"JDI", "Jdi", "Justin - Discours avec les Grecs"},
    {"JHG", "Jhg", "Justin - Adresse aux Grecs"},
    {"JSG", "Jsg", "Justin - Sur le gouvernement de Dieu"},
    {"FJR", "Fjr", "Justin - Fragments sur la R\xE9""surrection"},
    {"IH1", "Ih1", "Ir\xE9""n\xE9""e - Contre les H\xE9""r\xE9""sies Livre 1"},
    {"IH2", "Ih2", "Ir\xE9""n\xE9""e - Contre les H\xE9""r\xE9""sies Livre 2"},
    {"IH3", "Ih3", "Ir\xE9""n\xE9""e - Contre les H\xE9""r\xE9""sies Livre 3"},
    {"IH4", "Ih4", "Ir\xE9""n\xE9""e - Contre les H\xE9""r\xE9""sies Livre 4"},
    {"IH5", "Ih5", "Ir\xE9""n\xE9""e - Contre les H\xE9""r\xE9""sies Livre 5"},
    {"TAG", "Tag", "Tatien - Adresse aux Grecs"},
    {"TAA", "Taa", "Th\xE9""ophile d'Antioche \xE0"" Autolycus"},
    {"PCA", "Pca", "Ath\xE9""nagore - D\xE9""fense des Chr\xE9""tiens"},
    {"ARD", "Ard", "Sur la R\xE9""surrection des morts"},
    {"CEH", "Ceh", "Cl\xE9""ment d'Alexandrie - Exhortation aux cieux"},
    {"CL1", "Cl1", "Cl\xE9""ment d'Alexandrie - P\xE9""dagogue Livre 1"},
    {"CL2", "Cl2", "Cl\xE9""ment d'Alexandrie - P\xE9""dagogue Livre 2"},
    {"CL3", "Cl3", "Cl\xE9""ment d'Alexandrie - P\xE9""dagogue Livre 3"},
    {"CS1", "Cs1", "Cl\xE9""ment d'Alexandrie - Stromates Livre 1"},
    {"CS2", "Cs2", "Cl\xE9""ment d'Alexandrie - Stromates Livre 2"},
    {"CS3", "Cs3", "Cl\xE9""ment d'Alexandrie - Stromates Livre 3"},
    {"CS4", "Cs4", "Cl\xE9""ment d'Alexandrie - Stromates Livre 4"},
    {"CS5", "Cs5", "Cl\xE9""ment d'Alexandrie - Stromates Livre 5"},
    {"CS6", "Cs6", "Cl\xE9""ment d'Alexandrie - Stromates Livre 6"},
    {"CS7", "Cs7", "Cl\xE9""ment d'Alexandrie - Stromates Livre 7"},
    {"CS8", "Cs8", "Cl\xE9""ment d'Alexandrie - Stromates Livre 8"},
    {"TAP", "Tap", "Tertullien - Apologie"},
    {"TID", "Tid", "Tertullien - Sur l'idol\xE2""trie"},
    {"TSH", "Tsh", "Tertullien - Sur les spectacles"},
    {"TCH", "Tch", "Tertullien - Sur le chapelet"},
    {"TTS", "Tts", "Tertullien - A Scapula"},
    {"TAD", "Tas", "Tertullien - Ad Nationes"},
    {"TAJ", "Taj", "Tertullien - R\xE9""ponse aux Juifs"},
    {"TST", "Tst", "Tertullien - Le t\xE9""moignage de l'\xE2""me"},
    {"TPH", "Tph", "Tertullien - Prescription contre les h\xE9""r\xE9""tiques"},
    {"TM1", "Tm1", "Tertullien - Contre Marcion Livre 1"},
    {"TM2", "Tm2", "Tertullien - Contre Marcion Livre 2"},
    {"TM3", "Tm3", "Tertullien - Contre Marcion Livre 3"},
    {"TM4", "Tm4", "Tertullien - Contre Marcion Livre 4"},
    {"TM5", "Tm5", "Tertullien - Contre Marcion Livre 5"},
    {"TAH", "Tah", "Tertullien - Contre Hermog\xE8""ne"},
    {"TAV", "Tav", "Tertullien - Contre les Valentiniens"},
    {"TFC", "Tfc", "Tertullien - Sur la chair du Christ"},
    {"TRF", "Trf", "Tertullien - Sur la r\xE9""surrection de la chair"},
    {"TPR", "Tpr", "Tertullien - Contre Praxeas"},
    {"TSC", "Tsc", "Tertullien - Scorpiace"},
    {"AAH", "Aah", "Tertullien - Contre toutes les h\xE9""r\xE9""sies"},
    {"TOR", "Tor", "Tertullien - Sur la repentance"},
    {"TBA", "Tba", "Tertullien - Sur le bapt\xEA""me"},
    {"TOP", "Top", "Tertullien - Sur la pri\xE8""re"},
    {"TAM", "Tam", "Tertullien - Ad martyras"},
    {"TPF", "Tpf", "Tertullien - Martyr de Perp\xE9""tue et F\xE9""l\xE9""cie"},
    {"TPA", "Tpa", "Tertullien - Sur la patience"},
    {"TPI", "Tpi", "Tertullien - Sur le Pallium"},
    {"TAW", "Taw", "Tertullien - Sur les ornements des femmes"},
    {"TVV", "Tvv", "Tertullien - Sur le voile des vierges"},
    {"THW", "Thw", "Tertullien - A sa femme"},
    {"TEC", "Tec", "Tertullien - Exhortation \xE0"" la chastet\xE9"},
    {"TOM", "Tom", "Tertullien - Sur la monogamie"},
    {"TMD", "Tmd", "Tertullien - Sur la modestie"},
    {"TOF", "Tof", "Tertullien - Sur les f\xEA""tes"},
    {"TFP", "Tfp", "Tertullien - De fuga in persecutione"},
    {"MFO", "Mfo", "Munucius Felix - L'Octavius"},
    {"MFC", "Mfc", "Munucius Felix - Instructions de Commodianus"},
    {"OPP", "Opp", "Orig\xE8""ne - Prologue"},
    {"OP1", "Op1", "Orig\xE8""ne - De Principiis Livre 1"},
    {"OP2", "Op2", "Orig\xE8""ne - De Principiis Livre 2"},
    {"OP3", "Op3", "Orig\xE8""ne - De Principiis Livre 3"},
    {"OP4", "Op4", "Orig\xE8""ne - De Principiis Livre 4"},
    {"OLT", "Olt", "Orig\xE8""ne - Lettres"},
    {"OAC", "Oac", "Orig\xE8""ne - Contre Celse"},
    {"HRH", "Hrh", "Hippolyte - R\xE9""futations de toutes les h\xE9""r\xE9""sies"},
    {"TMC", "Tmc", "Anonyme - Canon de Muratori"},
};
// Homer and Hesiod (6 rows).
constexpr TitleRow kHomerHesiodTitles[] = {
    {"ILI", "", "Hom\xE8""re - Iliade"},
    {"ODY", "", "Hom\xE8""re - Odyss\xE9""e"},
    {"Tgn", "", "H\xE9""siode - Th\xE9""ogonie"},
    {"WAD", "", "Hom\xE8""re - Travaux & Jours"},
    {"HHY", "", "Hom\xE8""re - Hymnes"},
    {"SHI", "", "H\xE9""siode - Bouclier d'H\xE9""rakl\xE8""s"},
};

template <std::size_t N>
const TitleRow* findTitle(const TitleRow (&rows)[N], std::string_view key) {
    for (const TitleRow& row : rows)
        if (row.key == key || (!row.altKey.empty() && row.altKey == key)) return &row;
    return nullptr;
}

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

std::string bookTitleForKey(std::string_view key, KeyRows rows) {
    if (const Book* book = findBookByKey(key)) return std::string(book->french);
    // The Septuagint text keys the Letter of Jeremiah "Epj" as well as "Spj".
    if (key == "Epj") return "Lettre de J\xE9""r\xE9""mie";
    if (const KeyName* row = findKey(kJosephusAndSeptuagint, key)) return std::string(row->name);
    if (rows == KeyRows::WithCorpora) {
        for (const auto* row : {findTitle(kApostolicFathersTitles, key), findTitle(kAnteNiceneTitles, key),
                                findTitle(kHomerHesiodTitles, key)})
            if (row) return std::string(row->title);
    }
    return {};
}

std::string fctRefversLivre(std::string_view abbreviation) {
    for (const KeyName& row : kBookAbbreviations)
        if (row.key == abbreviation) return std::string(row.name);
    return {};
}

}  // namespace orvanel
