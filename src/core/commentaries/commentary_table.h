// What a commentary of the commentary window's list opens for a passage: a document under
// \ref\, a page of a compiled-help file, a compiled-help file for its own viewer, a PDF at a
// page, an online page, the no-result page, or a message.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

class Settings;

// The outside sites of the commentaries (setting values; an empty one: "Fonction non
// disponible.").
struct CommentaryHosts {
    std::string commentarySite;       // online commentaries: "/com/<code>/view.cgi?…"
    std::string wordStudiesSite;      // "/library/vincent/…"
    std::string scriptureSearchSite;  // "/search?category=scripture…"
    std::string passageSite;          // "/passage.php?passage_id=…"
    std::string lecturerSite;         // the lecturer's root address
    std::string digitalLibrarySite;   // "/cgi/t/text/text-idx?c=moa…"
    std::string annotatedBibleSite;   // the annotated French Bible
    std::string bibleStudySite;       // "/cgi-bin/c.pl?…"
    std::string netBibleSite;         // "/verse.php?…"
};

inline constexpr std::string_view kCommentarySiteKey = "commentary_site";
inline constexpr std::string_view kWordStudiesSiteKey = "word_studies_site";
inline constexpr std::string_view kScriptureSearchSiteKey = "scripture_search_site";
inline constexpr std::string_view kPassageSiteKey = "passage_site";
inline constexpr std::string_view kLecturerSiteKey = "lecturer_site";
inline constexpr std::string_view kDigitalLibrarySiteKey = "digital_library_site";
inline constexpr std::string_view kAnnotatedBibleSiteKey = "annotated_bible_site";
inline constexpr std::string_view kBibleStudySiteKey = "bible_study_site";
inline constexpr std::string_view kNetBibleSiteKey = "net_bible_site";

CommentaryHosts commentaryHosts(const Settings& settings);

enum class CommentaryOpen {
    Nothing,   // a name without a row, or a book the row has no target for
    Document,  // target: legacy path of a PDF or DjVu file, shown in the window's web view
    HelpPage,  // target: legacy path of a compiled-help file; page: the page inside it
    Shell,     // target: legacy path of a compiled-help file, handed to its own viewer
    PdfPage,   // target: legacy path of a PDF; page: pdfPage; caption: the window's caption
    Online,    // target: a web address
    NoResult,  // the window's no-result page
    Message,   // message: the text of a message box
};

struct CommentaryAction {
    CommentaryOpen kind = CommentaryOpen::Nothing;
    std::string target;
    std::string page;
    int pdfPage = 0;
    std::string caption;
    std::string message;
    bool informationIcon = false;
};

// The action of a listed name for the passage (book, chapter and verse as the boxes hold them).
// Names are compared exactly; the boxes' texts only ever enter an address percent-encoded, and
// a path only as one of the 66 book names.
CommentaryAction resolveCommentary(std::string_view name, std::string_view book, std::string_view chapter,
                                   std::string_view verse, const CommentaryHosts& hosts);

}  // namespace orvanel
