#include "core/dictionaries/shared/reference_lexicons.h"
#include "core/text/url.h"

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

// The Greek dictionary's works.
using I = LexiconInput;
using N = LexiconNeed;
constexpr std::string_view kDownload = "maker_download_site";
constexpr std::string_view kDownload2 = "maker_second_download_site";
constexpr std::string_view kGreekFrench = "greek_french_lexicon_site";
constexpr std::string_view kGreekLexicon = "greek_lexicon_site";
constexpr std::string_view kClassics = "lsj_site";
constexpr std::string_view kClassicsDictionary = "classics_dictionary_site";
constexpr std::string_view kWoodhouse = "woodhouse_site";
constexpr std::string_view kBibleLexicon = "strong_lexicon_site";
constexpr std::string_view kInscriptions = "inscriptions_site";
constexpr std::string_view kGF = "Dictionnaires Grec > Fran\xE7" "ais";
constexpr std::string_view kFG = "Dictionnaires Fran\xE7" "ais > Grec";
constexpr std::string_view kGE = "Lexiques Grec > Anglais";
constexpr std::string_view kEG = "Dictionnaires Anglais > Grec";
constexpr std::string_view kThayerCaption = "Joseph H. Thayer - Greek-English Lexicon of the New Testament";
constexpr std::string_view kEnglishGreek = "Perseus English to Greek Lookup*";

constexpr std::array<ReferenceLexicon, 42> kGreekWorks{{
    {"mnuBailly_Click", kGF, "Bailly", "", kDownload2, "/Bailly.pdf",
     "Anatole Bailly - Abr\xE9g\xE9 du dictionnaire grec - fran\xE7" "ais", false, A::None, false},
    {"mnuHelios_Click", kGF, "Hodoi Elektronikai*", "", kGreekFrench, "/lexique/",
     "Hodoi Elektronikai : Lexique Grec-Fran\xE7" "ais (38 130 entr\xE9" "es)", false, A::Vertical, false},
    {"mnuCremer_Click", kFG, "Lecluse", "\\ref\\grk\\Lecluse.pdf", "", "",
     "L\xE9" "cluse - Dictionnaire Frn\xE7" "ais > Grec & Latin", false, A::None, false},
    {"mnuAS_Click", kGE, "Abboth-Smith", "", kDownload, "/Abbott.djvu", "", false, A::None, true},
    {"mnuRobinson_Click", kGE, "Robinson", "", kDownload, "/Robinson.djvu", "", false, A::None, false},
    {"mnuStrong_Click", kGE, "Strong (Biblos)*", "", "strong_dictionary_site", "/greek/",
     "Strong's Dictionary of Old and New Testament Words", false, A::None, false, I::Strong, ".htm", "",
     N::StrongOrMessage},
    {"mnuLNen_Click", kEG, "Louw-Nida (En>Gr)*", "", kGreekLexicon, "/greco/louwnida.php?LNGloss=",
     "Louw-Nida Greek Lexicon Based on Semantic Domains", true, A::Horizontal, false, I::Word, "", "",
     N::WordOrMessage},
    {"mnuPerseus_Click", kEG, "Perseus*", "", kClassics, "/cgi-bin/enggreek?lookup=", kEnglishGreek, true,
     A::Horizontal, false, I::Word},
    {"mnuWoodhouseh_Click", kEG, "Woodhouse*", "", kWoodhouse, "/cgi-bin/chuck/woodhouse_words.pl?keyword=",
     kEnglishGreek, true, A::Horizontal, false, I::Word, "&page_object=&sortorder=Keyword"},
    {"mnuTDNT_Click", kRef, "TDNT", "\\ref\\grk\\Kittel.chm", "", "", "", false, A::None, true, I::None, "",
     "/main.htm"},
    {"mnuGingrich_Click", kRef, "Gingrich", "\\ref\\grk\\Gingrich.chm", "", "", "", false, A::None, false, I::None,
     "", "/main.htm"},
    {"mnuSpicq_Click", kRef, "Spicq", "\\ref\\grk\\Spicq.pdf", "", "",
     "Celsas Spicq - Theological Lexicon of the New Testament", true, A::Vertical, false},
    {"mnuMM_Click", kRef, "MM", "\\ref\\grk\\MM.djvu", "", "",
     "Moulton & Milligan - Vocabulary of the Greek Testament", true, A::Vertical, false},
    {"mnuLN_Click", kRef, "Louw-Nida*", "", kGreekLexicon, "/greco/louwnida.php", "", false, A::None, false},
    {"mnuThayer_Click", kRef, "Thayer", "\\ref\\sup\\Thayer.djvu", "", "", kThayerCaption, false, A::Vertical,
     false},
    {"mnuThayerW_Click", kRef, "Thayer*", "", kBibleLexicon, "/cgi-bin/words.pl?strongs=G",
     "Joseph H. Thayer - Greek-English Lexicon of the New Testament*", false, A::Vertical, false, I::Strong,
     "&page=1&flag_full=1", "", N::StrongOrNothing},
    {"mnuCre_Click", kRef, "Cremer", "\\ref\\grk\\cremer.pdf", "", "", "Biblico-Theological Lexicon to the NT Greek",
     false, A::None, false},
    {"mnuLSJ_Click", kRef, "LSJ", "\\ref\\grk\\LSJ.pdf", "", "", "", false, A::None, false},
    {"mnuSchrevelius_Click", kRef, "Schrevelius", "\\ref\\djvu\\Schrevelius.djvu", "", "", "", false, A::None,
     false},
    {"mnuIA_Click", kRef, "Index Aristotelicus (Bonitz)*", "", kClassicsDictionary,
     "/cgi-bin/dict?name=bonitz&lang=el&word=", "Bonitz - Index Aristotelicus", false, A::None, false, I::Word,
     "&filter=SPionic"},
    {"mnuHL_Click", kRef, "Homeric Lexicon (Autenrieth)*", "", kClassicsDictionary,
     "/cgi-bin/dict?name=autenrieth&lang=el&word=", "Autenrieth - A Homeric Lexicon", false, A::None, false,
     I::Word, "&filter=SPionic"},
    {"mnuCIG_Click", "Inscriptions", "Corpus des Inscriptions Grecques*", "", kInscriptions, "/inscriptions/main",
     "", false, A::None, true, I::None, "", "", N::Nothing, true},
    {"mnuDDDP_Click", "Inscriptions", "Duke Databank of Documentary Papyri*", "", kClassics,
     "/cache/perscoll_DDBDP.html", "Duke Databank of Documentary Papyri", false, A::None, false},
    {"mnuHauspie_Click", "LXX", "Hauspie", "\\ref\\grk\\LXXLexHauspie.pdf", "", "",
     "Lust/Eynikel/Hauspie, A Greek - English Lexicon of the Septuagint (Twelve Prophets)", false, A::None, true},
    {"mnuM_Click", "LXX", "Muraoka", "\\ref\\grk\\LXXLex.pdf", "", "",
     "T. Muraoka - A Greek - English Lexicon of the Septuagint (Twelve Prophets)", false, A::None, false},
    {"mnuLampe_Click", "Patristique", "Lampe", "\\ref\\djvu\\Lampe.djvu", "", "", "", false, A::None, false},
    {"mnuPlot_Click", "Patristique", "Plotinarium", "\\ref\\grk\\Plotin.pdf", "", "", "", false, A::None, false},
    {"mnuPerschbacher_Click", "Analytique", "Perschbacher", "\\ref\\grk\\Perschbacher.pdf", "", "",
     "Perschbacher - The Analytical Greek Lexicon", false, A::None, true},
    {"mnuBagster_Click", "Analytique", "Bagster", "\\ref\\grk\\Bagster.djvu", "", "",
     "Bagster - The Analytical Greek Lexicon", false, A::None, false},
    {"mnuLC_Click", "Concordances", "Lexical Concordance (Apostolic Bible)", "\\ref\\sup\\lex-conc.pdf", "", "",
     "Lexical Concordance to the Apostolic Bible (LXX & NT)", false, A::Vertical, false},
    {"mnuMoulton_Click", "Concordances", "Moulton", "\\ref\\grk\\Moulton.pdf", "", "", "", false, A::None, false},
    {"mnuHudson_Click", "Concordances", "Hudson", "\\ref\\grk\\Hudson.pdf", "", "", "", false, A::None, false},
    {"mnuLXXHR_Click", "Concordances", "LXX : Hatch && Redpath", "\\ref\\sup\\LXX-Concordance.pdf", "", "",
     "Hatch & Redpath - A Concordance to the Septuagint", false, A::None, false},
    {"mnuGreen_Click", "Synonymes", "Green", "\\ref\\sup\\Green.djvu", "", "",
     "Samuel Green - Handbook to the Grammar of the Greek New Testament", false, A::Vertical, false},
    {"mnuTrench_Click", "Synonymes", "Trench", "\\ref\\grk\\Trench.chm", "", "",
     "Trench - Synonyms of the New Testament", false, A::Vertical, false, I::None, "", "/sysnt-BkMrk.html"},
    {"mnuWebsterS_Click", "Synonymes", "Webster", "\\ref\\sup\\Bibli\\Webster_Synonymes.pdf", "", "",
     "Webster - The Syntax and Synonyms of the Greek Testament", true, A::Vertical, false},
    // Launchers that no menu item calls.
    {"", "", "Chantraine", "\\ref\\grk\\Chantraine.pdf", "", "",
     "Chantraine - Dictionnaire \xE9tymologique de la langue grecque", false, A::None, false},
    {"", "", "Hickie", "\\ref\\grk\\Hickie.pdf", "", "", "", false, A::None, false},
    {"", "", "IntermediateLSJ", "\\ref\\grk\\IntermediateLSJ.pdf", "", "", "", false, A::None, false},
    {"", "", "AGrecques", "\\ref\\grk\\AGrecques.djvu", "", "", "", false, A::None, false},
    {"", "", "Pillon", "\\ref\\sup\\Pillon.djvu", "", "", "Lexical Concordance to the Apostolic Bible (LXX & NT)",
     false, A::Vertical, false},
    {"", "", "Woodhouse", "\\ref\\grk\\Woodhouse.djvu", "", "", "", false, A::Vertical, false},
}};

}  // namespace

std::span<const ReferenceLexicon> referenceLexicons() { return kWorks; }

std::span<const ReferenceLexicon> greekReferenceLexicons() { return kGreekWorks; }

std::string_view referenceLexiconMissingInput(const ReferenceLexicon& work, std::string_view word,
                                              std::string_view number) {
    if (work.need == LexiconNeed::WordOrMessage && word.empty())
        return "Saisissez d'abord un terme anglais  \xE0 traduire en grec.";
    if (work.need == LexiconNeed::StrongOrMessage && number.empty())
        return "Dictionnaire bas\xE9 sur les num\xE9ros Strong. Vous devez d'abord rechercher un mot";
    return {};
}

bool referenceLexiconReady(const ReferenceLexicon& work, std::string_view word, std::string_view number) {
    switch (work.need) {
        case LexiconNeed::Nothing: return true;
        case LexiconNeed::WordOrMessage: return !word.empty();
        case LexiconNeed::StrongOrMessage:
        case LexiconNeed::StrongOrNothing: return !number.empty();
    }
    return true;
}

std::string referenceLexiconAddress(const ReferenceLexicon& work, std::string_view host, std::string_view number,
                                    std::string_view word) {
    if (host.empty() || work.hostSetting.empty()) return {};
    std::string address = std::string(host);
    while (!address.empty() && address.back() == '/') address.pop_back();
    address += work.webPath;
    if (work.input == LexiconInput::Word) address += percentEncodeBytes(word) + std::string(work.webSuffix);
    if (work.input == LexiconInput::Strong) address += percentEncodeBytes(number) + std::string(work.webSuffix);
    if (work.procedure == "mnuBiblos_Click") address += percentEncodeBytes(number) + ".htm";
    if (work.hostSetting == kCrosswalk) {
        std::string padded(number);
        while (padded.size() < 4) padded.insert(0, "0");
        address += "?number=" + percentEncodeBytes(padded) + "&version=nas";
    }
    return address;
}

std::string strongNumberOfLabel(std::string_view label) {
    constexpr std::string_view kLead = "Strong : ";
    if (!startsWith(label, kLead)) return trim(label.size() > 8 ? label.substr(8) : std::string_view());
    return trim(label.substr(kLead.size()));
}

}  // namespace orvanel
