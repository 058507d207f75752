// The current passage of the main window's selectors and the remembered passage
// "\tools\prefs.ini" that carries it from one run to the next: four lines, version code,
// French book name, chapter, verse, each ended by CR LF, nothing else.
#pragma once

#include "core/text/datafolder.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// Version code, French book name, chapter and verse, all as text (Windows-1252 bytes).
struct Passage {
    std::string version;
    std::string book;
    std::string chapter;
    std::string verse;
    bool operator==(const Passage&) const = default;
};

inline constexpr std::string_view kRememberedPassagePath = "\\tools\\prefs.ini";

// Shown at start when the remembered passage cannot be read: "BFC", Genèse 1:1.
Passage defaultPassage();
// What "close all and reset" puts into the selectors: "LSG", Genèse 1:1.
Passage resetPassage();

// The file's first four lines as they stand (missing ones empty) and how many there were.
struct RememberedLines {
    Passage passage;
    int count = 0;
};
RememberedLines readRememberedLines(const DataFolder& data);

// The four lines of the file, untrimmed; nullopt when the file is missing, unreadable or
// holds fewer than four lines (lines end at CR LF, LF or CR; a last line needs no break).
std::optional<Passage> readRememberedPassage(const DataFolder& data);

// What the main window's load shows: the remembered passage, or the default one.
Passage passageAtStart(const DataFolder& data);

// The file's bytes: the four texts, each followed by CR LF.
std::string formatRememberedPassage(const Passage& passage);

// Replaces the whole file (user layer, written whole); false when it cannot be written.
bool writeRememberedPassage(const DataFolder& data, const Passage& passage);
// What the windows say when that write fails.
std::string rememberedPassageNotWrittenMessage(const DataFolder& data);

// What the go button copies into the analysis window and then remembers: the version code
// as the selector holds it, the book, chapter and verse trimmed of blanks.
Passage passageForGo(const Passage& selectors);

// What closing the main window remembers: the selectors as they stand, except that the
// version code "TM" (exactly) is stored as "BHS*".
Passage passageForClose(const Passage& selectors);

}  // namespace orvanel
