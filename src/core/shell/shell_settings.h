// Defaults of the shell's settings: the maker's pages and addresses and the system-information
// program. A version page or product page left empty means no update check runs and no page
// is claimed; with no system-information program the about box says it is not available.
#pragma once

#include <string_view>

namespace orvanel {

inline constexpr std::string_view kDefaultVersionPage = "";
inline constexpr std::string_view kDefaultProductPage = "";
inline constexpr std::string_view kDefaultMakerSite = "https://www.orvanel.org/";
inline constexpr std::string_view kDefaultMakerMail = "contact@orvanel.org";
inline constexpr std::string_view kDefaultSysInfoProgram = "";

}  // namespace orvanel
