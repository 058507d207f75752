// The main window's search box: what one typed line does (a morphological query, a page of the
// Ecclesiastical History, a Greek form analysis, a lemma search, a concordance or a verse
// reference), and what each key released in the box switches (version, keyboard font, mode).
// Pure decisions: the window carries them out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// The status line that holds the query mode on; any other text ends it.
inline constexpr std::string_view kQueryModeStatus = "Formuler une requ\xEAte : activ\xE9";
inline constexpr std::string_view kSearchingStatus = "Recherche en cours...";
inline constexpr std::string_view kIdleStatus = "\xC9tat";
inline constexpr std::string_view kShortTextQuestion = "Etes-vous s\xFBr de vouloir effectuer une recherche ?";
inline constexpr std::string_view kSearchVersionsMessage =
    "La recherche est possible pour les versions suivantes: NA27, TM, BHS, LXX, TMN, LSG, VUL, TAL, HH\n\n"
    "Fonction non disponible.";
// Said instead of searching an empty box.
inline constexpr std::string_view kNothingToSearchMessage =
    "Tapez dans la zone de recherche le mot ou la r\xE9""f\xE9rence \xE0 rechercher.";
inline constexpr std::string_view kHistoryPdfPath = "\\modules\\HE\\HE.pdf";
inline constexpr std::string_view kHistoryCaption =
    "Eus\xE8""be de C\xE9sar\xE9""e - Histoire Eccl\xE9siastique - Grec / Fran\xE7""ais";
inline constexpr std::string_view kScratchPagePath = "\\modules\\TC\\temp.htm";
inline constexpr std::string_view kTmnResultPagePath = "\\modules\\TMN\\TMN.html";

// The first page of each book of the Ecclesiastical History; `page` unchanged for a book
// that is not in the table (exact comparison of the book number as text).
void HE(std::string_view book, std::string& page);

// The concordance procedures of the word search, one per row of the version table.
enum class Concordance {
    LSG,   // fctConcordanceLSG
    NA27,  // fctConcordanceNA27Concord (the Josephus text for "JOS")
    LXX,   // fctConcordanceLXXConcord
    TM,    // fctConcordTM
    VUL,   // fctConcordanceVulgate
    TMN,   // fctFindTMN
    TAL,   // fctConcordanceTAL
    HH,    // the list concordance window on "Homère / Hésiode"
};
// The concordance of a version code, exact comparison; nullopt for a version without one.
std::optional<Concordance> concordanceFor(std::string_view version);

struct SearchInput {
    std::string_view typed;    // the box's text
    std::string_view status;   // the status line
    std::string_view version;  // the main window's version code
};

struct SearchDecision {
    enum class Action {
        Query,             // morphological query of `text`
        History,           // the History PDF at `page`
        GreekAnalysis,     // fctMorphoGrec on `text` ("!" included)
        LemmaSearch,       // the search window, "NA27", `text` (")" included)
        Concordance,       // `concordance` on `text`, then the result window
        VersionMessage,    // `message`, status "État"
        Reference,         // show `book` `chapter`:`verse`
        ReferenceMessage,  // `message` (error icon), status "État"
        NothingToSearch,   // `message` (information icon); nothing else changes
    };
    Action action = Action::Query;
    std::string text;           // the trimmed text, prefix cut off: written back into the box
    std::string version;        // the version code the dispatch leaves in the version box
    bool startsSearch = false;  // status "Recherche en cours..." and, when asked, windows closed
    bool askShortText = false;  // ask kShortTextQuestion first; No ends the search
    int page = 0;               // History
    Concordance concordance = Concordance::LSG;
    std::string resultPage;     // Concordance: the page the result window shows
    std::string resultCaption;  // Concordance: text, " dans ", version
    std::string book, chapter, verse;  // Reference
    std::string message;        // VersionMessage, ReferenceMessage
};

// The search dispatch of the box's go button, steps in their order; the first that applies wins.
SearchDecision searchDispatch(const SearchInput& in);

// ---- keys released in the box -------------------------------------------------------------

inline constexpr std::string_view kFrenchFont = "Times New Roman";
inline constexpr std::string_view kBoxFontSpIonic = "SPIonic";
inline constexpr std::string_view kBoxFontSpIOnic = "SPIOnic";
inline constexpr std::string_view kHebrewBoxFont = "Bwhebb";
inline constexpr std::string_view kGreekBoxFont = "Bwgrkn";

// The key released, as the box's handler tells them apart: by the character typed ("!", ")")
// on any keyboard layout, the decimal point by its keypad key.
enum class BoxKey { Other, KeypadDecimal, Exclamation, Parenthesis };

struct BoxState {
    std::string text;     // the box's text
    std::string font;     // the box's font name
    std::string version;  // the main window's version code
};

struct BoxKeyEffects {
    BoxState state;                     // after the key
    bool hideKeyboards = false;         // cmdClav hidden
    bool showKeyboards = false;         // cmdClav shown
    std::optional<std::string> status;  // a new status line
    bool openOutsideProgram = false;    // the patristics program
};

// The key handling of the box. `previousText` is the box's text at the key release before:
// the outside program opens once, when the text becomes "mpg" or "MPG".
BoxKeyEffects boxKeyUp(const BoxState& before, BoxKey key, std::string_view previousText);

// The box's font after a click in it, by the version code (size kClickFontSize).
inline constexpr int kClickFontSize = 16;
std::string_view clickFont(std::string_view version);

// The statistics button: the search window's text and range, by the box's font (names compared
// without regard to letter case).
struct StatsChoice {
    std::string_view version;  // "NA27", "TM*" or "LSG"
    enum class Range { NT, AT, Bible } range;
};
StatsChoice statsChoice(std::string_view boxFont);

// The font the box draws its text in. The box's font is a mode that the keys switch and the
// statistics read; text that is no Greek or Hebrew of that mode is drawn in kFrenchFont: a
// verse reference (a digit in it), a page of the History, a word searched in a French or Latin
// text.
std::string_view searchBoxDisplayFont(const SearchInput& in, std::string_view boxFont);
// How many characters of the box's text are a version prefix ("tm " of "tm brx", blanks before
// it included), which stays in kFrenchFont whatever font the word after it is drawn in; 0 when
// the text begins with none, or is a query.
std::size_t versionPrefixLength(const SearchInput& in);

// The lemma search button acts for "NA27" and "NA27*" only.
bool lemmaSearchAllowed(std::string_view version);
// Said by the lemma search button under any other version.
inline constexpr std::string_view kLemmaSearchNA27Only =
    "La recherche lemmatique ne fonctionne que sur le texte grec NA27 : choisissez la version NA27 (ou NA27*).";

// Hover texts of the box and its buttons.
inline constexpr std::string_view kSearchBoxHover =
    "5 POSSIBILITES : 1. Concordance 2. Verset biblique. Taper '.' pour basculer en fran\xE7""ais. 3. Recherche "
    "s\xE9mantique (pr\xE9""c\xE9""der le mot de '!') 4. Recherche lemmatique (pr\xE9""c\xE9""der le mot de ')'. 5. ** : "
    "Formuler une requ\xEAte.";
inline constexpr std::string_view kSearchButtonHover = "Lancer la recherche";
inline constexpr std::string_view kStatsButtonHover = "Voir le tableau des statistiques";
inline constexpr std::string_view kLemmaButtonHover = "Effectuer une recherche lemmatique";

}  // namespace orvanel
