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


// The works of the corpora, under the work codes that begin their lines: the Apostolic
// Fathers, the Ante-Nicene Fathers, Homer and Hesiod. A second key is the code's other
// spelling; the titles are those of the analysis window's book lists.
constexpr KeyName kWorkTitleRows[] = {
    // Apostolic Fathers.
    {"1Cl", "1\xE8re de Cl\xE9ment"},
    {"2Cl", "2\xE8me de Cl\xE9ment"},
    {"Brn", "Ep\xEEtre de Barnab\xE9"},
    {"Dio", "Lettre \xE0 Diogn\xE8te"},
    {"IEp", "Ignace - 1\xE8re Eph\xE9siens"},
    {"Iep", "Ignace - 1\xE8re Eph\xE9siens"},
    {"IIEp", "Ignace - 2\xE8me Eph\xE9siens"},
    {"IIep", "Ignace - 2\xE8me Eph\xE9siens"},
    {"IMg", "Ignace - aux Magn\xE9siens"},
    {"Img", "Ignace - aux Magn\xE9siens"},
    {"ITr", "Ignace - aux Tralliens"},
    {"Itr", "Ignace - aux Tralliens"},
    {"IRo", "Ignace - aux Romains"},
    {"Iro", "Ignace - aux Romains"},
    {"IPh", "Ignace - aux Philadelphiens"},
    {"Iph", "Ignace - aux Philadelphiens"},
    {"ISm", "Ignace - aux Smyrniotes"},
    {"Ism", "Ignace - aux Smyrniotes"},
    {"IPo", "Ignace - \xE0 Polycarpe"},
    {"Ipo", "Ignace - \xE0 Polycarpe"},
    {"Pol", "Polycarpe - aux Philippiens"},
    {"MPo", "Martyr de Polycarpe"},
    {"Mpo", "Martyr de Polycarpe"},
    {"Did", "La Didach\xE8"},
    {"HV1", "Hermas - Vision 1"},
    {"Hv1", "Hermas - Vision 1"},
    {"HV2", "Hermas - Vision 2"},
    {"Hv2", "Hermas - Vision 2"},
    {"HV3", "Hermas - Vision 3"},
    {"Hv3", "Hermas - Vision 3"},
    {"HV4", "Hermas - Vision 4"},
    {"Hv4", "Hermas - Vision 4"},
    {"HV5", "Hermas - Vision 5"},
    {"Hv5", "Hermas - Vision 5"},
    {"HMA", "Hermas - Pr\xE9""cepte 1"},
    {"Hma", "Hermas - Pr\xE9""cepte 1"},
    {"HMB", "Hermas - Pr\xE9""cepte 2"},
    {"Hmb", "Hermas - Pr\xE9""cepte 2"},
    {"HMC", "Hermas - Pr\xE9""cepte 3"},
    {"Hmc", "Hermas - Pr\xE9""cepte 3"},
    {"HMD", "Hermas - Pr\xE9""cepte 4"},
    {"Hmd", "Hermas - Pr\xE9""cepte 4"},
    {"HME", "Hermas - Pr\xE9""cepte 5"},
    {"Hme", "Hermas - Pr\xE9""cepte 5"},
    {"HMF", "Hermas - Pr\xE9""cepte 6"},
    {"Hmf", "Hermas - Pr\xE9""cepte 6"},
    {"HMG", "Hermas - Pr\xE9""cepte 7"},
    {"Hmg", "Hermas - Pr\xE9""cepte 7"},
    {"HMH", "Hermas - Pr\xE9""cepte 8"},
    {"Hmh", "Hermas - Pr\xE9""cepte 8"},
    {"HMI", "Hermas - Pr\xE9""cepte 9"},
    {"Hmi", "Hermas - Pr\xE9""cepte 9"},
    {"HMJ", "Hermas - Pr\xE9""cepte 10"},
    {"Hmj", "Hermas - Pr\xE9""cepte 10"},
    {"HMK", "Hermas - Pr\xE9""cepte 11"},
    {"Hmk", "Hermas - Pr\xE9""cepte 11"},
    {"HML", "Hermas - Pr\xE9""cepte 12"},
    {"Hml", "Hermas - Pr\xE9""cepte 12"},
    {"HSA", "Hermas - Similitudes 1"},
    {"Hsa", "Hermas - Similitudes 1"},
    {"HSB", "Hermas - Similitudes 2"},
    {"Hsb", "Hermas - Similitudes 2"},
    {"HSC", "Hermas - Similitudes 3"},
    {"Hsc", "Hermas - Similitudes 3"},
    {"HSD", "Hermas - Similitudes 4"},
    {"Hsd", "Hermas - Similitudes 4"},
    {"HSE", "Hermas - Similitudes 5"},
    {"Hse", "Hermas - Similitudes 5"},
    {"HSF", "Hermas - Similitudes 6"},
    {"Hsf", "Hermas - Similitudes 6"},
    {"HSG", "Hermas - Similitudes 7"},
    {"Hsg", "Hermas - Similitudes 7"},
    {"HSH", "Hermas - Similitudes 8"},
    {"Hsh", "Hermas - Similitudes 8"},
    {"HSI", "Hermas - Similitudes 9"},
    {"Hsi", "Hermas - Similitudes 9"},
    {"HSJ", "Hermas - Similitudes 10"},
    {"Hsj", "Hermas - Similitudes 10"},
    // Ante-Nicene Fathers.
    {"JAP", "Justin - Apologie"},
    {"Jap", "Justin - Apologie"},
    {"DJT", "Justin - Dialogue avec Tryphon"},
    {"Dtj", "Justin - Dialogue avec Tryphon"},
    {"JDI", "Justin - Discours avec les Grecs"},
    {"Jdi", "Justin - Discours avec les Grecs"},
    {"JDi", "Justin - Discours avec les Grecs"},
    {"JHG", "Justin - Adresse aux Grecs"},
    {"Jhg", "Justin - Adresse aux Grecs"},
    {"JSG", "Justin - Sur le gouvernement de Dieu"},
    {"Jsg", "Justin - Sur le gouvernement de Dieu"},
    {"FJR", "Justin - Fragments sur la R\xE9surrection"},
    {"Fjr", "Justin - Fragments sur la R\xE9surrection"},
    {"IH1", "Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 1"},
    {"Ih1", "Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 1"},
    {"IH2", "Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 2"},
    {"Ih2", "Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 2"},
    {"IH3", "Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 3"},
    {"Ih3", "Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 3"},
    {"IH4", "Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 4"},
    {"Ih4", "Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 4"},
    {"IH5", "Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 5"},
    {"Ih5", "Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 5"},
    {"TAG", "Tatien - Adresse aux Grecs"},
    {"Tag", "Tatien - Adresse aux Grecs"},
    {"TAA", "Th\xE9ophile d'Antioche \xE0 Autolycus"},
    {"Taa", "Th\xE9ophile d'Antioche \xE0 Autolycus"},
    {"PCA", "Ath\xE9nagore - D\xE9""fense des Chr\xE9tiens"},
    {"Pca", "Ath\xE9nagore - D\xE9""fense des Chr\xE9tiens"},
    {"ARD", "Ath\xE9nagore - Sur la R\xE9surrections des morts"},
    {"Ard", "Ath\xE9nagore - Sur la R\xE9surrections des morts"},
    {"CEH", "Cl\xE9ment d'Alexandrie - Exhoration aux cieux"},
    {"Ceh", "Cl\xE9ment d'Alexandrie - Exhoration aux cieux"},
    {"CL1", "Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 1"},
    {"Cl1", "Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 1"},
    {"CI1", "Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 1"},
    {"CL2", "Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 2"},
    {"Cl2", "Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 2"},
    {"CI2", "Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 2"},
    {"CL3", "Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 3"},
    {"Cl3", "Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 3"},
    {"CI3", "Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 3"},
    {"CS1", "Cl\xE9ment d'Alexandrie - Stromates Livre 1"},
    {"Cs1", "Cl\xE9ment d'Alexandrie - Stromates Livre 1"},
    {"CS2", "Cl\xE9ment d'Alexandrie - Stromates Livre 2"},
    {"Cs2", "Cl\xE9ment d'Alexandrie - Stromates Livre 2"},
    {"CS3", "Cl\xE9ment d'Alexandrie - Stromates Livre 3"},
    {"Cs3", "Cl\xE9ment d'Alexandrie - Stromates Livre 3"},
    {"CS4", "Cl\xE9ment d'Alexandrie - Stromates Livre 4"},
    {"Cs4", "Cl\xE9ment d'Alexandrie - Stromates Livre 4"},
    {"CS5", "Cl\xE9ment d'Alexandrie - Stromates Livre 5"},
    {"Cs5", "Cl\xE9ment d'Alexandrie - Stromates Livre 5"},
    {"CS6", "Cl\xE9ment d'Alexandrie - Stromates Livre 6"},
    {"Cs6", "Cl\xE9ment d'Alexandrie - Stromates Livre 6"},
    {"CS7", "Cl\xE9ment d'Alexandrie - Stromates Livre 7"},
    {"Cs7", "Cl\xE9ment d'Alexandrie - Stromates Livre 7"},
    {"CS8", "Cl\xE9ment d'Alexandrie - Stromates Livre 8"},
    {"Cs8", "Cl\xE9ment d'Alexandrie - Stromates Livre 8"},
    {"TAP", "Tertullien - Apologie"},
    {"Tap", "Tertullien - Apologie"},
    {"TID", "Tertullien - Sur l'idol\xE2trie"},
    {"Tid", "Tertullien - Sur l'idol\xE2trie"},
    {"TSH", "Tertullien - Sur les spectacles"},
    {"Tsh", "Tertullien - Sur les spectacles"},
    {"TCH", "Tertullien - Sur le chapelet"},
    {"Tch", "Tertullien - Sur le chapelet"},
    {"TTS", "Tertullien - A Scapula"},
    {"Tts", "Tertullien - A Scapula"},
    {"TAD", "Tertullien - Ad Nationes"},
    {"Tas", "Tertullien - Ad Nationes"},
    {"TAJ", "Tertullien - R\xE9ponse aux Juifs"},
    {"Taj", "Tertullien - R\xE9ponse aux Juifs"},
    {"TST", "Tertullien - Le t\xE9moignage de l'\xE2me"},
    {"Tst", "Tertullien - Le t\xE9moignage de l'\xE2me"},
    {"TPH", "Tertullien - Prescription contre les h\xE9r\xE9tiques"},
    {"Tph", "Tertullien - Prescription contre les h\xE9r\xE9tiques"},
    {"TM1", "Tertullien - Contre Marcion Livre 1"},
    {"Tm1", "Tertullien - Contre Marcion Livre 1"},
    {"TM2", "Tertullien - Contre Marcion Livre 2"},
    {"Tm2", "Tertullien - Contre Marcion Livre 2"},
    {"TM3", "Tertullien - Contre Marcion Livre 3"},
    {"Tm3", "Tertullien - Contre Marcion Livre 3"},
    {"TM4", "Tertullien - Contre Marcion Livre 4"},
    {"Tm4", "Tertullien - Contre Marcion Livre 4"},
    {"TM5", "Tertullien - Contre Marcion Livre 5"},
    {"Tm5", "Tertullien - Contre Marcion Livre 5"},
    {"TAH", "Tertullien - Contre Hermog\xE8ne"},
    {"Tah", "Tertullien - Contre Hermog\xE8ne"},
    {"TAV", "Tertullien - Contre les Valentiniens"},
    {"Tav", "Tertullien - Contre les Valentiniens"},
    {"TFC", "Tertullien - Sur la chair du Christ"},
    {"Tfc", "Tertullien - Sur la chair du Christ"},
    {"TRF", "Tertullien - Sur la r\xE9surrection de la chair"},
    {"Trf", "Tertullien - Sur la r\xE9surrection de la chair"},
    {"TPR", "Tertullien - Contre Praxeas"},
    {"Tpr", "Tertullien - Contre Praxeas"},
    {"TSC", "Tertullien - Scorpiace"},
    {"Tsc", "Tertullien - Scorpiace"},
    {"AAH", "Tertullien - Contre toutes les h\xE9r\xE9sies"},
    {"Aah", "Tertullien - Contre toutes les h\xE9r\xE9sies"},
    {"TOR", "Tertullien - Sur la repentance"},
    {"Tor", "Tertullien - Sur la repentance"},
    {"TBA", "Tertullien - Sur le bapt\xEAme"},
    {"Tba", "Tertullien - Sur le bapt\xEAme"},
    {"TBa", "Tertullien - Sur le bapt\xEAme"},
    {"TOP", "Tertullien - Sur la pri\xE8re"},
    {"Top", "Tertullien - Sur la pri\xE8re"},
    {"TAM", "Tertullien - Ad martyras"},
    {"Tam", "Tertullien - Ad martyras"},
    {"TPF", "Tertullien - Martyr de Perp\xE9tue et F\xE9l\xE9""cie"},
    {"Tpf", "Tertullien - Martyr de Perp\xE9tue et F\xE9l\xE9""cie"},
    {"TPA", "Tertullien - Sur la patience"},
    {"Tpa", "Tertullien - Sur la patience"},
    {"TPI", "Tertullien - Sur le Pallium"},
    {"Tpi", "Tertullien - Sur le Pallium"},
    {"TPl", "Tertullien - Sur le Pallium"},
    {"TAW", "Tertullien - Sur les ornements des femmes"},
    {"Taw", "Tertullien - Sur les ornements des femmes"},
    {"TVV", "Tertullien - Sur le voile des vierges"},
    {"Tvv", "Tertullien - Sur le voile des vierges"},
    {"THW", "Tertullien - A sa femme"},
    {"Thw", "Tertullien - A sa femme"},
    {"TEC", "Tertullien - Exhortation \xE0 la chastet\xE9"},
    {"Tec", "Tertullien - Exhortation \xE0 la chastet\xE9"},
    {"TOM", "Tertullien - Sur la monogamie"},
    {"Tom", "Tertullien - Sur la monogamie"},
    {"TMD", "Tertullien - Sur la modestie"},
    {"Tmd", "Tertullien - Sur la modestie"},
    {"TOF", "Tertullien - Sur les f\xEAtes"},
    {"Tof", "Tertullien - Sur les f\xEAtes"},
    {"TFP", "Tertullien - De fuga in persecutione"},
    {"Tfp", "Tertullien - De fuga in persecutione"},
    {"MFO", "Munucius Felix - L'Octavius"},
    {"Mfo", "Munucius Felix - L'Octavius"},
    {"MFC", "Munucius Felix - Instructions de Commodianus"},
    {"Mfc", "Munucius Felix - Instructions de Commodianus"},
    {"OPP", "Orig\xE8ne - Prologue"},
    {"Opp", "Orig\xE8ne - Prologue"},
    {"OP1", "Orig\xE8ne - De Principiis Livre 1"},
    {"Op1", "Orig\xE8ne - De Principiis Livre 1"},
    {"OP2", "Orig\xE8ne - De Principiis Livre 2"},
    {"Op2", "Orig\xE8ne - De Principiis Livre 2"},
    {"OP3", "Orig\xE8ne - De Principiis Livre 3"},
    {"Op3", "Orig\xE8ne - De Principiis Livre 3"},
    {"OP4", "Orig\xE8ne - De Principiis Livre 4"},
    {"Op4", "Orig\xE8ne - De Principiis Livre 4"},
    {"OLT", "Orig\xE8ne - Lettres"},
    {"Olt", "Orig\xE8ne - Lettres"},
    {"OLt", "Orig\xE8ne - Lettres"},
    {"OAC", "Orig\xE8ne - Contre Celse"},
    {"Oac", "Orig\xE8ne - Contre Celse"},
    {"HRH", "Hippolyte - R\xE9""futation de toutes les h\xE9r\xE9sies"},
    {"Hrh", "Hippolyte - R\xE9""futation de toutes les h\xE9r\xE9sies"},
    {"TMC", "Anonyme - Canon de Muratori"},
    {"Tmc", "Anonyme - Canon de Muratori"},
    // Homer and Hesiod.
    {"ILI", "Hom\xE8re - Iliade"},
    {"ODY", "Hom\xE8re - Odyss\xE9""e"},
    {"Tgn", "H\xE9siode - Th\xE9ogonie"},
    {"WAD", "H\xE9siode - Travaux & Jours"},
    {"HHY", "Hom\xE8re - Hymnes"},
    {"SHI", "H\xE9siode - Bouclier d'H\xE9rakl\xE8s"},
    {"Shi", "H\xE9siode - Bouclier d'H\xE9rakl\xE8s"},
};

}  // namespace

const std::span<const KeyName> kBookAbbreviations{kAbbreviationRows};
const std::span<const KeyName> kWorkTitles{kWorkTitleRows};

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
    // The query's result references keep the shortened keys of Leviticus and Revelation.
    if (key == "Le" || key == "Re") return std::string(findKey(kRefVersetAfter, key)->name);
    if (rows == KeyRows::WithCorpora) {
        for (const KeyName& row : kWorkTitles)
            if (row.key == key) return std::string(row.name);
        if (const KeyName* row = findKey(kPhilo, key)) return std::string(row->name);
    }
    return {};
}

std::string canonicalBookName(std::string_view name) {
    // The one-word names of the texts' own files that no book list holds.
    static constexpr KeyName kOtherNames[] = {{"Apocalypse", "R\xE9v\xE9lation"}, {"Habakuk", "Habaquq"}};
    for (const KeyName& row : kOtherNames)
        if (row.key == name) return std::string(row.name);
    return std::string(name);
}

std::string fctRefversLivre(std::string_view abbreviation) {
    for (const KeyName& row : kBookAbbreviations)
        if (row.key == abbreviation) return std::string(row.name);
    return {};
}

}  // namespace orvanel
