// The analysis window's look-ups on outside web sites: the selected word (or its Strong number)
// sent to French, Latin and Bible-study sites, and the New Testament verse on display sent to a
// manuscript-transcription server and to a critical-apparatus site. Each address is a host (a
// setting per kind of endpoint), fixed address text, and one value, or several for a verse,
// that the caller percent-encodes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// Who answers a look-up; each kind has its host in one setting (webLookUpEndpointSetting).
enum class WebLookUpEndpoint {
    FrenchDictionary,      // a French dictionary site: morphology of forms and its dictionary
    LatinLemmatiser,       // an online Latin lemmatiser with its dictionary
    ClassicsLibrary,       // an online classics library (Latin morphology, Lewis and Short)
    BibleStudyLexicon,     // a Bible-study site's Strong lexicon pages
    BibleStudyConcordance, // the same site's concordance search
    NtTranscripts,         // an online server of New Testament manuscript transcriptions
    GreekNtSite,           // an online Greek New Testament site (critical-apparatus pages)
};

// What a word look-up sends.
enum class LookUpValue {
    Word,            // the selection
    StrongThayer,    // the selection's Strong number, one leading "0" dropped
    StrongGesenius,  // the selection's Strong number unchanged
};

struct WebLookUp {
    std::string_view procedure;  // "mnuTFLI_Click"…
    LookUpValue value;
    bool trim;                   // blanks around the selection dropped
    bool skipEmpty;              // an empty word opens nothing
    WebLookUpEndpoint endpoint;
    std::string_view before;     // fixed address text after the host, before the value
    std::string_view after;      // fixed address text after the value
};

// The eight word look-ups.
std::span<const WebLookUp> webLookUps();

// The row whose procedure is the name given ("mnuJo_Click"), nullptr for an unknown name.
const WebLookUp* findWebLookUp(std::string_view procedure);

// The setting that holds the endpoint's host ("https://host", no path).
std::string_view webLookUpEndpointSetting(WebLookUpEndpoint endpoint);

// A look-up ready to send: fixed address texts and values, alternating, starting and ending
// with fixed text (fixed.size() == values.size() + 1). When `message` is set, nothing is sent
// and the message says why; when both are empty, nothing happens.
struct WebAddressParts {
    std::vector<std::string> fixed;
    std::vector<std::string> values;
    std::string message;
    bool empty() const { return fixed.empty() && message.empty(); }
};

inline constexpr std::string_view kNoStrongNumberMessage =
    "Aucun num\xE9ro Strong n'est associ\xE9 \xE0 ce mot dans le verset affich\xE9.";

// The look-up of the selected word. `strongWordList` is the Strong-tagged word list
// ("\tools\temp2.txt"), read by the Strong rows only; an empty selection, an empty list or a
// word it does not tag gives kNoStrongNumberMessage.
WebAddressParts webLookUpAddress(const WebLookUp& row, std::string_view selection, std::string_view strongWordList);

// The two pages of the verse on display.
enum class NtVersePage {
    Transcripts,  // the word collation of the verse (NtTranscripts)
    Apparatus,    // the verse's critical apparatus (GreekNtSite)
};

WebLookUpEndpoint ntVersePageEndpoint(NtVersePage page);

// The New Testament book number (1 for "Matthieu" … 27 for the last book), 0 for any other
// name (exact comparison).
int ntBookNumber(std::string_view frenchBook);

inline constexpr std::string_view kNotNtBookMessage =
    "Ce livre n'est pas un livre du Nouveau Testament : aucune page n'est disponible.";
inline constexpr std::string_view kBadVerseReferenceMessage =
    "Le chapitre doit \xEAtre un nombre, et le verset un nombre ou deux nombres reli\xE9s par \xAB - \xBB.";

// The parts of the page's address for the reference; blanks around the chapter and verse are dropped.
// A book outside the New Testament, or a chapter or verse that is not a number (a verse may be
// a range "3-5"), gives a message.
WebAddressParts ntVersePageAddress(NtVersePage page, std::string_view frenchBook, std::string_view chapter,
                                   std::string_view verse);

}  // namespace orvanel
