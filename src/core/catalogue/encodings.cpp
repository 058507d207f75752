#include "core/catalogue/encodings.h"

#include "core/text/cp1252.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

namespace orvanel {

// ---- Compiled chains ------------------------------------------------------------------------
//
// A run of consecutive steps whose `from` is one character acts on each byte independently
// (a one-character pattern cannot straddle two bytes), so the whole run composes into one
// table: byte -> the text the run makes of it. A run then costs one pass over the text
// however long it is. Steps with a longer `from` stay `replaceAll` passes. A byte mapping
// (lower-casing) composes into the tables the same way.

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
        Table* open = nullptr;
        for (const Stage& stage : stages) {
            if (stage.map) {
                open = openTable(open);
                for (auto& out : open->out)
                    for (char& c : out) c = stage.map(c);
                continue;
            }
            for (const ChainStep& step : stage.steps) {
                if (step.from.size() != 1) {
                    segments_.push_back({nullptr, step});
                    open = nullptr;
                    continue;
                }
                open = openTable(open);
                for (auto& out : open->out) replaceAll(out, step.from, step.to);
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
            else
                replaceAll(text, seg.step.from, seg.step.to);
        }
        return text;
    }

private:
    struct Table {
        std::array<std::string, 256> out;  // what the run makes of each byte
        std::array<short, 256> single{};   // the one byte it becomes, or -1 when deleted
        bool atMostOne = true;             // no byte grows: an in-place pass suffices

        Table() {
            for (int b = 0; b < 256; ++b) out[b] = std::string(1, static_cast<char>(b));
        }
        void finish() {
            for (int b = 0; b < 256; ++b) {
                if (out[b].size() > 1) atMostOne = false;
                single[b] = out[b].empty() ? -1 : static_cast<unsigned char>(out[b][0]);
            }
        }
        void apply(std::string& text) const {
            if (atMostOne) {
                std::size_t w = 0;
                for (char c : text) {
                    short v = single[static_cast<unsigned char>(c)];
                    if (v >= 0) text[w++] = static_cast<char>(v);
                }
                text.resize(w);
                return;
            }
            std::string result;
            result.reserve(text.size() + text.size() / 8);
            for (char c : text) result += out[static_cast<unsigned char>(c)];
            text.swap(result);
        }
    };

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
};

constexpr ChainStep kNA7[] = {
    {"\xC5", ""}, {"(", ""}, {";", ""}, {"\xC8", ""}, {"\xD0", ""}, {"\\", ""}, {"\xCE", ""},
    {"&", ""}, {",", ""}, {":", ""}, {"*", ""}, {"\xE7", ""}, {"-", ""}, {"'", ""},
    {"v", ""}, {"V", ""}, {"~", ""}, {"@", ""}, {"#", ""}, {"$", ""}, {"%", ""},
    {"^", ""}, {")", ""}, {"_", ""}, {"]", ""}, {"[", ""}, {".", ""}, {"/", ""},
    {"`", ""}, {"|", ""}, {"=", ""},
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
// in this code except the maqqef "ƒ".
constexpr ChainStep kCantillationSteps[] = {
    {"%", "$"}, {"&", "$"}, {"\x83", "-"},
    {"<", ""}, {"_", ""}, {"=", ""}, {"+", ""}, {".", ""}, {":", ""}, {";", ""},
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

std::string fctEnleveAccentsNA27(std::string_view text) {
    static const CompiledChain chain{{kNA27}};
    return chain.run(text);
}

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
