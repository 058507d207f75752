#include "core/library/word_studies.h"

#include "core/text/cp1252.h"
#include "core/text/html.h"

#include <array>

namespace orvanel {

namespace {

// What follows the marker inside the entry's opening run, skipped.
constexpr std::size_t kMarkerRun = 11;
constexpr std::string_view kEntryStart = "<p><span ";
constexpr std::array<std::string_view, 4> kLeftovers = {"<P><SPAN", "<P><SPA", "<P><SP", "< "};

std::size_t findWithoutCase(std::string_view text, std::string_view lowerNeedle, std::size_t from) {
    if (lowerNeedle.size() > text.size()) return std::string_view::npos;
    for (std::size_t i = from; i + lowerNeedle.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < lowerNeedle.size() && lowerCp1252(text[i + k]) == lowerNeedle[k]) ++k;
        if (k == lowerNeedle.size()) return i;
    }
    return std::string_view::npos;
}

void removeAll(std::string& text, std::string_view part) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t hit = text.find(part); hit != std::string::npos; hit = text.find(part, at)) {
        out.append(text, at, hit - at);
        at = hit + part.size();
    }
    out.append(text, at, std::string::npos);
    text = std::move(out);
}

}  // namespace

std::string vincentEntry(const std::string* page, std::string_view verse, std::string_view reference) {
    std::string marker = "vers ";
    marker.append(verse).append(".");
    const std::size_t found = page ? page->find(marker) : std::string::npos;
    if (found == std::string::npos) return "Pas de r\xE9sultat pour <strong>" + escapeHtml(reference) + "</strong>.";
    const std::string_view text = *page;
    const std::size_t start = std::min(text.size(), found + marker.size() + kMarkerRun);
    std::size_t end = findWithoutCase(text, kEntryStart, start);
    if (end == std::string_view::npos) end = text.size();
    std::string entry(text.substr(start, end - start));
    for (std::string_view leftover : kLeftovers) removeAll(entry, leftover);
    return entry;
}

std::string vincentCaption(std::string_view reference) {
    return "Vincent's NT Word Studies : " + std::string(reference);
}

}  // namespace orvanel
