#include "core/catalogue/unicode_input.h"

#include "core/text/cp1252.h"
#include "core/text/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace orvanel {

namespace {

// ---- Greek ----------------------------------------------------------------------------------

using GreekMarks = std::uint16_t;
constexpr GreekMarks kSmooth = 1, kRough = 2, kAcute = 4, kGrave = 8, kCircumflex = 16, kIotaSub = 32,
                     kDiaeresis = 64, kMacron = 128, kBreve = 256;

struct GreekLetter {
    char32_t cp;
    char32_t base;  // α … ω, Α … Ω
    GreekMarks marks;
};

// Every precomposed Greek letter and the letter and marks it stands for (its canonical
// decomposition), in code point order.
constexpr GreekLetter kPrecomposed[] = {
    {0x0386, 0x0391, kAcute}, {0x0388, 0x0395, kAcute}, {0x0389, 0x0397, kAcute}, {0x038A, 0x0399, kAcute},
    {0x038C, 0x039F, kAcute}, {0x038E, 0x03A5, kAcute}, {0x038F, 0x03A9, kAcute},
    {0x0390, 0x03B9, kDiaeresis | kAcute}, {0x03AA, 0x0399, kDiaeresis}, {0x03AB, 0x03A5, kDiaeresis},
    {0x03AC, 0x03B1, kAcute}, {0x03AD, 0x03B5, kAcute}, {0x03AE, 0x03B7, kAcute}, {0x03AF, 0x03B9, kAcute},
    {0x03B0, 0x03C5, kDiaeresis | kAcute}, {0x03CA, 0x03B9, kDiaeresis}, {0x03CB, 0x03C5, kDiaeresis},
    {0x03CC, 0x03BF, kAcute}, {0x03CD, 0x03C5, kAcute}, {0x03CE, 0x03C9, kAcute}, {0x1F00, 0x03B1, kSmooth},
    {0x1F01, 0x03B1, kRough}, {0x1F02, 0x03B1, kSmooth | kGrave}, {0x1F03, 0x03B1, kRough | kGrave},
    {0x1F04, 0x03B1, kSmooth | kAcute}, {0x1F05, 0x03B1, kRough | kAcute}, {0x1F06, 0x03B1, kSmooth | kCircumflex},
    {0x1F07, 0x03B1, kRough | kCircumflex}, {0x1F08, 0x0391, kSmooth}, {0x1F09, 0x0391, kRough},
    {0x1F0A, 0x0391, kSmooth | kGrave}, {0x1F0B, 0x0391, kRough | kGrave}, {0x1F0C, 0x0391, kSmooth | kAcute},
    {0x1F0D, 0x0391, kRough | kAcute}, {0x1F0E, 0x0391, kSmooth | kCircumflex},
    {0x1F0F, 0x0391, kRough | kCircumflex}, {0x1F10, 0x03B5, kSmooth}, {0x1F11, 0x03B5, kRough},
    {0x1F12, 0x03B5, kSmooth | kGrave}, {0x1F13, 0x03B5, kRough | kGrave}, {0x1F14, 0x03B5, kSmooth | kAcute},
    {0x1F15, 0x03B5, kRough | kAcute}, {0x1F18, 0x0395, kSmooth}, {0x1F19, 0x0395, kRough},
    {0x1F1A, 0x0395, kSmooth | kGrave}, {0x1F1B, 0x0395, kRough | kGrave}, {0x1F1C, 0x0395, kSmooth | kAcute},
    {0x1F1D, 0x0395, kRough | kAcute}, {0x1F20, 0x03B7, kSmooth}, {0x1F21, 0x03B7, kRough},
    {0x1F22, 0x03B7, kSmooth | kGrave}, {0x1F23, 0x03B7, kRough | kGrave}, {0x1F24, 0x03B7, kSmooth | kAcute},
    {0x1F25, 0x03B7, kRough | kAcute}, {0x1F26, 0x03B7, kSmooth | kCircumflex},
    {0x1F27, 0x03B7, kRough | kCircumflex}, {0x1F28, 0x0397, kSmooth}, {0x1F29, 0x0397, kRough},
    {0x1F2A, 0x0397, kSmooth | kGrave}, {0x1F2B, 0x0397, kRough | kGrave}, {0x1F2C, 0x0397, kSmooth | kAcute},
    {0x1F2D, 0x0397, kRough | kAcute}, {0x1F2E, 0x0397, kSmooth | kCircumflex},
    {0x1F2F, 0x0397, kRough | kCircumflex}, {0x1F30, 0x03B9, kSmooth}, {0x1F31, 0x03B9, kRough},
    {0x1F32, 0x03B9, kSmooth | kGrave}, {0x1F33, 0x03B9, kRough | kGrave}, {0x1F34, 0x03B9, kSmooth | kAcute},
    {0x1F35, 0x03B9, kRough | kAcute}, {0x1F36, 0x03B9, kSmooth | kCircumflex},
    {0x1F37, 0x03B9, kRough | kCircumflex}, {0x1F38, 0x0399, kSmooth}, {0x1F39, 0x0399, kRough},
    {0x1F3A, 0x0399, kSmooth | kGrave}, {0x1F3B, 0x0399, kRough | kGrave}, {0x1F3C, 0x0399, kSmooth | kAcute},
    {0x1F3D, 0x0399, kRough | kAcute}, {0x1F3E, 0x0399, kSmooth | kCircumflex},
    {0x1F3F, 0x0399, kRough | kCircumflex}, {0x1F40, 0x03BF, kSmooth}, {0x1F41, 0x03BF, kRough},
    {0x1F42, 0x03BF, kSmooth | kGrave}, {0x1F43, 0x03BF, kRough | kGrave}, {0x1F44, 0x03BF, kSmooth | kAcute},
    {0x1F45, 0x03BF, kRough | kAcute}, {0x1F48, 0x039F, kSmooth}, {0x1F49, 0x039F, kRough},
    {0x1F4A, 0x039F, kSmooth | kGrave}, {0x1F4B, 0x039F, kRough | kGrave}, {0x1F4C, 0x039F, kSmooth | kAcute},
    {0x1F4D, 0x039F, kRough | kAcute}, {0x1F50, 0x03C5, kSmooth}, {0x1F51, 0x03C5, kRough},
    {0x1F52, 0x03C5, kSmooth | kGrave}, {0x1F53, 0x03C5, kRough | kGrave}, {0x1F54, 0x03C5, kSmooth | kAcute},
    {0x1F55, 0x03C5, kRough | kAcute}, {0x1F56, 0x03C5, kSmooth | kCircumflex},
    {0x1F57, 0x03C5, kRough | kCircumflex}, {0x1F59, 0x03A5, kRough}, {0x1F5B, 0x03A5, kRough | kGrave},
    {0x1F5D, 0x03A5, kRough | kAcute}, {0x1F5F, 0x03A5, kRough | kCircumflex}, {0x1F60, 0x03C9, kSmooth},
    {0x1F61, 0x03C9, kRough}, {0x1F62, 0x03C9, kSmooth | kGrave}, {0x1F63, 0x03C9, kRough | kGrave},
    {0x1F64, 0x03C9, kSmooth | kAcute}, {0x1F65, 0x03C9, kRough | kAcute}, {0x1F66, 0x03C9, kSmooth | kCircumflex},
    {0x1F67, 0x03C9, kRough | kCircumflex}, {0x1F68, 0x03A9, kSmooth}, {0x1F69, 0x03A9, kRough},
    {0x1F6A, 0x03A9, kSmooth | kGrave}, {0x1F6B, 0x03A9, kRough | kGrave}, {0x1F6C, 0x03A9, kSmooth | kAcute},
    {0x1F6D, 0x03A9, kRough | kAcute}, {0x1F6E, 0x03A9, kSmooth | kCircumflex},
    {0x1F6F, 0x03A9, kRough | kCircumflex}, {0x1F70, 0x03B1, kGrave}, {0x1F71, 0x03B1, kAcute},
    {0x1F72, 0x03B5, kGrave}, {0x1F73, 0x03B5, kAcute}, {0x1F74, 0x03B7, kGrave}, {0x1F75, 0x03B7, kAcute},
    {0x1F76, 0x03B9, kGrave}, {0x1F77, 0x03B9, kAcute}, {0x1F78, 0x03BF, kGrave}, {0x1F79, 0x03BF, kAcute},
    {0x1F7A, 0x03C5, kGrave}, {0x1F7B, 0x03C5, kAcute}, {0x1F7C, 0x03C9, kGrave}, {0x1F7D, 0x03C9, kAcute},
    {0x1F80, 0x03B1, kSmooth | kIotaSub}, {0x1F81, 0x03B1, kRough | kIotaSub},
    {0x1F82, 0x03B1, kSmooth | kGrave | kIotaSub}, {0x1F83, 0x03B1, kRough | kGrave | kIotaSub},
    {0x1F84, 0x03B1, kSmooth | kAcute | kIotaSub}, {0x1F85, 0x03B1, kRough | kAcute | kIotaSub},
    {0x1F86, 0x03B1, kSmooth | kCircumflex | kIotaSub}, {0x1F87, 0x03B1, kRough | kCircumflex | kIotaSub},
    {0x1F88, 0x0391, kSmooth | kIotaSub}, {0x1F89, 0x0391, kRough | kIotaSub},
    {0x1F8A, 0x0391, kSmooth | kGrave | kIotaSub}, {0x1F8B, 0x0391, kRough | kGrave | kIotaSub},
    {0x1F8C, 0x0391, kSmooth | kAcute | kIotaSub}, {0x1F8D, 0x0391, kRough | kAcute | kIotaSub},
    {0x1F8E, 0x0391, kSmooth | kCircumflex | kIotaSub}, {0x1F8F, 0x0391, kRough | kCircumflex | kIotaSub},
    {0x1F90, 0x03B7, kSmooth | kIotaSub}, {0x1F91, 0x03B7, kRough | kIotaSub},
    {0x1F92, 0x03B7, kSmooth | kGrave | kIotaSub}, {0x1F93, 0x03B7, kRough | kGrave | kIotaSub},
    {0x1F94, 0x03B7, kSmooth | kAcute | kIotaSub}, {0x1F95, 0x03B7, kRough | kAcute | kIotaSub},
    {0x1F96, 0x03B7, kSmooth | kCircumflex | kIotaSub}, {0x1F97, 0x03B7, kRough | kCircumflex | kIotaSub},
    {0x1F98, 0x0397, kSmooth | kIotaSub}, {0x1F99, 0x0397, kRough | kIotaSub},
    {0x1F9A, 0x0397, kSmooth | kGrave | kIotaSub}, {0x1F9B, 0x0397, kRough | kGrave | kIotaSub},
    {0x1F9C, 0x0397, kSmooth | kAcute | kIotaSub}, {0x1F9D, 0x0397, kRough | kAcute | kIotaSub},
    {0x1F9E, 0x0397, kSmooth | kCircumflex | kIotaSub}, {0x1F9F, 0x0397, kRough | kCircumflex | kIotaSub},
    {0x1FA0, 0x03C9, kSmooth | kIotaSub}, {0x1FA1, 0x03C9, kRough | kIotaSub},
    {0x1FA2, 0x03C9, kSmooth | kGrave | kIotaSub}, {0x1FA3, 0x03C9, kRough | kGrave | kIotaSub},
    {0x1FA4, 0x03C9, kSmooth | kAcute | kIotaSub}, {0x1FA5, 0x03C9, kRough | kAcute | kIotaSub},
    {0x1FA6, 0x03C9, kSmooth | kCircumflex | kIotaSub}, {0x1FA7, 0x03C9, kRough | kCircumflex | kIotaSub},
    {0x1FA8, 0x03A9, kSmooth | kIotaSub}, {0x1FA9, 0x03A9, kRough | kIotaSub},
    {0x1FAA, 0x03A9, kSmooth | kGrave | kIotaSub}, {0x1FAB, 0x03A9, kRough | kGrave | kIotaSub},
    {0x1FAC, 0x03A9, kSmooth | kAcute | kIotaSub}, {0x1FAD, 0x03A9, kRough | kAcute | kIotaSub},
    {0x1FAE, 0x03A9, kSmooth | kCircumflex | kIotaSub}, {0x1FAF, 0x03A9, kRough | kCircumflex | kIotaSub},
    {0x1FB0, 0x03B1, kBreve}, {0x1FB1, 0x03B1, kMacron}, {0x1FB2, 0x03B1, kGrave | kIotaSub},
    {0x1FB3, 0x03B1, kIotaSub}, {0x1FB4, 0x03B1, kAcute | kIotaSub}, {0x1FB6, 0x03B1, kCircumflex},
    {0x1FB7, 0x03B1, kCircumflex | kIotaSub}, {0x1FB8, 0x0391, kBreve}, {0x1FB9, 0x0391, kMacron},
    {0x1FBA, 0x0391, kGrave}, {0x1FBB, 0x0391, kAcute}, {0x1FBC, 0x0391, kIotaSub},
    {0x1FC2, 0x03B7, kGrave | kIotaSub}, {0x1FC3, 0x03B7, kIotaSub}, {0x1FC4, 0x03B7, kAcute | kIotaSub},
    {0x1FC6, 0x03B7, kCircumflex}, {0x1FC7, 0x03B7, kCircumflex | kIotaSub}, {0x1FC8, 0x0395, kGrave},
    {0x1FC9, 0x0395, kAcute}, {0x1FCA, 0x0397, kGrave}, {0x1FCB, 0x0397, kAcute}, {0x1FCC, 0x0397, kIotaSub},
    {0x1FD0, 0x03B9, kBreve}, {0x1FD1, 0x03B9, kMacron}, {0x1FD2, 0x03B9, kDiaeresis | kGrave},
    {0x1FD3, 0x03B9, kDiaeresis | kAcute}, {0x1FD6, 0x03B9, kCircumflex}, {0x1FD7, 0x03B9, kDiaeresis | kCircumflex},
    {0x1FD8, 0x0399, kBreve}, {0x1FD9, 0x0399, kMacron}, {0x1FDA, 0x0399, kGrave}, {0x1FDB, 0x0399, kAcute},
    {0x1FE0, 0x03C5, kBreve}, {0x1FE1, 0x03C5, kMacron}, {0x1FE2, 0x03C5, kDiaeresis | kGrave},
    {0x1FE3, 0x03C5, kDiaeresis | kAcute}, {0x1FE4, 0x03C1, kSmooth}, {0x1FE5, 0x03C1, kRough},
    {0x1FE6, 0x03C5, kCircumflex}, {0x1FE7, 0x03C5, kDiaeresis | kCircumflex}, {0x1FE8, 0x03A5, kBreve},
    {0x1FE9, 0x03A5, kMacron}, {0x1FEA, 0x03A5, kGrave}, {0x1FEB, 0x03A5, kAcute}, {0x1FEC, 0x03A1, kRough},
    {0x1FF2, 0x03C9, kGrave | kIotaSub}, {0x1FF3, 0x03C9, kIotaSub}, {0x1FF4, 0x03C9, kAcute | kIotaSub},
    {0x1FF6, 0x03C9, kCircumflex}, {0x1FF7, 0x03C9, kCircumflex | kIotaSub}, {0x1FF8, 0x039F, kGrave},
    {0x1FF9, 0x039F, kAcute}, {0x1FFA, 0x03A9, kGrave}, {0x1FFB, 0x03A9, kAcute}, {0x1FFC, 0x03A9, kIotaSub},
};

// Letters of the same sound written another way: the symbol forms and the lunate sigma.
constexpr std::array<std::pair<char32_t, char32_t>, 10> kGreekVariants{{
    {0x03D0, 0x03B2}, {0x03D1, 0x03B8}, {0x03D5, 0x03C6}, {0x03D6, 0x03C0}, {0x03F0, 0x03BA},
    {0x03F1, 0x03C1}, {0x03F2, 0x03C3}, {0x03F5, 0x03B5}, {0x03F4, 0x0398}, {0x03F9, 0x03A3},
}};

constexpr char32_t kSmallSigma = 0x03C3, kFinalSigma = 0x03C2, kDigamma = 0x03DD, kCapitalDigamma = 0x03DC;

bool isGreekSmall(char32_t c) { return c >= 0x03B1 && c <= 0x03C9; }
bool isGreekCapital(char32_t c) { return c >= 0x0391 && c <= 0x03A9 && c != 0x03A2; }

// A Greek letter, precomposed or plain: its base letter and marks.
bool greekLetter(char32_t cp, char32_t& base, GreekMarks& marks) {
    marks = 0;
    if (isGreekSmall(cp) || isGreekCapital(cp) || cp == kDigamma || cp == kCapitalDigamma) {
        base = cp;
        return true;
    }
    for (const auto& [variant, letter] : kGreekVariants)
        if (variant == cp) {
            base = letter;
            return true;
        }
    const auto* end = std::end(kPrecomposed);
    const auto* at = std::lower_bound(std::begin(kPrecomposed), end, cp,
                                      [](const GreekLetter& row, char32_t c) { return row.cp < c; });
    if (at == end || at->cp != cp) return false;
    base = at->base;
    marks = at->marks;
    return true;
}

// A combining mark of polytonic or monotonic Greek (also the Latin circumflex and inverted
// breve some keyboards give for the perispomeni).
GreekMarks greekMark(char32_t cp) {
    switch (cp) {
    case 0x0313: case 0x0343: return kSmooth;
    case 0x0314: return kRough;
    case 0x0301: case 0x0341: return kAcute;
    case 0x0300: case 0x0340: return kGrave;
    case 0x0342: case 0x0302: case 0x0311: return kCircumflex;
    case 0x0345: return kIotaSub;
    case 0x0308: return kDiaeresis;
    case 0x0344: return kDiaeresis | kAcute;
    case 0x0304: return kMacron;
    case 0x0306: return kBreve;
    default: return 0;
    }
}

// The Latin letter of a Greek small letter in each code (ξ and χ are crossed between them).
char greekLatin(char32_t small, GreekCode code) {
    static constexpr std::string_view kBwgrkn = "abgdezhqiklmnxoprjstufcyw";
    static constexpr std::string_view kSPIonic = "abgdezhqiklmncoprjstufxyw";
    if (small == kDigamma) return 'v';
    return (code == GreekCode::Bwgrkn ? kBwgrkn : kSPIonic)[small - 0x03B1];
}

// Bwgrkn: one sign for the breathing and the accent together, after a small letter and before
// a capital; the circumflex over an iota subscript is "/".
std::string bwgrknSign(GreekMarks m) {
    const bool smooth = m & kSmooth, rough = m & kRough;
    std::string sign;
    if (m & kAcute) sign = smooth ? ";" : rough ? "[" : ",";
    else if (m & kGrave) sign = smooth ? "'" : rough ? "]" : ".";
    else if (m & kCircumflex) sign = smooth ? "+" : rough ? "_" : (m & kIotaSub) ? "/" : "=";
    else if (smooth) sign = "v";
    else if (rough) sign = "`";
    return sign;
}

std::string greekBwgrkn(char32_t base, GreekMarks m) {
    std::string out;
    if (isGreekCapital(base)) {
        const std::string sign = bwgrknSign(m);
        out = sign == "v" ? "V" : sign;
        out += upperCp1252(greekLatin(base + 0x20, GreekCode::Bwgrkn));
        if (m & kDiaeresis) out += '>';
    } else {
        out = greekLatin(base, GreekCode::Bwgrkn);
        if (m & kDiaeresis) {
            // "<" is the diaeresis with the acute; other accents stand beside ">".
            if ((m & kAcute) && !(m & (kSmooth | kRough))) {
                out += '<';
            } else {
                out += '>';
                out += bwgrknSign(m);
            }
        } else {
            out += bwgrknSign(m);
        }
    }
    if (m & kIotaSub) out += '|';
    return out;
}

// SPIonic: breathing and accent, then diaeresis, iota subscript and macron, after a small letter
// as the lexicons write them; the breathing and accent of a capital stand before it.
std::string spionicSigns(GreekMarks m) {
    std::string signs;
    if (m & kSmooth) signs += ')';
    if (m & kRough) signs += '(';
    if (m & kAcute) signs += '/';
    if (m & kGrave) signs += '\\';
    if (m & kCircumflex) signs += '=';
    return signs;
}

std::string spionicAfter(GreekMarks m) {
    std::string after;
    if (m & kDiaeresis) after += '+';
    if (m & kIotaSub) after += '|';
    if (m & kMacron) after += '_';
    return after;
}

char smallOf(char32_t capital) { return capital == kCapitalDigamma ? 'v' : greekLatin(capital + 0x20, GreekCode::SPIonic); }

std::string greekSPIonic(char32_t base, GreekMarks m) {
    if (base == kCapitalDigamma || isGreekCapital(base))
        return spionicSigns(m) + upperCp1252(smallOf(base)) + spionicAfter(m);
    return greekLatin(base, GreekCode::SPIonic) + spionicSigns(m) + spionicAfter(m);
}

// Beta code: a capital is "*", its signs and the small letter; σ is one letter wherever it stands.
std::string greekBeta(char32_t base, GreekMarks m) {
    if (base == kCapitalDigamma || isGreekCapital(base)) return "*" + spionicSigns(m) + smallOf(base) + spionicAfter(m);
    return greekSPIonic(base == kFinalSigma ? kSmallSigma : base, m);
}

// ---- Hebrew ---------------------------------------------------------------------------------

constexpr char32_t kAlef = 0x05D0, kTav = 0x05EA, kVav = 0x05D5, kShin = 0x05E9, kFinalKaf = 0x05DA;
constexpr char32_t kSheva = 0x05B0, kHolam = 0x05B9, kQamats = 0x05B8, kDagesh = 0x05BC, kMeteg = 0x05BD;
constexpr char32_t kShinDot = 0x05C1, kSinDot = 0x05C2;
constexpr char32_t kMaqaf = 0x05BE, kPaseq = 0x05C0, kSofPasuq = 0x05C3;

bool isHebrewLetter(char32_t c) { return c >= kAlef && c <= kTav; }

// A point or accent that goes with the letter before it.
bool isHebrewMark(char32_t c) {
    return (c >= 0x0591 && c <= 0x05BD) || c == 0x05BF || c == kShinDot || c == kSinDot || c == 0x05C4 ||
           c == 0x05C5 || c == 0x05C7;
}

// The presentation forms: a letter with a point in one character.
struct HebrewForm {
    char32_t cp;
    char32_t letter;
    char32_t mark1, mark2;
};
constexpr HebrewForm kHebrewForms[] = {
    {0xFB1D, 0x05D9, 0x05B4, 0}, {0xFB20, 0x05E2, 0, 0}, {0xFB21, 0x05D0, 0, 0}, {0xFB22, 0x05D3, 0, 0},
    {0xFB23, 0x05D4, 0, 0}, {0xFB24, 0x05DB, 0, 0}, {0xFB25, 0x05DC, 0, 0}, {0xFB26, 0x05DD, 0, 0},
    {0xFB27, 0x05E8, 0, 0}, {0xFB28, 0x05EA, 0, 0}, {0xFB2A, kShin, kShinDot, 0}, {0xFB2B, kShin, kSinDot, 0},
    {0xFB2C, kShin, kDagesh, kShinDot}, {0xFB2D, kShin, kDagesh, kSinDot}, {0xFB2E, kAlef, 0x05B7, 0},
    {0xFB2F, kAlef, kQamats, 0}, {0xFB30, kAlef, kDagesh, 0}, {0xFB31, 0x05D1, kDagesh, 0},
    {0xFB32, 0x05D2, kDagesh, 0}, {0xFB33, 0x05D3, kDagesh, 0}, {0xFB34, 0x05D4, kDagesh, 0},
    {0xFB35, kVav, kDagesh, 0}, {0xFB36, 0x05D6, kDagesh, 0}, {0xFB38, 0x05D8, kDagesh, 0},
    {0xFB39, 0x05D9, kDagesh, 0}, {0xFB3A, kFinalKaf, kDagesh, 0}, {0xFB3B, 0x05DB, kDagesh, 0},
    {0xFB3C, 0x05DC, kDagesh, 0}, {0xFB3E, 0x05DE, kDagesh, 0}, {0xFB40, 0x05E0, kDagesh, 0},
    {0xFB41, 0x05E1, kDagesh, 0}, {0xFB43, 0x05E3, kDagesh, 0}, {0xFB44, 0x05E4, kDagesh, 0},
    {0xFB46, 0x05E6, kDagesh, 0}, {0xFB47, 0x05E7, kDagesh, 0}, {0xFB48, 0x05E8, kDagesh, 0},
    {0xFB49, kShin, kDagesh, 0}, {0xFB4A, kTav, kDagesh, 0}, {0xFB4B, kVav, kHolam, 0},
    {0xFB4C, 0x05D1, 0x05BF, 0}, {0xFB4D, 0x05DB, 0x05BF, 0}, {0xFB4E, 0x05E4, 0x05BF, 0},
};

// Alef … tav in each code: Bwhebb (shin "v", its sin form "f"), the OLB code.
constexpr std::string_view kBwhebbLetters = "abgdhwzxjy$kl~m!ns[@p#cqrvt";
constexpr std::string_view kOlbLetters = "abgdhwzxjyKklMmNnoePpUuqrst";
// The same letters with a dagesh in Bwhebb; a blank where the letter has no such form.
constexpr std::string_view kBwhebbDagesh = " BGDHWZ JY&KL M NS  P CQRVT";
static_assert(kBwhebbLetters.size() == 27 && kOlbLetters.size() == 27 && kBwhebbDagesh.size() == 27);

// The Bwhebb sign of a vowel point or the meteg; 0 for a mark the code does not write.
char bwhebbPoint(char32_t mark) {
    switch (mark) {
    case 0x05B0: return '>';
    case 0x05B1: return '/';
    case 0x05B2: return ']';
    case 0x05B3: return '\\';
    case 0x05B4: return 'i';
    case 0x05B5: return 'e';
    case 0x05B6: return ',';
    case 0x05B7: return ';';
    case 0x05B8: case 0x05C7: return '\'';
    case 0x05B9: case 0x05BA: return '{';
    case 0x05BB: return 'u';
    case 0x05BD: return '(';
    default: return 0;
    }
}

// The marks of one letter in their canonical order (vowels, then dagesh, meteg, shin and sin
// dots), so that any typed order gives one result.
int hebrewMarkOrder(char32_t mark) {
    switch (mark) {
    case 0x05BA: return 19;
    case 0x05BB: return 20;
    case 0x05C7: return 18;
    case kDagesh: return 21;
    case kMeteg: return 22;
    case 0x05BF: return 23;
    case kShinDot: return 24;
    case kSinDot: return 25;
    default: return mark >= 0x05B0 && mark <= 0x05B9 ? static_cast<int>(mark - 0x05B0) + 10 : 230;
    }
}

std::string hebrewBwhebb(char32_t letter, std::vector<char32_t> marks) {
    std::stable_sort(marks.begin(), marks.end(),
                     [](char32_t a, char32_t b) { return hebrewMarkOrder(a) < hebrewMarkOrder(b); });
    const bool dagesh = std::find(marks.begin(), marks.end(), kDagesh) != marks.end();
    std::string points;
    std::vector<char32_t> vowels;
    for (char32_t m : marks)
        if (const char p = bwhebbPoint(m)) {
            points += p;
            if (m != kMeteg) vowels.push_back(m);
        }
    const auto index = static_cast<std::size_t>(letter - kAlef);
    char c = kBwhebbLetters[index];
    if (letter == kShin && std::find(marks.begin(), marks.end(), kSinDot) != marks.end()) c = 'f';
    if (letter == kVav && !dagesh && vowels == std::vector<char32_t>{kHolam}) {
        points.erase(points.find('{'), 1);
        return "A" + points;  // holem waw
    }
    if (letter == kFinalKaf && !dagesh && vowels.size() == 1 && points.size() == 1) {
        if (vowels[0] == kSheva) return "%";
        if (vowels[0] == kQamats || vowels[0] == 0x05C7) return "^";
    }
    if (dagesh) {
        if (c == 'f') c = 'F';
        else if (kBwhebbDagesh[index] != ' ') c = kBwhebbDagesh[index];
    }
    return c + points;
}

// ---- Decoding -------------------------------------------------------------------------------

constexpr char32_t kBadByte = 0xFFFD;

std::vector<char32_t> decodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        char32_t cp = 0;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c >> 5) == 0x6) { cp = c & 0x1F; n = 2; }
        else if ((c >> 4) == 0xE) { cp = c & 0x0F; n = 3; }
        else if ((c >> 3) == 0x1E) { cp = c & 0x07; n = 4; }
        bool ok = n != 0 && i + n <= s.size();
        for (std::size_t k = 1; ok && k < n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc >> 6) == 0x2;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and code points past the last are not text either.
        static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kLeast[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) ok = false;
        out.push_back(ok ? cp : kBadByte);
        i += ok ? n : 1;
    }
    return out;
}

// The Windows-1252 byte of a character, if it has one.
std::optional<char> cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (unsigned b = 0x80; b < 0xA0; ++b)
        if (cp1252ToUnicode(static_cast<unsigned char>(b)) == cp) return static_cast<char>(b);
    return std::nullopt;
}

// One piece of the output; Hebrew pieces and the blanks and hyphens between them are put in
// display order once the whole text is read.
struct Piece {
    enum Kind { Other, Greek, Hebrew, Blank, Hyphen } kind;
    std::string text;
};

void reverseHebrewRuns(std::vector<Piece>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].kind != Piece::Hebrew) continue;
        std::size_t last = i;
        for (std::size_t k = i + 1; k < pieces.size(); ++k) {
            const Piece::Kind kind = pieces[k].kind;
            if (kind == Piece::Hebrew) last = k;
            else if (kind != Piece::Blank && kind != Piece::Hyphen) break;
        }
        std::reverse(pieces.begin() + static_cast<std::ptrdiff_t>(i), pieces.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        i = last;
    }
}

}  // namespace

LegacyCodes legacyCodesOfFont(std::string_view fontFamily) {
    const std::string name = lowerCp1252(fontFamily);
    LegacyCodes codes;
    if (name == "spionic" || name == "sgreek" || name == "grenet") codes.greek = GreekCode::SPIonic;
    if (name == "olbheb") codes.hebrew = HebrewCode::OLB;
    return codes;
}

std::string_view codeName(GreekCode code) {
    switch (code) {
    case GreekCode::Bwgrkn: return "Bwgrkn";
    case GreekCode::SPIonic: return "SPIonic";
    case GreekCode::Beta: return "beta";
    }
    return {};
}
std::string_view codeName(HebrewCode code) { return code == HebrewCode::Bwhebb ? "Bwhebb" : "OLB"; }

LegacyInput unicodeToLegacy(std::string_view utf8, LegacyCodes codes) {
    LegacyInput result;
    const std::vector<char32_t> cps = decodeUtf8(utf8);
    std::vector<Piece> pieces;
    pieces.reserve(cps.size());
    const auto fail = [&result](char32_t cp, std::string_view code) {
        result.unconvertible = cp;
        result.code = code;
        return result;
    };
    const auto afterGreek = [&pieces] { return !pieces.empty() && pieces.back().kind == Piece::Greek; };
    // Beta code writes its signs and Greek punctuation as SPIonic does.
    const bool spionic = codes.greek != GreekCode::Bwgrkn;
    const bool olb = codes.hebrew == HebrewCode::OLB;

    for (std::size_t i = 0; i < cps.size();) {
        const char32_t cp = cps[i];
        char32_t base = 0;
        GreekMarks marks = 0;
        if (greekLetter(cp, base, marks)) {
            for (++i; i < cps.size(); ++i) {
                const GreekMarks m = greekMark(cps[i]);
                if (m == 0) break;
                marks |= m;
            }
            if ((base == kDigamma || base == kCapitalDigamma) && !spionic) return fail(cp, codeName(codes.greek));
            if (codes.greekSmall && isGreekCapital(base)) base += 0x20;
            if (codes.greekSmall && base == kCapitalDigamma) base = kDigamma;
            // σ that ends a word is written as the final sigma, as the texts write it.
            char32_t nextBase = 0;
            GreekMarks nextMarks = 0;
            if (base == kSmallSigma && (i == cps.size() || !greekLetter(cps[i], nextBase, nextMarks))) base = kFinalSigma;
            if (!codes.greekSigns) marks = 0;
            pieces.push_back({Piece::Greek, codes.greek == GreekCode::Beta ? greekBeta(base, marks)
                                            : spionic                    ? greekSPIonic(base, marks)
                                                                         : greekBwgrkn(base, marks)});
            continue;
        }
        if (isHebrewLetter(cp) || (cp >= 0xFB1D && cp <= 0xFB4F)) {
            char32_t letter = cp;
            std::vector<char32_t> hebrewMarks;
            if (!isHebrewLetter(cp)) {
                const auto* form = std::find_if(std::begin(kHebrewForms), std::end(kHebrewForms),
                                                [cp](const HebrewForm& f) { return f.cp == cp; });
                if (form == std::end(kHebrewForms)) return fail(cp, codeName(codes.hebrew));
                letter = form->letter;
                for (char32_t m : {form->mark1, form->mark2})
                    if (m) hebrewMarks.push_back(m);
            }
            for (++i; i < cps.size() && isHebrewMark(cps[i]); ++i) hebrewMarks.push_back(cps[i]);
            pieces.push_back({Piece::Hebrew, olb ? std::string(1, kOlbLetters[letter - kAlef])
                                                 : hebrewBwhebb(letter, std::move(hebrewMarks))});
            continue;
        }
        ++i;
        switch (cp) {
        case kMaqaf: pieces.push_back({Piece::Hebrew, olb ? "-" : "\x83"}); continue;
        case kSofPasuq: pieces.push_back({Piece::Hebrew, olb ? ":" : "`"}); continue;
        case kPaseq:
            if (!olb) pieces.push_back({Piece::Hebrew, "\x9F"});
            continue;
        case 0x0387: pieces.push_back({Piece::Greek, spionic ? ":" : "\\"}); continue;
        case 0x037E: pieces.push_back({Piece::Greek, spionic ? ";" : "?"}); continue;
        case 0x1FBD: case 0x1FBF: case 0x02BC: pieces.push_back({Piece::Greek, spionic ? "'" : "v"}); continue;
        case 0x00B7:  // the middle dot after Greek is its raised stop
            if (afterGreek()) {
                pieces.push_back({Piece::Greek, spionic ? ":" : "\\"});
                continue;
            }
            break;
        case 0x2019:  // the apostrophe after Greek marks an elision
            if (afterGreek()) {
                pieces.push_back({Piece::Greek, spionic ? "'" : "v"});
                continue;
            }
            break;
        default: break;
        }
        if (greekMark(cp) != 0 || (cp >= 0x0370 && cp <= 0x03FF) || (cp >= 0x1F00 && cp <= 0x1FFF))
            return fail(cp, codeName(codes.greek));
        if (cp >= 0x0590 && cp <= 0x05FF) {
            // Hebrew accents that lost their letter are dropped with the others; a lone point is a typing slip.
            if (cp >= 0x0591 && cp <= 0x05AF) continue;
            return fail(cp, codeName(codes.hebrew));
        }
        const std::optional<char> byte = cp1252Byte(cp);
        if (!byte) return fail(cp, {});
        pieces.push_back({*byte == ' ' ? Piece::Blank : *byte == '-' ? Piece::Hyphen : Piece::Other, std::string(1, *byte)});
    }

    reverseHebrewRuns(pieces);
    for (const Piece& piece : pieces) result.text += piece.text;
    return result;
}

// ---- Legacy codes to Unicode, for display ---------------------------------------------------

namespace {

void appendCp1252(std::string& out, char c) { appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c))); }

enum class DisplayCode { Windows1252, Bwgrkn, SPIonic, Bwhebb, OLB };

DisplayCode displayCodeOfFont(std::string_view fontFamily) {
    const std::string name = lowerCp1252(fontFamily);
    if (name == "bwgrkn" || name == "bwgrkl") return DisplayCode::Bwgrkn;
    if (name == "spionic" || name == "sgreek" || name == "grenet") return DisplayCode::SPIonic;
    if (name == "bwhebb") return DisplayCode::Bwhebb;
    if (name == "olbheb") return DisplayCode::OLB;
    return DisplayCode::Windows1252;
}

// ---- Greek

// The small letter of a Latin letter in a Greek code (final sigma "j" in both), or 0.
char32_t greekSmallOf(char c, GreekCode code) {
    if (c == 'j') return kFinalSigma;
    if (code != GreekCode::Bwgrkn && c == 'v') return kDigamma;
    for (char32_t small = 0x03B1; small <= 0x03C9; ++small)
        if (small != kFinalSigma && greekLatin(small, code) == c) return small;
    return 0;
}

// A Greek letter of a code: its base letter (capital for a capital).
char32_t greekLetterOf(char c, GreekCode code) {
    if (c >= 'a' && c <= 'z') return greekSmallOf(c, code);
    if (c < 'A' || c > 'Z') return 0;
    if (c == 'J') return 0x03A3;
    if (code != GreekCode::Bwgrkn && c == 'V') return kCapitalDigamma;
    const char32_t small = greekSmallOf(static_cast<char>(c - 'A' + 'a'), code);
    return small == 0 || small == kDigamma ? 0 : small - 0x20;
}

// The marks of one Bwgrkn sign (after a small letter, or before a capital); 0 for none.
GreekMarks bwgrknMarks(char c) {
    switch (c) {
    case ',': return kAcute;
    case '.': return kGrave;
    case '/': case '=': return kCircumflex;
    case 'v': case '-': case 'V': return kSmooth;
    case '`': case '~': return kRough;
    case ';': case ':': return kSmooth | kAcute;
    case '\'': case '"': return kSmooth | kGrave;
    case '+': return kSmooth | kCircumflex;
    case '[': case '{': return kRough | kAcute;
    case ']': case '}': return kRough | kGrave;
    case '_': return kRough | kCircumflex;
    case '<': return kDiaeresis | kAcute;
    case '>': return kDiaeresis;
    case '|': return kIotaSub;
    default: return 0;
    }
}

GreekMarks spionicMarks(char c) {
    switch (c) {
    case ')': return kSmooth;
    case '(': return kRough;
    case '/': return kAcute;
    case '\\': return kGrave;
    case '=': return kCircumflex;
    case '+': return kDiaeresis;
    case '|': return kIotaSub;
    case '_': return kMacron;
    default: return 0;
    }
}

// The punctuation of a Greek code, or 0.
char32_t greekSign(char c, GreekCode code) {
    // Bwgrkn's apparatus signs and "?" stay as typed: in a searched word they are its markers.
    if (code == GreekCode::Bwgrkn) {
        switch (c) {
        case '(': return U',';
        case ')': case '\\': return 0x0387;
        case '\xC5': return U'.';
        default: return 0;
        }
    }
    switch (c) {
    case ':': return 0x0387;
    case ';': return 0x037E;
    case '\'': return 0x2019;
    default: return 0;
    }
}

// A letter and its marks as one precomposed character where Unicode has one, else the letter
// followed by its combining marks in their canonical order.
void appendGreekLetter(std::string& out, char32_t base, GreekMarks marks) {
    if (marks == 0) {
        appendUtf8(out, base);
        return;
    }
    for (const GreekLetter& row : kPrecomposed)
        if (row.base == base && row.marks == marks) {
            appendUtf8(out, row.cp);
            return;
        }
    appendUtf8(out, base);
    constexpr std::pair<GreekMarks, char32_t> kCombining[] = {
        {kMacron, 0x0304}, {kBreve, 0x0306}, {kDiaeresis, 0x0308}, {kSmooth, 0x0313}, {kRough, 0x0314},
        {kAcute, 0x0301},  {kGrave, 0x0300}, {kCircumflex, 0x0342}, {kIotaSub, 0x0345},
    };
    for (const auto& [mark, cp] : kCombining)
        if (marks & mark) appendUtf8(out, cp);
}

std::string greekToUnicode(std::string_view text, GreekCode code) {
    const auto marksOf = [code](char c) { return code == GreekCode::Bwgrkn ? bwgrknMarks(c) : spionicMarks(c); };
    std::string out;
    char32_t base = 0;  // the letter waiting for the signs after it
    GreekMarks marks = 0;
    const auto flush = [&] {
        if (base) appendGreekLetter(out, base, marks);
        base = 0;
        marks = 0;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (const char32_t letter = greekLetterOf(c, code)) {
            flush();
            base = letter;
            continue;
        }
        if (marksOf(c)) {
            // Signs that begin a word and stand before a capital are the capital's.
            std::size_t end = i;
            GreekMarks run = 0;
            for (; end < text.size() && marksOf(text[end]); ++end) run |= marksOf(text[end]);
            const char32_t next = end < text.size() ? greekLetterOf(text[end], code) : 0;
            if (base == 0 && (isGreekCapital(next) || next == kCapitalDigamma)) {
                base = next;
                marks = run;
                i = end;
                continue;
            }
            if (base) {
                marks |= run;
                i = end - 1;
                continue;
            }
        }
        flush();
        if (const char32_t sign = greekSign(c, code)) appendUtf8(out, sign);
        else appendCp1252(out, c);
    }
    flush();
    return out;
}

// ---- Hebrew

// The point of a Bwhebb sign (the font's second key for a point included), or 0.
char32_t bwhebbPointOf(char c) {
    constexpr std::pair<char, char> kSecondKeys[] = {
        {'"', '\''}, {':', ';'}, {'<', ','}, {'.', '>'}, {'E', 'e'}, {'I', 'i'},
        {'U', 'u'},  {'?', '/'}, {'}', ']'}, {'|', '\\'}, {'o', '{'}, {'O', '{'},
    };
    for (const auto& [second, first] : kSecondKeys)
        if (c == second) c = first;
    for (char32_t mark = 0x05B0; mark <= 0x05C7; ++mark)
        if (bwhebbPoint(mark) == c) return mark;
    return 0;
}

// One Hebrew letter of a legacy code with the marks it carries; nothing for another byte.
struct HebrewUnit {
    char32_t letter = 0;
    std::vector<char32_t> marks;
};

HebrewUnit hebrewUnitOf(char c, HebrewCode code) {
    HebrewUnit u;
    if (code == HebrewCode::OLB) {
        if (const auto at = kOlbLetters.find(c); at != std::string_view::npos) u.letter = kAlef + static_cast<char32_t>(at);
        else if (c == 'c') u = {kShin, {kSinDot}};
        else if (c == 'S') u = {kShin, {kSinDot}};
        else if (c == 'V') u = {kShin, {kShinDot}};
        else if (c >= 'A' && c <= 'Z') return hebrewUnitOf(static_cast<char>(c - 'A' + 'a'), code);
        return u;
    }
    switch (c) {
    case 'v': return {kShin, {kShinDot}};
    case 'f': return {kShin, {kSinDot}};
    case 'V': return {kShin, {kDagesh, kShinDot}};
    case 'F': return {kShin, {kDagesh, kSinDot}};
    case 'A': return {kVav, {kHolam}};
    case 'X': return {0x05D7, {}};
    case '%': return {kFinalKaf, {kSheva}};
    case '^': return {kFinalKaf, {kQamats}};
    default: break;
    }
    if (const auto at = kBwhebbLetters.find(c); at != std::string_view::npos) u.letter = kAlef + static_cast<char32_t>(at);
    else if (const auto d = kBwhebbDagesh.find(c); c != ' ' && d != std::string_view::npos)
        u = {kAlef + static_cast<char32_t>(d), {kDagesh}};
    return u;
}

// The separators a Hebrew run reads through.
char32_t hebrewSeparator(char c, HebrewCode code) {
    if (code == HebrewCode::OLB) return c == ':' ? kSofPasuq : c == '-' ? kMaqaf : 0;
    switch (c) {
    case '`': return kSofPasuq;
    case '-': case '\x83': return kMaqaf;
    case '\x9F': return kPaseq;
    default: return 0;
    }
}

// Letters in display order (the last letter first, each followed by its points) turned into
// reading order, the marks of each letter in their canonical order; the bytes of cantillation
// accents are left out.
std::string hebrewToUnicode(std::string_view text, HebrewCode code) {
    std::vector<Piece> pieces;
    std::vector<std::vector<char32_t>> marks;  // of each piece
    const auto push = [&](Piece::Kind kind, char32_t cp, std::vector<char32_t> m = {}) {
        std::string s;
        appendUtf8(s, cp);
        pieces.push_back({kind, std::move(s)});
        marks.push_back(std::move(m));
    };
    for (char c : text) {
        if (HebrewUnit unit = hebrewUnitOf(c, code); unit.letter) {
            push(Piece::Hebrew, unit.letter, std::move(unit.marks));
            continue;
        }
        if (const char32_t sep = hebrewSeparator(c, code)) {
            push(Piece::Hebrew, sep);
            continue;
        }
        if (code == HebrewCode::Bwhebb) {
            if (const char32_t point = bwhebbPointOf(c)) {
                if (!pieces.empty() && pieces.back().kind == Piece::Hebrew) marks.back().push_back(point);
                continue;
            }
            // The accents' bytes draw marks in the font: they are not shown here.
            if (static_cast<unsigned char>(c) >= 0x80 || c == '_' || c == '+' || c == '=') continue;
        }
        push(c == ' ' ? Piece::Blank : Piece::Other, cp1252ToUnicode(static_cast<unsigned char>(c)));
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::stable_sort(marks[i].begin(), marks[i].end(),
                         [](char32_t a, char32_t b) { return hebrewMarkOrder(a) < hebrewMarkOrder(b); });
        for (char32_t m : marks[i]) appendUtf8(pieces[i].text, m);
    }
    reverseHebrewRuns(pieces);
    std::string out;
    for (const Piece& piece : pieces) out += piece.text;
    return out;
}

}  // namespace

std::string legacyToUnicode(std::string_view text, std::string_view fontFamily) {
    switch (displayCodeOfFont(fontFamily)) {
    case DisplayCode::Bwgrkn: return greekToUnicode(text, GreekCode::Bwgrkn);
    case DisplayCode::SPIonic: return greekToUnicode(text, GreekCode::SPIonic);
    case DisplayCode::Bwhebb: return hebrewToUnicode(text, HebrewCode::Bwhebb);
    case DisplayCode::OLB: return hebrewToUnicode(text, HebrewCode::OLB);
    case DisplayCode::Windows1252: break;
    }
    return cp1252ToUtf8(text);
}

}  // namespace orvanel
