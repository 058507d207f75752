// Where the verse-keyed study aids and the book-keyed commentaries open: the chanted reading
// of a Pentateuch verse, the OpenText pages of a New Testament chapter, the Vincent chapter
// file, and the page or volume of a book in the commentary documents.
#pragma once

#include "core/text/datafolder.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// An address or file, or the French message that refuses the book.
struct StudyAidTarget {
    std::string target;
    std::string message;  // empty when target holds the answer
};

// ---- chanted reading ------------------------------------------------------------------------
inline constexpr std::string_view kCantillationRefusal =
    "Cette fonction n'est disponible que pour le Pentateuque.";
// The archive's path of a verse: "/webmedia/" book code ("t1" … "t5") "/" chapter and verse of
// two digits or more (".ra"); Genèse 1:3 gives "/webmedia/t1/0103.ra".
StudyAidTarget cantillationPath(std::string_view book, std::string_view chapter, std::string_view verse);
// The same, the verse first looked up in the Hebrew text (\modules\BHSv\wtt.txt): a verse it
// lacks is said ("Le verset Genèse 1:999 n'existe pas dans la version « BHS »."), and no
// archive is asked for it. A text that cannot be read leaves the archive to answer.
StudyAidTarget cantillationPath(const DataFolder& data, std::string_view book, std::string_view chapter,
                                std::string_view verse);
// A "0" before a text whose leading number is below 10; other texts as they are.
std::string twoDigits(std::string_view number);

// ---- OpenText ---------------------------------------------------------------------------------
inline constexpr std::string_view kOpenTextFile = "\\modules\\OT\\OpenText.chm";
inline constexpr std::string_view kOpenTextRefusal = "Cette fonction n'est disponible que pour le Nouveau Testament";
inline constexpr std::string_view kOpenTextVersionRefusal = "Cette fonctionnalit\xE9 n'est disponible que pour NA27.";
// The page inside the compiled help: "NT/" code "/view/" ("wordgroup-ch" for mode "mots",
// "clause-ch" otherwise) chapter ".v0.html".
StudyAidTarget openTextPage(std::string_view book, std::string_view chapter, std::string_view mode);

// ---- Vincent's word studies -------------------------------------------------------------------
inline constexpr std::string_view kVincentRefusal = "Cet outil n'est disponible que pour le Nouveau Testament";
// The chapter file: "\modules\dictionnaires\vincent\vincent" code chapter ".htm" (a legacy
// path: DataFolder keeps it inside the data folder whatever the chapter holds).
StudyAidTarget vincentFile(std::string_view book, std::string_view chapter);

// ---- book-keyed commentaries ------------------------------------------------------------------
inline constexpr std::string_view kBookNotAvailable = "Ce livre n'est pas disponible.";
inline constexpr std::string_view kNewTestamentOnly = "Nouveau Testament uniquement";

// A commentary document opened at a book's first page.
enum class PagedCommentary { Expositor, Alford, Bloomfield };
struct PagedOpening {
    std::string file;     // the legacy path of the document
    int page = 0;         // first page of the file = 1
    std::string caption;  // book " - " title
};
// The document, page and caption of a book; nullopt for a book the page table lacks (exact,
// case-sensitive comparison).
std::optional<PagedOpening> pagedCommentary(PagedCommentary which, std::string_view book);

// A commentary with one volume per New Testament book, shown in a document window.
enum class VolumeCommentary { NIVCom, Bengel };
struct VolumeOpening {
    std::string file;
    std::string caption;
};
// The volume of one of the 27 New Testament names; nullopt for any other name.
std::optional<VolumeOpening> volumeCommentary(VolumeCommentary which, std::string_view book);

// Keil–Delitzsch: the page "prefix-chapter.htm" of an Old Testament book inside the compiled
// help, the chapter as given; nullopt for any other name.
inline constexpr std::string_view kKeilDelitzschFile = "\\ref\\grk\\Keil_and_Delitzsch.chm";
std::optional<std::string> keilDelitzschPage(std::string_view book, std::string_view chapter);

}  // namespace orvanel
