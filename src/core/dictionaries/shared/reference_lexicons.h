// The further lexicons, concordances and reference works of the Hebrew and Greek dictionary
// windows: a local document under \ref\ (PDF, DjVu, or a page of a compiled-help file) or a
// page of an outside site (its host a setting), with the search word or the Strong number
// appended where the work asks for it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

enum class LexiconArrangement { None, Vertical, Horizontal };

// What an online work appends to its address, and what it needs before it opens.
enum class LexiconInput {
    None,
    Word,            // the search word, as typed
    Strong,          // the Strong number
};
enum class LexiconNeed {
    Nothing,
    WordOrMessage,    // an empty search word: a message, nothing opened
    StrongOrMessage,  // no Strong number: a message, nothing opened
    StrongOrNothing,  // no Strong number: nothing at all
};

struct ReferenceLexicon {
    std::string_view procedure;  // "mnuST_Click"…; the menu-less launchers have none
    std::string_view submenu;    // menu path; empty: reached by no menu
    std::string_view item;
    std::string_view localPath;  // "\ref\heb\Allouch.djvu", or empty for an online work
    std::string_view hostSetting;  // online: the setting that names the host
    std::string_view webPath;      // online: the path after the host ("/hebrew/" + number + ".htm" is built)
    std::string_view caption;
    bool closeAllFirst = false;
    LexiconArrangement arrangement = LexiconArrangement::Vertical;
    bool separatorBefore = false;
    LexiconInput input = LexiconInput::None;
    std::string_view webSuffix = {};  // after the word or number
    std::string_view innerPage = {};  // compiled help: the page inside the file ("::/main.htm")
    LexiconNeed need = LexiconNeed::Nothing;
    bool outsideBrowser = false;  // opened by the default browser, not in a document window
};

// The 17 menu items in menu order, then the ten launchers no menu calls.
std::span<const ReferenceLexicon> referenceLexicons();

// The Greek dictionary's 36 menu items in menu order, then the six launchers no menu calls.
std::span<const ReferenceLexicon> greekReferenceLexicons();

// The message of a work whose input is missing ("" when it may open, or when it does nothing
// without telling).
std::string_view referenceLexiconMissingInput(const ReferenceLexicon& work, std::string_view word,
                                              std::string_view strongNumber);
// True when the work can open with these inputs.
bool referenceLexiconReady(const ReferenceLexicon& work, std::string_view word, std::string_view strongNumber);

// The address of an online work: host + path; "Strong (Biblos)*" adds the number and ".htm",
// the Crosswalk launcher its query. Empty when the host setting is empty.
// The word or number is percent-encoded.
std::string referenceLexiconAddress(const ReferenceLexicon& work, std::string_view host, std::string_view strongNumber,
                                    std::string_view word = {});

// The number after "Strong : " in the window's label; "" when none.
std::string strongNumberOfLabel(std::string_view label);

}  // namespace orvanel
