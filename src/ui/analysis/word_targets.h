// The windows and look-ups the word commands hand a word to, one function each.
#pragma once

#include "core/analysis/double_click.h"

#include <span>
#include <string>

namespace orvanel::ui::targets {

// ---- word analysis ----
// The word-analysis pop-up (frmAnalyseMorphologique) on a Greek word of "NA27" or "LXX".
void analyseMorphologique(const std::string& word, std::string_view version);
// Its definition label (lblDefinition) replaced.
void analyseMorphologiqueDefinition(const std::string& definition);
// The morphological search assistant (frmAssistant): word, parsing code, lemma.
void assistantSearch(const std::string& word, const std::string& code, const std::string& lemma);
// The Greek word-study window (frmMorphoLex).
void morphoLex(const std::string& word);
// The Greek word analyser (frmZarudov).
void zarudov(const std::string& word);

// ---- Hebrew ----
// The Hebrew morphology window on a BHS word (fctDbleClickBHS2).
void fctDbleClickBHS2(const std::string& word);
// The Westminster morphology window (frmMain.Command11_Click, then frmWTM) on a BHS word.
void wtmAnalyseWord(const std::string& word);
// The Hebrew dictionary (frmDicoHebreu): each key searched in turn until one finds
// references, then the window shown.
void dicoHebreu(std::span<const std::string> keys);
// The main window's dictionary box, Hebrew option, on the word; the audio button shown.
void mainDictionaryBoxHebrew(const std::string& word);

// ---- Strong look-ups ----
void fctLireStrongLSG2(const std::string& word);
void fctStrongBHSPlus(const std::string& word);
void fctLireStrongFrN(const std::string& strongNumber);
void fctLireStrongNEG(const std::string& word);

// ---- dictionaries ----
void westphal(const std::string& word);
void dictionnairesEaston(const std::string& word);
void dicoLatFr(const std::string& word);
// The Greek lexicon window (frmLexiqueNT): the word shown, lookUp searched.
void lexiqueNT(const std::string& word, const std::string& lookUp);

// ---- searches and concordances ----
// The multi-criteria search (frmRecherche) on a version; an empty word only shows the window.
void recherche(const std::string& word, const std::string& version);
// The concordance by form (frmVoruDurodu) on a text code.
void voruDurodu(const std::string& word, const std::string& textCode);
// The lemma searches: the word's lemma in the source text ("NA27" or "LXX"), then, for
// thenInLxx, in the Septuagint.
void lemmaSearch(const std::string& word, const std::string& source, bool thenInLxx);
// The concordance window (frmConcord) on a text code.
void concord(const std::string& word, const std::string& textCode);

// ---- study tools ----
// The passage print window (frmPrint) on chapter, verse to lastVerse, then "NA27" selected.
void printContext(const std::string& chapter, const std::string& verse, const std::string& lastVerse);

// ---- ancient corpora ----
void homerHesiod(const std::string& selection, const std::string& book, const std::string& chapter,
                 const std::string& verse);
void apostolicFathersSearch(const std::string& word);
void fctContextuelAPFG();

// ---- reference-work menu launchers ----
void mnuAutomatos();           // Verse Glossor
void mnuAssistantMorph();      // Phrase Glossor
void mnuCommentaires();
void mnuSepRWP2b();            // citation item of the Greek menu
void mnuNewApparatCritique();
void mnuRWPCont();
void mnuExpositor();
void mnuCantillation();
void mnuWordsworth();
void mnuApparatCritique();
void mnuNA28();
void mnuAudioHebrew();

}  // namespace orvanel::ui::targets
