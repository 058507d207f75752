// What the user typed into a field that takes Greek or Hebrew, as core bytes: Greek and Hebrew
// typed on a Greek or Hebrew keyboard, or pasted in Unicode, become the legacy code the field
// expects; text that Windows-1252 holds is read as before.
#pragma once

#include "core/catalogue/unicode_input.h"

#include <QString>
#include <optional>
#include <string>

class QLineEdit;
class QWidget;

namespace orvanel::ui {

// The field's text in the given codes. A character that has no equivalent there is told in a
// French message over `parent`, and nothing is returned: the caller does nothing further, and
// the field keeps what the user wrote.
std::optional<std::string> typedText(const QString& text, LegacyCodes codes, QWidget* parent);

// The text of a line box read as above. When it held Greek or Hebrew, the box takes the legacy
// text, which its legacy font shows as the same letters, so that whatever reads the box
// afterwards reads the code it expects.
std::optional<std::string> readTypedBox(QLineEdit* box, LegacyCodes codes, QWidget* parent);
// In the codes of the box's font: a box in "SPIonic" expects SPIonic Greek, one in "OLBHEB" the
// OLB Hebrew code; Bwgrkn and Bwhebb otherwise.
std::optional<std::string> readTypedBox(QLineEdit* box, QWidget* parent);

// The script of the first Greek or Hebrew letter of the text, if it holds one.
enum class TypedScript { None, Greek, Hebrew };
TypedScript typedScript(const QString& text);

// A Greek text holds no Hebrew letters, a Hebrew text no Greek ones, and a text in Latin letters
// (TypedScript::None) neither: a word typed in other letters than its text's is said in a French
// message over `parent` (naming the first such letter and the text `version`), and true is
// returned; the caller searches nothing and the box keeps what was typed.
bool refusedForScript(const QString& typed, TypedScript textScript, const QString& version, QWidget* parent);

// What is said of a Greek or Hebrew word searched in a text in Latin letters (`text`, as the
// window names it): the texts that hold such words.
QString latinLetterTextMessage(const QString& text);

// As refusedForScript, for a search box that takes one script (TypedScript::None: Latin letters): a word in
// other letters is said in a French message naming the letters the box takes, and true returned.
bool refusedForBox(const QString& typed, TypedScript boxScript, QWidget* parent);

// What is said of a word the French encyclopedias cannot hold (letters outside Windows-1252),
// with the word as typed; empty for a word they can look up.
QString encyclopediaWordRefusal(const QString& word);

}  // namespace orvanel::ui
