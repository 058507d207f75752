// Decisions of the main window's "Outils" and "Exegese" items that are not a window's own
// affair: the apparatus caption, the cross-reference rule, the Linear Glossor groups, the
// Parallel Glossor's first version.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// "Apparat critique pour " book " " chapter ":" verse; book and chapter as they stand, the
// verse trimmed of blanks.
std::string apparatusCaption(std::string_view book, std::string_view chapter, std::string_view verse);

// The cross-reference list of a verse: the window for two lines or more, the message for fewer.
enum class TskOutcome { Message, Window };
TskOutcome tskOutcome(int lines);
inline constexpr std::string_view kTskEmptyMessage = "Pas d'entr\xE9""e pour ce passage !";
inline constexpr std::string_view kTskTitle = "TSK";

// The Linear Glossor's group items: the group name given to the window and whether it is
// shown modal.
struct LinearGroup {
    std::string_view item;   // "mnuLPve" …
    std::string_view group;  // "Etude" …
    bool modal;
};
inline constexpr LinearGroup kLinearGroups[] = {
    {"mnuLPve", "Etude", true},
    {"mnuLPla", "Langues anciennes", true},
    {"mnuLPfr", "Fran\xE7""ais", true},
    {"mnuLPangl", "Anglais", false},
};

inline constexpr std::string_view kLinearGlossorStartPage = "\\modules\\TC\\accueil.htm";
inline constexpr std::string_view kNetNotesPage = "\\modules\\NET\\verse.htm";

// The Parallel Glossor's first version: "NA27" for a New Testament book, else "BHS".
std::string_view parallelFirstVersion(std::string_view book);

}  // namespace orvanel
