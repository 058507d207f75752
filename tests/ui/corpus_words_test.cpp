// The word analysis of the Greek corpora in the analysis window: Homer and Hesiod by
// double-click, the Apostolic Fathers by double-click and by their context menu.
#include "ui/analysis/frmBible.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/corpora/frmHH.h"
#include "ui/corpora/frmMorphoAPFG.h"
#include "ui/display/messages.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "analysis_test_helpers.h"
#include "ui_test_main.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::analysistest;

namespace {

const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void selectWord(QTextEdit* box, const QString& word) {
    const int at = box->toPlainText().indexOf(word);
    QTextCursor c(box->document());
    c.setPosition(at);
    c.setPosition(at + word.size(), QTextCursor::KeepAnchor);
    box->setTextCursor(c);
}

QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

}  // namespace

class CorpusWordsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;

    frmBible* bibleOn(const QString& version, const QString& book, const QString& verse, const QString& text) {
        frmBible* w = Forms::get<frmBible>();
        fillPassage(w, version, book, QStringLiteral("1"), verse);
        w->txtPassage->setPlainText(text);
        settle();
        messages_.clear();
        return w;
    }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kSourceData.toStdString(), user_->path().toStdString()));
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->close();
        Forms::unloadAll();
        settle();
    }

    void homerWordOpensItsAnalysisAndTheLemmaLines() {
        frmBible* w = bibleOn(toQt("Hom\xE8re / H\xE9siode"), toQt("Hom\xE8re - Iliade"), "1",
                              " mh=nin a)/eide qea\\ *phlhi+a/dew *)axilh=oj ");
        selectWord(w->txtPassage, "a)/eide");
        w->txtPassage_DblClick();
        settle();
        frmHH* hh = Forms::get<frmHH>();
        QVERIFY(hh->isVisible());
        QCOMPARE(hh->lblMot->text(), QStringLiteral("a)/eide"));
        QCOMPARE(hh->lblVientde->text(), QStringLiteral("a)ei/dw"));
        QVERIFY(!hh->lblCode->text().isEmpty());
        QCOMPARE(hh->List2->currentRow(), 1);
        QVERIFY(messages_.isEmpty());

        // The analysis lists every line whose morphology holds the lemma.
        hh->lblCode_Click();
        frmVoruDurodu* concordance = Forms::get<frmVoruDurodu>();
        QVERIFY(concordance->isVisible());
        QCOMPARE(items(concordance->lstResultat), (QStringList{"ILI 1:1", "Tgn 1:1"}));
        QCOMPARE(concordance->txtRecherche->text(), QStringLiteral("aeidw"));
        QVERIFY(concordance->txtRecherche->font().italic());
        concordance->hide();
        concordance->setWindowModality(Qt::NonModal);

        // A word of a line a token short: shown without lemma; part of a word: "Pas d'analyse".
        w = bibleOn(toQt("Hom\xE8re / H\xE9siode"), toQt("H\xE9siode - Th\xE9ogonie"), "2",
                    " ai(/ q' *(elikw=noj e)/xousin o)/roj me/ga te za/qeo/n te ");
        selectWord(w->txtPassage, "ai(/");
        w->txtPassage_DblClick();
        QCOMPARE(hh->lblVientde->text(), QStringLiteral("o(/j"));
        selectWord(w->txtPassage, "e)/xou");
        w->txtPassage_DblClick();
        settle();
        QCOMPARE(messages_, QStringList{"Pas d'analyse"});
        QVERIFY(hh->lblVientde->text().isEmpty());
    }

    void fathersDoubleClickAndMenu() {
        frmBible* w = bibleOn("APF-G", toQt("1\xE8re de Cl\xE9ment"), "1",
                              "Dia. ta.j aivfnidi,ouj kai. evpallh,louj genome,naj h`mi/n sumfora.j kai. "
                              "periptw,seij( avdelfoi,( bra,dion nomi,zomen");
        selectWord(w->txtPassage, "aivfnidi,ouj");
        w->txtPassage_DblClick();
        settle();
        frmAnalyseMorphologique* popup = Forms::get<frmAnalyseMorphologique>();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->lblMot->text(), QStringLiteral("aivfnidi,ouj"));
        QCOMPARE(popup->lblVientde->text(), QStringLiteral("aivfni,dioj"));
        QCOMPARE(popup->lblanalyse2->text(), QStringLiteral("aafpn"));
        QCOMPARE(popup->lblAnalyse->text().simplified(), toQt("adjectif accusatif f\xE9minin pluriel aucun"));

        // A word written with the text's comma "(" is found, and shown as the verse writes it.
        selectWord(w->txtPassage, "periptw,seij(");
        w->txtPassage_DblClick();
        settle();
        QVERIFY(messages_.isEmpty());
        QCOMPARE(popup->lblMot->text(), QStringLiteral("periptw,seij("));
        QCOMPARE(popup->lblVientde->text(), QStringLiteral("peri,ptwsij"));
        QCOMPARE(popup->lblAnalyse->text().simplified(), toQt("nom accusatif f\xE9minin pluriel (nom commun)"));

        // A right click pops up the four commands.
        const QPoint at(10, 10);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, w->txtPassage->viewport()->mapToGlobal(at));
        QApplication::sendEvent(w->txtPassage->viewport(), &click);
        frmMorphoAPFG* owner = Forms::get<frmMorphoAPFG>();
        QTRY_VERIFY(owner->mnuMenu->isVisible());
        QStringList captions;
        for (QAction* a : owner->mnuMenu->actions()) captions << a->text();
        QCOMPARE(captions, (QStringList{toQt("D\xE9""finir"), "Analyse morphologique", "Rechercher forme exacte",
                                        "Rechercher toutes les formes"}));
        owner->mnuMenu->close();
        QVERIFY(!owner->isVisible());

        // Every form of the lemma of "kai.": each record holding it once, the list counted.
        selectWord(w->txtPassage, "kai.");
        owner->mnuLemmatique_Click();
        settle();
        QVERIFY(!popup->isVisible());
        frmVoruDurodu* concordance = Forms::get<frmVoruDurodu>();
        QCOMPARE(items(concordance->lstResultat), (QStringList{"1CL 1:1", "1Cl 1:2", "1Cl 1:3", "HV1 1:2"}));
        QCOMPARE(concordance->lblResultat->text(), QStringLiteral("4 versets."));

        // After a failed analysis the search does not run on an earlier lemma.
        concordance->lstResultat->clear();
        selectWord(w->txtPassage, "Dia. ta.j");
        owner->mnuLemmatique_Click();
        settle();
        QCOMPARE(messages_, QStringList{"Pas d'analyse"});
        QCOMPARE(concordance->lstResultat->count(), 0);
    }
};

ORVANEL_UI_TEST_MAIN(CorpusWordsTest)
#include "corpus_words_test.moc"
