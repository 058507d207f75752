// Personal notes: one file per verse, "\modules\NP\<book> <chapter>-<verse>.txt", holding the
// note as an HTML fragment whose lines after the first begin with "<br>".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kNotesFolder = "\\modules\\NP\\";
inline constexpr std::string_view kNotePreviewPage = "\\tools\\temp.html";
inline constexpr std::string_view kNoteViewPage = "\\tools\\temp.htm";
inline constexpr std::string_view kNoNoteMessage = "Pas de note personnelle pour ce verset.";

// The note file of a verse, or the message saying why there can be none. The book must be
// one of the 66 French book names, the chapter a number and the verse a number or a range of
// two ("5-7"); surrounding blanks are dropped. Nothing else reaches the file name.
struct NoteFile {
    std::string path;     // legacy path, empty on refusal
    std::string message;  // why the reference has no note file
    bool ok() const { return !path.empty(); }
};
NoteFile noteFileName(std::string_view book, std::string_view chapter, std::string_view verse);

// The editor's text from the note file: the "<br>" that saving put at the start of each line
// after the first is taken off again (exactly one), leading empty lines are dropped and the
// lines are joined by CR LF. A missing or empty file gives an empty note.
std::string noteFromFile(std::string_view fileBytes);

// The file content for the editor's text: every line break (CR LF or LF) becomes CR LF
// followed by "<br>", and the file ends with CR LF.
std::string noteFileContent(std::string_view text);

// The note's bytes for the editor's text (UTF-8): every character that Windows-1252 holds is
// its byte; any other (Greek, Hebrew typed in Unicode) is written as a decimal character
// reference, "λ" as "&#955;", which the note's HTML pages show as the character itself. Such a
// reference typed in the box ("&#955;", "&#0955;") is written with one more leading zero
// ("&#0955;", "&#00955;"): the pages still show it as the character, and it reads back as typed.
std::string noteBytesFromText(std::string_view utf8);

// The editor's text (UTF-8) from note bytes: each byte is its Windows-1252 character; a
// decimal reference without a leading zero to a character Windows-1252 lacks is that
// character again, the same reference with leading zeros loses one; any other reference
// ("&#233;", "&#x3bb;", "&amp;") stays as it is written. noteBytesFromText(noteTextFromBytes(b))
// == b for any bytes b, and noteTextFromBytes(noteBytesFromText(t)) == t for any UTF-8 text t.
std::string noteTextFromBytes(std::string_view bytes);

// The editor's preview page: every line break becomes "<br>"; the page ends with CR LF.
// Shown through safeHtml: the note's formatting stays, its scripts and the like go.
std::string notePreviewPage(std::string_view text);

// The viewer's page from the note file: each line preceded by CR LF, the page ending with
// CR LF, shown through safeHtml as the preview. nullopt when the file holds nothing (no
// note for the verse). The note file itself is never changed.
std::optional<std::string> noteViewPage(std::string_view fileBytes);

// The editor's formatting buttons: each puts its opening and closing tags around the selection.
struct NoteTag {
    std::string_view button;
    std::string_view caption;
    std::string_view tooltip;
    std::string_view open;
    std::string_view close;
};
extern const std::array<NoteTag, 8> kNoteTags;

}  // namespace orvanel
