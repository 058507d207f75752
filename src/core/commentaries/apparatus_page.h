// The apparatus page of a New Testament verse: its NA27 apparatus, its entry in Metzger's
// textual commentary and its UBS4 apparatus, the works' introductions, reference works, an
// online transcription server, the chapter's manuscript list and an online papyrus database.
// Written whole to \tools\temp2.html. Links to local files are written from the page's folder
// ("../modules/…"), the compiled-help address from the program folder ("mk:@MSITStore:/modules/…");
// the document window resolves them in both data layers.
#pragma once

#include "core/text/datafolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kApparatusPage = "\\tools\\temp2.html";
inline constexpr std::string_view kNewTestamentOnlyMessage =
    "Cet apparat n'est disponible que pour le Nouveau Testament.";

// The hosts of the two online works ("https://host", no trailing path).
struct ApparatusHosts {
    std::string transcriptions;  // manuscript transcription server
    std::string papyri;          // papyrus database
};

struct Na27File {
    std::string_view file;    // a file of the folder modules/na27app
    std::string_view anchor;  // key of the verse anchors
};
// The NA27 apparatus file and anchor key of a French book name; nullopt outside the NT.
std::optional<Na27File> fctFichierChercher(std::string_view book);

// The NA27 section: heading, chapter page header, the verse's entry or its no-entry text, the
// two introduction links. `folder` is the program folder as the page's links reach it ("..").
std::string fctConsultNA27(const DataFolder& data, std::string_view folder, std::string_view book,
                           std::string_view chapter, std::string_view verse);
// The commentary section: the verse's entry in Metzger's commentary or its no-entry text, then
// the four links.
std::string fctMetzgerTC(const DataFolder& data, std::string_view folder, std::string_view book,
                         std::string_view chapter, std::string_view verse);
// The UBS4 section: heading and the entry's text (the heading alone without one).
std::string fctUBS4(const DataFolder& data, std::string_view book, std::string_view chapter,
                    std::string_view verse);
// The UBS4 entry's text as the page shows it: after its first ">", up to its last "<".
std::string ubs4PageText(std::string_view entry);
// The transcription server's address of the verse.
std::string fctMunster(std::string_view host, std::string_view book, std::string_view chapter,
                       std::string_view verse);
// The chapter's page in the compiled-help manuscript list:
// "mk:@MSITStore:" + folder + "/modules/TC/mantext2.chm::/" + English name + "%20" + 005 + ".htm".
std::string fctLaParola(std::string_view folder, std::string_view book, std::string_view chapter);
// "5" -> "005", "12" -> "012"; any other length unchanged.
std::string threeDigitChapter(std::string_view chapter);

// The program folder as the page writes it (Windows-1252 text of the data folder's path).
std::string programFolderText(const DataFolder& data);

// The whole page's bytes.
std::string apparatusPage(const DataFolder& data, const ApparatusHosts& hosts, std::string_view book,
                          std::string_view chapter, std::string_view verse);

struct ApparatusResult {
    std::filesystem::path path;  // the page written; empty: no page (see message)
    std::string message;         // why there is no page
};
// Builds and writes the page of a French book name, chapter and verse.
ApparatusResult fctApparatNA27(const DataFolder& data, const ApparatusHosts& hosts, std::string_view book,
                               std::string_view chapter, std::string_view verse);

}  // namespace orvanel
