#include "core/dictionaries/english/torrey.h"

#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

namespace orvanel {

TorreyTopic fctTorrey(std::string_view list, std::string_view text, std::string_view typed) {
    TorreyTopic r;
    r.word = upperCp1252(typed);
    if (r.word.empty()) return r;

    std::string_view endMarker;
    LineCursor names(list);
    for (std::string_view line; names.next(line);) {
        if (!contains(line, r.word)) continue;
        r.word.assign(line);
        endMarker = {};
        if (!names.next(endMarker)) break;
    }

    LineCursor lines(text);
    std::string_view line;
    bool found = false;
    while (!found && lines.next(line)) found = trimView(line) == r.word;
    if (!found) return r;
    r.html = "<strong>" + escapeHtml(r.word) + "</strong>";
    while (lines.next(line)) {
        std::string_view item = trimView(line);
        if (item == endMarker) break;
        std::string out;
        if (startsWith(item, "-")) {
            out = "&#8226;" + escapeHtml(item.substr(1));
        } else if (startsWith(item, ".")) {
            out = "<i>" + escapeHtml(item.substr(1)) + "</i>";
        } else {
            out = escapeHtml(item);
        }
        r.html += "<br>";
        r.html += out;
    }
    return r;
}

TorreyTopic fctTorrey(const DataFolder& data, std::string_view word) {
    if (word.empty()) return {};
    for (std::string_view path : {kTorreyList, kTorreyText}) {
        const auto file = data.read(path);
        if (!file || file->empty()) {
            TorreyTopic r;
            r.word = upperCp1252(word);
            r.error = data.missingOrEmptyMessage(path);
            return r;
        }
    }
    return fctTorrey(*data.read(kTorreyList), *data.read(kTorreyText), word);
}

}  // namespace orvanel
