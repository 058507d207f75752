// Addresses of one verse at online sites: an English Bible site in eight versions, two Jewish
// libraries and a Greek New Testament reading site. Each builder returns the address and never
// changes its arguments; book, chapter and verse are percent-encoded.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// The English Bible site's number of a French book name (exact), or empty.
std::string_view englishSiteBookNumber(std::string_view frenchBook);

// The passage page of a verse in the site's version number `version`.
std::string englishVersionAddress(std::string_view site, std::string_view version, std::string_view book,
                                  std::string_view chapter, std::string_view verse);

// The eight versions of the English parallel reading page.
std::string fctHCSB(std::string_view site, std::string_view book, std::string_view chapter, std::string_view verse);
std::string fctTheMessage(std::string_view site, std::string_view book, std::string_view chapter,
                          std::string_view verse);
std::string fctAmplified(std::string_view site, std::string_view book, std::string_view chapter,
                         std::string_view verse);
std::string fctESV(std::string_view site, std::string_view book, std::string_view chapter, std::string_view verse);
std::string fctNIV(std::string_view site, std::string_view book, std::string_view chapter, std::string_view verse);
std::string fctNASB(std::string_view site, std::string_view book, std::string_view chapter, std::string_view verse);
std::string fctCEV(std::string_view site, std::string_view book, std::string_view chapter, std::string_view verse);
std::string fctNLV(std::string_view site, std::string_view book, std::string_view chapter, std::string_view verse);

// A Jewish library's address and the library's own name of the book (the French name when it
// has none of its own).
struct LibraryVerse {
    std::string address;
    std::string book;
};

// The first library, French version "Samuel Cahen": names in the single-byte Western code its
// address declares.
LibraryVerse fctSefarim(std::string_view site, std::string_view book, std::string_view chapter,
                        std::string_view verse);
// The second library: names in UTF-8.
LibraryVerse fctSefarim2(std::string_view site, std::string_view book, std::string_view chapter,
                         std::string_view verse);

// The Greek New Testament site's English name of a French book name ("1 Pierre" is "1Peter");
// any other name comes back unchanged.
std::string quellorBookName(std::string_view frenchBook);
// The verse's page at the Greek New Testament site.
std::string fctQuellorAddress(std::string_view site, std::string_view book, std::string_view chapter,
                              std::string_view verse);

}  // namespace orvanel
