// The update check: the newest version read from the maker's version page, compared with this
// release, and the texts the check and the five-second notice give.
#pragma once

#include "core/shell/splash.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// The marker in the version page's markup; the version follows it after one blank.
inline constexpr std::string_view kVersionMarker = "Version :";

// Texts of the analysis window's notice label when a newer version exists.
inline constexpr std::string_view kUpdateNoticeCaption = "Mise \xE0 jour disponible !";
inline constexpr std::string_view kUpdateNoticeTip = "Cliquez pour vous rendre sur le site de Orvanel";
// The status line after the notice when there is nothing newer.
inline constexpr std::string_view kNoUpdateStatus = "Pas de mise \xE0 jour.";

// "1.0.3": the three numbers joined by ".".
std::string versionText(const ProgramVersion& version);

// A version written with points ("1.0.10", "2.1"): its numbers, part by part; parts that are
// not written count as 0. nullopt when the text does not start with a number.
std::optional<ProgramVersion> parseVersion(std::string_view text);

// Whether `a` is a later version than `b`, comparing major, then minor, then revision.
bool isNewer(const ProgramVersion& a, const ProgramVersion& b);

// The version the page announces: the first "Version :" of the markup, one more character,
// then the version. nullopt when the markup has no marker or no version after it (an error
// page, a page not yet complete, a changed page): such a reading is no completed check.
std::optional<ProgramVersion> pageVersion(std::string_view markup);

// What one completed check found.
struct UpdateResult {
    bool newer = false;
    std::string text;  // the window's result text
};

// The result of a reading of the page, or nullopt when the reading does not complete a check.
std::optional<UpdateResult> checkUpdate(std::string_view markup, const ProgramVersion& program);

// "Il existe une nouvelle version : 1.0.4" / "Vous avez la dernière version : 1.0.3".
std::string newerVersionText(const ProgramVersion& page);
std::string latestVersionText(const ProgramVersion& program);

// The five-second notice: from the result text (empty while no check has completed), whether
// to ask, what the status line gets and the question to ask.
struct UpdateNotice {
    bool ask = false;
    std::string status;
    std::string question;
};
UpdateNotice updateNotice(std::string_view resultText, const ProgramVersion& program);

}  // namespace orvanel
