#include "ui/platform/locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvanel::ui {

namespace {

struct Translation {
    const char* english;
    const char* french;  // UTF-8
};

// The web view's right-click menu: Qt's translations do not carry the web engine's catalogue.
constexpr Translation kWebMenu[] = {
    {"Back", "Précédent"},
    {"Forward", "Suivant"},
    {"Reload", "Actualiser"},
    {"Cut", "Couper"},
    {"Copy", "Copier"},
    {"Paste", "Coller"},
    {"Undo", "Annuler"},
    {"Redo", "Rétablir"},
    {"Select all", "Tout sélectionner"},
    {"Paste and match style", "Coller en adaptant le style"},
    {"Open link in new window", "Ouvrir le lien dans une nouvelle fenêtre"},
    {"Open link in new tab", "Ouvrir le lien dans un nouvel onglet"},
    {"Copy link address", "Copier l'adresse du lien"},
    {"Save link", "Enregistrer le lien"},
    {"Copy image", "Copier l'image"},
    {"Copy image address", "Copier l'adresse de l'image"},
    {"Save image", "Enregistrer l'image"},
    {"Copy media address", "Copier l'adresse du média"},
    {"Show controls", "Afficher les commandes"},
    {"Loop", "Lire en boucle"},
    {"Save media", "Enregistrer le média"},
    {"Inspect", "Inspecter"},
    {"Exit full screen", "Quitter le plein écran"},
    {"Save page", "Enregistrer la page"},
    {"View page source", "Afficher le code source de la page"},
};

class WebMenuTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (!context || !source || qstrcmp(context, "RenderViewContextMenuQt") != 0) return {};
        for (const Translation& t : kWebMenu)
            if (qstrcmp(t.english, source) == 0) return QString::fromUtf8(t.french);
        return {};
    }
};

}  // namespace

QLocale programLocale() { return QLocale(QLocale::French, QLocale::France); }

void prepareProgramLocale() { QLocale::setDefault(programLocale()); }

QStringList installFrenchTranslations() {
    QStringList loaded;
    // Installed first, so that a catalogue of Qt's own, where there is one, comes before it.
    QCoreApplication::installTranslator(new WebMenuTranslator(QCoreApplication::instance()));
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt" gathers Qt's modules; the web engine's catalogue, when shipped, comes on its own.
    for (const char* catalogue : {"qt", "qtbase", "qtwebengine"}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(programLocale(), QString::fromLatin1(catalogue), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            loaded << QString::fromLatin1(catalogue);
        } else {
            delete translator;
        }
    }
    return loaded;
}

}  // namespace orvanel::ui
