// The texts of the start-up splash: the version label, today's date and the word of the day.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

struct ProgramVersion {
    int major;
    int minor;
    int revision;
};

// This release.
inline constexpr ProgramVersion kProgramVersion = {ORVANEL_VERSION_MAJOR, ORVANEL_VERSION_MINOR,
                                                   ORVANEL_VERSION_PATCH};

inline constexpr std::string_view kProductName = "Orvanel";

// "Version " and the three numbers joined by ".", in plain decimal ("Version 1.0.3").
std::string versionLabel(const ProgramVersion& version);

// "Nous sommes le " and today's date as the caller formats it (the short date format).
std::string dateLabel(std::string_view today);

// The gloss under the word of the day: whole when shorter than 30 characters, otherwise its
// first 15 characters followed by "...".
std::string splashGloss(std::string_view gloss);

}  // namespace orvanel
