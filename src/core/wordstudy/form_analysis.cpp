#include "core/wordstudy/form_analysis.h"

#include "core/catalogue/encodings.h"
#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/morphology/greek/parsing_code.h"
#include "core/search/scan_text.h"
#include "core/text/big_buffer.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <cstring>
#include <functional>
#include <mutex>

namespace orvanel {

namespace {

// The parsed text without its signs, made once per version of the file. The stripper deletes
// signs only, never a line break, "(" or ")", so lines and items keep their order. Both are
// held in large pages: the text runs to megabytes.
struct StrippedText {
    std::shared_ptr<const search::PreparedForm> raw;
    BigBuffer copy;
    std::string_view stripped;
};

std::shared_ptr<const StrippedText> strippedParsedText(const std::shared_ptr<const search::PreparedForm>& raw) {
    static std::mutex mutex;
    static std::shared_ptr<const StrippedText> cached;
    std::lock_guard lock(mutex);
    if (!cached || cached->raw != raw) {
        auto made = std::make_shared<StrippedText>();
        made->raw = raw;
        const std::string_view bytes = raw->raw();
        made->copy = BigBuffer(bytes.size());
        made->stripped = std::string_view(made->copy.data(), fctEnleveAccentsNA27(bytes, made->copy.data()));
        cached = std::move(made);
    }
    return cached;
}

// The items part of a verse line: after the label ("Joh 1:1" and its blanks); a line without
// ":" is taken whole.
std::size_t itemsStart(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return line.size() - trimLeftView(line).size();
    const auto blank = line.find(' ', colon + 1);
    if (blank == std::string_view::npos) return line.size();
    std::size_t p = blank + 1;
    while (p < line.size() && line[p] == ' ') ++p;
    return p;
}

// The items of an items part: each ends with its ")".
std::vector<std::string_view> items(std::string_view part) {
    std::vector<std::string_view> out;
    std::size_t p = 0;
    while (p < part.size()) {
        while (p < part.size() && part[p] == ' ') ++p;
        if (p >= part.size()) break;
        auto close = part.find(')', p);
        if (close == std::string_view::npos) close = part.size() - 1;
        out.push_back(part.substr(p, close - p + 1));
        p = close + 1;
    }
    return out;
}

std::string_view firstToken(std::string_view item) { return item.substr(0, item.find(' ')); }


}  // namespace

GreekFormAnalysis fctAnalyseGrec(const DataFolder& data, std::string_view typed) {
    GreekFormAnalysis result;
    const std::string form = fctEnleveAccentsNA27(typed);
    // The file's bytes as the cache of prepared texts holds them, read again once changed.
    const auto raw = search::preparedBytes(data, kParsedNa27);
    if (!raw) result.message = data.notFoundMessage(kParsedNa27);
    // The form as typed; else, typed in small letters, the form with a capital that a verse's
    // first word takes in the text ("bibloj" for "Bi,bloj").
    const auto findForm = [&](const std::string& form) {
        if (raw && !form.empty() && form.find_first_of(" \r\n") == std::string_view::npos) {
            const auto text = strippedParsedText(raw);
            const std::string_view stripped = text->stripped;
            const std::string_view rawText = raw->raw();
            const std::string pattern = std::string(form) + " ";
            const search::Finder finder(pattern);
            // Line numbers of the stripped and raw texts are walked together.
            std::size_t lineNumber = 0, countedTo = 0, rawPos = 0, rawLine = 0;
            std::size_t from = 0;
            while (!result.found) {
                const std::size_t pos = finder.find(stripped, from);
                if (pos == std::string_view::npos) break;
                from = pos + 1;
                // The hit must stand at the start of an item: at the items part's start or after ") ".
                if (pos >= 1 && stripped[pos - 1] != ' ' && stripped[pos - 1] != '\n') continue;
                std::size_t start = 0;
                const std::string_view line = lineAround(stripped, pos, start);
                const std::size_t part = itemsStart(line);
                const std::size_t inLine = pos - start;
                if (inLine < part || (inLine > part && (inLine < 2 || line[inLine - 2] != ')'))) continue;
                // Which item of the line holds it.
                const auto strippedItems = items(line.substr(part));
                std::size_t index = 0;
                bool match = false;
                for (std::string_view item : strippedItems) {
                    if (static_cast<std::size_t>(item.data() - line.data()) == inLine) {
                        match = firstToken(item) == form;
                        break;
                    }
                    ++index;
                }
                if (!match) continue;
                // The same line of the raw text.
                for (const char* p = stripped.data() + countedTo; p < stripped.data() + start;) {
                    const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(stripped.data() + start - p));
                    if (!nl) break;
                    ++lineNumber;
                    p = static_cast<const char*>(nl) + 1;
                }
                countedTo = start;
                while (rawLine < lineNumber) {
                    const auto nl = rawText.find('\n', rawPos);
                    rawPos = nl == std::string_view::npos ? rawText.size() : nl + 1;
                    ++rawLine;
                }
                std::size_t rawStart = 0;
                const std::string_view rawLineText = lineAround(rawText, rawPos, rawStart);
                const auto rawItems = items(rawLineText.substr(itemsStart(rawLineText)));
                if (index >= rawItems.size()) continue;
                const std::string item = trim(rawItems[index]);
                const auto blank = item.find(' ');
                const auto open = item.find('(');
                result.formShown = item.substr(0, blank);
                if (blank != std::string::npos && open != std::string::npos && open > blank)
                    result.lemmaShown = trim(std::string_view(item).substr(blank + 1, open - blank - 1));
                if (open != std::string::npos) {
                    for (char c : std::string_view(item).substr(open + 1))
                        if (c != ')') result.code += c;
                }
                result.found = true;
            }
        }
    };
    findForm(form);
    if (!result.found && !form.empty() && lowerCp1252(form[0]) == form[0] && upperCp1252(form[0]) != form[0]) {
        std::string capital = form;
        capital[0] = upperCp1252(capital[0]);
        findForm(capital);
    }
    if (!result.code.empty()) result.analysis = fctLireCodeMorph(result.code).analyse;
    const GreekDefinition definition = fctDefinirGrec(data, result.lemmaShown);
    result.lemma = definition.word;
    result.gloss = definition.definition;
    if (result.message.empty()) result.message = definition.message;
    return result;
}

}  // namespace orvanel
