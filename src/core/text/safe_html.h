// HTML written by hand (personal notes) made safe to show: the formatting stays, whatever
// could run or reach out goes.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// The HTML with only its formatting kept: text, and the tags of a list of formatting and
// structure elements (bold, italics, fonts and colours, paragraphs, lists, tables, links,
// images, style sheets…) with their formatting attributes. Scripts, iframes, objects,
// embedded documents, SVG and MathML go with their content; forms and their controls, and
// every other tag, go as tags (their text stays). Event-handler attributes ("on…") and
// addresses that run something ("javascript:", "vbscript:", "data:" other than pictures)
// go. Comments go. Every tag is written anew (attribute values quoted and escaped), and a
// "<" that opens no tag becomes "&lt;", so that what a browser reads is what was checked; a
// style sheet's text stays as written, its comment marks included.
// Bytes are Windows-1252 and pass as they are. Running it on its own result changes nothing.
std::string safeHtml(std::string_view html);

}  // namespace orvanel
