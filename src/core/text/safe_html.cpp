#include "core/text/safe_html.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orvanel {

namespace {

// The elements kept, tags and all: formatting and the structure of a page.
constexpr std::string_view kKeptElements[] = {
    "a",      "abbr",   "acronym", "address", "article", "aside",  "b",      "basefont", "bdi",   "bdo",
    "big",    "blockquote", "body", "br",     "caption", "center", "cite",   "code",     "col",   "colgroup",
    "dd",     "del",    "details", "dfn",     "div",     "dl",     "dt",     "em",       "figcaption", "figure",
    "font",   "footer", "h1",      "h2",      "h3",      "h4",     "h5",     "h6",       "head",  "header",
    "hr",     "html",   "i",       "img",     "ins",     "kbd",    "li",     "main",     "mark",  "nav",
    "nobr",   "ol",     "p",       "pre",     "q",       "rp",     "rt",     "ruby",     "s",     "samp",
    "section", "small", "span",    "strike",  "strong",  "style",  "sub",    "summary",  "sup",   "table",
    "tbody",  "td",     "tfoot",   "th",      "thead",   "time",   "tr",     "tt",       "u",     "ul",
    "var",    "wbr",
};

// The elements dropped with everything inside them.
constexpr std::string_view kDroppedWithContent[] = {
    "applet", "embed", "frame", "frameset", "iframe", "math", "noembed", "noframes", "object", "portal",
    "script", "svg",   "template", "xmp",
};

// Elements whose content a browser reads as text up to their end tag.
constexpr std::string_view kRawText[] = {"iframe", "noembed", "noframes", "script", "style", "xmp"};

// Elements without content or end tag.
constexpr std::string_view kVoid[] = {"area", "base", "basefont", "br", "col", "embed", "frame", "hr",
                                      "img",  "input", "keygen", "link", "meta", "param", "source",
                                      "track", "wbr"};

// The attributes kept: formatting, and the addresses of links and pictures.
constexpr std::string_view kKeptAttributes[] = {
    "abbr",   "align",  "alt",     "background", "bgcolor", "border", "cellpadding", "cellspacing", "cite",
    "class",  "clear",  "color",   "cols",       "colspan", "datetime", "dir",       "face",        "headers",
    "height", "href",   "hspace",  "id",         "lang",    "name",   "noshade",     "nowrap",      "open",
    "reversed", "rows", "rowspan", "scope",      "size",    "span",   "src",         "start",       "style",
    "target", "title",  "type",    "valign",     "value",   "vspace", "width",
};

// The attributes holding an address, checked for addresses that run something.
constexpr std::string_view kAddressAttributes[] = {"background", "cite", "href", "src"};

template <std::size_t N>
bool among(const std::string_view (&list)[N], std::string_view name) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

// A name written out again: letters, digits and "-" only (others are not written at all).
bool writableName(std::string_view name) {
    return !name.empty() && isAsciiLetter(name.front()) &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-';
           });
}

// One character of an attribute value: a byte of the page as it stands, or a character that
// a character reference gave.
struct ValueChar {
    std::uint32_t code;
    bool fromReference;
};

struct NamedReference {
    std::string_view name;
    std::uint32_t code;
};
constexpr NamedReference kNamedReferences[] = {
    {"amp", '&'},  {"lt", '<'},       {"gt", '>'},         {"quot", '"'}, {"apos", '\''},
    {"nbsp", 0xA0}, {"colon", ':'}, {"Tab", '\t'}, {"NewLine", '\n'},
};

// The value with its character references read; a reference not known here stays as text.
std::vector<ValueChar> readValue(std::string_view raw) {
    std::vector<ValueChar> out;
    for (std::size_t i = 0; i < raw.size();) {
        const char c = raw[i];
        if (c != '&') {
            if (c != '\0') out.push_back({static_cast<unsigned char>(c), false});
            ++i;
            continue;
        }
        if (i + 1 < raw.size() && raw[i + 1] == '#') {
            std::size_t j = i + 2;
            const bool hex = j < raw.size() && (raw[j] == 'x' || raw[j] == 'X');
            if (hex) ++j;
            const std::size_t digitsBegin = j;
            std::uint32_t code = 0;
            bool big = false;
            for (; j < raw.size(); ++j) {
                const char d = raw[j];
                int v;
                if (d >= '0' && d <= '9') v = d - '0';
                else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
                else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
                else break;
                code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
                if (code > 0x10FFFF) big = true, code = 0x10FFFF;
            }
            if (j > digitsBegin) {
                if (j < raw.size() && raw[j] == ';') ++j;
                if (big || code == 0 || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
                out.push_back({code, true});
                i = j;
                continue;
            }
        } else {
            bool matched = false;
            for (const NamedReference& r : kNamedReferences) {
                const std::string_view rest = raw.substr(i + 1);
                if (rest.substr(0, r.name.size()) != r.name) continue;
                std::size_t j = i + 1 + r.name.size();
                if (j < raw.size() && raw[j] == ';') ++j;
                out.push_back({r.code, true});
                i = j;
                matched = true;
                break;
            }
            if (matched) continue;
        }
        out.push_back({'&', false});
        ++i;
    }
    return out;
}

// Whether an address runs something once followed: "javascript:", "vbscript:" and
// "livescript:" addresses, and "data:" addresses other than pictures. Blanks and control
// characters are left out first, as browsers leave them out of addresses.
bool runsSomething(const std::vector<ValueChar>& value) {
    std::string address;
    for (const ValueChar& c : value) {
        if (c.code <= ' ' || c.code == 0x7F) continue;
        address += c.code < 0x80 ? lowerAscii(static_cast<char>(c.code)) : '?';
        if (address.size() > 16) break;
    }
    for (std::string_view scheme : {"javascript:", "vbscript:", "livescript:"})
        if (address.starts_with(scheme)) return true;
    return address.starts_with("data:") && !address.starts_with("data:image/");
}

void writeValue(std::string& out, const std::vector<ValueChar>& value) {
    for (const ValueChar& c : value) {
        switch (c.code) {
        case '&': out += "&amp;"; continue;
        case '"': out += "&quot;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        default: break;
        }
        if (c.fromReference && c.code >= 0x80) out += "&#" + std::to_string(c.code) + ";";
        else out += static_cast<char>(c.code);
    }
}

struct Attribute {
    std::string name;  // lower case
    std::string_view value;
    bool hasValue = false;
};

struct Tag {
    std::string name;  // lower case
    bool end = false;
    bool selfClosing = false;
    std::vector<Attribute> attributes;
};

class Sanitizer {
public:
    explicit Sanitizer(std::string_view in) : in_(in) {}

    std::string run() {
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c != '<') {
                if (c != '\0' && !suppressing()) out_ += c;
                ++pos_;
                continue;
            }
            markup();
        }
        return std::move(out_);
    }

private:
    bool suppressing() const { return suppressDepth_ > 0; }

    // At a "<": a tag, a comment, or a "<" that is only text.
    void markup() {
        const std::string_view rest = in_.substr(pos_);
        if (rest.starts_with("<!--")) {
            // A comment: dropped up to its end ("-->", or "--!>"), or to the end of the page.
            std::size_t end = pos_ + 4;
            if (end < in_.size() && in_[end] == '>') return void(pos_ = end + 1);          // "<!-->"
            if (in_.substr(end, 2) == "->") return void(pos_ = end + 2);                   // "<!--->"
            const std::size_t a = in_.find("-->", end), b = in_.find("--!>", end);
            const std::size_t close = std::min(a, b);
            pos_ = close == std::string_view::npos ? in_.size() : close + (close == a ? 3 : 4);
            return;
        }
        if (rest.size() >= 2 && (rest[1] == '!' || rest[1] == '?' || (rest[1] == '/' && rest.size() >= 3 &&
                                                                      !isAsciiLetter(rest[2])))) {
            // "<!DOCTYPE…>", "<?…>", "</…>" without a name: dropped up to the next ">".
            const std::size_t close = in_.find('>', pos_ + 2);
            pos_ = close == std::string_view::npos ? in_.size() : close + 1;
            return;
        }
        const bool endTag = rest.size() >= 3 && rest[1] == '/';
        if (rest.size() < 2 || !isAsciiLetter(rest[endTag ? 2 : 1])) {
            if (!suppressing()) out_ += "&lt;";
            ++pos_;
            return;
        }
        Tag tag;
        if (!readTag(tag)) {
            pos_ = in_.size();  // a tag the page ends inside: nothing of it is shown
            return;
        }
        handle(tag);
    }

    // Reads the tag at pos_ ("<name …>" or "</name …>"); false when the page ends inside it.
    bool readTag(Tag& tag) {
        std::size_t i = pos_ + 1;
        if (in_[i] == '/') {
            tag.end = true;
            ++i;
        }
        const std::size_t nameBegin = i;
        while (i < in_.size() && !isBlank(in_[i]) && in_[i] != '/' && in_[i] != '>') ++i;
        tag.name = lowered(in_.substr(nameBegin, i - nameBegin));
        while (true) {
            while (i < in_.size() && (isBlank(in_[i]) || in_[i] == '/')) {
                tag.selfClosing = in_[i] == '/';
                ++i;
            }
            if (i >= in_.size()) return false;
            if (in_[i] == '>') {
                pos_ = i + 1;
                return true;
            }
            tag.selfClosing = false;
            Attribute a;
            const std::size_t attrBegin = i++;  // a first "=" belongs to the name
            while (i < in_.size() && !isBlank(in_[i]) && in_[i] != '/' && in_[i] != '>' && in_[i] != '=') ++i;
            a.name = lowered(in_.substr(attrBegin, i - attrBegin));
            std::size_t j = i;
            while (j < in_.size() && isBlank(in_[j])) ++j;
            if (j < in_.size() && in_[j] == '=') {
                ++j;
                while (j < in_.size() && isBlank(in_[j])) ++j;
                if (j >= in_.size()) return false;
                a.hasValue = true;
                if (in_[j] == '"' || in_[j] == '\'') {
                    const std::size_t close = in_.find(in_[j], j + 1);
                    if (close == std::string_view::npos) return false;
                    a.value = in_.substr(j + 1, close - j - 1);
                    i = close + 1;
                } else {
                    std::size_t k = j;
                    while (k < in_.size() && !isBlank(in_[k]) && in_[k] != '>') ++k;
                    a.value = in_.substr(j, k - j);
                    i = k;
                }
            }
            tag.attributes.push_back(std::move(a));
        }
    }

    // Skips the content of a raw-text element up to its end tag (left for the caller); `keep`
    // writes the content out as it stands: a browser reads it as text up to that same end tag,
    // and a style sheet's "<!--" and "-->" are marks its rules may stand between.
    void skipRawText(std::string_view name, bool keep) {
        std::size_t i = pos_;
        while (true) {
            const std::size_t lt = in_.find("</", i);
            if (lt == std::string_view::npos) {
                i = in_.size();
                break;
            }
            const std::size_t after = lt + 2 + name.size();
            if (lowered(in_.substr(lt + 2, name.size())) == name &&
                (after >= in_.size() || isBlank(in_[after]) || in_[after] == '/' || in_[after] == '>')) {
                i = lt;
                break;
            }
            i = lt + 2;
        }
        // A NUL becomes "?", not nothing: dropped, it could join "</style" to a ">" and end
        // the sheet early when the result is read again.
        if (keep)
            for (char c : in_.substr(pos_, i - pos_)) out_ += c == '\0' ? '?' : c;
        pos_ = i;
    }

    void handle(const Tag& tag) {
        const bool isVoid = among(kVoid, tag.name);
        if (suppressing()) {
            if (tag.name == suppressName_ && !isVoid) {
                if (tag.end) --suppressDepth_;
                else if (!tag.selfClosing) ++suppressDepth_;
            }
            if (!tag.end && among(kRawText, tag.name)) skipRawText(tag.name, false);
            return;
        }
        if (among(kDroppedWithContent, tag.name)) {
            if (tag.end || isVoid) return;
            if (among(kRawText, tag.name)) return skipRawText(tag.name, false);
            if (tag.selfClosing) return;
            suppressName_ = tag.name;
            suppressDepth_ = 1;
            return;
        }
        if (!among(kKeptElements, tag.name) || !writableName(tag.name)) return;
        if (tag.end) {
            if (!isVoid) out_ += "</" + tag.name + ">";
            return;
        }
        out_ += "<" + tag.name;
        for (const Attribute& a : tag.attributes) {
            if (!among(kKeptAttributes, a.name)) continue;
            const std::vector<ValueChar> value = readValue(a.value);
            if (among(kAddressAttributes, a.name) && runsSomething(value)) continue;
            out_ += " " + a.name;
            if (!a.hasValue) continue;
            out_ += "=\"";
            writeValue(out_, value);
            out_ += '"';
        }
        out_ += ">";
        if (among(kRawText, tag.name)) {  // a style sheet: its text, then its end tag
            skipRawText(tag.name, true);
            out_ += "</" + tag.name + ">";
            Tag end;
            if (pos_ < in_.size() && !readTag(end)) pos_ = in_.size();
        }
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::string out_;
    std::string suppressName_;
    int suppressDepth_ = 0;
};

}  // namespace

std::string safeHtml(std::string_view html) { return Sanitizer(html).run(); }

}  // namespace orvanel
