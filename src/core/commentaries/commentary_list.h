// The commentary window's list: the commentaries it offers for a passage, its count caption and
// its no-result page.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// The two rows whose caption is the host name of their site; the commentary table tests the
// same texts.
inline constexpr std::string_view kPassageSiteEntry = "bible.org";
inline constexpr std::string_view kScriptureSearchSiteEntry = "ccel.org";

inline constexpr std::string_view kCommentarySeparator = "---";
// What the book box reads until a caller or the user sets it.
inline constexpr std::string_view kCommentaryBookPlaceholder = "Livre";
inline constexpr std::string_view kCommentaryStartPage = "\\tools\\com.html";
inline constexpr std::string_view kCommentaryScratchPage = "\\modules\\TC\\temp.htm";
inline constexpr std::string_view kCommentaryWindowCaption = "  Commentaires";

// The book the list is built for: the book box, or the main window's book while the box still
// reads "Livre". The testament rows and the book rows both follow it.
std::string commentaryListBook(std::string_view bookBox, std::string_view mainWindowBook);

// The rows, in order: the fixed rows, the separator, the testament rows, the rows for both
// testaments, then the book's own rows (a name listed twice stays twice).
std::vector<std::string> commentaryList(std::string_view bookBox, std::string_view mainWindowBook);

// " N commentaires disponibles pour ce passage", N being the rows less the separator.
std::string commentaryCountCaption(std::size_t rowCount);

// What the window says in place of its list of a passage that is in no book of the Bible: a
// book outside the 66 ("Xyzzy"), a chapter or verse that is no number or lies past the book's
// or the chapter's end (both ends of a range of verses): "Le passage Jean 999:1 n'existe pas
// dans la Bible.". An empty box is
// not checked (an empty book: nothing at all); empty for a passage of the Bible.
std::string commentaryPassageRefusal(std::string_view book, std::string_view chapter, std::string_view verse);

// The page that says it, escaped for HTML.
std::string commentaryRefusalPage(std::string_view refusal);

// The no-result page: one line naming the passage, the boxes' texts escaped for HTML.
std::string commentaryNoResultPage(std::string_view book, std::string_view chapter, std::string_view verse);

}  // namespace orvanel
