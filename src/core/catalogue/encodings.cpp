#include "core/catalogue/encodings.h"

#include "core/text/cp1252.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace orvanel {

// ---- Compiled chains ------------------------------------------------------------------------
//
// A run of consecutive steps whose `from` is one character acts on each byte independently
// (a one-character pattern cannot straddle two bytes), so the whole run composes into one
// table: byte -> the text the run makes of it. A run then costs one pass over the text
// however long it is. A byte mapping (lower-casing) composes into the tables the same way.
// Steps with a longer `from` stay passes of their own (in place when they do not lengthen
// the text), unless later one-character deletions make them pointless. The result is the
// one `applyChain` gives over the same tables.

namespace {

using ByteMap = char (*)(char);

// One stage of a chain: either a table of steps or a byte mapping.
struct Stage {
    std::span<const ChainStep> steps{};
    ByteMap map = nullptr;
};

class CompiledChain {
public:
    CompiledChain(std::initializer_list<Stage> stages) {
        struct Item {
            ChainStep step;
            ByteMap map = nullptr;
            bool skip = false;
        };
        std::vector<Item> items;
        for (const Stage& stage : stages) {
            if (stage.map) items.push_back({{}, stage.map});
            for (const ChainStep& step : stage.steps) items.push_back({step});
        }

        // A longer deletion followed only by one-character deletions that take every one of
        // its characters changes nothing in the end: the text loses those characters anyway.
        std::array<bool, 256> deletedLater{};
        bool onlyDeletionsLater = true;
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const ChainStep& step = it->step;
            if (it->map) {
                onlyDeletionsLater = false;
            } else if (step.to.empty() && step.from.size() == 1) {
                deletedLater[static_cast<unsigned char>(step.from[0])] = true;
            } else if (step.to.empty() && onlyDeletionsLater) {
                it->skip = true;
                for (char c : step.from)
                    if (!deletedLater[static_cast<unsigned char>(c)]) it->skip = false;
                if (!it->skip) onlyDeletionsLater = false;
            } else {
                onlyDeletionsLater = false;
            }
        }

        Table* open = nullptr;
        for (const Item& item : items) {
            if (item.skip) continue;
            if (item.map) {
                open = openTable(open);
                for (auto& out : open->out)
                    for (char& c : out) c = item.map(c);
            } else if (item.step.from.size() != 1) {
                segments_.push_back({nullptr, item.step});
                open = nullptr;
            } else {
                open = openTable(open);
                for (auto& out : open->out) replaceAll(out, item.step.from, item.step.to);
            }
        }
        for (auto& seg : segments_)
            if (seg.table) seg.table->finish();
    }

    std::string run(std::string_view input) const {
        std::string text(input);
        for (const auto& seg : segments_) {
            if (seg.table)
                seg.table->apply(text);
            else if (seg.step.to.size() <= seg.step.from.size())
                replaceShrinking(text, seg.step.from, seg.step.to);
            else
                replaceAll(text, seg.step.from, seg.step.to);
        }
        return text;
    }

    // run() written into `out`, which has room for input.size() bytes, for a chain that never
    // lengthens a text; the bytes written. A chain of one table goes straight into `out`.
    std::size_t runInto(std::string_view input, char* out) const {
        if (segments_.size() == 1 && segments_.front().table && segments_.front().table->atMostOne)
            return segments_.front().table->squeeze(input.data(), input.size(), out);
        const std::string text = run(input);
        std::memcpy(out, text.data(), text.size());
        return text.size();
    }

private:
    struct Table {
        std::array<std::string, 256> out;  // what the run makes of each byte
        std::array<unsigned char, 256> len{};
        std::array<char, 256> first{};
        static constexpr std::size_t kWide = 16;
        std::array<std::array<char, kWide>, 256> wide{};  // out, padded, when it fits
        std::size_t maxLen = 0;
        bool atMostOne = true;  // no byte grows: one in-place pass suffices

        Table() {
            for (int b = 0; b < 256; ++b) out[b] = std::string(1, static_cast<char>(b));
        }
        void finish() {
            for (int b = 0; b < 256; ++b) {
                if (out[b].size() > 1) atMostOne = false;
                len[b] = static_cast<unsigned char>(out[b].size());
                first[b] = out[b].empty() ? '\0' : out[b][0];
                if (out[b].size() > maxLen) maxLen = out[b].size();
                if (out[b].size() <= kWide) std::memcpy(wide[b].data(), out[b].data(), out[b].size());
            }
        }
        // For a table in which no byte grows: `n` bytes from `in` through the table into `out`
        // (which may be `in`); the bytes written. Branch-free: a deleted byte is written and
        // then overwritten.
        std::size_t squeeze(const char* in, std::size_t n, char* out) const {
            std::size_t w = 0;
            for (std::size_t r = 0; r < n; ++r) {
                const auto c = static_cast<unsigned char>(in[r]);
                out[w] = first[c];
                w += len[c];
            }
            return w;
        }
        void apply(std::string& text) const {
            if (atMostOne) {
                text.resize(squeeze(text.data(), text.size(), text.data()));
                return;
            }
            std::size_t total = 0;
            for (char c : text) total += len[static_cast<unsigned char>(c)];
            std::string result;
            if (maxLen <= kWide) {
                // Every output fits a fixed-size copy; the slack at the end absorbs the last.
                result.resize(total + kWide);
                char* q = result.data();
                for (char ch : text) {
                    const auto c = static_cast<unsigned char>(ch);
                    std::memcpy(q, wide[c].data(), kWide);
                    q += len[c];
                }
                result.resize(total);
            } else {
                result.reserve(total);
                for (char ch : text) result += out[static_cast<unsigned char>(ch)];
            }
            text.swap(result);
        }
    };

    // std::string::find. A two-character pattern of two different characters cannot overlap
    // itself, so its occurrences are found by looking for its second character, which in
    // these tables is the rarer one (" c" after every blank would stop the library search,
    // and call memcmp, at every blank).
    static std::size_t findStep(const std::string& text, std::string_view from, std::size_t pos) {
        if (from.size() != 2 || from[0] == from[1]) return text.find(from, pos);
        const char* p = text.data();
        const std::size_t n = text.size();
        for (std::size_t i = pos + 1; i < n;) {
            const void* hit = std::memchr(p + i, from[1], n - i);
            if (!hit) break;
            i = static_cast<std::size_t>(static_cast<const char*>(hit) - p);
            if (p[i - 1] == from[0]) return i - 1;
            ++i;
        }
        return std::string::npos;
    }

    // replaceAll for a step that does not lengthen the text, done in place: the text after
    // the read position is never written, so the search sees the original text there.
    static void replaceShrinking(std::string& text, std::string_view from, std::string_view to) {
        std::size_t r = findStep(text, from, 0);
        if (r == std::string::npos) return;
        char* p = text.data();
        if (to.size() == from.size()) {
            for (; r != std::string::npos; r = findStep(text, from, r + from.size()))
                std::memcpy(p + r, to.data(), to.size());
            return;
        }
        std::size_t w = r;
        while (r != std::string::npos) {
            std::memcpy(p + w, to.data(), to.size());
            w += to.size();
            r += from.size();
            const std::size_t next = findStep(text, from, r);
            const std::size_t stop = next == std::string::npos ? text.size() : next;
            std::memmove(p + w, p + r, stop - r);
            w += stop - r;
            r = next;
        }
        text.resize(w);
    }

    struct Segment {
        std::unique_ptr<Table> table;  // null: a multi-character step
        ChainStep step;
    };

    Table* openTable(Table* open) {
        if (open) return open;
        segments_.push_back({std::make_unique<Table>(), {}});
        return segments_.back().table.get();
    }

    std::vector<Segment> segments_;
};

char lowerByte(char c) { return lowerCp1252(c); }

// ---- Greek tables ---------------------------------------------------------------------------

constexpr ChainStep kNA27[] = {
    {",", ""}, {"/", ""}, {"`", ""}, {"=", ""}, {".", ""},
    {"\xC5", ""}, {"\xC8", ""}, {"\xCE", ""}, {"\xD0", ""}, {"&", ""},
    {"v", ""}, {"|", ""}, {"V", ""}, {"<", ""}, {";", ""},
    {"\\", ""}, {"[", ""}, {"]", ""}, {"-", ""}, {"~", ""},
    // "+" and "_" (a breathing with the circumflex: "h+n", "+Hn", "ou_toj"), so that a form typed
    // bare finds it.
    {"+", ""}, {"_", ""},
};

constexpr ChainStep kNA7[] = {
    {"\xC5", ""}, {"(", ""}, {";", ""}, {"\xC8", ""}, {"\xD0", ""}, {"\\", ""}, {"\xCE", ""},
    {"&", ""}, {",", ""}, {":", ""}, {"*", ""}, {"\xE7", ""}, {"-", ""}, {"'", ""},
    {"v", ""}, {"V", ""}, {"~", ""}, {"@", ""}, {"#", ""}, {"$", ""}, {"%", ""},
    {"^", ""}, {")", ""}, {"_", ""}, {"]", ""}, {"[", ""}, {".", ""}, {"/", ""},
    {"`", ""}, {"|", ""}, {"=", ""}, {"+", ""},
};

constexpr ChainStep kGreekNT[] = {
    {"*", ""}, {"/", ""}, {"_", ""}, {"\\", ""}, {"=", ""}, {"-", ""}, {")", ""}, {"(", ""},
};

constexpr ChainStep kSPtoBWSteps[] = {
    {")/", ""}, {")(", ""}, {"(=", ""}, {")=", ""}, {"/", ""},
    {"=", ""}, {"\\", ""}, {"_", ""}, {")", ""}, {"(", ""},
};

// "v" becomes the smooth breathing ")" before the later deletion of "v" (a no-op by then),
// and "/" becomes "=" before "," becomes "/", so that the two accents do not merge.
constexpr ChainStep kBWtoSPIonicSteps[] = {
    {"/", "="}, {"\xC5", ""}, {"v", ")"}, {"V", ")"}, {",", "/"}, {"~", "("},
    {"_", ""}, {"+", ""}, {"v", ""}, {"[", "("}, {".", "/"}, {"\\", ""},
    {"j", "s"}, {"c", "x"}, {"C", "x"}, {"`", "("},
};

// ---- Hebrew tables --------------------------------------------------------------------------

// The final letters first, while "s", "f", "c", "v" still mean samekh, sin, tsade, shin.
constexpr ChainStep kBWtoOLBSteps[] = {
    {"~", "M"}, {"@", "P"}, {"#", "U"}, {"$", "K"}, {"%", "K"}, {"^", "K"},
    {"&", "K"}, {"[", "e"}, {"!", "N"}, {"+", "j"}, {".", ""}, {"s", "o"},
    {"f", "s"}, {"c", "u"}, {"A", "w"}, {"v", "s"},
};

// On the lower-cased transliteration. The vowel letters are dropped before ")" and "&"
// become the Bwhebb alef "a" and sin "f", which the vowels patah "a" and qamets "f" would
// otherwise be taken for. "-" (maqqef) stays.
constexpr ChainStep kWHMtoBWSteps[] = {
    {"0", ""}, {"1", ""}, {"2", ""}, {"3", ""}, {"4", ""},
    {"5", ""}, {"6", ""}, {"7", ""}, {"8", ""}, {"9", ""},
    {"a", ""}, {"f", ""}, {"e", ""}, {"\"", ""}, {"i", ""}, {"o", ""}, {"u", ""},
    {":", ""}, {".", ""}, {"/", ""}, {"*", ""},
    {")", "a"}, {"(", "["}, {"+", "j"}, {"&", "f"}, {"$", "v"}, {"#", "v"},
};

constexpr ChainStep kConvBHSLXXSteps[] = {
    {"*", ""}, {")", "a"}, {"(", "["}, {"+", "j"}, {"#", "x"}, {"&", "f"}, {"$", "v"},
    {"/", ""}, {" c", " #"}, {".", ""}, {"=", ""}, {" m", " ~"}, {" n", " !"},
};

constexpr ChainStep kFinalForms[] = {
    {"k", "$"}, {"n", "!"}, {"c", "#"}, {"m", "~"}, {"p", "@"},
};

constexpr ChainStep kCantillationFirstSteps[] = {{"A", "w"}};

// After lower-casing, so the capital-looking marks ("Þ" tiphha, "Û" mahpakh, "Ÿ" passeq …)
// arrive as their small forms and go with them. Every Windows-1252 sign above 0x7F is a mark
// in this code except the maqqef "ƒ". The vowel points written with ASCII signs and letters
// (qamets "'", segol ",", shewa ">", tsere "e", hireq "i", qibbuts "u", holem "o" "{", the
// hatafs "/" "?" "]" "}" "\" "|"), the meteg "(" and the sof pasuq "`" go as well, so that
// only the letters and the maqqef are left. The three pointed final kafs ("%" with shewa,
// "^" with qamets, "&" with dagesh) become the plain final kaf "$".
constexpr ChainStep kCantillationSteps[] = {
    {"%", "$"}, {"^", "$"}, {"&", "$"}, {"\x83", "-"},
    {"<", ""}, {"_", ""}, {"=", ""}, {"+", ""}, {".", ""}, {":", ""}, {";", ""},
    {"'", ""}, {"\"", ""}, {",", ""}, {">", ""}, {"e", ""}, {"i", ""}, {"u", ""},
    {"o", ""}, {"{", ""}, {"/", ""}, {"?", ""}, {"]", ""}, {"}", ""}, {"\\", ""},
    {"|", ""}, {"(", ""}, {"`", ""},
    {"\x80", ""}, {"\x82", ""}, {"\x84", ""}, {"\x85", ""}, {"\x86", ""}, {"\x87", ""},
    {"\x88", ""}, {"\x89", ""}, {"\x8B", ""}, {"\x91", ""}, {"\x92", ""}, {"\x93", ""},
    {"\x94", ""}, {"\x95", ""}, {"\x96", ""}, {"\x97", ""}, {"\x98", ""}, {"\x99", ""},
    {"\x9A", ""}, {"\x9B", ""}, {"\x9C", ""}, {"\x9E", ""},
    {"\xA0", ""}, {"\xA1", ""}, {"\xA2", ""}, {"\xA3", ""}, {"\xA4", ""}, {"\xA5", ""},
    {"\xA6", ""}, {"\xA7", ""}, {"\xA8", ""}, {"\xA9", ""}, {"\xAA", ""}, {"\xAB", ""},
    {"\xAC", ""}, {"\xAD", ""}, {"\xAE", ""}, {"\xAF", ""}, {"\xB0", ""}, {"\xB1", ""},
    {"\xB2", ""}, {"\xB3", ""}, {"\xB4", ""}, {"\xB5", ""}, {"\xB6", ""}, {"\xB7", ""},
    {"\xB8", ""}, {"\xB9", ""}, {"\xBA", ""}, {"\xBB", ""}, {"\xBC", ""}, {"\xBD", ""},
    {"\xBE", ""}, {"\xBF", ""}, {"\xD7", ""}, {"\xDF", ""},
    {"\xE0", ""}, {"\xE1", ""}, {"\xE2", ""}, {"\xE3", ""}, {"\xE4", ""}, {"\xE5", ""},
    {"\xE6", ""}, {"\xE7", ""}, {"\xE8", ""}, {"\xE9", ""}, {"\xEA", ""}, {"\xEB", ""},
    {"\xEC", ""}, {"\xED", ""}, {"\xEE", ""}, {"\xEF", ""}, {"\xF0", ""}, {"\xF1", ""},
    {"\xF2", ""}, {"\xF3", ""}, {"\xF4", ""}, {"\xF5", ""}, {"\xF6", ""}, {"\xF7", ""},
    {"\xF8", ""}, {"\xF9", ""}, {"\xFA", ""}, {"\xFB", ""}, {"\xFC", ""}, {"\xFD", ""},
    {"\xFE", ""}, {"\xFF", ""},
};

// ---- HTML table -----------------------------------------------------------------------------

constexpr ChainStep kAccentsHTMLSteps[] = {
    {"\xE0", "&agrave;"}, {"\xE2", "&acirc;"}, {"\xE4", "&auml;"}, {"\xC0", "&Agrave;"},
    {"\xE9", "&eacute;"}, {"\xE8", "&egrave;"}, {"\xEB", "&euml;"}, {"\xEA", "&ecirc;"},
    {"\xC9", "&Eacute;"}, {"\xC8", "&Egrave;"}, {"\xCA", "&Ecirc;"}, {"\xEE", "&icirc;"},
    {"\xEF", "&iuml;"}, {"\xF4", "&ocirc;"}, {"\xF6", "&ouml;"}, {"\xFC", "&uuml;"},
    {"\xFB", "&ucirc;"}, {"\xF9", "&ugrave;"}, {"\xE7", "&ccedil;"}, {"\xC7", "&Ccedil;"},
    {"\x8B", "\""}, {"\xAB", "\""}, {"\xBB", "\""}, {"\x92", "&#8217;"}, {"~", ","},
    {"--", "-"}, {"\xC5", ""},
};

}  // namespace

namespace chains {

const std::span<const ChainStep> kEnleveAccentsNA27{kNA27};
const std::span<const ChainStep> kEnleverAccentsNA7{kNA7};
const std::span<const ChainStep> kEnleveAccentsGreekNT{kGreekNT};
const std::span<const ChainStep> kSPtoBW{kSPtoBWSteps};
const std::span<const ChainStep> kBWtoSPIonic{kBWtoSPIonicSteps};
const std::span<const ChainStep> kBWtoOLB{kBWtoOLBSteps};
const std::span<const ChainStep> kWHMtoBW{kWHMtoBWSteps};
const std::span<const ChainStep> kConvBHSLXX{kConvBHSLXXSteps};
const std::span<const ChainStep> kHebrewFinalForms{kFinalForms};
const std::span<const ChainStep> kCantillationFirst{kCantillationFirstSteps};
const std::span<const ChainStep> kCantillation{kCantillationSteps};
const std::span<const ChainStep> kAccentsHTML{kAccentsHTMLSteps};

}  // namespace chains

namespace {

// Gives a Hebrew letter its final form when it has one.
void takeFinalForm(char& c) {
    for (const ChainStep& step : kFinalForms)
        if (c == step.from[0]) {
            c = step.to[0];
            return;
        }
}

}  // namespace

// ---- The conversions ------------------------------------------------------------------------

namespace {

const CompiledChain& enleveAccentsNA27Chain() {
    static const CompiledChain chain{{kNA27}};
    return chain;
}

}  // namespace

std::string fctEnleveAccentsNA27(std::string_view text) { return enleveAccentsNA27Chain().run(text); }

std::size_t fctEnleveAccentsNA27(std::string_view text, char* out) { return enleveAccentsNA27Chain().runInto(text, out); }

std::string fctEnleverAccentsNA7(std::string_view text) {
    static const CompiledChain chain{{kNA7}, {{}, lowerByte}};
    return chain.run(text);
}

std::string fctEnleveAccentsGreekNT(std::string_view text) {
    static const CompiledChain chain{{kGreekNT}};
    return chain.run(text);
}

std::string fctSPtoBW(std::string_view text) {
    static const CompiledChain chain{{kSPtoBWSteps}};
    return chain.run(text);
}

std::string fctBWtoSPIonic(std::string_view text) {
    static const CompiledChain chain{{kBWtoSPIonicSteps}};
    return chain.run(text);
}

std::string fctBWtoOLB(std::string_view text) {
    static const CompiledChain chain{{kBWtoOLBSteps}};
    return chain.run(text);
}

std::string fctWHMtoBW(std::string_view text) {
    static const CompiledChain chain{{{}, lowerByte}, {kWHMtoBWSteps}};
    std::string word = chain.run(trimView(text));
    if (word.size() > 1) takeFinalForm(word[0]);
    return word;
}

std::string fctConvBHSLXX(std::string_view text) {
    static const CompiledChain chain{{{}, lowerByte}, {kConvBHSLXXSteps}};
    std::string column = chain.run(text);
    if (!column.empty()) takeFinalForm(column[0]);
    return trim(column);
}

std::string fctEnleverCantillation(std::string_view text) {
    static const CompiledChain chain{
        {kCantillationFirstSteps}, {{}, lowerByte}, {kCantillationSteps}};
    return chain.run(text);
}

std::string fctAccentsHTML(std::string_view text) {
    static const CompiledChain chain{{kAccentsHTMLSteps}};
    return chain.run(text);
}

}  // namespace orvanel
