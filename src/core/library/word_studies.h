// The entry of one verse cut from a chapter page of Vincent's word studies. The entries are
// paragraphs opening with "<P><SPAN " whose first words are the verse marker "vers N." inside
// an 11-character closing run ("</B></SPAN>").
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kWordStudiesPage = "\\modules\\TC\\temp.htm";

// The page of a verse: the entry that follows the first "vers " verse "." of the chapter page,
// up to the next "<P><SPAN " (any case) or the page's end, with the leftovers of a paragraph
// tag ("<P><SPAN", "<P><SPA", "<P><SP", "< ") taken out; "Pas de résultat pour
// <strong>reference</strong>." when the page lacks the marker or is missing (page null).
std::string vincentEntry(const std::string* page, std::string_view verse, std::string_view reference);

// The window's caption: "Vincent's NT Word Studies : " and the reference.
std::string vincentCaption(std::string_view reference);

}  // namespace orvanel
