#include "core/commentaries/study_aids.h"

#include "core/analysis/dispatch.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(StudyAids, ChantedVerse) {
    const struct {
        const char* book;
        const char* chapter;
        const char* verse;
        const char* path;
    } cases[] = {
        {"Genèse", "1", "3", "/webmedia/t1/0103.ra"},
        {"Nombres", "12", "5", "/webmedia/t4/1205.ra"},
        {"Nombres", "7", "89", "/webmedia/t4/0789.ra"},
        {"Genèse", "10", "10", "/webmedia/t1/1010.ra"},
        {"Exode", "07", "", "/webmedia/t2/0070.ra"},
    };
    for (const auto& c : cases) EXPECT_EQ(cantillationPath(W(c.book), c.chapter, c.verse).target, c.path);
    const StudyAidTarget refused = cantillationPath(W("Josué"), "1", "1");
    EXPECT_EQ(refused.target, "");
    EXPECT_EQ(refused.message, kCantillationRefusal);
    EXPECT_EQ(cantillationPath(W("genèse"), "1", "1").message, kCantillationRefusal);
}

// The verse is looked up in the Hebrew text before any archive is asked for it.
TEST(StudyAids, ChantedVerseOfTheHebrewText) {
    test::TempDir dir;
    const DataFolder data{dir.path() / "data", dir.path() / "user"};
    // No text to look in: the archive answers.
    EXPECT_EQ(cantillationPath(data, W("Genèse"), "1", "999").target, "/webmedia/t1/01999.ra");
    dir.write("data/modules/BHSv/wtt.txt", "Gen 1:1 a\r\nGen 1:10 b\r\nExo 2:3 c\r\n");
    EXPECT_EQ(cantillationPath(data, W("Genèse"), "1", "1").target, "/webmedia/t1/0101.ra");
    EXPECT_EQ(cantillationPath(data, W("Exode"), "2", "3").target, "/webmedia/t2/0203.ra");
    for (const char* verse : {"999", "", "1?x"}) {
        const StudyAidTarget absent = cantillationPath(data, W("Genèse"), "2", verse);
        EXPECT_EQ(absent.target, "");
        EXPECT_EQ(absent.message, verseNotInTextMessage("BHS", W("Genèse"), "2", verse));
    }
    EXPECT_EQ(cantillationPath(data, W("Josué"), "1", "1").message, kCantillationRefusal);
}

TEST(StudyAids, OpenTextAndVincent) {
    EXPECT_EQ(openTextPage(W("Philémon"), "1", "mots").target, "NT/Phlm/view/wordgroup-ch1.v0.html");
    EXPECT_EQ(openTextPage(W("Philippiens"), "2", "").target, "NT/Phil/view/clause-ch2.v0.html");
    EXPECT_EQ(openTextPage("Matthieu", "12", "Mots").target, "NT/Matt/view/clause-ch12.v0.html");
    EXPECT_EQ(openTextPage(W("Genèse"), "1", "mots").message, kOpenTextRefusal);
    EXPECT_EQ(vincentFile(W("Philémon"), "1").target, "\\modules\\dictionnaires\\vincent\\vincentphil1.htm");
    EXPECT_EQ(vincentFile("Philippiens", "2").target, "\\modules\\dictionnaires\\vincent\\vincentphi2.htm");
    EXPECT_EQ(vincentFile(W("Révélation"), "22").target, "\\modules\\dictionnaires\\vincent\\vincentrev22.htm");
    EXPECT_EQ(vincentFile(W("Genèse"), "1").message, kVincentRefusal);
}

TEST(StudyAids, PagedCommentaries) {
    const auto luke = pagedCommentary(PagedCommentary::Expositor, "Luc");
    ASSERT_TRUE(luke);
    EXPECT_EQ(luke->file, "\\ref\\grk\\Nicoll.pdf");
    EXPECT_EQ(luke->page, 460);
    EXPECT_EQ(luke->caption, "Luc - The Expositor's Greek Testament");
    EXPECT_EQ(pagedCommentary(PagedCommentary::Expositor, "3 Jean")->page, 3000);
    EXPECT_EQ(pagedCommentary(PagedCommentary::Expositor, W("Révélation"))->page, 3124);
    EXPECT_FALSE(pagedCommentary(PagedCommentary::Expositor, W("Genèse")));
    EXPECT_FALSE(pagedCommentary(PagedCommentary::Expositor, "Ephesiens"));  // accent missing
    EXPECT_FALSE(pagedCommentary(PagedCommentary::Expositor, "luc"));
    // Alford and Bloomfield: only the pages that are known.
    EXPECT_EQ(pagedCommentary(PagedCommentary::Alford, "Marc")->page, 470);
    EXPECT_EQ(pagedCommentary(PagedCommentary::Alford, W("Révélation"))->caption,
              W("Révélation - Henry Alford, The Greek Testament"));
    EXPECT_EQ(pagedCommentary(PagedCommentary::Bloomfield, "Jude")->page, 1324);
    EXPECT_EQ(pagedCommentary(PagedCommentary::Bloomfield, "Matthieu")->file, "\\ref\\grk\\Bloomfield_GreekNT.pdf");
    EXPECT_FALSE(pagedCommentary(PagedCommentary::Alford, "Luc"));
    EXPECT_FALSE(pagedCommentary(PagedCommentary::Bloomfield, "Romains"));
}

TEST(StudyAids, VolumesAndKeilDelitzsch) {
    const auto romans = volumeCommentary(VolumeCommentary::Bengel, "Romains");
    ASSERT_TRUE(romans);
    EXPECT_EQ(romans->file, "\\ref\\grk\\Bengel\\Romains.pdf");
    EXPECT_EQ(romans->caption, "Bengel - Gnomon Novi Testamenti : Romains");
    EXPECT_EQ(volumeCommentary(VolumeCommentary::NIVCom, "Jude")->file, "\\ref\\bibli\\NIVCom\\Jude.pdf");
    EXPECT_FALSE(volumeCommentary(VolumeCommentary::NIVCom, W("Genèse")));
    EXPECT_FALSE(volumeCommentary(VolumeCommentary::Bengel, "..\\..\\x"));  // one of the 27 names only
    EXPECT_EQ(keilDelitzschPage("Exode", "3"), "02-Exodus-3.htm");
    EXPECT_EQ(keilDelitzschPage("Cantique des cantiques", "2"), "22-The%20Song%20of%20Solomon-2.htm");
    EXPECT_EQ(keilDelitzschPage("Malachie", "4"), "39-Malachi-4.htm");
    EXPECT_FALSE(keilDelitzschPage("Matthieu", "1"));
    EXPECT_FALSE(keilDelitzschPage("Tobit", "1"));
}

}  // namespace
}  // namespace orvanel
