#include "ui/dictionaries/reference_lexicon_menu.h"
#include "ui/display/messages.h"

#include "core/analysis/dispatch.h"
#include "core/dictionaries/shared/reference_lexicons.h"
#include "core/text/settings.h"
#include "ui/display/frmDocument.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"

#include <QMenu>
#include <QMessageBox>
#include <QUrl>

namespace orvanel::ui {

void fillReferenceLexiconMenu(QMenu* menu, std::span<const ReferenceLexicon> works,
                              const std::function<void(const ReferenceLexicon&)>& open) {
    QMenu* submenu = nullptr;
    std::string_view current;
    for (const ReferenceLexicon& work : works) {
        if (work.submenu.empty()) continue;
        if (work.separatorBefore && work.submenu != current) menu->addSeparator();
        if (work.submenu != current) {
            submenu = menu->addMenu(toQt(work.submenu));
            current = work.submenu;
        }
        QAction* action = submenu->addAction(toQt(work.item));
        action->setObjectName(toQt(work.procedure));
        QObject::connect(action, &QAction::triggered, menu, [open, &work] { open(work); });
    }
}

bool openReferenceLexicon(QWidget* owner, const ReferenceLexicon& work, const std::string& word,
                          const std::string& number) {
    const QString title = owner ? owner->windowTitle() : QString();
    if (!referenceLexiconReady(work, word, number)) {
        if (const auto message = referenceLexiconMissingInput(work, word, number); !message.empty())
            showMessage({toQt(message), title, QMessageBox::Information, {}, owner});
        return false;
    }
    QString address;
    if (work.localPath.empty()) {
        address = toQt(referenceLexiconAddress(work, fromQt(webSetting(work.hostSetting)), number, word));
        if (address.isEmpty()) {
            showMessage({toQt(noSiteMessage(work.hostSetting)), title, QMessageBox::Information, {}, owner});
            return false;
        }
        if (work.outsideBrowser) return openAddress(QUrl(address));
    }
    // A work whose document the data folder lacks is said over the window that asked for it,
    // rather than in a document window opened behind it.
    if (!work.localPath.empty() && !dataFolder().find(work.localPath)) {
        showMessage({QStringLiteral("Le document « %1 » n'est pas disponible. ")
                             .arg(toQt(work.item).replace(QStringLiteral("&&"), QStringLiteral("&"))) +
                         toQt(dataFolder().notFoundMessage(work.localPath)),
                     title, QMessageBox::Warning, {}, owner});
        return false;
    }
    frmMain* main = Forms::frmMain();
    if (work.closeAllFirst && main) main->Command7_Click();
    auto* doc = new frmDocument;
    if (work.localPath.empty())
        doc->ctlDoc->Navigate(address);
    else if (!work.innerPage.empty())
        doc->ctlDoc->Navigate(QStringLiteral("mk:@MSITStore:") +
                              QString::fromStdString(dataFolder().fullPath(work.localPath).string()) +
                              QStringLiteral("::") + toQt(work.innerPage));
    else
        doc->ctlDoc->Navigate(dataFolder().fullPath(work.localPath));
    // A work without a caption of its own is named by its menu item.
    doc->setWindowTitle(toQt(work.caption.empty() ? work.item : work.caption).replace(QStringLiteral("&&"), QStringLiteral("&")));
    doc->Show();
    if (main && work.arrangement == LexiconArrangement::Vertical) main->Arrange(frmMain::TileVertical);
    if (main && work.arrangement == LexiconArrangement::Horizontal) main->Arrange(frmMain::TileHorizontal);
    return true;
}

}  // namespace orvanel::ui
