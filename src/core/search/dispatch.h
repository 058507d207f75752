// The multi-criteria search window as data: which procedure a version, search type and range
// select, how each version sets the window up, and the version a found verse is shown in.
#pragma once

#include "core/search/french_search.h"

#include <span>
#include <string>
#include <string_view>

namespace orvanel::search {

enum class SearchType { AllWords, OneOfWords, ExactPhrase };  // optTous, optUn, optExact
enum class RangeOption { None, Bible, AT, NT, Book };          // optBible, optAT, optNT, optLivre

using SearchProcedure = SearchResults (*)(const DataFolder&, const SearchRequest&);

// One row of the dispatch: the first row matching version (exactly), type and range gives the
// procedure.
struct DispatchRow {
    std::string_view version;
    SearchType type;
    RangeOption range;
    std::string_view procedure;
    SearchProcedure run;
};
extern const std::span<const DispatchRow> kSearchDispatch;

// The row for a request; nullptr when none matches.
const DispatchRow* findProcedure(std::string_view version, SearchType type, RangeOption range);

// The range value of the call: "bible", "at", "nt", the book key of the one-book range
// (an unknown name unchanged), empty with no range chosen.
std::string rangeValue(RangeOption range, std::string_view bookName);

enum class BookList { OldTestament, NewTestament, All };

// How the window is set up for the text of its version box (cboversion_LostFocus).
struct VersionSetup {
    std::string_view font;  // the words box font
    double fontSize;
    bool bibleEnabled, atEnabled, ntEnabled;
    RangeOption selected;
    std::string_view rangeText;  // cboRange's text
    BookList books;
};
VersionSetup versionSetup(std::string_view version);

// The French book names of a list, in canonical order.
std::vector<std::string_view> bookNames(BookList list);

// The one-book range's name as the version's book list spells it, the typed name compared
// without regard to case or end blanks; empty when the list does not hold it.
std::string_view listedBook(std::string_view version, std::string_view typed);
// Said when the one-book range names no book of the version's list.
std::string unlistedBookMessage(std::string_view version, std::string_view typed);

// The words box font by version when its text changes ("TM*" has size 14 there), and whether
// the all-forms box is enabled.
struct WordsFont {
    std::string_view font;
    double size;
    bool racineEnabled;
};
WordsFont wordsFont(std::string_view version);
// The exclusion box font by version.
WordsFont excludeFont(std::string_view version);

// The version box's text for the analysis window's version at load.
std::string_view versionAtLoad(std::string_view analysisVersion);
// The version a found verse is shown in after its LSG text was taken.
std::string_view versionForClick(std::string_view searchVersion);

// The info line of a control, by the control's name; nullptr for a control without one.
const char* infoLine(std::string_view control);

}  // namespace orvanel::search
