#include "ui/dictionaries/strong_windows.h"

#include "ui/display/messages.h"
#include "ui/display/write_notice.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/dictionaries/frmResultatStrong.h"
#include "ui/morphology/greek/frmAutomatos.h"
#include "ui/morphology/hebrew/frmWHM.h"
#include "ui/shell/forms.h"

namespace orvanel::ui {
namespace {

void showFileMessage(const std::string& message) {
    showMessage({toQt(message), QStringLiteral("Orvanel"), QMessageBox::Warning});
}

}  // namespace

// Whether those windows are up; asking loads neither.
bool frmAutomatosVisible() { return frmAutomatos::isShownNow(); }
bool frmWHMVisible() { return Forms::isLoaded<frmWHM>() && Forms::get<frmWHM>()->isVisible(); }

StrongEntry showStrongNumber(const std::string& number, StrongLexicon lexicon, StrongShowing showing) {
    StrongEntry entry = fctLireStrongFrN(dataFolder(), number, lexicon);
    if (lexicon == StrongLexicon::Hebrew && number.empty()) return entry;
    if (!entry.message.empty()) {
        showFileMessage(entry.message);
        return entry;
    }
    // The entry's text is read back by the Hebrew analysis window; its page is shown by the window.
    if (!dataFolder().writeWhole(kStrongEntryTextFile, entry.text + "\r\n")) sayFileNotWritten(kStrongEntryTextFile);
    frmResultatStrong* window = Forms::get<frmResultatStrong>();
    window->fill(entry);
    const bool hiddenUnder =
        showing == StrongShowing::UnlessAnalysisWindowUp &&
        (frmAutomatosVisible() || (entry.lexicon == StrongLexicon::Hebrew && frmWHMVisible()));
    if (!hiddenUnder) {
        window->show();
        window->raise();
    }
    return entry;
}

void showStrongOfLsgWord(const std::string& word) {
    const ClickedStrong clicked = fctLireStrongLSG2(lastStrongWordList(), word, currentTestament());
    if (!clicked.message.empty()) {
        showMessage({toQt(clicked.message), QStringLiteral("Orvanel"), QMessageBox::Information});
        return;
    }
    showStrongNumber(clicked.number, clicked.lexicon, StrongShowing::Always);
}

void showStrongOfBhsPlusWord(const std::string& word) {
    const ClickedStrong clicked = fctStrongBHSPlus(lastStrongWordList(), word);
    if (!clicked.message.empty()) {
        showMessage({toQt(clicked.message), QStringLiteral("Orvanel"), QMessageBox::Information});
        return;
    }
    if (!clicked.number.empty()) showStrongNumber(clicked.number, StrongLexicon::Hebrew, StrongShowing::Always);
}

ThayerResult showThayerEntry(const std::string& number) {
    const ThayerResult thayer = fctLireThayer(dataFolder(), number);
    if (!thayer.message.empty()) {
        showFileMessage(thayer.message);
        return thayer;
    }
    frmResultatStrong* window = Forms::get<frmResultatStrong>();
    window->fillThayer(thayer);
    window->show();
    window->raise();
    return thayer;
}

}  // namespace orvanel::ui
