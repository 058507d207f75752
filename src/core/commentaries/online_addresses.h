// Addresses of online commentary pages built from a passage, and the study Bible's local notes.
// Every part taken from the passage (book keys, chapter, verse) is percent-encoded; an empty
// result means the book has no page there, and nothing is opened.
#pragma once

#include "core/text/url.h"

#include <string>
#include <string_view>

namespace orvanel {

// A host of a setting joined to a fixed path: the host's trailing "/" dropped.
std::string joinHost(std::string_view host, std::string_view path);

// The annotated French Bible: an Old Testament book's chapter page, a New Testament book's
// page (the chapter unused); empty for any other book.
std::string fctLireFrédéricGodet(std::string_view host, std::string_view book, std::string_view chapter);

// The Bible-study site's commentary page of a verse, King James text; empty for a book without
// a code.
std::string fctBlueLetterInter(std::string_view host, std::string_view book, std::string_view chapter,
                               std::string_view verse);

// The NET Bible site's commentaries tab of a verse; empty for a book without a name.
std::string fctNETBible(std::string_view host, std::string_view book, std::string_view chapter,
                        std::string_view verse);

// The study Bible's notes on a New Testament book: the legacy path of its PDF, named after the
// same book the testament was judged on; empty outside the New Testament.
std::string fctNSBCom(std::string_view book);
inline constexpr std::string_view kNsbNewTestamentOnly = "Nouveau Testament uniquement";

}  // namespace orvanel
