// The HTML of personal notes made safe to show: whatever the input, the result keeps no
// script, frame, object, form or event handler, names no address that runs something inside a
// tag, and is its own safe form (run again, it does not change).
#include "core/text/cp1252.h"
#include "core/text/safe_html.h"
#include "fuzz_support.h"

#include <string>
#include <string_view>

using namespace orvanel;

namespace {

// An address value of the result, blanks and control characters left out as browsers do.
bool runsSomething(std::string_view value) {
    std::string address;
    for (char c : value)
        if (static_cast<unsigned char>(c) > ' ' && c != '\x7F') address += c;
    for (std::string_view scheme : {"javascript:", "vbscript:", "livescript:"})
        if (address.starts_with(scheme)) return true;
    return address.starts_with("data:") && !address.starts_with("data:image/");
}

// The tags of the result, lower case, each from its "<" to its ">"; outside the quoted values,
// no attribute named "on…"; in the address attributes, no address that runs something.
void checkTags(const std::string& html) {
    const std::string lower = lowerCp1252(html);
    for (std::size_t lt = lower.find('<'); lt != std::string::npos;) {
        std::size_t i = lt + 1;
        std::string_view name;
        const std::size_t nameEnd = lower.find_first_of(" >", i);
        fuzz::check(nameEnd != std::string::npos);  // every "<" opens a whole tag
        name = std::string_view(lower).substr(i, nameEnd - i);
        const bool endTag = name.starts_with('/');
        if (endTag) name.remove_prefix(1);
        for (std::string_view banned : {"script", "iframe", "frame", "object", "embed", "applet", "svg", "math",
                                        "form", "input", "button", "base", "meta", "link"})
            fuzz::check(name != banned);
        i = nameEnd;
        while (lower[i] != '>') {
            fuzz::check(lower[i] == ' ');
            const std::size_t attrEnd = lower.find_first_of("= >", i + 1);
            fuzz::check(attrEnd != std::string::npos);
            const std::string_view attr = std::string_view(lower).substr(i + 1, attrEnd - i - 1);
            fuzz::check(!attr.starts_with("on"));
            i = attrEnd;
            if (lower[i] != '=') continue;
            fuzz::check(lower[i + 1] == '"');
            const std::size_t close = lower.find('"', i + 2);
            fuzz::check(close != std::string::npos);
            const std::string_view value = std::string_view(lower).substr(i + 2, close - i - 2);
            if (attr == "href" || attr == "src" || attr == "background" || attr == "cite")
                fuzz::check(!runsSomething(value));
            i = close + 1;
        }
        // A style sheet's text, up to its end tag, is text.
        lt = name == "style" && !endTag ? lower.find("</style>", i) : lower.find('<', i);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string safe = safeHtml(input);
    checkTags(safe);
    fuzz::check(safeHtml(safe) == safe);
    return 0;
}
