// The reference-lexicon menus of the dictionary windows: the menu built from a table of works,
// and the opening of one work in a new document window (or the default browser).
#pragma once

#include <QString>
#include <functional>
#include <span>
#include <string>

class QMenu;
class QWidget;

namespace orvanel { struct ReferenceLexicon; }

namespace orvanel::ui {

// One action per work that has a menu, in submenus, separators where the table asks.
void fillReferenceLexiconMenu(QMenu* menu, std::span<const ReferenceLexicon> works,
                              const std::function<void(const ReferenceLexicon&)>& open);

// Opens the work with the window's search word and Strong number; a missing input or an unset
// host says why (a message box over `owner`). False when nothing was opened.
bool openReferenceLexicon(QWidget* owner, const ReferenceLexicon& work, const std::string& word,
                          const std::string& strongNumber);

}  // namespace orvanel::ui
