// What the main window's go button decides from the version code alone, besides the
// chapter reader: the versions shown as plain text, the audio button, the NET notes, and
// the document window's caption.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// How a plain text window shows a lemmatised or transliterated chapter.
struct PlainTextView {
    std::string_view version;
    std::string_view caption;  // Windows-1252 bytes
    std::string_view font;     // empty: the font the chapter text came with
    int size;
    bool rightAligned;
};

// The settings of a version shown in a plain text window ("NA27*", "TM*", "SG", "DLZ",
// "BHS*", "TR"); nullopt for the versions shown as a chapter page.
std::optional<PlainTextView> plainTextView(std::string_view version);

// The audio button is shown after a chapter of "BHS" or "TM" and hidden after any other.
bool showsAudioButton(std::string_view version);

// A chapter of "NET" also opens the NET notes.
bool opensNetNotes(std::string_view version);

// A document window's caption: the version's long name, " - ", book, blank, chapter, ":",
// verse.
std::string documentCaption(std::string_view versionCaption, std::string_view book, std::string_view chapter,
                            std::string_view verse);

// The message for a version code the go button does not know.
inline constexpr std::string_view kUnknownVersionMessage = "Fonction indisponible";

}  // namespace orvanel
