#include "core/launchers/web_lookups.h"
#include "core/text/settings.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvanel;

namespace {

// The address after the host, values as they are (the window percent-encodes them).
std::string joined(const WebAddressParts& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.fixed.size(); ++i) {
        out += parts.fixed[i];
        if (i < parts.values.size()) out += parts.values[i];
    }
    return out;
}

std::string lookUp(std::string_view procedure, std::string_view selection, std::string_view list = {}) {
    const WebLookUp* row = findWebLookUp(procedure);
    EXPECT_NE(row, nullptr) << procedure;
    return row ? joined(webLookUpAddress(*row, selection, list)) : std::string();
}

// A Strong-tagged word list as the "LSG & Strong" reader writes it.
constexpr std::string_view kList =
    "Au commencement <07225>\r\n"
    "Dieu <0430>\r\n"
    "cr\xE9" "a <01254>\r\n"
    "Dieu <0054>\r\n"
    "l'amour <26>\r\n";

}  // namespace

TEST(WebLookUps, EachRowBuildsItsAddressAroundTheWord) {
    struct Case {
        std::string_view procedure;
        std::string_view selection;
        std::string_view address;
    };
    const Case cases[] = {
        {"mnuAnalyseMorphoFr_Click", " parole ",
         "/dendien/scripts/hyperclick/flexion.exe?forced=43;s=7180461807;mot=parole"
         ";pot=40,53,41,42,43,44,46;from=atilf,51,atilf_40_7180461807;ru=no;"},
        {"mnuTFLI_Click", " parole ",
         "/dendien/scripts/tlfiv5/xxx.exe?mthk=1;forced=40;s=7180461807;mot=parole"
         ";pot=40,53,41,42,43,44,46;from=atilf,51,7180461807;ru=no;"},
        // Punctuation and an elided article go as they stand; accents stay single bytes.
        {"mnuTFLI_Click", "l'homme,", "/dendien/scripts/tlfiv5/xxx.exe?mthk=1;forced=40;s=7180461807;mot=l'homme,"
                                      ";pot=40,53,41,42,43,44,46;from=atilf,51,7180461807;ru=no;"},
        {"mnuJo_Click", " verbum ", "/jcoll.php?forme=m:verbum"},
        {"mnuJo_Click", "", "/jcoll.php?forme=m:"},
        {"mnuPerseusVulgate_Click", " verbum ", "/cgi-bin/morphindex?lookup=verbum&.submit=Analyze+Form&lang=la&formentry=1"},
        {"mnuPerseusVulgate_Click", "", "/cgi-bin/morphindex?lookup=&.submit=Analyze+Form&lang=la&formentry=1"},
        // Lewis and Short and the concordance take the selection untrimmed.
        {"mnuLS_Click", " verbum ", "/hopper/morph.jsp?l= verbum &la=la#lexicon"},
        {"mnuLS_Click", "", "/hopper/morph.jsp?l=&la=la#lexicon"},
        {"mnuLexiConc_Click", " love ", "/search/lexiconc.cfm?ss= love &searchtype=any"},
        {"mnuLexiConc_Click", "", "/search/lexiconc.cfm?ss=&searchtype=any"},
    };
    for (const Case& c : cases) EXPECT_EQ(lookUp(c.procedure, c.selection), c.address) << c.procedure;
}

TEST(WebLookUps, FrenchDictionaryOpensNothingForABlankSelection) {
    for (std::string_view procedure : {"mnuAnalyseMorphoFr_Click", "mnuTFLI_Click"})
        for (std::string_view selection : {"", "   "}) {
            const WebAddressParts parts = webLookUpAddress(*findWebLookUp(procedure), selection, {});
            EXPECT_TRUE(parts.empty()) << procedure;
        }
}

TEST(WebLookUps, StrongNumberOfTheLineTaggingTheWord) {
    // Thayer drops one leading "0", Gesenius none; the first line with the word counts, as for
    // the double-click on the word.
    EXPECT_EQ(lookUp("mnuThayerC_Click", "Dieu", kList), "/cgi-bin/words.pl?strongs=430&page=1&flag_full=1");
    EXPECT_EQ(lookUp("mnuGesHC_Click", "Dieu", kList), "/cgi-bin/words.pl?strongs=0430&page=1&flag_full=1");
    EXPECT_EQ(lookUp("mnuThayerC_Click", "l'amour", kList), "/cgi-bin/words.pl?strongs=26&page=1&flag_full=1");
    EXPECT_EQ(lookUp("mnuGesHC_Click", "cr\xE9" "a", kList), "/cgi-bin/words.pl?strongs=01254&page=1&flag_full=1");
}

TEST(WebLookUps, NoStrongNumberSaysSoAndSendsNothing) {
    struct Case {
        std::string_view selection;
        std::string_view list;
    };
    const Case cases[] = {
        {"", kList},         // nothing selected: not the last word's number
        {"absent", kList},   // a word the list does not tag
        {"Dieu", ""},        // a missing or empty list
        {"Dieu", "Dieu <abc>\r\n"},  // a malformed tag
    };
    for (std::string_view procedure : {"mnuThayerC_Click", "mnuGesHC_Click"})
        for (const Case& c : cases) {
            const WebAddressParts parts = webLookUpAddress(*findWebLookUp(procedure), c.selection, c.list);
            EXPECT_EQ(parts.message, kNoStrongNumberMessage) << procedure << " [" << c.selection << "]";
            EXPECT_TRUE(parts.values.empty());
        }
}

TEST(WebLookUps, EveryEndpointHasAKnownSetting) {
    for (const WebLookUp& row : webLookUps())
        EXPECT_NE(findSetting(webLookUpEndpointSetting(row.endpoint)), nullptr) << row.procedure;
    for (NtVersePage page : {NtVersePage::Transcripts, NtVersePage::Apparatus})
        EXPECT_NE(findSetting(webLookUpEndpointSetting(ntVersePageEndpoint(page))), nullptr);
    EXPECT_EQ(findWebLookUp("mnuInconnu_Click"), nullptr);
}

TEST(NtVersePages, BookNumbersFollowTheCanon) {
    EXPECT_EQ(ntBookNumber("Matthieu"), 1);
    EXPECT_EQ(ntBookNumber("Philippiens"), 11);
    EXPECT_EQ(ntBookNumber("Phil\xE9" "mon"), 18);
    EXPECT_EQ(ntBookNumber("R\xE9v\xE9" "lation"), 27);
    for (std::string_view other : {"Gen\xE8" "se", "Malachie", "Apocalypse", "Actes ", "actes", ""})
        EXPECT_EQ(ntBookNumber(other), 0) << other;
}

TEST(NtVersePages, AddressesOfTheVerse) {
    struct Case {
        std::string_view book, chapter, verse;
        std::string_view transcripts, apparatus;
    };
    const Case cases[] = {
        {"Actes", "28", "31", "/AnaServer?NTtranscripts+0+wordcoll.anv+book=5&chapter=28&verse=31",
         "/greco/index.php?rif1=51&rif2=28%3A31"},
        {"Phil\xE9" "mon", "1", "18", "/AnaServer?NTtranscripts+0+wordcoll.anv+book=18&chapter=1&verse=18",
         "/greco/index.php?rif1=64&rif2=1%3A18"},
        {"Philippiens", "2", "6", "/AnaServer?NTtranscripts+0+wordcoll.anv+book=11&chapter=2&verse=6",
         "/greco/index.php?rif1=57&rif2=2%3A6"},
        {"R\xE9v\xE9" "lation", "22", "21", "/AnaServer?NTtranscripts+0+wordcoll.anv+book=27&chapter=22&verse=21",
         "/greco/index.php?rif1=73&rif2=22%3A21"},
        // A verse range goes as it is; blanks around the numbers are dropped.
        {"Jean", " 3 ", "3-5 ", "/AnaServer?NTtranscripts+0+wordcoll.anv+book=4&chapter=3&verse=3-5",
         "/greco/index.php?rif1=50&rif2=3%3A3-5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(joined(ntVersePageAddress(NtVersePage::Transcripts, c.book, c.chapter, c.verse)), c.transcripts);
        EXPECT_EQ(joined(ntVersePageAddress(NtVersePage::Apparatus, c.book, c.chapter, c.verse)), c.apparatus);
    }
}

TEST(NtVersePages, RefusesWhatIsNotANewTestamentVerse) {
    struct Case {
        std::string_view book, chapter, verse, message;
    };
    const Case cases[] = {
        {"Apocalypse", "1", "1", kNotNtBookMessage},
        {"Gen\xE8" "se", "1", "1", kNotNtBookMessage},
        {"", "1", "1", kNotNtBookMessage},
        {"Actes", "", "1", kBadVerseReferenceMessage},
        {"Actes", "28", "", kBadVerseReferenceMessage},
        {"Actes", "28&x=1", "31", kBadVerseReferenceMessage},
        {"Actes", "28", "31#a", kBadVerseReferenceMessage},
        {"Actes", "2-3", "1", kBadVerseReferenceMessage},
        {"Actes", "28", "3-", kBadVerseReferenceMessage},
        {"Actes", "28", "3 4", kBadVerseReferenceMessage},
    };
    for (const Case& c : cases)
        for (NtVersePage page : {NtVersePage::Transcripts, NtVersePage::Apparatus}) {
            const WebAddressParts parts = ntVersePageAddress(page, c.book, c.chapter, c.verse);
            EXPECT_EQ(parts.message, c.message) << c.book << " " << c.chapter << ":" << c.verse;
            EXPECT_TRUE(parts.fixed.empty());
        }
}
