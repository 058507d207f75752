// The vocabulary trainer, the word-of-the-day card's program chooser and the keyboards on a
// small data folder.
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/studytools/clickable_label.h"
#include "ui/studytools/frmVocab.h"
#include "ui/studytools/frmVocabLearn.h"
#include "ui/studytools/keyboards.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QFontMetrics>
#include <QScrollBar>
#include <QScrollArea>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A one-colour picture, told apart by its colour.
void writePicture(const QString& path, QColor colour) {
    QDir().mkpath(QFileInfo(path).path());
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "JPG"));
}

QColor pictureColour(const ClickableLabel* pct) { return pct->pixmap().toImage().pixelColor(10, 10); }

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

}  // namespace

class VocabTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data_, user_;
    QStringList messages_;

private slots:
    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        user_ = std::make_unique<QTemporaryDir>();
        writeFile(data_->filePath("lex/StrongATfr.txt"),
                  "Strong;d\xE9" "finition; 0\r\n1;p\xE8re, chef 2; 60\r\n2;fils; 500\r\n3;main; 75\r\n4;terre; 50\r\n");
        writeFile(data_->filePath("lex/nstrongot.txt"), "{1}ba\r\n{3}dy.\r\n{4}Cra\r\n");
        writeFile(data_->filePath("lex/StrongNTfr.txt"), "1;alpha; 4\r\n40;saint, sacr\xE9; 229\r\n");
        writeFile(data_->filePath("lex/nstrong.txt"), "1;A\r\n40;AGIOS\r\n");
        setDataFolder(DataFolder(data_->path().toStdString(), user_->path().toStdString()));
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }
    void cleanup() {
        setMessageHook({});
        Forms::unloadAll();
    }

    void trainerDealsABandAndPagesThroughIt() {
        frmVocabLearn* w = frmVocabLearn::showModeless();
        QCOMPARE(w->cboLangue->currentText(), QString("Hébreu"));
        QVERIFY(w->lblsuivant->isHidden());
        QVERIFY(w->Picture1->isHidden());
        w->lstChoix->setCurrentRow(7);
        QCOMPARE(w->lstChoix->currentItem()->text(), QString("Entre 50 et 75 x"));
        w->lstChoix_Click();
        QCOMPARE(w->lstMots->count(), 3);
        QCOMPARE(w->lblOcc->text(), QString(" 3 mots correspondent à vos critères"));
        QCOMPARE(w->windowTitle(), QString("Mots apparaissant entre 50 et 75 x"));
        QCOMPARE(w->lblMot->text(), QString("ba"));
        QCOMPARE(w->lblMot->font().family(), QString("Gideon-Medium"));
        QVERIFY(w->lblDef->isHidden());
        QTest::mouseClick(w->lblMot, Qt::LeftButton);
        QVERIFY(w->lblDef->isVisible());
        QCOMPARE(w->lblDef->text(), QString("père"));
        QVERIFY(w->lblsuivant->isVisible());

        w->lblprecedent_Click();  // at the first card: nothing
        QCOMPARE(w->lstMots->currentRow(), 0);
        QTest::mouseClick(w->lblsuivant, Qt::LeftButton);
        QCOMPARE(w->lblMot->text(), QString("dyp"));  // "." shown as "p"
        QVERIFY(w->lblDef->isHidden());
        w->lblsuivant_Click();
        w->lblsuivant_Click();  // past the last card: nothing
        QCOMPARE(w->lstMots->currentItem()->text(), QString("4"));

        // The pronunciation page goes to the hidden browser.
        w->Picture1_Click();
        QVERIFY(Forms::isLoaded<frmBrowser>());
        QVERIFY(Forms::get<frmBrowser>()->cboAddress->currentText().endsWith("lexicon.pl?id=0004h"));
        QVERIFY(Forms::get<frmBrowser>()->isHidden());

        // Typed bounds clear the band; a search that finds nothing clears the card.
        w->txtMin->setText("20");
        w->txtMax->setText("30");
        w->btnGo_Click();
        QCOMPARE(w->lstChoix->currentRow(), -1);
        QCOMPARE(w->lstMots->count(), 0);
        QCOMPARE(w->lblOcc->text(), QString(" 0 mots correspondent à vos critères"));
        QCOMPARE(w->windowTitle(), QString("Mots apparaissant entre 20 et 30 fois."));
        QCOMPARE(w->lblMot->text(), QString());
        QCOMPARE(w->lblDef->text(), QString());
        QVERIFY(messages_.isEmpty());
    }

    void typedBoundsThatAreNoCountsAreSaidAndChangeNothing_data() {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "zz" << "5" << "« zz » n'est pas un nombre d'occurrences";
        QTest::newRow("letters in the upper box") << "5" << "cinq" << "« cinq » n'est pas un nombre d'occurrences";
        QTest::newRow("empty") << "" << "5" << "Tapez le nombre d'occurrences minimum et le maximum";
        QTest::newRow("negative") << "-3" << "5" << "« -3 » : un nombre d'occurrences ne peut pas être négatif";
        QTest::newRow("inverted") << "50" << "5" << "Le minimum (50) dépasse le maximum (5)";
        QTest::newRow("counts") << "50" << "75" << "";
    }
    void typedBoundsThatAreNoCountsAreSaidAndChangeNothing() {
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, message);
        frmVocabLearn* w = frmVocabLearn::showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QListWidgetItem* band = w->lstChoix->item(7);  // "Entre 50 et 75 x": three cards
        QTest::mouseClick(w->lstChoix->viewport(), Qt::LeftButton, {}, w->lstChoix->visualItemRect(band).center());
        QCOMPARE(w->lstMots->count(), 3);
        for (auto [box, text] : {std::pair{w->txtMin, lower}, std::pair{w->txtMax, upper}}) {
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            typing::typeText(box, text);
        }
        QTest::mouseClick(w->btnGo, Qt::LeftButton, {}, w->btnGo->rect().center());
        if (message.isEmpty()) {
            QVERIFY(messages_.isEmpty());
            QCOMPARE(w->lstMots->count(), 3);
            QCOMPARE(w->windowTitle(), QString("Mots apparaissant entre 50 et 75 fois."));
            return;
        }
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].startsWith(message), qPrintable(messages_[0]));
        // The band's deck, its card and caption stay, and so does what the user typed.
        QCOMPARE(w->lstMots->count(), 3);
        QCOMPARE(w->lstChoix->currentRow(), 7);
        QCOMPARE(w->lblMot->text(), QString("ba"));
        QCOMPARE(w->windowTitle(), QString("Mots apparaissant entre 50 et 75 x"));
        QCOMPARE(w->txtMin->text(), lower);
        QCOMPARE(w->txtMax->text(), upper);
    }

    // Another language empties the deck, and with it the card, its count and its caption.
    void choosingTheOtherLanguageEmptiesTheCardWithTheDeck() {
        frmVocabLearn* w = frmVocabLearn::showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QListWidgetItem* band = w->lstChoix->item(7);  // "Entre 50 et 75 x": three Hebrew cards
        QTest::mouseClick(w->lstChoix->viewport(), Qt::LeftButton, {}, w->lstChoix->visualItemRect(band).center());
        QCOMPARE(w->lblMot->text(), QString("ba"));
        QTest::mouseClick(w->lblMot, Qt::LeftButton, {}, w->lblMot->rect().center());
        QVERIFY(w->lblDef->isVisible());
        // The language box reached by the keyboard, the next language taken with the down arrow.
        w->cboLangue->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->cboLangue, Qt::Key_Down);
        QTRY_COMPARE(w->cboLangue->currentText(), QString("Grec"));
        QCOMPARE(w->lstMots->count(), 0);
        QCOMPARE(w->lblMot->text(), QString());
        QVERIFY(w->lblDef->isHidden());
        QCOMPARE(w->lblOcc->text(), QString());
        QCOMPARE(w->windowTitle(), QString("Vocab Builder"));

        // The Greek band's deck, then bounds refused: the deck, its card and its count stay together.
        QTest::mouseClick(w->lstChoix->viewport(), Qt::LeftButton, {}, w->lstChoix->visualItemRect(w->lstChoix->item(3)).center());
        QCOMPARE(w->lstMots->count(), 1);  // "Entre 200 et 250 x": 40, counted 229
        QCOMPARE(w->lblOcc->text(), QString(" 1 mots correspondent à vos critères"));
        const QString card = w->lblMot->text();
        QVERIFY(!card.isEmpty());
        for (auto [box, text] : {std::pair{w->txtMin, QString("2000")}, std::pair{w->txtMax, QString("1000")}}) {
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            typing::typeText(box, text);
        }
        QTest::keyClick(w->txtMax, Qt::Key_Return);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(w->lstMots->count(), 1);
        QCOMPARE(w->lblOcc->text(), QString(" 1 mots correspondent à vos critères"));
        QCOMPARE(w->lblMot->text(), card);
    }

    void clickOnTheWordOfABandCardOfTheSampleData() {
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        frmVocabLearn* w = frmVocabLearn::showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The band "Plus de 500 x", clicked in the list, then the Hebrew word on its card.
        QListWidgetItem* band = w->lstChoix->item(0);
        QCOMPARE(band->text(), QString("Plus de 500 x"));
        QTest::mouseClick(w->lstChoix->viewport(), Qt::LeftButton, {},
                          w->lstChoix->visualItemRect(band).center());
        QTRY_VERIFY(w->lstMots->count() > 0);
        QVERIFY(w->lblOcc->text().endsWith(" mots correspondent à vos critères"));
        QVERIFY(!w->lblMot->text().isEmpty());
        QVERIFY(w->lblDef->isHidden());
        // The pointer enters the word, then clicks it (entering it once ran another label
        // class's code: two label classes of one name shared their virtual functions).
        QTest::mouseMove(w->lblMot, w->lblMot->rect().center());
        QTest::qWait(50);
        QTest::mouseClick(w->lblMot, Qt::LeftButton, {}, w->lblMot->rect().center());
        QTest::qWait(50);
        QVERIFY(w->lblDef->isVisible());
        QVERIFY(!w->lblDef->text().isEmpty());
        // The next card and its word, clicked again.
        QTest::mouseMove(w->lblsuivant, w->lblsuivant->rect().center());
        QTest::mouseClick(w->lblsuivant, Qt::LeftButton, {}, w->lblsuivant->rect().center());
        QVERIFY(w->lblDef->isHidden());
        QTest::mouseClick(w->lblMot, Qt::LeftButton, {}, w->lblMot->rect().center());
        QTest::qWait(50);
        QVERIFY(w->lblDef->isVisible());
    }

    // A long word and a long definition: the word in a size its place holds whole, the
    // definition wrapped in the card and scrolled to its last line, on a 1024x768 screen too.
    void longCardIsReadableWhole() {
        writeFile(data_->filePath("lex/StrongNTfr.txt"),
                  "1;alpha; 4\r\n5;" + QByteArray("celui qui rassemble et qui conduit les troupeaux ").repeated(8) +
                      "; 7\r\n");
        writeFile(data_->filePath("lex/nstrong.txt"), "1;A\r\n5;EPISUNAGWGHSANAPOLOGHTOUS\r\n");
        frmVocabLearn* w = frmVocabLearn::showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->cboLangue->setCurrentIndex(1);
        w->cboLangue_Click();
        QTest::keyClicks(w->txtMin, "7");
        QTest::keyClicks(w->txtMax, "7");
        QTest::mouseClick(w->btnGo, Qt::LeftButton);
        QCOMPARE(w->lstMots->count(), 1);
        QVERIFY(w->lblMot->text().size() > 20);
        QVERIFY2(QFontMetrics(w->lblMot->font()).horizontalAdvance(w->lblMot->text()) <=
                     w->lblMot->contentsRect().width(),
                 qPrintable(QString::number(w->lblMot->font().pointSizeF())));
        QTest::mouseClick(w->lblMot, Qt::LeftButton, {}, w->lblMot->rect().center());
        QTRY_VERIFY(w->lblDef->isVisible());
        QVERIFY(w->lblDef->text().size() > 300);
        // Laid out whole in its width, within the card's width, once the shown label's layout
        // request has been handled.
        QTRY_VERIFY(w->lblDef->height() >= w->lblDef->heightForWidth(w->lblDef->width()));
        // The definition sits in a scroll area's viewport.
        QWidget* view = w->lblDef->parentWidget();
        auto* area = qobject_cast<QScrollArea*>(view ? view->parentWidget() : nullptr);
        QVERIFY(area && area->viewport() == view);
        QVERIFY(w->lblDef->width() <= view->width());
        QVERIFY(area->geometry().right() < w->width());
        // Longer than the card: its scroll bar brings the last line into view.
        QScrollBar* bar = area->verticalScrollBar();
        QVERIFY(bar->isVisible());
        for (int i = 0; i < 50 && bar->value() < bar->maximum(); ++i)
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - bar->width() / 2));
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(w->lblDef->mapTo(view, QPoint(0, w->lblDef->height())).y(), view->height());
        // The window whole on the smallest screen the program supports.
        QVERIFY(w->width() <= 1024 && w->frameGeometry().height() <= 768);
    }

    void trainerClosingWritesItsLanguage() {
        frmVocabLearn* w = frmVocabLearn::showModeless();
        w->txtMin->setText("1");
        w->cboLangue->setCurrentIndex(1);
        w->cboLangue_Click();
        QCOMPARE(w->txtMin->text(), QString());
        w->lstChoix->setCurrentRow(10);
        w->lstChoix_Click();
        QCOMPARE(w->lstMots->count(), 1);
        QCOMPARE(w->lblMot->text(), QString("a"));
        QCOMPARE(w->lblMot->font().family(), QString("SPIonic"));
        w->close();
        QCOMPARE(fileBytes(user_->filePath("vocab.ini")), QByteArray("grec\r\n"));
    }

    // "Plus d'options" clicked in the trainer: the chooser opens describing the program its list
    // marks, and the arrow keys move the description with the mark.
    void optionsOpenDescribingTheMarkedProgram() {
        frmVocabLearn* trainer = frmVocabLearn::showModeless();
        QVERIFY(QTest::qWaitForWindowActive(trainer));
        QStringList seen;
        bool ran = false;
        QTimer::singleShot(0, trainer, [&] {
            frmVocab* options = nullptr;
            if (!QTest::qWaitFor([&] { return (options = qobject_cast<frmVocab*>(QApplication::activeModalWidget())); }))
                return;
            // Whatever is seen, the window closes: the modal loop must end.
            if (QTest::qWaitFor([&] { return options->lstChoix->hasFocus() && options->lstChoix->currentItem(); })) {
                seen << options->lstChoix->currentItem()->text() << options->txtDescription->toPlainText();
                QTest::keyClick(options->lstChoix, Qt::Key_Down);
                seen << options->lstChoix->currentItem()->text() << options->txtDescription->toPlainText();
                ran = true;
            }
            options->close();
        });
        QTest::mouseClick(trainer->Command2, Qt::LeftButton);
        QVERIFY(ran);
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen[0], QString("Crosswire Flashcards"));
        QVERIFY2(seen[1].startsWith("Traduction en cours. H\u00E9breu et Grec, sous forme de QCM."), qPrintable(seen[1]));
        QVERIFY2(seen[3].startsWith("Vocabulaire des 40 chapitres de "), qPrintable(seen[3]));
    }

    void chooserDescribesAndStartsThePrograms() {
        writeFile(user_->filePath("vocab.ini"), "hebreu\r\n");
        auto* w = new frmVocab;
        QVERIFY(w->optHebreu->isChecked());
        const int drawn = w->lblStrong->text().toInt();
        QVERIFY(drawn >= 1 && drawn <= 8673);
        QCOMPARE(w->Text1->text(), w->lblStrong->text());
        QCOMPARE(w->lstChoix->count(), 2);
        QCOMPARE(w->lstChoix->item(0)->text(), QString("Crosswire Flashcards"));
        // Nothing chosen, the list holding the keys (a row current, none chosen): ▶ starts nothing.
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->lstChoix->setFocus();
        QTRY_VERIFY(w->lstChoix->hasFocus());
        QTest::mouseClick(w->btnGo, Qt::LeftButton);
        QTest::qWait(100);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));

        w->lstChoix->setCurrentRow(0);
        w->lstChoix_Click();
        QVERIFY(w->txtDescription->toPlainText().contains("www.crosswire.org/flashcards/ Fonctionnement"));
        QVERIFY(!w->btnGo_Click());
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].startsWith("Programme introuvable : "));
        QVERIFY(messages_[0].contains("flashcards.jar"));

        // Choosing Greek writes it at once and draws a Greek card.
        w->optGrec->click();
        QCOMPARE(fileBytes(user_->filePath("vocab.ini")), QByteArray("grec\r\n"));
        QVERIFY(w->optGrec->isChecked());
        QVERIFY(!w->optHebreu->isChecked());
        QCOMPARE(w->lblMot->font().family(), QString("SPIonic"));
        w->close();
    }

    // ▶ starts the data folder's own program only: a link leading out of the folder, or a copy
    // in the user layer, is refused with a message and nothing runs.
    void playStartsOnlyAProgramOfTheDataFolder() {
        QTemporaryDir outside;
        const QString marker = outside.filePath("ran");
        const QByteArray script = "#!/bin/sh\necho ran > '" + marker.toUtf8() + "'\n";
        writeFile(outside.filePath("program"), script);
        QFile::setPermissions(outside.filePath("program"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString inData = data_->filePath("ref/bibli/vocab/Initiation/vocabdrill");
        const QString inUser = user_->filePath("ref/bibli/vocab/Initiation/vocabdrill");
        auto* w = new frmVocab;
        w->lstChoix->setCurrentRow(1);
        messages_.clear();

        QDir().mkpath(QFileInfo(inData).path());
        QVERIFY(QFile::link(outside.filePath("program"), inData));
        QVERIFY(!w->btnGo_Click());
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0], QString("Le programme ref/bibli/vocab/Initiation/vocabdrill n'est pas lanc\u00E9 : seul "
                                       "un fichier du dossier des donn\u00E9es est lanc\u00E9."));
        QFile::remove(inData);

        writeFile(inUser, script);
        QFile::setPermissions(inUser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!w->btnGo_Click());
        QCOMPARE(messages_.size(), 2);
        QFile::remove(inUser);
        QTest::qWait(300);
        QVERIFY(!QFile::exists(marker));

        // The data folder's own program starts.
        writeFile(inData, script);
        QFile::setPermissions(inData, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(w->btnGo_Click());
        QTRY_VERIFY(QFile::exists(marker));
        QCOMPARE(messages_.size(), 2);
        w->close();
    }

    void keyboardFromTheSearchWindowBringsItBack() {
        writePicture(data_->filePath("tools/hebfontmap.jpg"), Qt::red);
        QWidget search;
        search.show();
        frmClaviers* k = frmClaviers::openFromSearchWindow(&search);
        QVERIFY(search.isHidden());
        QVERIFY(k->optGrec->isChecked());
        QTest::mouseClick(k->pct, Qt::LeftButton);
        QTRY_VERIFY(!Forms::isLoaded<frmClaviers>());
        QVERIFY(search.isVisible());

        // From the main window: the Hebrew picture, and closing brings nothing back.
        search.hide();
        k = frmClaviers::openFromMainWindow();
        QVERIFY(k->optHebreu->isChecked());
        QVERIFY(!k->optGrec->isChecked());
        QVERIFY(near(pictureColour(k->pct), Qt::red));
        // No Greek picture file: said, and the Hebrew picture goes.
        messages_.clear();
        k->optGrec->click();
        QVERIFY(k->optGrec->isChecked());
        QVERIFY(!k->optHebreu->isChecked());
        QVERIFY(k->pct->pixmap().isNull());
        QCOMPARE(messages_, QStringList{"Le fichier tools/grfontmap.jpg est introuvable."});
        writePicture(data_->filePath("tools/grfontmap.jpg"), Qt::blue);
        k->optGrec->click();
        QVERIFY(near(pictureColour(k->pct), Qt::blue));
        k->close();
        QTRY_VERIFY(!Forms::isLoaded<frmClaviers>());
        QVERIFY(search.isHidden());
    }

    void letterTablesOpenAndClose() {
        frmDicoHebreu dico;
        QCOMPARE(dico.Command3->toolTip(), QString("Clavier hébreu / Aide à la saisie"));
        dico.Command3->click();
        QVERIFY(Forms::isLoaded<frmClavierOlbheb>());
        frmClavierOlbheb* olb = Forms::get<frmClavierOlbheb>();
        QCOMPARE(olb->Label4->text(), QString("K k y j x z w h d g b a"));
        QCOMPARE(olb->Label4->font().family(), QString("OLBHEB"));
        QTest::mouseClick(olb->Label1, Qt::LeftButton);
        QTRY_VERIFY(!Forms::isLoaded<frmClavierOlbheb>());

        frmDicoGrNT greek;
        greek.Command3->click();
        QVERIFY(Forms::isLoaded<frmClavierSPIonic>());
        frmClavierSPIonic* sp = Forms::get<frmClavierSPIonic>();
        QCOMPARE(sp->Label4->font().family(), QString("SPIonic"));
        QVERIFY(sp->isVisible());
        QTest::mouseClick(sp->Label1, Qt::LeftButton);
        QTRY_VERIFY(!Forms::isLoaded<frmClavierSPIonic>());
    }
};

ORVANEL_UI_TEST_MAIN(VocabTest)
#include "vocab_test.moc"
