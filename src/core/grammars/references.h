// The page-image viewer of a scanned grammar: its page steps and the picture of a page.
#pragma once

#include "core/text/datafolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// The only work whose pages the viewer knows.
inline constexpr std::string_view kGeseniusWork = "Gesenius's Hebrew Grammar";
inline constexpr int kReferencesLastPage = 581;

// The leading number of the page box: blanks skipped, an optional sign, then digits; empty or
// non-numeric text counts as 0. Far too large numbers stop at a billion either way.
long long referencesPageValue(std::string_view pageText);

// "<": the page before, when the value is above 0; nullopt (nothing happens) otherwise.
std::optional<std::string> referencesPreviousPage(std::string_view pageText);

// ">": the page after, when the value is below the last page; nullopt otherwise.
std::optional<std::string> referencesNextPage(std::string_view pageText);

// The picture files that may hold a page, best first, as legacy paths: the three-digit name
// ("\ref\ges\ges_005_0001.jpg"), then for pages below 100 the older name with a single "0"
// in front ("\ref\ges\ges_05_0001.jpg") when that differs. Empty unless the work is Gesenius's grammar and the
// page text is a whole number from 0 to the last page (blanks around it allowed), so typed
// text never becomes part of a path.
std::vector<std::string> referencesPictureNames(std::string_view work, std::string_view pageText);

// The first of those pictures that the data folder holds; nullopt when none.
std::optional<std::filesystem::path> referencesPicture(const DataFolder& data, std::string_view work,
                                                       std::string_view pageText);

}  // namespace orvanel
