#include "ui/shell/frmEditeur.h"

#include "core/shell/notes.h"
#include "core/text/write_error.h"
#include "ui/display/messages.h"
#include "ui/display/write_notice.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"
#include "ui/views/page_actions.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>

namespace orvanel::ui {

namespace {

// The text box holds "\n" line breaks. The note file is Windows-1252 HTML: what the user types
// beyond the code page (Greek or Hebrew in Unicode) is kept as character references, which the
// box shows as the characters again.
QString toBox(const std::string& note) {
    return QString::fromStdString(noteTextFromBytes(note)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string fromBox(const QPlainTextEdit* box) { return noteBytesFromText(box->toPlainText().toStdString()); }

}  // namespace

frmEditeur::frmEditeur(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lblVerset(new QLabel(this)),
      txtNote(new QPlainTextEdit(this)),
      Command2(new QPushButton(this)),
      Command3(new QPushButton(this)) {
    // Closing it any other way than "Enregistrer et Fermer" discards the edits.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Editeur de Notes Personnelles"));
    setFixedSize(twipsToPixelsX(6960, this), twipsToPixelsY(4440, this));

    double left = 120;
    for (std::size_t i = 0; i < kNoteTags.size(); ++i) {
        const NoteTag& tag = kNoteTags[i];
        auto* button = new QPushButton(toQt(tag.caption), this);
        button->setObjectName(toQt(tag.button));
        button->setToolTip(toQt(tag.tooltip));
        QFont f = button->font();
        f.setBold(true);
        if (tag.button == "Command4") f.setItalic(true);
        if (tag.button == "Command6") f = QFont(QStringLiteral("Bwhebb"), 12);
        if (tag.button == "Command7") f = QFont(QStringLiteral("Bwgrkn"), 12);
        button->setFont(f);
        placeInTwips(button, left, 120, 495, 375);
        left += 540;
        const int index = static_cast<int>(i);
        connect(button, &QPushButton::clicked, this, [this, index] { insertTags(index); });
        tagButtons << button;
    }
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Command2->setToolTip(QStringLiteral("Prévisualiser"));
    placeInTwips(Command2, left + 120, 120, 495, 375);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Command3->setToolTip(QStringLiteral("Enregistrer et Fermer"));
    placeInTwips(Command3, left + 660, 120, 495, 375);
    connect(Command2, &QPushButton::clicked, this, &frmEditeur::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmEditeur::Command3_Click);

    QFont bold = lblVerset->font();
    bold.setBold(true);
    lblVerset->setFont(bold);
    lblVerset->setAlignment(Qt::AlignCenter);
    lblVerset->setTextFormat(Qt::PlainText);
    placeInTwips(lblVerset, 120, 600, 6720, 255);
    txtNote->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeInTwips(txtNote, 120, 960, 6720, 3360);

    centreOnScreen(this);
    Form_Load();
}

void frmEditeur::Form_Load() {
    frmMain* main = Forms::frmMain();
    const NoteFile file = noteFileName(fromQt(main->cboLivre->currentText()), fromQt(main->cboChapitre->currentText()),
                                       fromQt(main->cboverset->currentText()));
    loadNote(file.path);
}

void frmEditeur::loadNote(const std::string& noteFile) {
    noteFile_ = noteFile;
    std::string note;
    if (!noteFile.empty())
        if (const auto bytes = dataFolder().read(noteFile)) note = noteFromFile(*bytes);
    txtNote->setPlainText(toBox(note));
    txtNote->document()->setModified(false);
}

bool frmEditeur::switchTo(const std::string& noteFile) {
    if (noteFile == noteFile_) return true;
    if (!noteFile_.empty() && txtNote->document()->isModified()) {
        const auto answer = askQuestion({QStringLiteral("La note de %1 a été modifiée. Voulez-vous l'enregistrer\u00A0?")
                                             .arg(lblVerset->text()),
                                         windowTitle(), QMessageBox::Question,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                                         this});
        if (answer == QMessageBox::Cancel) return false;
        if (answer == QMessageBox::Yes && !save()) return false;
    }
    loadNote(noteFile);
    return true;
}

void frmEditeur::insertTags(int index) {
    if (index < 0 || index >= static_cast<int>(kNoteTags.size())) return;
    const NoteTag& tag = kNoteTags[static_cast<std::size_t>(index)];
    QTextCursor cursor = txtNote->textCursor();
    const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    cursor.insertText(toQt(tag.open) + selected + toQt(tag.close));
    txtNote->setTextCursor(cursor);
    txtNote->setFocus();
}

void frmEditeur::Command2_Click() {
    // A user layer that takes no writing: the preview is shown from memory.
    // Named by its verse, not by the working file, and in front: the keys go to the preview.
    showPageInBrowser(kNotePreviewPage, notePreviewPage(fromBox(txtNote)),
                      QStringLiteral("Notes Personnelles – %1").arg(lblVerset->text().simplified()));
}

bool frmEditeur::save() {
    if (noteFile_.empty()) {
        showMessage({QStringLiteral("Cette note ne correspond à aucun verset : elle ne peut pas être enregistrée."),
                     windowTitle(), QMessageBox::Warning, {}, this});
        return false;
    }
    // Written beside the old file, synced and renamed over it: a failed write leaves the old
    // note whole.
    if (!dataFolder().writeUserFile(noteFile_, noteFileContent(fromBox(txtNote)))) {
        showMessage({QStringLiteral("La note n'a pas pu être enregistrée dans le fichier « %1 » (%2). "
                                    "Le texte reste dans l'éditeur.")
                         .arg(shownLegacyPath(noteFile_), writeFailureReason(lastWriteError())),
                     windowTitle(), QMessageBox::Warning, {}, this});
        return false;
    }
    txtNote->document()->setModified(false);
    return true;
}

void frmEditeur::closeEvent(QCloseEvent* event) {
    if (txtNote->document()->isModified()) {
        const auto answer = askQuestion({QStringLiteral("La note de %1 n'est pas enregistrée. Voulez-vous l'enregistrer\u00A0?")
                                             .arg(lblVerset->text()),
                                         windowTitle(), QMessageBox::Question,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                                         this});
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !save())) {
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}

void frmEditeur::Command3_Click() {
    if (save()) close();
}

bool frmEditeur::QueryProgramEnd() {
    if (!Forms::isLoaded<frmEditeur>()) return true;
    frmEditeur* editor = Forms::get<frmEditeur>();
    if (!editor->isVisible() || !editor->txtNote->document()->isModified()) return true;
    editor->raise();
    const auto answer = askQuestion({QStringLiteral("La note de %1 n'est pas enregistrée. Voulez-vous l'enregistrer "
                                                    "avant de quitter\u00A0?")
                                         .arg(editor->lblVerset->text()),
                                     editor->windowTitle(), QMessageBox::Question,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                                     editor});
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Yes) return editor->save();
    editor->txtNote->document()->setModified(false);  // discarded: not asked again
    return true;
}

}  // namespace orvanel::ui
