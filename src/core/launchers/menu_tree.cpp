#include "core/launchers/menu_tree.h"

namespace orvanel {

namespace {

using enum MenuHandler;
constexpr bool kHidden = false;

}  // namespace

const std::array<MenuTreeRow, kMenuTreeRowCount> kMenuTreeRows = {{
    // Top menus, never shown as a menu bar.
    {"mnuTools", "", "Outils", {}, kHidden, Menu},
    {"mnuLexique", "", "Dictionnaires", {}, kHidden, Menu},
    {"mnuDictionnaires", "", "R\xE9" "f\xE9rences", {}, kHidden, Menu},
    {"mnuGrammaires", "", "Grammaires", {}, kHidden, Menu},
    {"mnuAbout", "", "?", {}, kHidden, Menu},
    // Outils: reached through their keys.
    {"mnuNotesNET", "mnuTools", "Notes Glossor", "Ctrl+N"},
    {"mnuVocab", "mnuTools", "Vocab Builder", "F3"},
    {"mnuPP", "mnuTools", "Parallel Glossor", "F4"},
    {"mnuRechercheDetaillees", "mnuTools", "Rechercher...", "Ctrl+F"},
    {"mnuImprimer", "mnuTools", "Context Glossor", "Ctrl+P"},
    {"mnuAutomatos", "mnuTools", "Verse Glossor", "F7"},
    {"mnuZG", "mnuTools", "Linear Glossor", "F8"},
    {"mnuMorphoLex", "mnuTools", {}, {}, true, WordItem},
    {"mnuAssistantMorph", "mnuTools", "Phrase Glossor", "F11"},
    {"mnuInterlinearGlossor", "mnuTools", "Interlinear Glossor", "F12"},
    {"mnuZetoG", "mnuTools", "Concordance", "Ctrl+Z"},
    {"mnuseptcom", "mnuTools", "-", {}, true, Separator},
    {"mnuBibliographie", "mnuTools", "Recherches bibliographiques", "F6"},
    {"mnuCommentaires", "mnuTools", "Commentaires"},
    // Dictionnaires
    {"mnuLexiqueHebFr", "mnuLexique", "Orvanel - h\xE9" "breu / fran\xE7" "ais", "Ctrl+H"},
    {"mnuLexiqueNT", "mnuLexique", "Orvanel - grec / fran\xE7" "ais", "Ctrl+G"},
    {"mnuDicoLat", "mnuLexique", "Orvanel - latin / fran\xE7" "ais", "Ctrl+L"},
    {"mnuTiretDicoOrvanel", "mnuLexique", "-", {}, true, Separator},
    {"mnuBaillyTout", "mnuLexique", "Bailly", {}, true, OnlineWork},
    {"mnuAbbottS", "mnuLexique", "Abbott-Smith", {}, true, OnlineWork},
    {"mnuRobinson", "mnuLexique", "Robinson", {}, true, OnlineWork},
    {"mnuThayer", "mnuLexique", "Thayer", {}, true, OnlineWork},
    {"mnuLSJFull", "mnuLexique", "Liddell-Scott", {}, true, OnlineWork},
    {"mnuLouwNida", "mnuLexique", "Louw-Nida*", {}, true, OnlineWork},
    {"mnuTiretDico", "mnuLexique", "-", {}, true, Separator},
    {"mnuDicoST", "mnuLexique", "Sander-Trenel", {}, true, OnlineWork},
    {"mnuHebrewChaldee", "mnuLexique", "Gesenius", {}, true, OnlineWork},
    {"mnuSDBH", "mnuLexique", "SDBH*", {}, true, OnlineWork},
    {"mnuJastrow", "mnuLexique", "Jastrow*", {}, true, OnlineWork},
    {"mnuRodezaC", "mnuLexique", "Rodeza*", {}, true, OnlineWork},
    // Références
    {"mnuBibliotheque", "mnuDictionnaires", "Biblioth\xE8que", "F5", kHidden},
    {"mnuWestphal", "mnuDictionnaires", "A. Westphal - Dictionnaire de la Bible"},
    {"mnuCalmet", "mnuDictionnaires", "Calmet - Dictionnaire de la Bible", {}, true, OnlineWork},
    {"mnuletiret", "mnuDictionnaires", "-", {}, true, Separator},
    {"mnuFRMApparat", "mnuDictionnaires", "Apparat critique : Nouveau Testament grec"},
    {"mnuSepWest", "mnuDictionnaires", "-", {}, true, Separator},
    {"mnuVine", "mnuDictionnaires", "Vine", "Ctrl+V"},
    {"mnuDicEaston", "mnuDictionnaires", "Easton", "Ctrl+E"},
    {"mnuDictSmith", "mnuDictionnaires", "Smith", "Ctrl+K"},
    {"mnuATSBD", "mnuDictionnaires", "ATSBD", "Ctrl+A"},
    {"mnuFBD", "mnuDictionnaires", "Fausset"},
    // Grammaires
    {"mnuAG", "mnuGrammaires", "Aide Grammaticale Intuitive", "F2", kHidden},
    {"mnuHebreu", "mnuGrammaires", "-", {}, kHidden, Separator},
    {"mnuGeseniusGG", "mnuGrammaires", "Gesenius - Hebrew Grammar", {}, true, OnlineWork},
    {"mnuCellerier", "mnuGrammaires", "Cellerier - Elemens de grammaire h\xE9" "bra\xEFque", {}, true, OnlineWork},
    {"mnuGlaire", "mnuGrammaires", "Glaire - Grammaire h\xE9" "bra\xEFque et chalda\xEFque", {}, true, OnlineWork},
    {"mnuMacchiG", "mnuGrammaires", "Macchi - Grammaire d'h\xE9" "breu biblique*", {}, true, OnlineWork},
    {"mnuGesenius", "mnuGrammaires", "Gesenius - Hebrew Grammar", {}, true, OnlineWork},
    {"mnuGrec", "mnuGrammaires", "-", {}, true, Separator},
    {"mnuBoxus", "mnuGrammaires", "Boxus - Pr\xE9" "cis de grammaire grecque", {}, true, OnlineWork},
    {"mnuBotte", "mnuGrammaires", "Botte - Grammaire grecque du Nouveau Testament*", {}, true, OnlineWork},
    {"mnuBurnouf", "mnuGrammaires", "Burnouf - Grammaire grecque", {}, true, OnlineWork},
    {"mnuViteau", "mnuGrammaires", "Viteau - Etude sur le grec du NT compar\xE9 \xE0 la LXX", {}, true, OnlineWork},
    {"mnuRecherche", "mnuGrammaires", "Recherche", {}, kHidden, WordSubmenu},
    // ?: two items, then the five other word menus, never listed.
    {"mnuwb", "mnuAbout", "Mise \xE0 jour Orvanel..."},
    {"mnuAPropos", "mnuAbout", "A propos de Orvanel", "Ctrl+F2"},
    {"mnuLexiquesC", "mnuAbout", "LexiquesContextuels", {}, kHidden, WordSubmenu},
    {"mnuDicoC", "mnuAbout", "DictionnairesC", {}, kHidden, WordSubmenu},
    {"mnuVulgate", "mnuAbout", "Vulgate", {}, kHidden, WordSubmenu},
    {"mnuAudioH", "mnuAbout", "AudioH", {}, kHidden, WordSubmenu},
    {"mnuContextuelFr", "mnuAbout", "ContextuelFr", {}, kHidden, WordSubmenu},
}};

std::string_view wordMenuId(WordMenu menu) {
    switch (menu) {
    case WordMenu::Recherche: return "mnuRecherche";
    case WordMenu::DicoC: return "mnuDicoC";
    case WordMenu::Vulgate: return "mnuVulgate";
    case WordMenu::AudioH: return "mnuAudioH";
    case WordMenu::ContextuelFr: return "mnuContextuelFr";
    case WordMenu::LexiquesC: return "mnuLexiquesC";
    case WordMenu::Outils: break;
    }
    return "mnuTools";
}

std::optional<WordMenu> wordMenuOfId(std::string_view id) {
    for (WordMenu m : {WordMenu::Recherche, WordMenu::DicoC, WordMenu::Vulgate, WordMenu::AudioH,
                       WordMenu::ContextuelFr, WordMenu::LexiquesC})
        if (wordMenuId(m) == id) return m;
    return std::nullopt;
}

const MenuTreeRow* menuTreeRow(std::string_view id) {
    for (const MenuTreeRow& row : kMenuTreeRows)
        if (row.id == id) return &row;
    return nullptr;
}

std::vector<MenuEntry> menuEntries(std::string_view menu) {
    std::vector<MenuEntry> out;
    if (const std::optional<WordMenu> word = wordMenuOfId(menu)) {
        for (const WordMenuItem& item : kWordMenuItems)
            if (item.menu == *word)
                out.push_back({item.name, item.caption, item.shortcut, true,
                               item.caption == "-" ? Separator : WordItem});
        return out;
    }
    for (const MenuTreeRow& row : kMenuTreeRows) {
        if (row.parent != menu) continue;
        if (row.handler == WordItem) {
            const WordMenuItem& item = kWordMenuItems[static_cast<std::size_t>(wordMenuItemIndex(row.id))];
            out.push_back({row.id, item.caption, item.shortcut, row.visible, WordItem});
        } else {
            out.push_back({row.id, row.caption, row.key, row.visible, row.handler});
        }
    }
    return out;
}

}  // namespace orvanel
