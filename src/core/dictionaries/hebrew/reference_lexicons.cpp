#include "core/dictionaries/hebrew/reference_lexicons.h"

#include "core/text/cp1252.h"

#include <array>

namespace orvanel {
namespace {

using A = LexiconArrangement;
constexpr std::string_view kMaker = "maker_site";
constexpr std::string_view kTabs = "hebrew_lexicons_site";
constexpr std::string_view kStrong = "strong_dictionary_site";
constexpr std::string_view kSdbh = "sdbh_site";
constexpr std::string_view kCrosswalk = "crosswalk_site";
constexpr std::string_view kHF = "Dictionnaires H\xE9" "breu > Fran\xE7" "ais";
constexpr std::string_view kFH = "Dictionnaires Fran\xE7" "ais > H\xE9" "breu";
constexpr std::string_view kHE = "Dictionnaires H\xE9" "breu > Anglais";
constexpr std::string_view kEH = "Dictionnaires Anglais > H\xE9" "breu";
constexpr std::string_view kRef = "R\xE9" "f\xE9rences";

constexpr std::array<ReferenceLexicon, 27> kWorks{{
    {"mnuST_Click", kHF, "Sander et Trenel", "", kMaker, "/SanderTrenel.djvu",
     "Sander et Trenel - Dictionnaire H\xE9" "breu-Fran\xE7" "ais", false, A::Vertical, false},
    {"mnuAllouch_Click", kFH, "Allouch", "\\ref\\heb\\Allouch.djvu", "", "",
     "Allouch - Dictionnaire Fran\xE7" "ais-H\xE9" "breu", false, A::Vertical, false},
    {"mnuGeseniusW_Click", kHE, "Gesenius", "", kTabs, "/TABS/Gesenius/", "", false, A::Vertical, true},
    {"mnuBiblos_Click", kHE, "Strong (Biblos)*", "", kStrong, "/hebrew/",
     "Strong's Dictionary of Old and New Testament Words", false, A::None, false},
    {"mnuRodezaW_Click", kEH, "Rodeza*", "", kTabs, "/TABS/Rodeza/", "", false, A::Vertical, false},
    {"mnuTLOT_Click", kRef, "TLOT", "\\ref\\heb\\TLOT.pdf", "", "",
     "Jenni & Westermann - Theological Lexicon of the Old Testament", true, A::None, true},
    {"mnuSDBH_Click", kRef, "SDBH*", "", kSdbh, "/vocabula/index.html", "Semantic Dictionary of Biblical Hebrew*", true,
     A::Horizontal, false},
    {"mnuKlein_Click", kRef, "Klein", "\\ref\\sup\\Klein.pdf", "", "",
     "A Comprehensive Etymological Dictionary of the Hebrew Language", false, A::None, false},
    {"mnuTWOT_Click", kRef, "TWOT", "\\ref\\Dicoheb\\TWOT.pdf", "", "", "", false, A::Vertical, false},
    {"mnuGesenius_Click", kRef, "Gesenius", "\\ref\\Dicoheb\\GeseniusLexicon.pdf", "", "", "", false, A::Vertical, false},
    {"mnuBDB_Click", kRef, "BDB", "\\ref\\heb\\BDBfull.pdf", "", "", "", false, A::Vertical, false},
    {"mnuLee_Click", kRef, "Lee", "\\ref\\heb\\Lee_Lexicon.djvu", "", "", "", false, A::Vertical, false},
    {"mnuRoy_Click", kRef, "Roy", "\\ref\\heb\\Roy.pdf", "", "", "", false, A::Vertical, false},
    {"mnuJastrowW_Click", "Targums / Talmud / Midrash", "Jastrow*", "", kTabs, "/TABS/Jastrow/", "", false, A::Vertical,
     false},
    {"mnuMandelkern_Click", "Concordance", "Mandelkern", "\\ref\\heb\\Mandelkern.pdf", "", "",
     "Mandelkern Concordance of the Tanach", true, A::Vertical, false},
    {"mnuWigram_Click", "Concordance", "Wigram", "\\ref\\heb\\WigramConcordance.djvu", "", "", "", false, A::Vertical,
     false},
    {"mnuRodeza_Click", "Analytique", "Rodeza", "\\ref\\rodeza\\rodeza.pdf", "", "", "", false, A::Vertical, true},
    // Launchers that no menu item calls.
    {"", "", "Crosswalk", "", kCrosswalk, "/Lexicons/Hebrew/heb.cgi",
     "Bible Crosswalk - The NAS Old Testament Hebrew Lexicon", false, A::Vertical, false},
    {"", "", "bdb", "\\ref\\bdb.pdf", "", "", "", false, A::Vertical, false},
    {"", "", "Bresslau", "\\ref\\heb\\Bresslau.pdf", "", "", "", false, A::Vertical, false},
    {"", "", "Cohn", "\\ref\\heb\\Cohn.djvu", "", "", "Cohn - Dictionnaire H\xE9" "breu > Fran\xE7" "ais", false,
     A::Vertical, false},
    {"", "", "Harkavy", "\\ref\\heb\\Harkavy-Dictionary.pdf", "", "", "", false, A::Vertical, false},
    {"", "", "Holladay", "\\ref\\heb\\Holladay.pdf", "", "", "", false, A::Vertical, false},
    {"", "", "Jastrow", "\\ref\\heb\\Jastrow.pdf", "", "", "", false, A::Vertical, false},
    {"", "", "Josephs", "\\ref\\heb\\Josephs_EnglishHebrew.djvu", "", "", "", false, A::Vertical, false},
    {"", "", "Feyerabend", "\\ref\\heb\\Feyerabend.pdf", "", "", "", false, A::Vertical, false},
    {"", "", "Macchi", "\\ref\\Dicoheb\\vocheb.pdf", "", "", "Macchi - Vocabulaire H\xE9" "breu-Fran\xE7" "ais (70 occ.)",
     false, A::Vertical, false},
}};

std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::span<const ReferenceLexicon> referenceLexicons() { return kWorks; }

std::string referenceLexiconAddress(const ReferenceLexicon& work, std::string_view host, std::string_view number) {
    if (host.empty() || work.hostSetting.empty()) return {};
    std::string address = std::string(host);
    while (!address.empty() && address.back() == '/') address.pop_back();
    address += work.webPath;
    if (work.procedure == "mnuBiblos_Click") address += percentEncode(number) + ".htm";
    if (work.hostSetting == kCrosswalk) {
        std::string padded(number);
        while (padded.size() < 4) padded.insert(0, "0");
        address += "?number=" + percentEncode(padded) + "&version=nas";
    }
    return address;
}

std::string strongNumberOfLabel(std::string_view label) {
    constexpr std::string_view kLead = "Strong : ";
    if (!startsWith(label, kLead)) return trim(label.size() > 8 ? label.substr(8) : std::string_view());
    return trim(label.substr(kLead.size()));
}

}  // namespace orvanel
