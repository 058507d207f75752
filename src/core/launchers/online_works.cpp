#include "core/launchers/online_works.h"

#include "core/text/settings.h"

#include <array>

namespace orvanel {
namespace {

using E = OnlineEndpoint;
using O = OnlineOpener;
constexpr std::string_view kDicos = "Dictionnaires";
constexpr std::string_view kRefs = "R\xE9" "f\xE9rences";
constexpr std::string_view kGrammars = "Grammaires";
constexpr std::string_view kGeseniusGrammar = "Gesenius - Hebrew Grammar";
constexpr std::string_view kGeseniusCaption = "Gesenius Grammar [en ligne]";

constexpr std::array<OnlineWork, 25> kWorks{{
    {"mnuBaillyTout_Click", kDicos, "Bailly", E::MakerSecondFileServer, "/Bailly.pdf", O::DocumentWindow,
     "Anatole Bailly - Abr\xE9g\xE9 du dictionnaire grec - fran\xE7" "ais [en ligne]"},
    {"mnuAbbottS_Click", kDicos, "Abbott-Smith", E::MakerFileServer, "/Abbott.djvu", O::DocumentWindow,
     "Abbott-Smith Greek Lexicon [en ligne]"},
    {"mnuRobinson_Click", kDicos, "Robinson", E::MakerFileServer, "/Robinson.djvu", O::DocumentWindow,
     "Robinson - Greek English Lexicon [en ligne]"},
    {"mnuThayer_Click", kDicos, "Thayer", E::MakerFileServer, "/Thayer.djvu", O::DocumentWindow,
     "Thayer Greek-English Lexicon [en ligne]"},
    {"mnuLSJFull_Click", kDicos, "Liddell-Scott", E::ClassicsLibrary, "/cgi-bin/resolveform", O::DocumentWindow,
     "LSJ [en ligne]"},
    {"mnuLouwNida_Click", kDicos, "Louw-Nida*", E::GreekNtSite, "/greco/louwnida.php", O::DocumentWindow, ""},
    {"mnuDicoST_Click", kDicos, "Sander-Trenel", E::MakerFileServer, "/SanderTrenel.djvu", O::DocumentWindow,
     "Dictionnaire H\xE9" "breu-Fran\xE7" "ais, Sander & Trenel [en ligne]"},
    {"mnuHebrewChaldee_Click", kDicos, "Gesenius", E::MakerWebSite, "/GeseniusLexicon.djvu", O::DocumentWindow,
     "Gesenius Hebrew and Chaldee Lexicon [en ligne]"},
    {"mnuSDBH_Click", kDicos, "SDBH*", E::SdbhSite, "/vocabula/index.html", O::ResetThenTile,
     "Semantic Dictionary of Biblical Hebrew*"},
    {"mnuJastrow_Click", kDicos, "Jastrow*", E::ResearchArchive, "/TABS/Jastrow/", O::DocumentWindow, ""},
    {"mnuRodezaC_Click", kDicos, "Rodeza*", E::ResearchArchive, "/TABS/Rodeza/", O::DocumentWindow, ""},
    {"mnuCalmet_Click", kRefs, "Calmet - Dictionnaire de la Bible", E::BibleDictionarySite, "/calmet/calmet.htm",
     O::DocumentWindow, "Dom Augustin Calmet - Dictionnaire de la Bible"},
    {"mnuGeseniusGG_Click", kGrammars, kGeseniusGrammar, E::MakerFileServer, "/GeseniusGrammar.djvu",
     O::DocumentWindow, kGeseniusCaption},
    {"mnuCellerier_Click", kGrammars, "Cellerier - Elemens de grammaire h\xE9" "bra\xEFque", E::MakerFileServer,
     "/GRAMHEB.PDF", O::DocumentWindow, ""},
    {"mnuGlaire_Click", kGrammars, "Glaire - Grammaire h\xE9" "bra\xEFque et chalda\xEFque", E::BookScanning,
     "/books?vid=OCLC09435609&id=J1Oq2dg7cWkC&pg=PA1&lpg=PA1", O::DocumentWindow, ""},
    {"mnuMacchiG_Click", kGrammars, "Macchi - Grammaire d'h\xE9" "breu biblique*", E::HebrewCourse,
     "/theologie/distance/cours/he/examens/indexgrammaire.htm", O::DocumentWindow, ""},
    {"mnuGesenius_Click", kGrammars, kGeseniusGrammar, E::ArchiveMain, "/details/geseniushebrewg00roedgoog",
     O::DocumentWindow, kGeseniusCaption},
    {"mnuBoxus_Click", kGrammars, "Boxus - Pr\xE9" "cis de grammaire grecque", E::GreekGrammarCourse,
     "/GraGre/00.Plan.htm", O::DocumentWindow, ""},
    {"mnuBotte_Click", kGrammars, "Botte - Grammaire grecque du Nouveau Testament*", E::ArchiveFiles,
     "/2/items/MN42071ucmf_2/MN42071ucmf_2.djvu", O::DocumentWindow, ""},
    {"mnuBurnouf_Click", kGrammars, "Burnouf - Grammaire grecque", E::NationalLibrary,
     "/scripts/ConsultationTout.exe?O=N029631", O::DocumentWindow, ""},
    {"mnuViteau_Click", kGrammars, "Viteau - Etude sur le grec du NT compar\xE9 \xE0 la LXX", E::NationalLibrary,
     "/ark:/12148/bpt6k33079k", O::DocumentWindow, ""},
    // The reference library's four web titles.
    {"mnuCompanion_Click", "", "Bullinger - The Companion Bible*", E::CompanionSite,
     "/companion/The%20Companion%20Bible%20-%20Bullinger/frameset.htm?index.htm&../inhoudsopgave_companion.htm",
     O::Browser, ""},
    {"mnuHolman_Click", "", "The Holman Bible Dictionary*", E::BibleStudyPortal, "/dic/hbd/", O::Browser, ""},
    {"mnuBaker_Click", "", "Baker's Evangelical Dictionary of Biblical Theology*", E::SecondBibleStudyPortal,
     "/Dictionaries/BakersEvangelicalDictionary/", O::Browser, ""},
    {"mnuVineW_Click", "", "Vine Expository Dictionary of New Testament Words*", E::VineSite, "/", O::Browser, ""},
}};


}  // namespace

std::span<const OnlineWork> onlineWorks() { return kWorks; }

const OnlineWork* findOnlineWork(std::string_view procedure) {
    for (const OnlineWork& work : kWorks)
        if (work.procedure == procedure) return &work;
    return nullptr;
}

std::string_view onlineEndpointSetting(OnlineEndpoint endpoint) {
    switch (endpoint) {
    case E::MakerFileServer: return "maker_download_site";
    case E::MakerSecondFileServer: return "maker_second_download_site";
    case E::MakerWebSite: return "maker_documents_site";
    case E::ClassicsLibrary: return "lsj_site";
    case E::GreekNtSite: return "greek_lexicon_site";
    case E::SdbhSite: return "sdbh_site";
    case E::ResearchArchive: return "hebrew_lexicons_site";
    case E::BibleDictionarySite: return "bible_dictionary_site";
    case E::BookScanning: return "book_scanning_site";
    case E::HebrewCourse: return "hebrew_course_site";
    case E::ArchiveMain: return "library_archive_site";
    case E::ArchiveFiles: return "archive_files_site";
    case E::GreekGrammarCourse: return "greek_grammar_course_site";
    case E::NationalLibrary: return "national_library_site";
    case E::CompanionSite: return "companion_bible_site";
    case E::BibleStudyPortal: return "bible_study_portal_site";
    case E::SecondBibleStudyPortal: return "second_bible_study_portal_site";
    case E::VineSite: return "vine_dictionary_site";
    }
    return {};
}

std::string onlineHostBase(std::string_view host) {
    while (!host.empty() && (host.back() == '/' || host.back() == ' ')) host.remove_suffix(1);
    while (!host.empty() && host.front() == ' ') host.remove_prefix(1);
    return isWebAddress(host) ? std::string(host) : std::string();
}

std::string onlineWorkAddress(const OnlineWork& work, std::string_view host) {
    std::string address = onlineHostBase(host);
    if (address.empty()) return {};
    address += work.path;
    return address;
}

}  // namespace orvanel
