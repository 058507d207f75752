#include "core/analysis/word_menus.h"

#include "core/dictionaries/french/word_cleanup.h"
#include "core/catalogue/books.h"
#include "core/text/cp1252.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace orvanel {

using enum WordMenu;

const std::array<WordMenuItem, kWordMenuItemCount> kWordMenuItems = {{
    // Greek
    {Recherche, "mnuContexte", "Contexte"},
    {Recherche, "mnuRM_NA27", "Recherche multicrit\xE8res..."},
    {Recherche, "mnuFormeExacte", "Recherche forme exacte"},
    {Recherche, "mnuLemme", "Recherche toutes les formes"},
    {Recherche, "mnuMorphGlossor", "Voir toutes les formes de ce mot"},
    {Recherche, "mnuRechercheMorphoC", "Recherche morphologique"},
    {Recherche, "mnuNA27LXX", "Rechercher cette forme dans LXX"},
    {Recherche, "mnuLXXLemme", "Rechercher la racine dans LXX"},
    {Recherche, "mnuVerseGlossorNA27", "Interlin\xE9" "aire grec/fran\xE7" "ais"},
    {Recherche, "mnuMorphoLexNA27", "Consulter l'analyse syntaxique"},
    {Recherche, "mnuSepRWP2b", "-"},
    {Recherche, "mnuNewApparatCritique", "Apparat critique"},
    {Recherche, "mnuRWPCont", "Robertson Word Pictures"},
    {Recherche, "mnuExpositor", "The Expositor's Greek Testament"},
    {Recherche, "mnuWordsworth", "Wordsworth : The NT of Our Lord"},
    {Recherche, "mnuCommentairesG", "Consulter tous les commentaires"},
    {Recherche, "mnuSepRWP2", "-"},
    {Recherche, "mnuApparatCritique", "Greek New Testament Critical Apparatus*"},
    {Recherche, "mnuNA28", "Prototype du Nestle-Aland 28 (M\xFCnster)*"},
    // English
    {DicoC, "mnuZGC", "VuvaVururi"},
    {DicoC, "mnuDictionnairesC", "Dictionnaires"},
    {DicoC, "mnuAudioEn", "Lire ce chapitre"},
    {DicoC, "mnuLexiConc", "English to Hebrew/Greek (LexiConc)*"},
    {DicoC, "mnuCommentairesE", "Consulter tous les commentaires"},
    // Latin
    {Vulgate, "mnuVulZG", "VizuDuraro"},
    {Vulgate, "mnuDicoLatC", "Analyser et d\xE9" "finir..."},
    {Vulgate, "mnuseplatv", "-"},
    {Vulgate, "mnuJo", "Collatinus : morphologie + dictionnaire*"},
    {Vulgate, "mnuPerseusVulgate", "Perseus : analyse morphologique*"},
    {Vulgate, "mnuLS", "Lewis/Short : Latin/English Dictionary*"},
    // Hebrew
    {AudioH, "mnuDefinirBHS", "D\xE9" "finir"},
    {AudioH, "mnuRM_BHS", "Effectuer une recherche multicrit\xE8res..."},
    {AudioH, "mnuConcordBHS", "Chercher la forme exacte"},
    {AudioH, "mnuConcordBHS2", "Chercher sans accents ni cantillation"},
    {AudioH, "mnuVerseGlossor", "Interlin\xE9" "aire h\xE9" "breu/fran\xE7" "ais"},
    {AudioH, "mnuMorphoLexBHS", "Consulter l'analyse morphologique"},
    {AudioH, "mnuCantillation", "Chanter ce verset"},
    {AudioH, "mnuAudioHebrew", "Lire ce chapitre en h\xE9" "breu", true, "Ctrl+F8"},
    {AudioH, "mnuCommentairesH", "Consulter tous les commentaires"},
    // French
    {ContextuelFr, "mnuFrWestphal", "Dictionnaire Westphal"},
    {ContextuelFr, "mnuRM_LSG", "Effectuer une recherche multicrit\xE8res..."},
    {ContextuelFr, "mnuFrVuvaVururi", "Concordance..."},
    {ContextuelFr, "mnuVerseGlossorFr", "Verse Glossor"},
    {ContextuelFr, "mnuCommentairesF", "Consulter tous les commentaires"},
    {ContextuelFr, "mnuSepFrCont", "-"},
    {ContextuelFr, "mnuTFLI", "Tr\xE9sor de la Langue Fran\xE7" "aise*"},
    {ContextuelFr, "mnuAnalyseMorphoFr", "Analyse morphologique*"},
    {ContextuelFr, "mnuFreCatena", "e-Catena : allusion \xE0 ce verset chez les P\xE8res*"},
    // Strong lexicons
    {LexiquesC, "mnuThayerC", "Thayer - Greek/English Lexicon of the NT*"},
    {LexiquesC, "mnuGesHC", "Gesenius - Hebrew and Chaldee Lexicon...*"},
    // The window's tools
    {Outils, "mnuMorphoLex", "Morph Glossor", true, "F9"},
}};

int wordMenuItemIndex(std::string_view name) {
    for (std::size_t i = 0; i < kWordMenuItems.size(); ++i)
        if (kWordMenuItems[i].name == name) return static_cast<int>(i);
    return -1;
}

WordMenuState::WordMenuState() {
    for (std::size_t i = 0; i < kWordMenuItems.size(); ++i) {
        items_[i].caption.assign(kWordMenuItems[i].caption);
        items_[i].enabled = kWordMenuItems[i].enabled;
    }
}

WordMenuItemState& WordMenuState::operator[](std::string_view name) {
    const int i = wordMenuItemIndex(name);
    if (i < 0) throw std::out_of_range("word menu item");
    return items_[static_cast<std::size_t>(i)];
}

const WordMenuItemState& WordMenuState::operator[](std::string_view name) const {
    return const_cast<WordMenuState&>(*this)[name];
}

namespace {

constexpr char Q = '"';

bool isOneOf(std::string_view version, std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), version) != codes.end();
}

std::string inQuotes(std::string_view word) { return std::string(1, Q) + std::string(word) + Q; }

void hide(WordMenuState& s, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) s[n].visible = false;
}

}  // namespace

void fctContextuelNA27(WordMenuState& s, std::string_view selection, const std::string& reference) {
    s["mnuVerseGlossorNA27"].caption = reference + " interlin\xE9" "aire grec/fran\xE7" "ais";
    // The other Greek items are shown already: visibility is worked out afresh at each mouse-down.
    s["mnuVerseGlossorNA27"].visible = true;
    s["mnuNewApparatCritique"].caption = "Apparat critique : variantes pour " + reference;
    s["mnuRWPCont"].caption = "Robertson's Word Pictures [RWP] : " + reference;
    const bool expression = contains(selection, " ");
    s["mnuNA27LXX"].caption =
        expression ? "Rechercher cette expression dans la LXX" : "Rechercher cette forme dans la LXX";
    s["mnuFormeExacte"].caption = expression ? "Rechercher cette expression" : "Rechercher forme exacte";
    for (std::string_view n : {"mnuLemme", "mnuMorphGlossor", "mnuRechercheMorphoC"}) s[n].enabled = !expression;
}

void fctContextuelLXX(WordMenuState& s, const std::string& reference) {
    s["mnuNA27LXX"].caption = "Rechercher cette forme dans NA27";
    s["mnuVerseGlossorNA27"].visible = true;
    s["mnuVerseGlossorNA27"].caption = reference + " interlin\xE9" "aire grec/fran\xE7" "ais";
    hide(s, {"mnuExpositor", "mnuMorphGlossor", "mnuRM_NA27", "mnuMorphoLexNA27", "mnuRWPCont", "mnuSepRWP2b",
             "mnuSepRWP2", "mnuApparatCritique", "mnuNA28", "mnuNewApparatCritique", "mnuWordsworth"});
    s["mnuLemme"].enabled = true;
}

namespace {

void captionFrench(WordMenuState& s, const VerseMouseDown& in, const std::string& reference, bool concordance) {
    const std::string word = fctEnleverPonctuation(in.selection, in.version);
    if (word.empty()) return;
    s["mnuFrWestphal"].caption = "Rechercher " + inQuotes(word) + " dans le Westphal";
    if (concordance)
        s["mnuFrVuvaVururi"].caption = "Rechercher toutes les occurrences de " + inQuotes(word) + " dans [" +
                                       std::string(in.version) + "]";
    s["mnuTFLI"].caption =
        "Rechercher la d\xE9" "finition de " + inQuotes(word) + " dans le Tr\xE9sor de la Langue Fran\xE7" "aise";
    s["mnuAnalyseMorphoFr"].caption = "Analyse morphologique de " + inQuotes(word);
    s["mnuFreCatena"].caption = "Allusion \xE0 " + reference + " chez les P\xE8res*";
}

}  // namespace

MouseDownOutcome txtPassageMouseDown(WordMenuState& s, const VerseMouseDown& in) {
    for (std::size_t i = 0; i < kWordMenuItems.size(); ++i) s[kWordMenuItems[i].name].visible = true;
    const std::string reference = std::string(in.book) + " " + std::string(in.chapter) + ":" + std::string(in.verse);

    // Every mouse-down, every button.
    const bool newTestament = fctVerseGlossorFr(in.book) == "nt";
    s["mnuSepRWP2b"].caption.assign(in.citationCaption);
    s["mnuSepFrCont"].caption.assign(in.citationCaption);
    const std::string interlinear = reference + (newTestament ? " interlin\xE9" "aire grec/fran\xE7" "ais"
                                                              : " interlin\xE9" "aire h\xE9" "breu/fran\xE7" "ais");
    s["mnuVerseGlossorFr"].caption = interlinear;
    s["mnuVerseGlossor"].caption = interlinear;
    if (!newTestament) hide(s, {"mnuFreCatena", "mnuVerseGlossorNA27"});
    s["mnuThayerC"].enabled = newTestament;
    s["mnuGesHC"].enabled = !newTestament;

    MouseDownOutcome out;
    if (in.rightButton) {
        if (in.version == "NA27") return {WordPopup::ContextuelNA27, Recherche};
        if (in.version == "LXX") return {WordPopup::ContextuelLXX, Recherche};
        if (in.version == "APF-G") return {WordPopup::ApostolicFathers, Recherche};
    }

    if (isOneOf(in.version, {"Flavius Jos\xE8phe - En", "Lightfoot", "APF-F", "APF-E", "APF-G"}))
        hide(s, {"mnuLexiConc", "mnuDictionnairesC"});
    if (!in.selection.empty())
        s["mnuRM_LSG"].caption = "Effectuer une recherche multicrit\xE8res sur " + inQuotes(in.selection) + "...";
    s["mnuRWPCont"].caption = "Robertson's Word Pictures [RWP] : " + reference;
    if (in.version == "LXX") hide(s, {"mnuNewApparatCritique"});
    if (!in.rightButton) return out;

    if (isOneOf(in.version, {"WBST", "Flavius Jos\xE8phe - En", "Lightfoot", "APF-E", "ANF", "DIAGLOTT", "NET", "DR",
                             "JPS", "BBE", "WEB", "YLT", "KJV", "ASV"})) {
        const std::string word =
            fctEnleverPonctuation(trim(fctEnleverPonctuation(in.selection, in.version)), in.version);
        if (!word.empty()) {
            s["mnuZGC"].caption = "Rechercher toutes les occurrences de " + inQuotes(word) + " dans [" +
                                  std::string(in.version) + "]";
            s["mnuDictionnairesC"].caption = "Rechercher " + inQuotes(word) + " dans les R\xE9" "f\xE9rences";
            s["mnuLexiConc"].caption = "Equivalents H\xE9" "breu et Grec pour " + inQuotes(word);
        }
        return {WordPopup::Menu, DicoC};
    }
    if (isOneOf(in.version, {"Vulgate", "NOV", "CLEM"})) {
        if (!in.selection.empty()) {
            s["mnuVulZG"].caption = "Chercher toutes les occurrences de " + inQuotes(in.selection);
            s["mnuDicoLatC"].caption = "Analyser et d\xE9" "finir " + inQuotes(in.selection);
        }
        return {WordPopup::Menu, Vulgate};
    }
    if (in.version == "LSG & Strong") return {WordPopup::Menu, LexiquesC};
    if (isOneOf(in.version, {"TM*", "WHM", "BHS", "BHS+"})) {
        const bool concordance = in.version == "BHS" && !in.selection.empty();
        s["mnuConcordBHS"].enabled = concordance;
        s["mnuConcordBHS2"].enabled = concordance;
        // Without a word there is nothing to define: no look-up, no earlier word's answer.
        s["mnuDefinirBHS"].enabled = !in.selection.empty();
        return {WordPopup::Menu, AudioH};
    }
    if (isOneOf(in.version, {"Darby", "LSG"})) {
        captionFrench(s, in, reference, true);
        return {WordPopup::Menu, ContextuelFr};
    }
    if (isOneOf(in.version, {"Fillion", "Chouraqui", "Crampon", "Martin", "Ostervald", "Tresmontant"})) {
        captionFrench(s, in, reference, false);
        hide(s, {"mnuFrVuvaVururi"});
        return {WordPopup::Menu, ContextuelFr};
    }
    return out;
}

std::string escapeMnemonics(std::string_view caption) {
    std::string out;
    out.reserve(caption.size());
    for (char c : caption) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

}  // namespace orvanel
