#include "core/launchers/menu_tree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvanel {
namespace {

std::vector<std::string> ids(const std::vector<MenuEntry>& entries) {
    std::vector<std::string> out;
    for (const MenuEntry& e : entries) out.emplace_back(e.id);
    return out;
}

TEST(MenuTree, GrammarsInOrderWithBothGeseniusAndTheHiddenGreekMenu) {
    const auto entries = menuEntries("mnuGrammaires");
    EXPECT_EQ(ids(entries),
              (std::vector<std::string>{"mnuAG", "mnuHebreu", "mnuGeseniusGG", "mnuCellerier", "mnuGlaire",
                                        "mnuMacchiG", "mnuGesenius", "mnuGrec", "mnuBoxus", "mnuBotte",
                                        "mnuBurnouf", "mnuViteau", "mnuRecherche"}));
    EXPECT_EQ(entries[2].caption, "Gesenius - Hebrew Grammar");
    EXPECT_EQ(entries[6].caption, "Gesenius - Hebrew Grammar");
    EXPECT_EQ(entries[0].key, "F2");
    // Listed when the menu pops up: neither the grammar help, nor the first separator, nor
    // the Greek word menu.
    EXPECT_FALSE(entries[0].visible);
    EXPECT_FALSE(entries[1].visible);
    EXPECT_FALSE(entries[12].visible);
    EXPECT_EQ(entries[12].handler, MenuHandler::WordSubmenu);
}

TEST(MenuTree, ToolsHoldTheWordTableMorphItemInPlace) {
    const auto entries = menuEntries("mnuTools");
    ASSERT_EQ(entries.size(), 14u);
    EXPECT_EQ(entries[7].id, "mnuMorphoLex");
    EXPECT_EQ(entries[7].caption, "Morph Glossor");
    EXPECT_EQ(entries[7].key, "F9");
    EXPECT_EQ(entries[6].key, "F8");
    EXPECT_EQ(entries[8].key, "F11");
    EXPECT_EQ(entries[11].handler, MenuHandler::Separator);
}

TEST(MenuTree, WordMenusHangInTheTreeWithTheirOwnItems) {
    const MenuTreeRow* recherche = menuTreeRow("mnuRecherche");
    ASSERT_NE(recherche, nullptr);
    EXPECT_EQ(recherche->parent, "mnuGrammaires");
    for (std::string_view id : {"mnuLexiquesC", "mnuDicoC", "mnuVulgate", "mnuAudioH", "mnuContextuelFr"}) {
        ASSERT_NE(menuTreeRow(id), nullptr) << id;
        EXPECT_EQ(menuTreeRow(id)->parent, "mnuAbout");
        EXPECT_FALSE(menuTreeRow(id)->visible);
    }
    const auto greek = menuEntries("mnuRecherche");
    ASSERT_EQ(greek.size(), 19u);
    EXPECT_EQ(greek[10].id, "mnuSepRWP2b");
    EXPECT_EQ(greek[10].handler, MenuHandler::Separator);
    const auto hebrew = menuEntries("mnuAudioH");
    EXPECT_EQ(hebrew[7].id, "mnuAudioHebrew");
    EXPECT_EQ(hebrew[7].key, "Ctrl+F8");
}

TEST(MenuTree, IdentifiersAndKeysAreUniqueOverBothTables) {
    std::set<std::string> seenIds, seenKeys;
    const auto add = [&](std::string_view id, std::string_view key) {
        EXPECT_TRUE(seenIds.emplace(id).second) << id;
        if (!key.empty()) {
            EXPECT_TRUE(seenKeys.emplace(key).second) << key;
        }
    };
    for (const MenuTreeRow& row : kMenuTreeRows)
        if (row.handler != MenuHandler::WordItem) add(row.id, row.key);
    for (const WordMenuItem& item : kWordMenuItems) add(item.name, item.shortcut);
    for (const MenuTreeRow& row : kMenuTreeRows)
        if (!row.parent.empty()) {
            EXPECT_NE(menuTreeRow(row.parent), nullptr) << row.id;
        }
}

TEST(MenuTree, CaptionsAndKeysOfTheToolbarMenus) {
    const auto dictionaries = menuEntries("mnuLexique");
    EXPECT_EQ(dictionaries.front().caption, "Orvanel - h\xE9" "breu / fran\xE7" "ais");
    EXPECT_EQ(dictionaries.front().key, "Ctrl+H");
    EXPECT_EQ(dictionaries.back().caption, "Rodeza*");
    const auto references = menuEntries("mnuDictionnaires");
    EXPECT_EQ(references.front().id, "mnuBibliotheque");
    EXPECT_EQ(references.front().key, "F5");
    EXPECT_FALSE(references.front().visible);
    EXPECT_EQ(references[6].caption, "Vine");
    EXPECT_EQ(references[6].key, "Ctrl+V");
    const auto about = menuEntries("mnuAbout");
    EXPECT_EQ(about[0].caption, "Mise \xE0 jour Orvanel...");
    EXPECT_EQ(about[1].key, "Ctrl+F2");
}

}  // namespace
}  // namespace orvanel
