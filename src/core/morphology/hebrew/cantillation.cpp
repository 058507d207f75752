#include "core/morphology/hebrew/cantillation.h"

#include "core/text/cp1252.h"
#include "core/text/datafolder.h"

#include <span>

namespace orvanel {

namespace {

// How a row with two signs matches.
enum class Match : unsigned char { One, Either, Both };

struct AccentRow {
    std::string_view sign;
    std::string_view otherSign;  // empty for a row with one sign
    Match match;
    std::string_view shown;
    std::string_view name;
    std::string_view remark;  // empty: the row has none
};

// Remarks that both systems use.
constexpr std::string_view kMounaHRemark =
    "Appel\xE9 aussi <i>shofar holekh</i>. Suivi d'un passeq > legarm\xEBh (disj.)";
constexpr std::string_view kMahpakhRemark =
    "Appel\xE9 aussi <i>shofar mehouppakh</i>. Pr\xE9""c\xE8""de souvent le pashta.";
constexpr std::string_view kAzlaRemark =
    "associ\xE9 au geresh, s'appelle aussi qadma. Ressemble au pashta (disj.) mais <u>dans</u> le mot.";
constexpr std::string_view kGalgalRemark = "Rare (16 fois). Associ\xE9 \xE0 pazer gadol.";
constexpr std::string_view kShalsheletRemark =
    "Tr\xE8s rare (7 fois). Remplace le segolta en t\xEAte d'une phrase. Pause = 5/7";

// Prose system. Rows 1 to 19 are disjunctive, 20 to 28 conjunctive; the meteg and the
// maqef rows come after and apply only when nothing before them matched.
constexpr AccentRow kProse[] = {
    {"`", "", Match::One, "`", "sof passouq", "fin de verset. Pause = 7/7"},
    {"\xEB", "", Match::One, "\xEB", "zaqef",
     "fin de deuxi\xE8me partie dans un verset de 3 parties. Pause = 4/7"},
    {"_", "+", Match::Either, "_", "atnaH", "c\xE9sure principale, milieu de verset.Pause = 6/7"},
    {"\xE8", "", Match::One, "\xE8", "segolta",
     "en fin de mot, si 5 ou 6 c\xE9sures dans le verset, se trouve \xE0 la 4e ou 5 avant l'atnaH. Pas "
     "obligatoirement sur l'accent tonique. Pr\xE9""c\xE9""d\xE9 par le zarqa. Pause = 5/7"},
    {"\xA6", "", Match::One, "\xA6", "shalshelet", kShalsheletRemark},
    {"\xEA", "", Match::One, "\xEA", "zaqef qat\xF4n",
     "Marque un arr\xEAt dans le d\xE9roulement du verset. Sous-divison de l'atnaH. Pause = 4/7"},
    {"\xA7", "", Match::One, "\xA7", "zaqef gadol",
     "Comme zaqef qat\xF4n. Utilis\xE9 si l'accent qui pr\xE9""c\xE8""de n'est <u>pas</u> conjonctif. Pause = 4/7"},
    {"\xAA", "\xA9", Match::Either, "\xAA", "rebia",
     "Pause pour annoncer la suite. Un peu comme le zaqef, mais prolonge car, si \xE9tat construit, "
     "renforce la grammaire. Pause = 3/7"},
    {"\xDE", "", Match::One, "\xDE", "tiphHa",
     "Pr\xE9""c\xE8""de toujours l'atnaH ou le sillouq. Dans un verset court, marque c\xE9sure principale \xE0 la "
     "place de l'atnaH. Peut \xEAtre disjonctif majeur ou mineur. Pause = 2/7"},
    {"\xE9", "", Match::One, "\xE9", "zarqa", "Pr\xE9""c\xE8""de le segolta. Pause = 1/7"},
    {"\x91", "", Match::One, "\x91", "pashta",
     "Ressemble \xE0 l'azla, mais \xE0 la fin du mot. Est r\xE9p\xE9t\xE9 sur l'avant-derni\xE8re syllabe si elle est "
     "tonique. Pr\xE9""c\xE8""de le zaqef. Pause = 1/7"},
    {"\x85", "", Match::One, "\x85", "jetib",
     "Au lieu du pashta dans des mots monosyllabiques ou ayant le ton sur la 1\xE8re syllabe <u>si</u> "
     "l'accent qui pr\xE9""c\xE8""de n'est pas conjonctif. Pause = 1/7"},
    {"\xB2", "\xB1", Match::Either, "\xB2", "tevir",
     "Prolonge la voix. Annonce souvent une longue proposition. Pr\xE9""c\xE8""de le tiphHa. Pause = 1/7"},
    {"\xF8", "\xF7", Match::Either, "\xF8", "geresh", "Pr\xE9""c\xE8""de le rebia. Pause = 1/7"},
    {"\xFA", "\xF9", Match::Either, "\xFA", "gersha\xEFm",
     "Rare (16 fois). Au lieu du geresh, si ton sur la derni\xE8re syllabe ou si pas d'azla avant. "
     "Pause = 1/7"},
    {"\x87", "", Match::One, "\x87", "pazer", "Pr\xE9""curseur du rebia. Pause = 1/7"},
    {"\xA1", "", Match::One, "\xA1", "pazer gadol (ou qarn\xE9 phara)",
     "Rare (16 fois). Cf. galgal (conjonctif) auquel il est associ\xE9. Pause = 1/7"},
    {"\xE4", "", Match::One, "\xE4", "legarm\xEBh",
     "C'est le mounaH (conjonctif) avec le passeq. Annonce souvent le rebia."},
    {"\x9F", "", Match::One, "\x9F", "passeq",
     "Entre deux mots. Arr\xEAte la lecture, mais sans perdre le sens. 480 cas."},
    {"\xE5", "", Match::One, "\xE5", "mounaH", kMounaHRemark},
    {"\xDB", "", Match::One, "\xDB", "mahpakh", kMahpakhRemark},
    {"\xEE", "", Match::One, "\xEE", "merkha", ""},
    {"\xA2", "", Match::One, "\xA2", "merkha kefoula", ""},
    {"\xF4", "", Match::One, "\xF4", "darga", ""},
    {"\x92", "", Match::One, "\x92", "azla", kAzlaRemark},
    {"\x95", "", Match::One, "\x95", "telisha qetana", "(fin du mot) conjonctif 'dilatant'."},
    {"\xE7", "", Match::One, "\xE7", "galgal (ou jeraH)", kGalgalRemark},
    {"=", "", Match::One, "=", "majela",
     "Comparable au tiphHa. Pour indiquer un ton secondaire dans un mot ou groupe de mots qui ont "
     "un sillouq ou un atnaH."},
};
constexpr std::size_t kProseDisjunctiveRows = 19;

constexpr AccentRow kMeteg = {
    "(", "", Match::One, "(", "meteg",
    "petit trait vertical plac\xE9 \xE0 gauche d'une voyelle pour indiquer un accent tonique secondaire. "
    "En fin de verset, et accompagn\xE9 du <i>sof passouq  </i> </font><font face='Bwhebb' size ='6'>`"
    "</font> il s'agit du <font color='red'>sillouq</font>."};
constexpr AccentRow kMaqef = {
    "-", "", Match::One, "-", "maqef",
    "simple trait d'union qui joint deux ou plusieurs mots unis par le sens. Il sont alors suppos\xE9s "
    "n'en former qu'un seul, l'accent principal se porte sur le dernier, et la vocalisation tend \xE0 "
    "s'all\xE9ger."};

// Poetic system. Rows 1 to 12 are disjunctive, 13 to 20 conjunctive; rows 19 and 20 turn
// the disjunctive mark off when they match.
constexpr AccentRow kPoetic[] = {
    {"`", "", Match::One, "`", "sof passouq", "fin de verset. Pause = 7/7"},
    {"\xF1", "", Match::One, "\xF1", "\xF4leh veyored", "Pause plus importante que l'atnaH. Pause = 6/7"},
    {"=", "+", Match::Either, "=", "atnaH", "Pause moins forte que \xF4leh veyored. Pause = 5/7"},
    {"\xAA", "", Match::One, "\xAA", "rebia gadol", "syst\xE8me ordinaire."},
    {"\xAA", "\xF7", Match::Both, "\xAA \xF7", "rebia mougrash", "Rebia avec gueresh"},
    {"\xA6", "", Match::One, "\xA6", "Grand shalshelet", kShalsheletRemark},
    {"\xAB", "\xE9", Match::Either, "\xE9", "tsinor", "Cf. Syst\xE8me ordinaire: zarka."},
    {"\xA9", "", Match::One, "\xA9", "rebia qat\xF4n", "se place devant \xF4leh veyored."},
    {"\xE2", "", Match::One, "\xE2", "deHi", "ou tihBa pr\xE9positif."},
    {"\xB3", "", Match::One, "\xB3", "pazer", "cf. syst\xE8me ordinaire."},
    {"\x9F", "", Match::One, "\x9F", "mehouppakh legarmeh", "c'est le shofar mehouppakh avec le passeq"},
    {"\x9F", "\x93", Match::Both, "\x9F", "azla legarmeh", "c'est l'azla avec le passeq"},
    {"\xE5", "", Match::One, "\xE5", "mounaH", kMounaHRemark},
    {"\xED", "", Match::One, "\xED", "yillou\xEF", "appel\xE9 aussi mounaH sup\xE9rieur."},
    {"\xDE", "", Match::One, "\xDE", "tarHa", "s'oppose au deHi (disj. pr\xE9positif)."},
    {"\xE7", "", Match::One, "\xE7", "galgal (ou jeraH)", kGalgalRemark},
    {"\x92", "\x93", Match::Either, "\x92", "azla", kAzlaRemark},
    {"\xDB", "", Match::One, "\xDB", "mahpakh", kMahpakhRemark},
    {"\xA6", "", Match::One, "\xA6", "petit shalshelet", "s'oppose au grand shalshelet (disjonctif)."},
    {"\xAB", "", Match::One, "\xAB", "tsinorit",
     "a la m\xEAme forme que tsinor (disj.) ; se met sur une <u>syllabe ouverte</u> devant merkha ou "
     "mehouppakh."},
};
constexpr std::size_t kPoeticDisjunctiveRows = 12;
constexpr std::size_t kPoeticFirstOffRow = 18;  // rows 19 and 20, counted from 0

constexpr std::string_view kNoResult = "Pas de r\xE9sultat";
constexpr std::string_view kPentateuchNote =
    "Le Pentateuque, en vue de la lecture dans la synagogue, est divis\xE9 en 54 <i>sections</i>(<font "
    "face = 'Bwhebb' size = '4'>hvrp</font>). Une section est dite ouverte (<font face='Bwhebb' "
    "size='4'>hxwtp</font>) quand la section suivante doit \xEAtre \xE9""crite \xE0 la ligne suivante; elle est "
    "dite <i>ferm\xE9""e</i> (<font face='Bwhebb' size='4'>hmwts</font>) dans le cas contraire. Ces "
    "grandes sections sont indiqu\xE9""es par <font face ='Bwhebb'>ppp</font> (p. ex. Ex 30.11) ou <font "
    "face='Bwhebb'>sss</font> (par ex. Ex 38.21). Elles sont subdivis\xE9""es en petites sections "
    "indiqu\xE9""es par <font face='Bwhebb'>p</font> ou <font face='Bwhebb'>s</font> (par ex. Gn 1.6, "
    "3.16). Cf. Jo\xFCon \xA7""16 <i>c</i>";

bool matches(const AccentRow& row, std::string_view word) {
    switch (row.match) {
        case Match::One: return contains(word, row.sign);
        case Match::Either: return contains(word, row.sign) || contains(word, row.otherSign);
        case Match::Both: return contains(word, row.sign) && contains(word, row.otherSign);
    }
    return false;
}

struct Reading {
    const AccentRow* row = nullptr;  // the last matching row
    bool disjunctive = false;
};

std::string explanation(const AccentRow& row) {
    std::string text = "<font color='red'>";
    text += row.name;
    text += "</font><font color='black'>";
    if (!row.remark.empty()) {
        text += " : ";
        text += row.remark;
    }
    return text;
}

CantillationPage buildPage(std::string_view word, const Reading& r) {
    CantillationPage p;
    p.matched = r.row != nullptr;
    p.disjunctive = r.disjunctive;
    const std::string_view shown = r.row ? r.row->shown : std::string_view{};
    p.shownSign = shown;

    std::string_view label = "l'accent :";
    if (shown != "-")
        label = r.disjunctive ? "l'accent <strong>disjonctif</strong> :"
                              : "l'accent <strong>conjonctif</strong> :";
    std::string& page = p.page;
    page = "<font face='Bwhebb' size = '7'>";
    page += word;
    page += "</font> <font face='Times' size='4'>Pr\xE9sence de ";
    page += label;
    page += "  &curren;&curren;&curren;<font face='Bwhebb' size = '18' color = 'red'>";
    page += shown;
    page += " <br></font><font face='Times' size='4'>";
    if (r.row) page += explanation(*r.row);
    page += "</font>";
    return p;
}

}  // namespace

CantillationPage fctLireAccentsBHS(std::string_view word) {
    Reading r;
    for (std::size_t i = 0; i < std::size(kProse); ++i) {
        if (matches(kProse[i], word)) r.row = &kProse[i];
        if (i + 1 == kProseDisjunctiveRows) r.disjunctive = r.row != nullptr;
    }
    if (!r.row && matches(kMeteg, word))
        r.row = &kMeteg;
    else if (!r.row && matches(kMaqef, word))
        r.row = &kMaqef;

    CantillationPage p = buildPage(word, r);
    if (!r.row) p.page = kNoResult;
    // The open and closed section marks of the Pentateuch, listed as words of their own.
    if (word == "p" || word == "s") p.page = kPentateuchNote;
    return p;
}

CantillationPage fctLireAccentsBHSPoesie(std::string_view word) {
    Reading r;
    for (std::size_t i = 0; i < std::size(kPoetic); ++i) {
        const bool hit = matches(kPoetic[i], word);
        if (hit) r.row = &kPoetic[i];
        if (i + 1 == kPoeticDisjunctiveRows) r.disjunctive = r.row != nullptr;
        if (hit && i >= kPoeticFirstOffRow) r.disjunctive = false;
    }
    if (!r.row) return fctLireAccentsBHS(word);
    return buildPage(word, r);
}

bool usesPoeticAccents(std::string_view frenchBook) {
    return frenchBook == "Psaumes" || frenchBook == "Proverbes" || frenchBook == "Job";
}

bool writeCantillationPage(const DataFolder& data, std::string_view page) {
    std::string bytes(page);
    bytes += "\r\n";
    return data.writeWhole(kCantillationPagePath, bytes);
}

}  // namespace orvanel
