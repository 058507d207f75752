#include "ui/studytools/formConvertToPDF.h"

#include "core/studytools/text_pdf.h"
#include "ui/display/messages.h"
#include "ui/platform/savedialog.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/questions.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace orvanel::ui {

namespace {

const QString kProgramTitle = QStringLiteral("Orvanel");

std::filesystem::path toPath(const QString& file) { return std::filesystem::path(file.toStdString()); }

}  // namespace

formConvertToPDF::formConvertToPDF(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label3(new QLabel(QString::fromUtf8("Attention : l'exportation en PDF se fait sur une base textuelle. Toute mise "
                                          "en forme sera perdue."),
                        this)),
      lblAuthor(new QLabel(QStringLiteral("Auteur :"), this)),
      txtAuthor(new QLineEdit(this)),
      lblCreator(new QLabel(QString::fromUtf8("Créateur :"), this)),
      txtCreator(new QLineEdit(this)),
      lblKeyword(new QLabel(QString::fromUtf8("Mots-clés :"), this)),
      txtKeywords(new QLineEdit(this)),
      lblSubject(new QLabel(QStringLiteral("Sujet :"), this)),
      txtSubject(new QLineEdit(this)),
      lblTitle(new QLabel(QStringLiteral("Titre :"), this)),
      txtTitle(new QLineEdit(this)),
      Label1(new QLabel(QStringLiteral("Options :"), this)),
      cmbFont(new QComboBox(this)),
      cmbFontSize(new QComboBox(this)),
      cmbRotation(new QComboBox(this)),
      cmbPageSize(new QComboBox(this)),
      btnConvert(new QPushButton(QString::fromUtf8("&Créer le PDF"), this)),
      txtoutput(new QLineEdit(this)),
      lblInput(new QLabel(QStringLiteral("Input File:"), this)),
      txtFilename(new QLineEdit(this)),
      btnOpen(new QPushButton(QStringLiteral("&Browse.."), this)),
      lblOutput(new QLabel(QStringLiteral("Output File:"), this)),
      txtOutputFile(new QLineEdit(this)),
      btnSave(new QPushButton(QStringLiteral("Br&owse.."), this)) {
    setObjectName(QStringLiteral("formConvertToPDF"));
    setWindowTitle(QStringLiteral("Exporter en PDF..."));
    setModal(true);
    setFixedSize(twipsToPixelsX(4020, this), twipsToPixelsY(4470, this));

    QFont small(QStringLiteral("Times New Roman"));
    small.setPointSizeF(8.25);
    Label3->setFont(small);
    Label3->setWordWrap(true);
    // Its two lines whole above the first box (in a smaller letter if need be).
    placeInTwips(Label3, 120, 60, 3780, 630);
    fitWrappedText(Label3);
    const struct {
        QLabel* label;
        QLineEdit* box;
    } rows[] = {{lblAuthor, txtAuthor}, {lblCreator, txtCreator}, {lblKeyword, txtKeywords},
                {lblSubject, txtSubject}, {lblTitle, txtTitle}};
    double top = 720;
    for (const auto& row : rows) {
        placeInTwips(row.label, 120, top + 30, 1155, 255);
        placeInTwips(row.box, 1320, top, 2580, 285);
        top += 375;
    }
    placeInTwips(Label1, 120, 2700, 1155, 255);
    // The font box wide enough for "Times-Roman", the size box for "20pt".
    placeInTwips(cmbFont, 1320, 2640, 1605, 315);
    placeInTwips(cmbFontSize, 3000, 2640, 900, 315);
    placeInTwips(cmbRotation, 1320, 3060, 1605, 315);
    placeInTwips(cmbPageSize, 3000, 3060, 900, 315);
    placeInTwips(btnConvert, 1320, 3600, 2580, 615);
    placeInTwips(lblInput, 120, 4800, 1155, 255);
    placeInTwips(txtFilename, 1320, 4800, 1935, 285);
    placeInTwips(btnOpen, 3300, 4770, 600, 345);
    placeInTwips(lblOutput, 120, 5220, 1155, 255);
    placeInTwips(txtOutputFile, 1320, 5220, 1935, 285);
    placeInTwips(btnSave, 3300, 5190, 600, 345);
    cmbPageSize->hide();
    txtoutput->hide();

    cmbFont->addItems({QStringLiteral("Courier"), QStringLiteral("Times-Roman"), QStringLiteral("Arial")});
    for (int size = 8; size <= 20; size += 2) cmbFontSize->addItem(QString::number(size) + QStringLiteral("pt"));
    for (int degrees : {0, 90, 180, 270}) cmbRotation->addItem(QString::number(degrees) + QChar(0x00BA));
    cmbPageSize->addItems({QStringLiteral("8.5\" x 11\""), QStringLiteral("8.5\" x 14\""), QStringLiteral("14\" x 11\"")});

    btnConvert->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnConvert->setDefault(true);
    btnConvert->setAutoDefault(true);
    for (QPushButton* b : {btnOpen, btnSave}) b->setAutoDefault(false);
    for (QLineEdit* box : {txtAuthor, txtCreator, txtKeywords, txtSubject, txtTitle, txtFilename, txtOutputFile})
        box->installEventFilter(this);
    setTabOrder(txtAuthor, txtCreator);
    setTabOrder(txtCreator, txtKeywords);
    setTabOrder(txtKeywords, txtSubject);
    setTabOrder(txtSubject, txtTitle);
    setTabOrder(txtTitle, cmbFont);
    setTabOrder(cmbFont, cmbFontSize);
    setTabOrder(cmbFontSize, cmbRotation);
    setTabOrder(cmbRotation, btnConvert);
    setTabOrder(btnConvert, txtFilename);
    setTabOrder(txtFilename, btnOpen);
    setTabOrder(btnOpen, txtOutputFile);
    setTabOrder(txtOutputFile, btnSave);

    connect(btnConvert, &QPushButton::clicked, this, &formConvertToPDF::btnConvert_Click);
    connect(btnOpen, &QPushButton::clicked, this, &formConvertToPDF::btnOpen_Click);
    connect(btnSave, &QPushButton::clicked, this, &formConvertToPDF::btnSave_Click);
    Form_Load();
}

bool formConvertToPDF::openFor(QWidget* parent, const QString& inputFile) {
    QWidget* owner = ownerWindow(parent);
    formConvertToPDF dialog(owner);
    dialog.txtFilename->setText(inputFile);
    openOverOwner(dialog, owner);
    return dialog.exec() == QDialog::Accepted;
}

void formConvertToPDF::Form_Load() {
    txtCreator->setText(kProgramTitle);
    cmbFont->setCurrentIndex(1);
    cmbFontSize->setCurrentIndex(1);
    cmbRotation->setCurrentIndex(0);
    cmbPageSize->setCurrentIndex(0);
}

void formConvertToPDF::btnConvert_Click() {
    QString destination =
        destinationHook ? destinationHook()
                        : askSaveFileName(this, QString::fromUtf8("Sélectionner la destination du fichier PDF..."),
                                          QStringLiteral("Fichier PDF|*.pdf"), false);
    txtoutput->setText(destination);
    // A cancelled destination: nothing converted, the dialog closes without a message.
    if (destination.isEmpty()) {
        reject();
        return;
    }
    if (QFileInfo(destination).suffix().isEmpty()) destination += QStringLiteral(".pdf");

    PdfOptions options;
    options.author = txtAuthor->text().toStdString();
    options.creator = txtCreator->text().toStdString();
    options.keywords = txtKeywords->text().toStdString();
    options.subject = txtSubject->text().toStdString();
    options.title = txtTitle->text().toStdString();
    options.fontName = fromQt(cmbFont->currentText());
    options.fontSize = pdfLeadingWhole(fromQt(cmbFontSize->currentText()));
    options.rotation = pdfLeadingWhole(fromQt(cmbRotation->currentText()));
    const std::string pageSize = fromQt(cmbPageSize->currentText());
    options.pageWidth = pdfLeadingDecimal(pageSize);
    options.pageHeight = pdfLeadingDecimal(std::string_view(pageSize).substr(pageSize.size() >= 3 ? pageSize.size() - 3 : 0));
    const QDateTime now = QDateTime::currentDateTime();
    const PdfDateTime when{now.date().year(), now.date().month(), now.date().day(),
                           now.time().hour(), now.time().minute(), now.time().second()};

    const std::string message = convertFileToPdf(toPath(txtFilename->text()), toPath(destination),
                                                 fromQt(txtFilename->text()), options, when);
    if (!message.empty()) {
        showMessage({toQt(message), kProgramTitle, QMessageBox::Warning, {}, this});
        reject();
        return;
    }
    accept();
}

void formConvertToPDF::btnOpen_Click() {
    const QString file = destinationHook ? destinationHook()
                                         : askOpenFileName(this, QStringLiteral("Select a text file"),
                                                           QStringLiteral("Text files (*.txt)|*.txt|All files (*.*)|*.*"));
    if (file.isEmpty()) return;
    txtFilename->setText(file);
    txtOutputFile->setText(file.size() >= 3 ? file.left(file.size() - 3) + QStringLiteral("pdf") : file);
}

void formConvertToPDF::btnSave_Click() {
    const QString file =
        destinationHook ? destinationHook()
                        : askSaveFileName(this, QStringLiteral("Save PDF As"),
                                          QStringLiteral("Portable Document Format files (*.pdf)|*.pdf"));
    if (!file.isEmpty()) txtOutputFile->setText(file);
}

bool formConvertToPDF::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            // After the focus change: a mouse click would otherwise undo the selection.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

}  // namespace orvanel::ui
