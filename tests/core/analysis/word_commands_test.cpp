#include "core/analysis/double_click.h"
#include "core/analysis/menu_commands.h"
#include "core/analysis/word_menus.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(DoubleClickWord, TakingTheWord) {
    const struct {
        const char* version;
        const char* selection;
        const char* txtSel;
        const char* word;
    } cases[] = {
        {"NA27", " <lo,goj> ", "x", "<lo,goj>"},        // kept for NA27
        {"NA26+", "(logoj)", "", "(logoj)"},             // and for NA26+
        {"LXX", "<lo,goj>(", "", "lo,goj"},             // deleted for any other version
        {"LSG", "  ", "tiré", "tiré"},                  // empty selection: the hidden field
        {"LSG", "terre", "tiré", "terre"},              // the selection wins over the field
        {"NA27", "", "", ""},                           // nothing anywhere: an empty word
    };
    for (const auto& c : cases)
        EXPECT_EQ(takeDoubleClickWord(c.version, W(c.selection), W(c.txtSel)), W(c.word)) << c.version << c.selection;
}

TEST(DoubleClickWord, WhatOpensByVersion) {
    const struct {
        const char* version;
        const char* selection;
        WordTool tool;
        const char* word;
        const char* textCode = "";
    } cases[] = {
        {"LSG", "terre", WordTool::Westphal, "terre"},
        {"Flavius Josèphe", "lo,goj", WordTool::GreekWordStudy, "logoj"},
        {"Homère / Hésiode", " a(b) ", WordTool::HomerHesiod, " a(b) "},
        {"BFC", "mot", WordTool::Concordance, "mot", "BFC"},
        {"WH+", "lo,goj", WordTool::Concordance, "lo,goj", "WH+"},
        {"NA27", "lo,goj", WordTool::GreekAnalysisNA27, "lo,goj"},
        {"LXX", "lo,goj", WordTool::GreekAnalysisLXX, "lo,goj"},
        {"Vulgate", "verbum", WordTool::LatinDictionary, "verbum"},
        {"LSG+", "mot", WordTool::StrongNeg, "mot"},
        {"TM*", "l-ar<ts>", WordTool::HebrewDictionary, "l"},
        {"TM*", "dbrw", WordTool::HebrewDictionary, "dbr"},
        {"TM*", "dbrww", WordTool::HebrewDictionary, "dbrw"},  // one pass
        {"TM*", "dbrW", WordTool::HebrewDictionary, "dbrW"},   // lower-case "w" only
        {"KJV", "word", WordTool::EnglishDictionaries, "word"},
        {"W/H & Strong", "logov", WordTool::WhStrong, "logov"},
        {"TOB", "mot", WordTool::Nothing, ""},
        {"NBS", "mot", WordTool::Nothing, "mot"},
        {"Scrivener", "mot", WordTool::Nothing, "mot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const DoubleClickAction a = fctDoubleClick(W(c.version), W(c.selection), "");
        EXPECT_EQ(a.tool, c.tool);
        EXPECT_EQ(a.word, W(c.word));
        EXPECT_EQ(a.textCode, c.textCode);
    }
}

TEST(DoubleClickWord, RowsThatShowTheVerseAgain) {
    // "LSG & Strong" and "BHS+": the raw trimmed selection, the hidden field not consulted.
    for (const char* version : {"LSG & Strong", "BHS+"}) {
        const DoubleClickAction a = fctDoubleClick(version, " lumi(ere), ", "field");
        EXPECT_EQ(a.word, "lumi(ere),") << version;
        EXPECT_TRUE(a.showVerseFirst);
        EXPECT_EQ(fctDoubleClick(version, "", "field").word, "") << version;
    }
    const DoubleClickAction bhs = fctDoubleClick("BHS", "<dbr>", "");
    EXPECT_EQ(bhs.tool, WordTool::HebrewMorphology);
    EXPECT_EQ(bhs.word, "dbr");
    EXPECT_TRUE(bhs.showBhsAfter);
}

TEST(DoubleClickWord, Na26LexiconLooksUpFinalSigma) {
    const DoubleClickAction a = fctDoubleClick("NA26+", "logoj", "");
    EXPECT_EQ(a.tool, WordTool::GreekLexiconNT);
    EXPECT_EQ(a.word, "logoj");
    EXPECT_EQ(a.lookUp, "LOGOS");
    EXPECT_EQ(fctDoubleClick("NA26+", "ejn", "").lookUp, "EJN");
}

class WordFiles : public ::testing::Test {
protected:
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
};

TEST_F(WordFiles, Na27AnalysisAndItsClipboardText) {
    ASSERT_TRUE(data.writeWhole("\\modules\\WHpars\\morphwh.txt",
                                "VEn evn (pd)\r\nh+n eivmi, (viia3s)\r\nlo,goj lo,goj (nnmsc)\r\n"));
    const GreekWordAnalysis a = greekWordAnalysis(data, "h+n", false);
    ASSERT_TRUE(a.found);
    EXPECT_EQ(a.lemma, "eivmi,");
    ASSERT_FALSE(a.analysis.empty());
    EXPECT_EQ(a.analysis.back(), ' ');
    EXPECT_EQ(analysisClipboardText(a, false), "h+n : " + a.analysis + ", de eivmi,");
    EXPECT_EQ(analysisClipboardText(a, true), "h+n : " + trim(a.analysis) + ", de eivmi,");
    // Not found: nothing for the clipboard.
    EXPECT_EQ(analysisClipboardText(greekWordAnalysis(data, "ouvk", false), false), "");
}

TEST_F(WordFiles, WhStrongNumberOrMessage) {
    ASSERT_TRUE(data.writeWhole("\\tools\\corrwh.txt", "en 1722 {PREP}\r\nlogoV 3056 {N-NSM}\r\n"));
    const WhStrongAnswer found = fctAnalyseWHStrong(data, "en");
    EXPECT_EQ(found.number, "1722");
    EXPECT_EQ(found.message, "");
    const WhStrongAnswer missing = fctAnalyseWHStrong(data, "qeoV");
    EXPECT_EQ(missing.number, "");
    EXPECT_EQ(missing.message, "Pas d'information pour ce mot !");
}

// ---- menus -----------------------------------------------------------------------------

VerseMouseDown click(const std::string& version, const std::string& book, const std::string& selection,
                     bool right = true) {
    static std::string v, b, s;
    v = version;
    b = book;
    s = selection;
    VerseMouseDown in;
    in.rightButton = right;
    in.version = v;
    in.book = b;
    in.chapter = "3";
    in.verse = "16";
    in.selection = s;
    return in;
}

// A right click as the window runs it: the Greek menus prepared by their own procedures.
MouseDownOutcome rightClick(WordMenuState& s, const VerseMouseDown& in) {
    const MouseDownOutcome out = txtPassageMouseDown(s, in);
    const std::string reference = std::string(in.book) + " 3:16";
    if (out.popup == WordPopup::ContextuelNA27) fctContextuelNA27(s, in.selection, reference);
    if (out.popup == WordPopup::ContextuelLXX) fctContextuelLXX(s, reference);
    return out;
}

TEST(WordMenus, TableNamesEachItemOnce) {
    for (const WordMenuItem& item : kWordMenuItems) EXPECT_EQ(&kWordMenuItems[wordMenuItemIndex(item.name)], &item);
    EXPECT_EQ(wordMenuItemIndex("mnuNone"), -1);
    EXPECT_EQ(kWordMenuItems[wordMenuItemIndex("mnuMorphoLex")].shortcut, "F9");
}

TEST(WordMenus, LeftClickRewritesCaptionsOnly) {
    WordMenuState s;
    VerseMouseDown in = click("LSG", "Jean", W("lumière"), false);
    in.citationCaption = ">> Citation ou allusion \xE0 Esa\xEF" "e 40:3";
    const MouseDownOutcome out = txtPassageMouseDown(s, in);
    EXPECT_EQ(out.popup, WordPopup::None);
    EXPECT_EQ(s["mnuVerseGlossorFr"].caption, W("Jean 3:16 interlinéaire grec/français"));
    EXPECT_EQ(s["mnuVerseGlossor"].caption, W("Jean 3:16 interlinéaire grec/français"));
    EXPECT_EQ(s["mnuSepRWP2b"].caption, in.citationCaption);
    EXPECT_EQ(s["mnuSepFrCont"].caption, in.citationCaption);
    EXPECT_EQ(s["mnuRWPCont"].caption, "Robertson's Word Pictures [RWP] : Jean 3:16");
    EXPECT_EQ(s["mnuRM_LSG"].caption, W("Effectuer une recherche multicritères sur \"lumière\"..."));
    // The word captions wait for a right click.
    EXPECT_EQ(s["mnuFrWestphal"].caption, "Dictionnaire Westphal");
    EXPECT_TRUE(s["mnuThayerC"].enabled);
    EXPECT_FALSE(s["mnuGesHC"].enabled);
}

TEST(WordMenus, Na27ExpressionAndLxxAfterwards) {
    WordMenuState s;
    MouseDownOutcome out = rightClick(s, click("NA27", "Jean", "o` lo,goj"));
    EXPECT_EQ(out.popup, WordPopup::ContextuelNA27);
    EXPECT_EQ(s["mnuNA27LXX"].caption, "Rechercher cette expression dans la LXX");
    EXPECT_EQ(s["mnuFormeExacte"].caption, "Rechercher cette expression");
    for (const char* n : {"mnuLemme", "mnuMorphGlossor", "mnuRechercheMorphoC"}) EXPECT_FALSE(s[n].enabled) << n;
    EXPECT_EQ(s["mnuNewApparatCritique"].caption, "Apparat critique : variantes pour Jean 3:16");

    out = rightClick(s, click("LXX", W("Genèse"), "lo,goj"));
    EXPECT_EQ(out.popup, WordPopup::ContextuelLXX);
    EXPECT_EQ(s["mnuNA27LXX"].caption, "Rechercher cette forme dans NA27");
    EXPECT_TRUE(s["mnuLemme"].enabled);
    EXPECT_FALSE(s["mnuRechercheMorphoC"].enabled);  // as the last NA27 menu left it
    EXPECT_EQ(s["mnuFormeExacte"].caption, "Rechercher cette expression");
    EXPECT_TRUE(s["mnuVerseGlossorNA27"].visible);  // shown for an Old Testament book too
    for (const char* n : {"mnuExpositor", "mnuRWPCont", "mnuNA28", "mnuNewApparatCritique", "mnuApparatCritique",
                          "mnuWordsworth", "mnuSepRWP2b", "mnuRM_NA27"})
        EXPECT_FALSE(s[n].visible) << n;

    rightClick(s, click("NA27", "Jean", "lo,goj"));
    for (const char* n : {"mnuExpositor", "mnuRWPCont", "mnuNA28", "mnuNewApparatCritique", "mnuApparatCritique",
                          "mnuWordsworth", "mnuRM_NA27"})
        EXPECT_TRUE(s[n].visible) << n;
    for (const char* n : {"mnuLemme", "mnuMorphGlossor", "mnuRechercheMorphoC"}) EXPECT_TRUE(s[n].enabled) << n;
    EXPECT_EQ(s["mnuFormeExacte"].caption, "Rechercher forme exacte");
}

TEST(WordMenus, EnglishMenuItemsComeBackWithTheVersion) {
    WordMenuState s;
    txtPassageMouseDown(s, click(W("Flavius Josèphe - En"), "Jean", "word"));
    EXPECT_FALSE(s["mnuLexiConc"].visible);
    EXPECT_FALSE(s["mnuDictionnairesC"].visible);
    const MouseDownOutcome out = txtPassageMouseDown(s, click("KJV", "Jean", " light "));
    EXPECT_EQ(out.menu, WordMenu::DicoC);
    EXPECT_TRUE(s["mnuLexiConc"].visible);
    EXPECT_TRUE(s["mnuDictionnairesC"].visible);
    EXPECT_EQ(s["mnuZGC"].caption, "Rechercher toutes les occurrences de \"light\" dans [KJV]");
    EXPECT_EQ(s["mnuDictionnairesC"].caption, W("Rechercher \"light\" dans les Références"));
    EXPECT_EQ(s["mnuLexiConc"].caption, W("Equivalents Hébreu et Grec pour \"light\""));
    // An empty selection keeps the captions of the previous pop-up.
    txtPassageMouseDown(s, click("KJV", "Jean", ""));
    EXPECT_EQ(s["mnuZGC"].caption, "Rechercher toutes les occurrences de \"light\" dans [KJV]");
}

TEST(WordMenus, HebrewConcordanceAndDefinitionItems) {
    const struct {
        const char* version;
        const char* selection;
        bool enabled;
        bool define;
    } cases[] = {{"BHS+", "dbr", false, true}, {"BHS+", "", false, false}, {"BHS", "", false, false},
                 {"BHS", "dbr", true, true},   {"TM*", "", false, false},   {"WHM", "dbr", false, true}};
    for (const auto& c : cases) {
        WordMenuState s;
        const MouseDownOutcome out = txtPassageMouseDown(s, click(c.version, W("Genèse"), c.selection));
        EXPECT_EQ(out.menu, WordMenu::AudioH);
        EXPECT_EQ(s["mnuConcordBHS"].enabled, c.enabled) << c.version << c.selection;
        EXPECT_EQ(s["mnuConcordBHS2"].enabled, c.enabled) << c.version << c.selection;
        EXPECT_EQ(s["mnuDefinirBHS"].enabled, c.define) << c.version << c.selection;
    }
    // A word taken, then none: the item follows each pop-up.
    WordMenuState s;
    txtPassageMouseDown(s, click("BHS", W("Genèse"), "dbr"));
    txtPassageMouseDown(s, click("BHS", W("Genèse"), ""));
    EXPECT_FALSE(s["mnuDefinirBHS"].enabled);
}

TEST(WordMenus, FrenchMenuByVersionAndBook) {
    WordMenuState s;
    MouseDownOutcome out = txtPassageMouseDown(s, click("Crampon", W("Genèse"), "ciel"));
    EXPECT_EQ(out.menu, WordMenu::ContextuelFr);
    EXPECT_FALSE(s["mnuFrVuvaVururi"].visible);
    EXPECT_FALSE(s["mnuFreCatena"].visible);  // an Old Testament book
    EXPECT_EQ(s["mnuFrWestphal"].caption, "Rechercher \"ciel\" dans le Westphal");
    EXPECT_EQ(s["mnuVerseGlossorFr"].caption, W("Genèse 3:16 interlinéaire hébreu/français"));
    EXPECT_TRUE(s["mnuGesHC"].enabled);

    out = txtPassageMouseDown(s, click("LSG", "Jean", "monde"));
    EXPECT_TRUE(s["mnuFrVuvaVururi"].visible);
    EXPECT_TRUE(s["mnuFreCatena"].visible);
    EXPECT_EQ(s["mnuFrVuvaVururi"].caption, "Rechercher toutes les occurrences de \"monde\" dans [LSG]");
    EXPECT_EQ(s["mnuFreCatena"].caption, W("Allusion à Jean 3:16 chez les Pères*"));
    EXPECT_EQ(s["mnuAnalyseMorphoFr"].caption, "Analyse morphologique de \"monde\"");
}

TEST(WordMenus, OtherVersionsAndMenus) {
    const struct {
        const char* version;
        WordPopup popup;
        WordMenu menu;
    } cases[] = {
        {"TOB", WordPopup::None, WordMenu::Recherche},
        {"NBS", WordPopup::None, WordMenu::Recherche},
        {"LSG & Strong", WordPopup::Menu, WordMenu::LexiquesC},
        {"CLEM", WordPopup::Menu, WordMenu::Vulgate},
        {"APF-G", WordPopup::ApostolicFathers, WordMenu::Recherche},
    };
    for (const auto& c : cases) {
        WordMenuState s;
        const MouseDownOutcome out = txtPassageMouseDown(s, click(c.version, "Jean", "verbum"));
        EXPECT_EQ(out.popup, c.popup) << c.version;
        if (c.popup == WordPopup::Menu) {
            EXPECT_EQ(out.menu, c.menu) << c.version;
        }
    }
    WordMenuState s;
    txtPassageMouseDown(s, click("Vulgate", "Jean", "verbum"));
    EXPECT_EQ(s["mnuVulZG"].caption, "Chercher toutes les occurrences de \"verbum\"");
    EXPECT_EQ(s["mnuDicoLatC"].caption, W("Analyser et définir \"verbum\""));
}

TEST(WordMenus, AmpersandsShowAsLetters) {
    EXPECT_EQ(escapeMnemonics("a&b&&c"), "a&&b&&&&c");
    EXPECT_EQ(escapeMnemonics("plain"), "plain");
}

// ---- commands --------------------------------------------------------------------------

TEST(MenuCommands, HebrewDefinitionTries) {
    const std::vector<std::string> tries = hebrewDefinitionTries(" ~yhil{a/ ");
    // Without its points, in the OLB code; then with every "a" read as "w".
    EXPECT_EQ(tries, (std::vector<std::string>{"Myhla", "Myhlw"}));
    EXPECT_EQ(hebrewWordWithoutMarks(" tae "), "ta");  // the tsere "e" goes
}

TEST(MenuCommands, ContextEndsTenVersesOn) {
    EXPECT_EQ(contextEndVerse("5"), "15");
    EXPECT_EQ(contextEndVerse("5-7"), "15");
    EXPECT_EQ(contextEndVerse("30"), "40");
    EXPECT_EQ(contextEndVerse(""), "10");
}

TEST(MenuCommands, ChecksBeforeTheTargets) {
    const auto refusal = [](const char* version, const char* book, const char* selection) {
        const auto r = morphGlossorRefusal(version, W(book), selection);
        return r ? r->text : std::string();
    };
    const std::string onlyNA27 = "Morph Glossor n'est disponible que pour le Nouveau Testament Grec (NA27)";
    EXPECT_EQ(refusal("LXX", "Jean", ""), onlyNA27);  // version before selection
    EXPECT_EQ(refusal("NA27", "Genèse", "lo,goj"), onlyNA27);
    EXPECT_EQ(refusal("NA27", "Jean", ""), W("Aucun terme n'est sélectionné"));
    EXPECT_EQ(refusal("NA27", "Jean", "lo,goj"), "");
    EXPECT_EQ(morphGlossorRefusal("LXX", "Jean", "")->title, "Morph Glossor");

    EXPECT_EQ(frenchConcordanceRefusal("  ")->text, "Vous n'avez saisi aucune recherche !");
    EXPECT_FALSE(frenchConcordanceRefusal("mot"));
    EXPECT_EQ(frenchConcordanceFor("LSG"), FrenchConcordance::ConcordanceLsg);
    EXPECT_EQ(frenchConcordanceFor("Darby"), FrenchConcordance::FormSearchDarby);
    EXPECT_EQ(frenchConcordanceFor("Crampon"), FrenchConcordance::None);
    EXPECT_EQ(otherGreekText("NA27"), "LXX");
    EXPECT_EQ(otherGreekText("LXX"), "NA27");
}

}  // namespace
}  // namespace orvanel
