#include "core/commentaries/commentary_list.h"
#include "core/commentaries/commentary_table.h"
#include "core/commentaries/online_addresses.h"
#include "core/text/settings.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvanel {
namespace {

using test::W;

long countOf(const std::vector<std::string>& rows, std::string_view name) {
    return std::count(rows.begin(), rows.end(), std::string(name));
}

TEST(CommentaryList, RowsFollowTheTestamentAndTheBook) {
    const auto leviticus = commentaryList(W("Lévitique"), "Jean");
    EXPECT_EQ(leviticus.size(), 31u);
    EXPECT_EQ(commentaryCountCaption(leviticus.size()), " 30 commentaires disponibles pour ce passage");
    EXPECT_EQ(leviticus[23], "---");
    EXPECT_EQ(leviticus[24], "Keil and Delitzsch");
    EXPECT_EQ(leviticus.back(), "A Popular Commentary");

    const auto mark = commentaryList("Marc", W("Genèse"));
    EXPECT_EQ(mark.size(), 51u);
    EXPECT_EQ(commentaryCountCaption(mark.size()), " 50 commentaires disponibles pour ce passage");
    EXPECT_EQ(mark[24], "Nelson Study Bible");
    EXPECT_EQ(countOf(mark, "Gould"), 2);
    EXPECT_EQ(mark.back(), "Lightfoot");
    EXPECT_EQ(countOf(commentaryList(W("Colossiens"), ""), "Abbott"), 2);
    EXPECT_EQ(countOf(commentaryList("Jacques", ""), "Mayor"), 2);
}

TEST(CommentaryList, BookBoxAtLivreTakesTheMainWindowsBookForBothRuleSets) {
    // The testament rows and the book rows follow the same book.
    const auto rows = commentaryList("Livre", "Marc");
    EXPECT_EQ(rows, commentaryList("Marc", W("Genèse")));
    EXPECT_EQ(countOf(rows, "Keil and Delitzsch"), 0);
}

TEST(CommentaryList, UnknownOrMisspeltBooksGetOnlyTheGeneralRows) {
    for (std::string_view book : {"marc", "Marcc", "", "Jean "}) {
        SCOPED_TRACE(std::string(book));
        const auto rows = commentaryList(book, "Marc");
        EXPECT_EQ(rows.size(), 31u);
        EXPECT_EQ(countOf(rows, "NIBC"), 1);
    }
}

// A passage of no book of the Bible is refused; empty boxes are not checked.
TEST(CommentaryList, PassagesOutsideTheBibleAreRefused) {
    const struct {
        const char* book;  // UTF-8
        const char* chapter;
        const char* verse;
        const char* refusal;  // UTF-8; empty: a passage of the Bible
    } cases[] = {
        {"Jean", "1", "51", ""},
        {"Jean", "1", "3-5", ""},
        {"Jean", "1", "50-52", "Le passage Jean 1:50-52 n'existe pas dans la Bible."},
        {"Genèse", " 50 ", "26", ""},
        {"Jean", "", "", ""},
        {"", "999", "1", ""},
        {"Jean", "1", "52", "Le passage Jean 1:52 n'existe pas dans la Bible."},
        {"Jean", "22", "1", "Le passage Jean 22:1 n'existe pas dans la Bible."},
        {"Jean", "0", "", "Le passage Jean 0 n'existe pas dans la Bible."},
        {"Jean", "1", "-1", "Le passage Jean 1:-1 n'existe pas dans la Bible."},
        {"Jean", "99999", "1", "Le passage Jean 99999:1 n'existe pas dans la Bible."},
        {"Xyzzy", "1", "1", "Le passage Xyzzy 1:1 n'existe pas dans la Bible."},
        {"Xyzzy", "", "", "Le passage Xyzzy n'existe pas dans la Bible."},
        {"jean", "1", "1", "Le passage jean 1:1 n'existe pas dans la Bible."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.book) + " " + c.chapter + ":" + c.verse);
        EXPECT_EQ(commentaryPassageRefusal(W(c.book), c.chapter, c.verse), W(c.refusal));
    }
    EXPECT_EQ(commentaryRefusalPage("<b> & 1"), "&lt;b&gt; &amp; 1\r\n");
}

TEST(CommentaryList, NoResultPageEscapesTheBoxes) {
    EXPECT_EQ(commentaryNoResultPage(W("Genèse"), "1", "1"), W("Pas de résultat pour <strong>Genèse 1:1</strong>.\r\n"));
    EXPECT_EQ(commentaryNoResultPage("<b>", "1&2", "\"3"),
              W("Pas de résultat pour <strong>&lt;b&gt; 1&amp;2:\"3</strong>.\r\n"));
}

CommentaryHosts hosts() {
    return {"https://com.test", "https://vincent.test", "https://search.test", "https://passage.test",
            "https://lecturer.test/", "https://library.test", "https://annotated.test", "https://bls.test",
            "https://net.test"};
}

struct Expected {
    CommentaryOpen kind;
    std::string target;
    std::string page = {};
    int pdfPage = 0;
    std::string message = {};
};

TEST(CommentaryTable, RowsOpenWhatTheTableSays) {
    using K = CommentaryOpen;
    const struct {
        const char* name;
        const char* book;
        const char* chapter;
        const char* verse;
        Expected expected;
    } cases[] = {
        {"John Gill", "Jean", "5", "12", {K::Online, "https://com.test/com/geb/view.cgi?book=joh&chapter=005&verse=012"}},
        {"Adam Clarke", "Psaumes", "150", "1", {K::Online, "https://com.test/com/acc/view.cgi?book=ps&chapter=150"}},
        // A book the site does not know goes as typed, encoded; so do odd chapters.
        {"Darby", "Livre", " 3a", "", {K::Online, "https://com.test/com/dsn/view.cgi?book=Livre&chapter=%203a"}},
        {"NIBC", "2 Rois", "", "", {K::Document, "\\ref\\bibli\\NIBC\\Rois.pdf"}},
        {"NIBC", "Genèse", "", "", {K::Document, "\\ref\\bibli\\NIBC\\Genèse.pdf"}},
        {"NIBC", "..\\..\\x", "", "", {K::Nothing, ""}},
        {"Wuest", "2 Pierre", "", "", {K::Document, "\\ref\\bibli\\Wuest\\Pierre.pdf"}},
        {"Wuest", "Romains", "", "", {K::Document, "\\ref\\bibli\\Wuest\\Romains.pdf"}},
        {"Bengel", "Livre", "", "", {K::Nothing, ""}},
        {"Abbott", "Colossiens", "", "", {K::Document, "\\ref\\bibli\\Abbott\\Colossians.pdf"}},
        {"Abbott", "Philémon", "1", "1", {K::Online, "https://com.test/com/ain/view.cgi?book=phm&chapter=001"}},
        {"Godet", "Romains", "", "", {K::PdfPage, "\\ref\\bibli\\Godet\\godet_epitres_paul.pdf", "", 362}},
        {"Godet", "1 Corinthiens", "", "", {K::Document, "\\ref\\bibli\\Godet\\Godet_1corinthiens.pdf"}},
        {"Godet", "Marc", "", "",
         {K::HelpPage, "\\ref\\bibli\\Godet\\godet_synoptiques.chm", "godet_synoptiques_16.html#htc58"}},
        {"Godet", "Actes", "", "", {K::Nothing, ""}},
        {"Olshausen", "Jacques", "", "", {K::Message, "", "", 0, "Jacques n'est pas disponible."}},
        {"Olshausen", "Tite", "", "",
         {K::Online, "https://library.test/cgi/t/text/text-idx?c=moa;idno=AJG9281.0005.001;rgn=full%20text;"
                     "view=toc;cc=moa"}},
        {"Culy", "Jean", "", "", {K::Message, "", "", 0, "Seules les 3 épîtres de Jean sont disponibles."}},
        {"Culy", "2 Jean", "", "", {K::Document, "\\ref\\grk\\Culy.pdf"}},
        {"Cambridge Greek Testament", "Romains", "", "", {K::Message, "", "", 0, "Ce livre n'est pas disponible."}},
        {"Marvin Vincent", "Genèse", "1", "1", {K::NoResult, ""}},
        {"Marvin Vincent", "Philémon", "1", "1", {K::Online, "https://vincent.test/library/vincent/vincentphil1.htm"}},
        {"Lightfoot", "Jean", "", "", {K::Document, "\\ref\\sup\\Bibli\\Lightfoot\\Jean.djvu"}},
        {"Lightfoot", "Luc", "2", "", {K::Online, "https://com.test/com/jlc/view.cgi?book=lu&chapter=002"}},
        {"Lightfoot", "Actes", "", "", {K::Nothing, ""}},
        {"Turner", "Romains", "", "", {K::Nothing, ""}},  // a row that once navigated to an empty address
        {"Keil and Delitzsch", "Genèse", "", "", {K::Shell, "\\ref\\grk\\Keil_and_Delitzsch.chm"}},
        {"Evangelical Commentary", "Jude", "", "", {K::HelpPage, "\\ref\\bibli\\ECB.chm", "ECB.htm"}},
        {"The Pulpit Commentary", "Tite", "", "", {K::HelpPage, "\\ref\\bibli\\Pulpit.chm", "tit/titus-Index.html"}},
        {"The Pulpit Commentary", "Genèse", "", "", {K::Nothing, ""}},
        {"Hildebrandt", "Jude", "", "",
         {K::Online, "https://lecturer.test/NTeSources/NTArticles/0-NTArticles-CanonOrder.htm"}},
        {"Hildebrandt", "Psaumes", "", "", {K::Online, "https://lecturer.test/"}},
        {"ccel.org", "Cantique des cantiques", "2", "1",
         {K::Online, "https://search.test/search?category=scripture&&resultsOnly&qu=Song%20of%20Salomon+2:1"}},
        {"bible.org", "Marc", "", "", {K::Online, "https://passage.test/passage.php?passage_id=41"}},
        {"bible.org", "Livre", "", "", {K::Nothing, ""}},
        {"Nelson Study Bible", "Romains", "", "", {K::Document, "\\ref\\bibli\\NSB\\Romains.pdf"}},
        {"Nelson Study Bible", "Genèse", "", "", {K::Message, "", "", 0, "Nouveau Testament uniquement"}},
        {"---", "Marc", "", "", {K::Nothing, ""}},
        {"abbott", "Marc", "", "", {K::Nothing, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.book);
        const CommentaryAction a = resolveCommentary(W(c.name), W(c.book), c.chapter, c.verse, hosts());
        EXPECT_EQ(a.kind, c.expected.kind);
        EXPECT_EQ(a.target, W(c.expected.target));
        EXPECT_EQ(a.page, c.expected.page);
        EXPECT_EQ(a.pdfPage, c.expected.pdfPage);
        EXPECT_EQ(a.message, W(c.expected.message));
    }
    EXPECT_EQ(resolveCommentary("Godet", "Romains", "", "", hosts()).caption, "Godet");
    EXPECT_TRUE(resolveCommentary("Culy", "Jean", "", "", hosts()).informationIcon);
}

TEST(CommentaryTable, EmptySiteSettingAnswersNotAvailable) {
    // Left empty, or set to what is no web address: no address is built on it, and the message
    // names the settings line that the work needs.
    const std::pair<const char*, const char*> works[] = {
        {"Adam Clarke", "commentary_site"}, {"Bible Annotée", "annotated_bible_site"},
        {"NET Bible", "net_bible_site"},    {"ccel.org", "scripture_search_site"},
        {"Hildebrandt", "lecturer_site"},   {"Marvin Vincent", "word_studies_site"},
        {"Olshausen", "digital_library_site"}};
    for (const std::string site : {"", "file:///etc", "javascript:alert(1)", "http:///etc"}) {
        const CommentaryHosts bad{site, site, site, site, site, site, site, site, site};
        for (const auto& [name, key] : works) {
            SCOPED_TRACE(site + " " + name);
            const auto a = resolveCommentary(W(name), "Marc", "1", "1", bad);
            EXPECT_EQ(a.kind, CommentaryOpen::Message);
            EXPECT_EQ(a.message, W("Fonction non disponible : aucune adresse web n'est indiquée pour cet ouvrage. "
                                   "Indiquez-la dans le fichier de réglages tools/orvanel.ini, à la ligne « ") +
                                     key + W("= »."));
        }
    }
    // The settings' sites pass the same check.
    const CommentaryHosts fromFile =
        commentaryHosts(Settings::parse("commentary_site=file:///etc\npassage_site=https://p.test\n"));
    EXPECT_EQ(fromFile.commentarySite, "");
    EXPECT_EQ(fromFile.passageSite, "https://p.test");
}

TEST(OnlineAddresses, Builders) {
    EXPECT_EQ(fctLireFrédéricGodet("http://ba.test/", W("Josué"), "2"), "http://ba.test/ba/ba_josue/josuegen2_c.html");
    EXPECT_EQ(fctLireFrédéricGodet("http://ba.test", W("Révélation"), "7"),
              "http://ba.test/nta/Apocalypse/Apocalypse_pl.html");
    EXPECT_EQ(fctLireFrédéricGodet("http://ba.test", W("Philémon"), "1"), "http://ba.test/nta/Philemon/Philemon_pl.html");
    EXPECT_EQ(fctLireFrédéricGodet("http://ba.test", "Livre", "1"), "");
    EXPECT_EQ(fctBlueLetterInter("http://bl.test", "Cantique des cantiques", "2", "1"),
              "http://bl.test/cgi-bin/c.pl?book=Sgs&chapter=2&verse=1&version=KJV");
    EXPECT_EQ(fctBlueLetterInter("http://bl.test", "cantique", "2", "1"), "");
    EXPECT_EQ(fctNETBible("http://net.test", "Philippiens", "1", "&x=1"),
              "http://net.test/verse.php?book=Phillippians&chapter=1&verse=%26x%3D1&tab=commentaries");
    EXPECT_EQ(fctNETBible("http://net.test", "1 Corinthiens", "1", "1"),
              "http://net.test/verse.php?book=1%20Corinthians&chapter=1&verse=1&tab=commentaries");
    // The testament and the file name come from the same book.
    EXPECT_EQ(fctNSBCom("Romains"), "\\ref\\bibli\\NSB\\Romains.pdf");
    EXPECT_EQ(fctNSBCom(W("Genèse")), "");
}

}  // namespace
}  // namespace orvanel
