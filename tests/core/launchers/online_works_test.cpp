#include "core/launchers/online_works.h"
#include "core/text/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvanel;

namespace {

struct Expected {
    std::string_view procedure;
    std::string_view address;  // with the host "http://h"
    std::string_view caption;
};

TEST(OnlineWorks, RowsGiveTheirAddressAndCaptionInOrder) {
    const std::vector<Expected> expected = {
        {"mnuBaillyTout_Click", "http://h/Bailly.pdf",
         "Anatole Bailly - Abr\xE9g\xE9 du dictionnaire grec - fran\xE7" "ais [en ligne]"},
        {"mnuAbbottS_Click", "http://h/Abbott.djvu", "Abbott-Smith Greek Lexicon [en ligne]"},
        {"mnuRobinson_Click", "http://h/Robinson.djvu", "Robinson - Greek English Lexicon [en ligne]"},
        {"mnuThayer_Click", "http://h/Thayer.djvu", "Thayer Greek-English Lexicon [en ligne]"},
        {"mnuLSJFull_Click", "http://h/cgi-bin/resolveform", "LSJ [en ligne]"},
        {"mnuLouwNida_Click", "http://h/greco/louwnida.php", ""},
        {"mnuDicoST_Click", "http://h/SanderTrenel.djvu",
         "Dictionnaire H\xE9" "breu-Fran\xE7" "ais, Sander & Trenel [en ligne]"},
        {"mnuHebrewChaldee_Click", "http://h/GeseniusLexicon.djvu", "Gesenius Hebrew and Chaldee Lexicon [en ligne]"},
        {"mnuSDBH_Click", "http://h/vocabula/index.html", "Semantic Dictionary of Biblical Hebrew*"},
        {"mnuJastrow_Click", "http://h/TABS/Jastrow/", ""},
        {"mnuRodezaC_Click", "http://h/TABS/Rodeza/", ""},
        {"mnuCalmet_Click", "http://h/calmet/calmet.htm", "Dom Augustin Calmet - Dictionnaire de la Bible"},
        {"mnuGeseniusGG_Click", "http://h/GeseniusGrammar.djvu", "Gesenius Grammar [en ligne]"},
        {"mnuCellerier_Click", "http://h/GRAMHEB.PDF", ""},
        {"mnuGlaire_Click", "http://h/books?vid=OCLC09435609&id=J1Oq2dg7cWkC&pg=PA1&lpg=PA1", ""},
        {"mnuMacchiG_Click", "http://h/theologie/distance/cours/he/examens/indexgrammaire.htm", ""},
        {"mnuGesenius_Click", "http://h/details/geseniushebrewg00roedgoog", "Gesenius Grammar [en ligne]"},
        {"mnuBoxus_Click", "http://h/GraGre/00.Plan.htm", ""},
        {"mnuBotte_Click", "http://h/2/items/MN42071ucmf_2/MN42071ucmf_2.djvu", ""},
        {"mnuBurnouf_Click", "http://h/scripts/ConsultationTout.exe?O=N029631", ""},
        {"mnuViteau_Click", "http://h/ark:/12148/bpt6k33079k", ""},
        {"mnuCompanion_Click",
         "http://h/companion/The%20Companion%20Bible%20-%20Bullinger/frameset.htm?index.htm&../"
         "inhoudsopgave_companion.htm",
         ""},
        {"mnuHolman_Click", "http://h/dic/hbd/", ""},
        {"mnuBaker_Click", "http://h/Dictionaries/BakersEvangelicalDictionary/", ""},
        {"mnuVineW_Click", "http://h/", ""},
    };
    const auto works = onlineWorks();
    ASSERT_EQ(works.size(), expected.size());
    int menuRows = 0;
    for (std::size_t i = 0; i < works.size(); ++i) {
        SCOPED_TRACE(std::string(expected[i].procedure));
        EXPECT_EQ(works[i].procedure, expected[i].procedure);
        EXPECT_EQ(onlineWorkAddress(works[i], "http://h"), expected[i].address);
        EXPECT_EQ(works[i].caption, expected[i].caption);
        EXPECT_EQ(findOnlineWork(expected[i].procedure), &works[i]);
        // Every host kind has a setting the program knows.
        EXPECT_NE(findSetting(onlineEndpointSetting(works[i].endpoint)), nullptr);
        const bool library = works[i].menu.empty();
        EXPECT_EQ(works[i].opener == OnlineOpener::Browser, library);
        if (!library) ++menuRows;
    }
    EXPECT_EQ(menuRows, 21);
    EXPECT_EQ(findOnlineWork("mnuInconnu_Click"), nullptr);
    EXPECT_EQ(findOnlineWork("mnuSDBH_Click")->opener, OnlineOpener::ResetThenTile);
    // The two grammar items of one caption open two different works.
    EXPECT_EQ(findOnlineWork("mnuGeseniusGG_Click")->choice, findOnlineWork("mnuGesenius_Click")->choice);
    EXPECT_NE(findOnlineWork("mnuGeseniusGG_Click")->endpoint, findOnlineWork("mnuGesenius_Click")->endpoint);
}

TEST(OnlineWorks, TheMakersServersHaveNoDefaultHost) {
    for (const OnlineWork& work : onlineWorks()) {
        const bool maker = work.endpoint == OnlineEndpoint::MakerFileServer ||
                           work.endpoint == OnlineEndpoint::MakerSecondFileServer ||
                           work.endpoint == OnlineEndpoint::MakerWebSite;
        if (maker) {
            EXPECT_EQ(findSetting(onlineEndpointSetting(work.endpoint))->defaultValue, "") << work.procedure;
        }
    }
}

TEST(OnlineWorks, OnlyAWebHostMakesAnAddress) {
    const OnlineWork& bailly = onlineWorks()[0];
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"", ""},
        {"   ", ""},
        {"http://", ""},
        {"javascript:alert(1)//", ""},
        {"file:///home", ""},
        {"h", ""},
        {"https://files.example/", "https://files.example/Bailly.pdf"},
        {" HTTP://Files.Example ", "HTTP://Files.Example/Bailly.pdf"},
    };
    for (const auto& [host, address] : cases) EXPECT_EQ(onlineWorkAddress(bailly, host), address) << host;
}

}  // namespace
