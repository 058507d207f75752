#pragma once
// The style block of the pages whose words are links: black, no underline, red under the pointer.
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kLinkStyleBlock =
    "<STYLE><!--a:link {color='black'; text-decoration: none}a:visited {color='black'; text-decoration: none}"
    "a:hover {color='red'; text-decoration: none}--></STYLE>";

}  // namespace orvanel
