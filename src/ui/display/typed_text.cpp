#include "ui/display/typed_text.h"

#include "ui/display/messages.h"
#include "ui/platform/text.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace orvanel::ui {

namespace {

// True when every character has a Windows-1252 byte (the undefined bytes' C1 controls too).
bool fitsCp1252(const QString& text) {
    const QString back = toQt(fromQt(text));
    return back == text;
}

// The message for a character without an equivalent in `code` (empty: neither Greek nor Hebrew).
QString unconvertibleMessage(char32_t character, std::string_view code) {
    const QString shown = QString::fromUcs4(&character, 1);
    const QString number = QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
    if (code.empty())
        return QStringLiteral("Le caractère « %1 » (%2) ne peut pas être saisi ici : ce champ accepte le grec, "
                              "l'hébreu et les lettres latines.\n\nRetirez-le ou remplacez-le, puis recommencez.")
            .arg(shown, number);
    return QStringLiteral("Le caractère « %1 » (%2) n'a pas d'équivalent dans le code %3 qu'attend ce champ."
                          "\n\nRetirez-le ou remplacez-le, puis recommencez.")
        .arg(shown, number, toQt(code));
}

}  // namespace

TypedScript typedScript(const QString& text) {
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Greek) return TypedScript::Greek;
        if (c.script() == QChar::Script_Hebrew) return TypedScript::Hebrew;
    }
    return TypedScript::None;
}

namespace {

// Says the first letter of `typed` that is not of `expected` (Greek or Hebrew letters where
// `expected` is another script or None), with the reason; false when there is none. A letter
// of another script after letters of the right one is said too.
bool refusedLetter(const QString& typed, TypedScript expected, const QString& reason, QWidget* parent) {
    const auto other = std::find_if(typed.begin(), typed.end(), [&](QChar c) {
        const TypedScript script = c.script() == QChar::Script_Greek    ? TypedScript::Greek
                                   : c.script() == QChar::Script_Hebrew ? TypedScript::Hebrew
                                                                        : TypedScript::None;
        return script != TypedScript::None && script != expected;
    });
    if (other == typed.end()) return false;
    const QString number = QStringLiteral("%1").arg(other->unicode(), 4, 16, QLatin1Char('0')).toUpper();
    const QString title = parent && !parent->window()->windowTitle().isEmpty() ? parent->window()->windowTitle()
                                                                             : QStringLiteral("Orvanel");
    showMessage({QStringLiteral("Le caractère « %1 » (U+%2) ne peut pas être saisi ici : %3."
                                "\n\nRetirez-le ou remplacez-le, puis recommencez.")
                     .arg(*other)
                     .arg(number, reason),
                 title, QMessageBox::Warning, {}, parent});
    return true;
}

}  // namespace

bool refusedForScript(const QString& typed, TypedScript textScript, const QString& version, QWidget* parent) {
    const QString textLetters = textScript == TypedScript::Greek    ? QStringLiteral("grec")
                                : textScript == TypedScript::Hebrew ? QStringLiteral("hébreu")
                                                                    : QStringLiteral("caractères latins");
    return refusedLetter(typed, textScript,
                         QStringLiteral("le texte %1 est en %2").arg(version, textLetters), parent);
}

bool refusedForBox(const QString& typed, TypedScript boxScript, QWidget* parent) {
    const QString letters = boxScript == TypedScript::Greek    ? QStringLiteral("grecques")
                            : boxScript == TypedScript::Hebrew ? QStringLiteral("hébraïques")
                                                               : QStringLiteral("latines");
    return refusedLetter(typed, boxScript, QStringLiteral("ce champ prend des lettres %1").arg(letters), parent);
}

QString latinLetterTextMessage(const QString& text) {
    return QStringLiteral("Le texte %1 est en lettres latines : choisissez NA27 ou LXX pour un mot grec, BHS ou TM* "
                          "pour un mot hébreu.")
        .arg(text);
}

std::optional<std::string> typedText(const QString& text, LegacyCodes codes, QWidget* parent) {
    // Composed first, so that Latin letters typed with combining accents find their byte.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    if (fitsCp1252(composed)) return fromQt(composed);
    const QByteArray utf8 = composed.toUtf8();
    const LegacyInput in = unicodeToLegacy(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), codes);
    if (!in.unconvertible) return in.text;
    const QString title = parent && !parent->window()->windowTitle().isEmpty() ? parent->window()->windowTitle()
                                                                             : QStringLiteral("Orvanel");
    showMessage({unconvertibleMessage(*in.unconvertible, in.code), title, QMessageBox::Warning, {}, parent});
    return std::nullopt;
}

std::optional<std::string> readTypedBox(QLineEdit* box, LegacyCodes codes, QWidget* parent) {
    const QString typed = box->text();
    std::optional<std::string> text = typedText(typed, codes, parent);
    if (text && typedScript(typed) != TypedScript::None) box->setText(toQt(*text));
    return text;
}

std::optional<std::string> readTypedBox(QLineEdit* box, QWidget* parent) {
    return readTypedBox(box, legacyCodesOfFont(fromQt(box->font().family())), parent);
}

QString encyclopediaWordRefusal(const QString& word) {
    if (fitsCp1252(word)) return {};
    return QStringLiteral("« %1 » : les encyclopédies ne cherchent que des mots français.").arg(word);
}

}  // namespace orvanel::ui
