// The analysis window's local reference documents: the Bailly letter pages, Wordsworth's
// commentary and the recorded Hebrew chapters.
#include "core/launchers/reference_documents.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/grammars/frmPDF.h"
#include "ui/launchers/frmDJVU.h"
#include "ui/library/frmAudioEn.h"
#include "ui/platform/appdata.h"
#include "ui/platform/audio.h"
#include "ui/platform/djvuview.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QUrl>
#include <array>

namespace orvanel::ui {

namespace {

// The file of a data path, or nullopt after a message that names where it was looked for.
std::optional<std::filesystem::path> documentFile(std::string_view legacyPath) {
    std::optional<std::filesystem::path> file = dataFolder().find(legacyPath);
    // The viewers and the player open the path themselves: the reading checks come first.
    const auto unreadable = file ? unreadableFileMessage(*file, kMaxDocumentBytes) : std::nullopt;
    if (!file || unreadable) {
        showMessage({toQt(unreadable ? *unreadable : dataFolder().notFoundMessage(legacyPath)), {}, QMessageBox::Warning, {}});
        return std::nullopt;
    }
    return file;
}

void openBailly(int page) {
    const auto file = documentFile(kBaillyFile);
    if (file) frmPDF::open(*file, toQt(kBaillyCaption), page);
}

int baillyPage(char key) { return findBaillyLetter(key)->page; }

// The letter operations in the order of the table.
using Operation = void (frmBible::*)();
constexpr std::array<Operation, 24> kLetterOperations{
    &frmBible::mnuAlpha_Click,   &frmBible::mnuBeta_Click,     &frmBible::mnuGamma_Click,
    &frmBible::mnuDelta_Click,   &frmBible::mnuEpsilonn_Click, &frmBible::mnuDzeta_Click,
    &frmBible::mnuEta_Click,     &frmBible::mnuTheta_Click,    &frmBible::mnuIota_Click,
    &frmBible::mnuKappa_Click,   &frmBible::mnuLambda_Click,   &frmBible::mnuMu_Click,
    &frmBible::mnuNu_Click,      &frmBible::mnuXi_Click,       &frmBible::mnuOmicronn_Click,
    &frmBible::mnuPi_Click,      &frmBible::mnuRho_Click,      &frmBible::mnuSigma_Click,
    &frmBible::mnuTau_Click,     &frmBible::mnuUpsilonn_Click, &frmBible::mnuPhi_Click,
    &frmBible::mnuKhi_Click,     &frmBible::mnuPsi_Click,      &frmBible::mnuOmega_Click,
};

}  // namespace

// ---- Bailly -----------------------------------------------------------------------------------

void frmBible::mnuAlpha_Click() { openBailly(baillyPage('a')); }
void frmBible::mnuBeta_Click() { openBailly(baillyPage('b')); }
void frmBible::mnuGamma_Click() { openBailly(baillyPage('g')); }
void frmBible::mnuDelta_Click() { openBailly(baillyPage('d')); }
void frmBible::mnuEpsilonn_Click() { openBailly(baillyPage('e')); }
void frmBible::mnuDzeta_Click() { openBailly(baillyPage('z')); }
void frmBible::mnuEta_Click() { openBailly(baillyPage('h')); }
void frmBible::mnuTheta_Click() { openBailly(baillyPage('q')); }
void frmBible::mnuIota_Click() { openBailly(baillyPage('i')); }
void frmBible::mnuKappa_Click() { openBailly(baillyPage('k')); }
void frmBible::mnuLambda_Click() { openBailly(baillyPage('l')); }
void frmBible::mnuMu_Click() { openBailly(baillyPage('m')); }
void frmBible::mnuNu_Click() { openBailly(baillyPage('n')); }
void frmBible::mnuXi_Click() { openBailly(baillyPage('c')); }
void frmBible::mnuOmicronn_Click() { openBailly(baillyPage('o')); }
void frmBible::mnuPi_Click() { openBailly(baillyPage('p')); }
void frmBible::mnuRho_Click() { openBailly(baillyPage('r')); }
void frmBible::mnuSigma_Click() { openBailly(baillyPage('s')); }
void frmBible::mnuTau_Click() { openBailly(baillyPage('t')); }
void frmBible::mnuUpsilonn_Click() { openBailly(baillyPage('u')); }
void frmBible::mnuPhi_Click() { openBailly(baillyPage('f')); }
void frmBible::mnuKhi_Click() { openBailly(baillyPage('x')); }
void frmBible::mnuPsi_Click() { openBailly(baillyPage('y')); }
void frmBible::mnuOmega_Click() { openBailly(baillyPage('w')); }

bool frmBible::runBaillyLetter(char key) {
    const BaillyLetter* row = findBaillyLetter(key);
    if (!row) return false;
    (this->*kLetterOperations[static_cast<std::size_t>(row - baillyLetters().data())])();
    return true;
}

// ---- Wordsworth -------------------------------------------------------------------------------

void frmBible::mnuWordsworth_Click() {
    const WordsworthBook* row = findWordsworthBook(fromQt(cboLivre->currentText()));
    if (!row) {
        say(toQt(kWordsworthRefusal), toQt(wordMenus_["mnuWordsworth"].caption));
        return;
    }
    const auto file = documentFile(wordsworthFile(row->document));
    if (!file) return;
    if (isDjvu(row->document)) {
        Lance(QUrl::fromLocalFile(QString::fromStdString(file->string())).toString(), QString::number(row->page));
    } else {
        frmPDF::open(*file, toQt(kWordsworthTitle), row->page);
    }
}

void frmBible::Lance(const QString& ouvrir, const QString& page) {
    frmDJVU* window = Forms::get<frmDJVU>();
    window->setDocument(ouvrir);
    window->setPage(page);
    // Captioned with the menu item that asked for the work, not with this window's caption.
    showMessage({toQt(kWordsworthTitle), toQt(wordMenus_["mnuWordsworth"].caption), QMessageBox::NoIcon, {}});
    // The box may have outlived the window (closed meanwhile): take the one there is now.
    window = Forms::get<frmDJVU>();
    if (window->ctldjvu->file().isEmpty()) window->setDocument(ouvrir);
    window->setPage(page);
    window->show();
    window->raise();
    window->setWindowTitle(toQt(kWordsworthTitle));
}

// ---- audio ------------------------------------------------------------------------------------

void frmBible::mnuAudioHebrew_Click() {
    AudioPlayer& player = AudioPlayer::instance();
    const auto setCaption = [this](std::string_view caption) {
        wordMenus_["mnuAudioHebrew"].caption.assign(caption);
        applyWordMenus();
    };
    if (wordMenus_["mnuAudioHebrew"].caption != kAudioHebrewPlay) {
        player.stop();
        setCaption(kAudioHebrewPlay);
        return;
    }
    const AudioChapter chapter = fctAudioHebrew(fromQt(cboLivre->currentText()), fromQt(txtChapitre->text()));
    if (!chapter.message.empty()) {
        say(toQt(chapter.message), toQt(kAudioHebrewPlay));
        return;
    }
    const auto file = documentFile(chapter.path);
    if (!file) return;
    // The caption goes back when the recording ends by itself.
    connect(&player, &AudioPlayer::finished, this, &frmBible::audioHebrewEnded, Qt::UniqueConnection);
    player.play(QUrl::fromLocalFile(QString::fromStdString(file->string())));
    setCaption(kAudioHebrewStop);
}

void frmBible::audioHebrewEnded() {
    wordMenus_["mnuAudioHebrew"].caption.assign(kAudioHebrewPlay);
    applyWordMenus();
}

void frmBible::audioHebrewFailed(const QUrl& source) {
    say(AudioPlayer::failureText(source), toQt(kAudioHebrewPlay), QMessageBox::Warning);
}

void frmBible::mnuAudioEn_Click() {
    frmAudioEn* window = Forms::get<frmAudioEn>();
    window->show();
    window->raise();
}

}  // namespace orvanel::ui
