// The about box's texts: caption, version, the mail to the maker.
#pragma once

#include "core/shell/splash.h"

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kAboutPage = "\\modules\\about.htm";
inline constexpr std::string_view kSysInfoUnavailable = "Les informations syst\xE8me ne sont pas disponibles actuellement";

// "À propos de Orvanel".
std::string aboutCaption();

// The subject of the mail to the maker: "Orvanel 2009 (v.1.0.3)"; its body is one blank.
std::string aboutMailSubject(const ProgramVersion& version);
inline constexpr std::string_view kAboutMailBody = " ";

}  // namespace orvanel
