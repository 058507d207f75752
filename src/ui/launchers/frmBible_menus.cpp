// The analysis window's menu tree: the five hidden top menus built from the tree table, the
// word menus hung in it, and the keys that act while the window is active.
#include "core/launchers/menu_tree.h"
#include "ui/launchers/online_works.h"
#include "ui/analysis/frmBible.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "core/analysis/dispatch.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

namespace orvanel::ui {

namespace {

using Command = void (frmBible::*)();

// The procedure of each launcher item of the tree.
struct TreeCommand {
    std::string_view id;
    Command command;
};

const TreeCommand kTreeCommands[] = {
    {"mnuVocab", &frmBible::mnuVocab_Click},
    {"mnuPP", &frmBible::mnuPP_Click},
    {"mnuRechercheDetaillees", &frmBible::mnuRechercheDetaillees_Click},
    {"mnuImprimer", &frmBible::mnuImprimer_Click},
    {"mnuAutomatos", &frmBible::mnuAutomatos_Click},
    {"mnuZG", &frmBible::mnuZG_Click},
    {"mnuAssistantMorph", &frmBible::mnuAssistantMorph_Click},
    {"mnuInterlinearGlossor", &frmBible::mnuInterlinearGlossor_Click},
    {"mnuZetoG", &frmBible::mnuZetoG_Click},
    {"mnuBibliographie", &frmBible::mnuBibliographie_Click},
    {"mnuCommentaires", &frmBible::mnuCommentaires_Click},
    {"mnuLexiqueHebFr", &frmBible::mnuLexiqueHebFr_Click},
    {"mnuLexiqueNT", &frmBible::mnuLexiqueNT_Click},
    {"mnuDicoLat", &frmBible::mnuDicoLat_Click},
    {"mnuBibliotheque", &frmBible::mnuBibliotheque_Click},
    {"mnuWestphal", &frmBible::mnuWestphal_Click},
    {"mnuFRMApparat", &frmBible::mnuFRMApparat_Click},
    {"mnuVine", &frmBible::mnuVine_Click},
    {"mnuDicEaston", &frmBible::mnuDicEaston_Click},
    {"mnuDictSmith", &frmBible::mnuDictSmith_Click},
    {"mnuATSBD", &frmBible::mnuATSBD_Click},
    {"mnuFBD", &frmBible::mnuFBD_Click},
    {"mnuAG", &frmBible::mnuAG_Click},
    {"mnuwb", &frmBible::mnuwb_Click},
    {"mnuAPropos", &frmBible::mnuAPropos_Click},
};

}  // namespace

void frmBible::buildMenuTree() {
    const auto topMenu = [this](std::string_view id) {
        auto* m = new QMenu(toQt(menuTreeRow(id)->caption), this);
        m->setObjectName(toQt(id));
        return m;
    };
    mnuTools = topMenu("mnuTools");
    mnuLexique = topMenu("mnuLexique");
    mnuDictionnaires = topMenu("mnuDictionnaires");
    mnuGrammaires = topMenu("mnuGrammaires");
    mnuAbout = topMenu("mnuAbout");
    const QMenu* tops[] = {mnuTools, mnuLexique, mnuDictionnaires, mnuGrammaires, mnuAbout};
    const auto wordMenu = [this](WordMenu m) -> QMenu* {
        switch (m) {
        case WordMenu::Recherche: return mnuRecherche;
        case WordMenu::DicoC: return mnuDicoC;
        case WordMenu::Vulgate: return mnuVulgate;
        case WordMenu::AudioH: return mnuAudioH;
        case WordMenu::ContextuelFr: return mnuContextuelFr;
        case WordMenu::LexiquesC: return mnuLexiquesC;
        case WordMenu::Outils: break;
        }
        return nullptr;
    };

    for (std::size_t t = 0; t < kTopMenus.size(); ++t) {
        QMenu* top = const_cast<QMenu*>(tops[t]);
        for (const MenuEntry& e : menuEntries(kTopMenus[t])) {
            QAction* action = nullptr;
            switch (e.handler) {
            case MenuHandler::WordItem:
                top->addAction(wordMenuItem(toQt(e.id)));
                continue;
            case MenuHandler::WordSubmenu: {
                QMenu* sub = wordMenu(*wordMenuOfId(e.id));
                sub->setTitle(toQt(e.caption));
                action = top->addMenu(sub);
                break;
            }
            case MenuHandler::Separator:
                action = top->addSeparator();
                break;
            default:
                // The notes item is the window's checkable action already.
                action = e.id == "mnuNotesNET" ? mnuNotesNET : new QAction(toQt(escapeMnemonics(e.caption)), this);
                top->addAction(action);
                if (action == mnuNotesNET) break;
                if (!e.key.empty()) {
                    action->setShortcut(QKeySequence(toQt(e.key)));
                    action->setShortcutContext(Qt::WindowShortcut);
                    addAction(action);
                }
                const std::string_view id = e.id;
                connect(action, &QAction::triggered, this, [this, id] { runMenuItem(id); });
                break;
            }
            action->setObjectName(toQt(e.id));
            action->setVisible(e.visible);
            if (action != mnuNotesNET) treeActions_.push_back(action);
            // Qt fires no shortcut of a hidden action: hidden items with a key get a shortcut
            // of the window.
            if (!e.visible && !e.key.empty()) {
                auto* key = new QShortcut(QKeySequence(toQt(e.key)), this);
                key->setContext(Qt::WindowShortcut);
                const std::string_view id = e.id;
                connect(key, &QShortcut::activated, this, [this, id] { runMenuItem(id); });
            }
        }
    }
}

void frmBible::runMenuItem(std::string_view id) {
    for (const TreeCommand& c : kTreeCommands) {
        if (c.id != id) continue;
        (this->*c.command)();
        return;
    }
    // The reference works at fixed addresses: their procedure opens the work.
    const MenuTreeRow* row = menuTreeRow(id);
    if (row && row->handler == MenuHandler::OnlineWork) openOnlineWork(toQt(std::string(id) + "_Click"));
}

QAction* frmBible::menuItem(const QString& id) const {
    if (QAction* word = wordMenuItem(id)) return word;
    if (id == QLatin1String("mnuNotesNET")) return mnuNotesNET;
    for (QAction* a : treeActions_)
        if (a->objectName() == id) return a;
    return nullptr;
}

}  // namespace orvanel::ui
