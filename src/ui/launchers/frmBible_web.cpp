// The analysis window's web look-ups: the selected word, or its Strong number, sent to French,
// Latin and Bible-study sites in the program's browser window, and the New Testament verse on
// display sent to the transcription server (browser window) and the apparatus site (default
// web browser).
#include "core/analysis/dispatch.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/launchers/online_works.h"
#include "core/launchers/web_lookups.h"
#include "core/text/settings.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"

#include <QComboBox>
#include <QLineEdit>
#include <QUrl>

namespace orvanel::ui {

namespace {

void refuse(frmBible* bible, std::string_view message) {
    showMessage({toQt(message), {}, QMessageBox::Information, {}, bible->isVisible() ? bible : nullptr});
}

// The address of the parts on the endpoint's host, every value percent-encoded; an empty
// address (after saying why) when the host is not set or the address cannot be opened.
QUrl addressOf(frmBible* bible, WebLookUpEndpoint endpoint, const WebAddressParts& parts) {
    const std::string base = onlineHostBase(fromQt(settingText(webLookUpEndpointSetting(endpoint))));
    if (base.empty()) {
        refuse(bible, noSiteMessage(webLookUpEndpointSetting(endpoint)));
        return {};
    }
    AddressBuilder address(toQt(base));
    for (std::size_t i = 0; i < parts.fixed.size(); ++i) {
        address.fixed(toQt(parts.fixed[i]));
        if (i < parts.values.size()) address.text(parts.values[i]);
    }
    const QUrl url = address.url();
    if (!addressRefusal(url).isEmpty()) {
        openAddress(url);  // says why it is refused
        return {};
    }
    return url;
}

// The browser window at the address. A hidden browser (one that plays a recording) comes back
// into view, and an open one comes in front with the keys, so the page asked for is seen (an
// address alone would leave it behind the analysis window, the keys there).
frmBrowser* browse(const QUrl& address) {
    frmBrowser* browser = Forms::get<frmBrowser>();
    browser->setAddress(address.toString(QUrl::FullyEncoded));
    if (!browser->isVisible()) browser->show();
    browser->raise();
    browser->activateWindow();
    return browser;
}

frmBrowser* lookUp(frmBible* bible, std::string_view procedure, const std::string& selection) {
    const WebLookUp* row = findWebLookUp(procedure);
    if (!row) return nullptr;
    // The Strong rows read the word list of the verse on display as the verse reader gave it:
    // the file it also wrote is overwritten by the Strong result window's entry text.
    const std::string_view list = row->value != LookUpValue::Word ? std::string_view(lastStrongWordList())
                                                                   : std::string_view();
    const WebAddressParts parts = webLookUpAddress(*row, selection, list);
    if (!parts.message.empty()) {
        refuse(bible, parts.message);
        return nullptr;
    }
    if (parts.empty()) return nullptr;
    const QUrl address = addressOf(bible, row->endpoint, parts);
    if (address.isEmpty()) return nullptr;
    return browse(address);
}

QUrl versePage(frmBible* bible, NtVersePage page) {
    const WebAddressParts parts = ntVersePageAddress(page, fromQt(bible->cboLivre->currentText()),
                                                     fromQt(bible->txtChapitre->text()),
                                                     fromQt(bible->txtVerset->text()));
    if (!parts.message.empty()) {
        refuse(bible, parts.message);
        return {};
    }
    return addressOf(bible, ntVersePageEndpoint(page), parts);
}

}  // namespace

void frmBible::mnuAnalyseMorphoFr_Click() { lookUp(this, "mnuAnalyseMorphoFr_Click", selection()); }
void frmBible::mnuTFLI_Click() { lookUp(this, "mnuTFLI_Click", selection()); }
void frmBible::mnuPerseusVulgate_Click() { lookUp(this, "mnuPerseusVulgate_Click", selection()); }
void frmBible::mnuLS_Click() { lookUp(this, "mnuLS_Click", selection()); }
void frmBible::mnuLexiConc_Click() { lookUp(this, "mnuLexiConc_Click", selection()); }
void frmBible::mnuThayerC_Click() { lookUp(this, "mnuThayerC_Click", selection()); }
void frmBible::mnuGesHC_Click() { lookUp(this, "mnuGesHC_Click", selection()); }

void frmBible::mnuJo_Click() {
    // The caption credits the lemmatiser's dictionary until the page's own title replaces it.
    if (frmBrowser* browser = lookUp(this, "mnuJo_Click", selection()))
        browser->setWindowTitle(toQt("Analyse Collatinus - d'apr\xE8s le dictionnaire latin-fran\xE7" "ais de "
                                     "l'auteur du lemmatiseur"));
}

void frmBible::mnuNA28_Click() {
    const QUrl address = versePage(this, NtVersePage::Transcripts);
    if (!address.isEmpty()) browse(address);
}

void frmBible::mnuApparatCritique_Click() {
    const QUrl address = versePage(this, NtVersePage::Apparatus);
    if (!address.isEmpty()) openAddress(address);
}

}  // namespace orvanel::ui
