// The reference works of the analysis window that live online at one fixed address: lexicons
// and grammars (web pages, PDF or DjVu files) opened in a document window, and four titles of
// the reference library opened in the default web browser. Each address is a host (a setting
// per kind of endpoint) followed by a fixed path and query, used exactly as written.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

// Who serves a work; each kind has its host in one setting (onlineEndpointSetting).
enum class OnlineEndpoint {
    MakerFileServer,        // the program's own file server
    MakerSecondFileServer,  // its second file server
    MakerWebSite,           // the program's web site
    ClassicsLibrary,        // an online classics library (look-up form)
    GreekNtSite,            // an online Greek New Testament site (Louw-Nida page)
    SdbhSite,               // the Semantic Dictionary of Biblical Hebrew's own site
    ResearchArchive,        // a biblical-research library's online archive
    BibleDictionarySite,    // an online Bible-dictionary site
    BookScanning,           // an online book-scanning service
    HebrewCourse,           // a university's online Hebrew course
    ArchiveMain,            // an online digital archive, main site
    ArchiveFiles,           // the same archive, one of its file servers
    GreekGrammarCourse,     // a university's online Greek grammar
    NationalLibrary,        // a national library's digital library
    CompanionSite,          // an online Companion Bible site
    BibleStudyPortal,       // an online Bible-study portal (Holman dictionary)
    SecondBibleStudyPortal, // a second one (Baker's dictionary)
    VineSite,               // an online site of Vine's dictionary
};

enum class OnlineOpener {
    DocumentWindow,  // a new document window of the main window, captioned
    ResetThenTile,   // the same after closing all windows and resetting the passage, then tiled
    Browser,         // the default web browser; no window of the program opens
};

struct OnlineWork {
    std::string_view procedure;  // "mnuBaillyTout_Click"…, "mnuCompanion_Click" for a library row
    std::string_view menu;       // "Dictionnaires", "R\xE9" "f\xE9rences", "Grammaires"; empty for a library row
    std::string_view choice;     // the item's caption, or the library title
    OnlineEndpoint endpoint;
    std::string_view path;       // after the host: path and query, percent escapes included
    OnlineOpener opener;
    std::string_view caption;    // the document window's caption (may be empty)
};

// The 21 menu rows in menu order, then the four library rows.
std::span<const OnlineWork> onlineWorks();

// The row whose procedure is the name given; nullptr for an unknown name.
const OnlineWork* findOnlineWork(std::string_view procedure);

// The setting that holds the endpoint's host ("https://host", no path).
std::string_view onlineEndpointSetting(OnlineEndpoint endpoint);

// The base of an address from a host setting: blanks and trailing "/" dropped; empty when it
// is not an http(s) address with a host.
std::string onlineHostBase(std::string_view host);

// The work's address: host then path, nothing encoded. Empty when the host is empty or is not
// an http(s) address, so that no hostless or other-scheme address is ever opened.
std::string onlineWorkAddress(const OnlineWork& work, std::string_view host);

}  // namespace orvanel
