// The reference library: 16 headings and the 203 works listed under them, with the way each
// work opens. One table gives both the list's rows and the look-up of a chosen title.
#pragma once

#include "core/text/datafolder.h"

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

enum class LibraryOpener {
    Heading,          // a heading row: no work
    Shell,            // handed to the desktop's default application
    Document,         // shown in a new document window beside Genèse 1:1
    AnalysisCommand,  // a command of the analysis window opens it
};

enum class LibraryTarget {
    None,
    File,      // a legacy path in the ref or modules folder
    HelpPage,  // "file.chm::/page" inside a compiled-help file
    Web,       // path and query on the site of the setting `site`
    Command,   // the analysis window's menu procedure
};

struct LibraryRow {
    std::string_view title;  // the heading, or the title exactly as listed ("*": a web page)
    LibraryOpener opener;
    LibraryTarget kind;
    std::string_view target;
    std::string_view site;  // setting key holding the scheme and host of a web target
};

inline constexpr std::string_view kLibraryPrompt = " Choisissez l'ouvrage \xE0 consulter";
inline constexpr int kLibraryHeadingCount = 16;

// Every row, headings included, in list order (219).
std::span<const LibraryRow> libraryRows();

// The text a row shows: a heading between two runs of 62 hyphens, a title as it is.
std::string libraryRowText(const LibraryRow& row);

// The work of a title: exact comparison (case, blanks), headings excluded; nullptr otherwise.
const LibraryRow* findLibraryWork(std::string_view title);

// The caption of the library window: "Bibliothèque : " then the count with a blank for its
// sign, then " références".
std::string libraryCaption();

// Where a File or HelpPage work lies: the full path (a compiled-help file's "%20" read as the
// blank it stands for on disk). Web and Command works have no local path.
std::filesystem::path libraryLocalFile(const LibraryRow& row, const DataFolder& folder);
// The same work's legacy path in the data folder; empty for Web and Command works.
std::string libraryLocalPath(const LibraryRow& row);

// The address a Document or Shell work opens: the full path of a file, "mk:@MSITStore:" +
// full path + "::/" + page for a compiled-help page, or site + path for a web page (empty
// when the site setting is empty). UTF-8.
std::string libraryAddress(const LibraryRow& row, const DataFolder& folder, std::string_view site);

}  // namespace orvanel
