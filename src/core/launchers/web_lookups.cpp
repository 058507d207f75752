#include "core/launchers/web_lookups.h"

#include "core/catalogue/books.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/text/cp1252.h"

#include <array>

namespace orvanel {
namespace {

using E = WebLookUpEndpoint;
using V = LookUpValue;

// Both French-dictionary addresses carry the site's fixed identifier 7180461807 twice.
constexpr std::array<WebLookUp, 8> kLookUps{{
    {"mnuAnalyseMorphoFr_Click", V::Word, true, true, E::FrenchDictionary,
     "/dendien/scripts/hyperclick/flexion.exe?forced=43;s=7180461807;mot=",
     ";pot=40,53,41,42,43,44,46;from=atilf,51,atilf_40_7180461807;ru=no;"},
    {"mnuTFLI_Click", V::Word, true, true, E::FrenchDictionary,
     "/dendien/scripts/tlfiv5/xxx.exe?mthk=1;forced=40;s=7180461807;mot=",
     ";pot=40,53,41,42,43,44,46;from=atilf,51,7180461807;ru=no;"},
    {"mnuJo_Click", V::Word, true, false, E::LatinLemmatiser, "/jcoll.php?forme=m:", ""},
    {"mnuPerseusVulgate_Click", V::Word, true, false, E::ClassicsLibrary, "/cgi-bin/morphindex?lookup=",
     "&.submit=Analyze+Form&lang=la&formentry=1"},
    {"mnuLS_Click", V::Word, false, false, E::ClassicsLibrary, "/hopper/morph.jsp?l=", "&la=la#lexicon"},
    {"mnuLexiConc_Click", V::Word, false, false, E::BibleStudyConcordance, "/search/lexiconc.cfm?ss=",
     "&searchtype=any"},
    {"mnuThayerC_Click", V::StrongThayer, false, false, E::BibleStudyLexicon, "/cgi-bin/words.pl?strongs=",
     "&page=1&flag_full=1"},
    {"mnuGesHC_Click", V::StrongGesenius, false, false, E::BibleStudyLexicon, "/cgi-bin/words.pl?strongs=",
     "&page=1&flag_full=1"},
}};

// The apparatus site numbers the New Testament books after the 46 of its Old Testament.
constexpr int kApparatusBookOffset = 46;

bool isVerse(std::string_view s) {
    const auto dash = s.find('-');
    if (dash == std::string_view::npos) return allDigits(s);
    return allDigits(s.substr(0, dash)) && allDigits(s.substr(dash + 1));
}

WebAddressParts refused(std::string_view message) {
    WebAddressParts parts;
    parts.message = std::string(message);
    return parts;
}

}  // namespace

std::span<const WebLookUp> webLookUps() { return kLookUps; }

const WebLookUp* findWebLookUp(std::string_view procedure) {
    for (const WebLookUp& row : kLookUps)
        if (row.procedure == procedure) return &row;
    return nullptr;
}

std::string_view webLookUpEndpointSetting(WebLookUpEndpoint endpoint) {
    switch (endpoint) {
    case E::FrenchDictionary: return "french_dictionary_site";
    case E::LatinLemmatiser: return "latin_morphology_site";
    case E::ClassicsLibrary: return "lsj_site";
    case E::BibleStudyLexicon: return "strong_lexicon_site";
    case E::BibleStudyConcordance: return "bible_concordance_site";
    case E::NtTranscripts: return "nt_transcripts_site";
    case E::GreekNtSite: return "greek_lexicon_site";
    }
    return {};
}

WebAddressParts webLookUpAddress(const WebLookUp& row, std::string_view selection, std::string_view strongWordList) {
    std::string value;
    if (row.value == V::Word) {
        value = row.trim ? trim(selection) : std::string(selection);
        if (row.skipEmpty && value.empty()) return {};
    } else {
        // The number of the word as the list tags it; the list is the verse on display.
        value = fctLireStrongC(strongWordList, selection);
        if (row.value == V::StrongThayer && !value.empty() && value.front() == '0') value.erase(0, 1);
        if (value.empty()) return refused(kNoStrongNumberMessage);
    }
    WebAddressParts parts;
    parts.fixed = {std::string(row.before), std::string(row.after)};
    parts.values = {std::move(value)};
    return parts;
}

WebLookUpEndpoint ntVersePageEndpoint(NtVersePage page) {
    return page == NtVersePage::Transcripts ? E::NtTranscripts : E::GreekNtSite;
}

int ntBookNumber(std::string_view frenchBook) {
    const int index = bookIndex(frenchBook);
    return isNewTestament(index) ? index - 38 : 0;
}

WebAddressParts ntVersePageAddress(NtVersePage page, std::string_view frenchBook, std::string_view chapter,
                                   std::string_view verse) {
    const int book = ntBookNumber(frenchBook);
    if (book == 0) return refused(kNotNtBookMessage);
    chapter = trimView(chapter);
    verse = trimView(verse);
    if (!allDigits(chapter) || !isVerse(verse)) return refused(kBadVerseReferenceMessage);

    WebAddressParts parts;
    if (page == NtVersePage::Transcripts) {
        parts.fixed = {"/AnaServer?NTtranscripts+0+wordcoll.anv+book=", "&chapter=", "&verse=", ""};
        parts.values = {std::to_string(book), std::string(chapter), std::string(verse)};
    } else {
        // "%3A" is the colon between chapter and verse, written escaped.
        parts.fixed = {"/greco/index.php?rif1=", "&rif2=", "%3A", ""};
        parts.values = {std::to_string(book + kApparatusBookOffset), std::string(chapter), std::string(verse)};
    }
    return parts;
}

}  // namespace orvanel
