#include "core/catalogue/unicode_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanel {
namespace {

// The source is UTF-8: the Greek and Hebrew literals below are the bytes a field hands over.
struct Case {
    std::string typed;
    std::string first;   // in Bwgrkn / Bwhebb
    std::string second;  // in SPIonic / OLB
};

std::string convert(const std::string& typed, LegacyCodes codes) {
    const LegacyInput in = unicodeToLegacy(typed, codes);
    EXPECT_FALSE(in.unconvertible) << typed << ": U+" << std::hex << static_cast<unsigned>(in.unconvertible.value_or(0));
    return in.text;
}

TEST(UnicodeInput, GreekWordsInBothCodes) {
    const std::vector<Case> cases = {
        {"λόγος", "lo,goj", "lo/goj"},
        {"ἀρχῇ", "avrch/|", "a)rxh=|"},
        {"ἐν", "evn", "e)n"},
        {"Ἰησοῦς", "VIhsou=j", ")Ihsou=j"},
        {"ὁ", "o`", "o("},
        {"Ὅτι", "[Oti", "(/Oti"},
        {"ᾧ", "w_|", "w(=|"},
        {"ῥῆμα", "r`h=ma", "r(h=ma"},
        {"ξύλον χωρίς", "xu,lon cwri,j", "cu/lon xwri/j"},
        {"πρωΐ", "prwi<", "prwi/+"},
        {"Ϊσ", "I>j", "I+j"},
        // a word typed with σ at its end gets its final sigma; σ inside a word stays
        {"λογοσ σοφια", "logoj sofia", "logoj sofia"},
        // monotonic: the tonos is the acute
        {"λόγος άνθρωπος", "lo,goj a,nqrwpoj", "lo/goj a/nqrwpoj"},
        // punctuation of Greek: raised stop, question mark, elision
        {"λόγος· τίς\xCD\xBE δι’ αὐτοῦ", "lo,goj\\ ti,j? div auvtou=", "lo/goj: ti/j; di' au)tou="},
        // Latin prefixes, digits and ASCII signs stay as typed
        {"na λόγος", "na lo,goj", "na lo/goj"},
        {")λογος ^λογ? 3", ")logoj ^log? 3", ")logoj ^log? 3"},
        // length marks have no sign in Bwgrkn
        {"ᾱ̓", "av", "a)_"},
        {"ϝ", "", "v"},
    };
    for (const Case& c : cases) {
        if (!c.first.empty()) {
            EXPECT_EQ(convert(c.typed, {GreekCode::Bwgrkn}), c.first) << c.typed;
        }
        EXPECT_EQ(convert(c.typed, {GreekCode::SPIonic}), c.second) << c.typed;
    }
}

TEST(UnicodeInput, GreekInBetaCode) {
    const LegacyCodes beta{GreekCode::Beta};
    EXPECT_EQ(convert("μῆνιν ἄειδε θεὰ Πηληϊάδεω Ἀχιλῆος", beta), "mh=nin a)/eide qea\\ *phlhi+a/dew *)axilh=os");
    EXPECT_EQ(convert("ὃς Ϝ", beta), "o(\\s *v");
}

TEST(UnicodeInput, GreekWithoutSigns) {
    const LegacyCodes bare{GreekCode::Bwgrkn, HebrewCode::Bwhebb, false};
    EXPECT_EQ(convert("ἀρχῇ@n* / ἐν-λόγος", bare), "arch@n* / en-logoj");
    EXPECT_EQ(convert("Ἰησοῦς", {GreekCode::SPIonic, HebrewCode::Bwhebb, false}), "Ihsouj");
}

// A search that compares in small letters takes Greek capitals as small ones, a closing
// capital sigma as the final sigma; the other codes keep their capitals.
TEST(UnicodeInput, GreekCapitalsWrittenSmallForSearches) {
    LegacyCodes small;
    small.greekSmall = true;
    EXPECT_EQ(convert("ΛΟΓΟΣ", small), "logoj");
    EXPECT_EQ(convert("ΘΕΟΥ ΣΟΦΙΑ", small), "qeou sofia");
    EXPECT_EQ(convert("Ἰησοῦς ΘΕΆ", small), "ivhsou=j qea,");
    LegacyCodes spionic{GreekCode::SPIonic};
    spionic.greekSmall = true;
    EXPECT_EQ(convert("ΛΌΓΟΣ", spionic), "lo/goj");
    EXPECT_EQ(convert("ΛΟΓΟΣ", {}), "LOGOS");
}

TEST(UnicodeInput, PrecomposedAndCombiningGreekGiveOneResult) {
    // ἀρχῇ: precomposed (ῇ U+1FC7), decomposed in canonical order, and with its marks shuffled;
    // λόγος with the tonos letter (U+03CC) and the oxia letter (U+1F79).
    const std::vector<std::string> spellings = {
        "\xE1\xBC\x80\xCF\x81\xCF\x87\xE1\xBF\x87",
        "\xCE\xB1\xCC\x93\xCF\x81\xCF\x87\xCE\xB7\xCD\x82\xCD\x85",
        "\xCE\xB1\xCC\x93\xCF\x81\xCF\x87\xCE\xB7\xCD\x85\xCD\x82",
    };
    for (const std::string& s : spellings) EXPECT_EQ(convert(s, {}), "avrch/|");
    EXPECT_EQ(convert("\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82", {}), "lo,goj");
    EXPECT_EQ(convert("\xCE\xBB\xE1\xBD\xB9\xCE\xB3\xCE\xBF\xCF\x82", {}), "lo,goj");
    EXPECT_EQ(convert("\xCE\xBB\xCE\xBF\xCC\x81\xCE\xB3\xCE\xBF\xCF\x82", {}), "lo,goj");
}

TEST(UnicodeInput, HebrewWordsInDisplayOrder) {
    const LegacyCodes bwhebb{GreekCode::Bwgrkn, HebrewCode::Bwhebb};
    const LegacyCodes olb{GreekCode::Bwgrkn, HebrewCode::OLB};
    const std::vector<Case> cases = {
        {"בְּרֵאשִׁית", "tyviareB>", "tysarb"},
        {"בראשית", "tyvarb", "tysarb"},
        {"בְּרֵאשִׁית בָּרָא", "ar'B' tyviareB>", "arb tysarb"},
        // final letters
        {"אֱלֹהִים", "~yhil{a/", "Myhla"},
        {"הָאָרֶץ׃", "`#r,a'h'", ":Urah"},
        {"מֶלֶךְ לְךָ כּוֹכָבֶיךָ", "^yb,k'AK ^l> %l,m,", "Kybkwk Kl Klm"},
        {"ן ף", "@ !", "P N"},
        // dagesh as a capital, holem waw, shuruq, shin and sin
        {"שָׁלוֹם טוֹב וּ", "W bAj ~Alv'", "w bwj Mwls"},
        {"יִשָּׂא שׁ שׂ שּׁ", "V f v aF'yi", "s s s asy"},
        // no dagesh form: the dagesh goes
        {"אּ", "a", "a"},
        // maqaf, and the ASCII hyphen between two words, belong to the run
        {"עַל־פְּנֵי", "yneP>\x83l[;", "ynp-le"},
        {"על-פני", "ynp-l[", "ynp-le"},
        // accents are dropped; a Latin prefix stays in front
        {"בְּרֵאשִׁ֖ית", "tyviareB>", "tysarb"},
        {"tm בראשית", "tm tyvarb", "tm tysarb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(convert(c.typed, bwhebb), c.first) << c.typed;
        EXPECT_EQ(convert(c.typed, olb), c.second) << c.typed;
    }
}

TEST(UnicodeInput, PrecomposedAndCombiningHebrewGiveOneResult) {
    // בְּרֵאשִׁית with bet-dagesh and shin-dot presentation forms, and with the dagesh typed after
    // the shewa and the shin dot before the hiriq.
    EXPECT_EQ(convert("\xEF\xAC\xB1\xD6\xB0\xD7\xA8\xD6\xB5\xD7\x90\xEF\xAC\xAA\xD6\xB4\xD7\x99\xD7\xAA", {}),
              "tyviareB>");
    EXPECT_EQ(convert("\xD7\x91\xD6\xB0\xD6\xBC\xD7\xA8\xD6\xB5\xD7\x90\xD7\xA9\xD7\x81\xD6\xB4\xD7\x99\xD7\xAA", {}),
              "tyviareB>");
}

TEST(UnicodeInput, LatinTextStaysWindows1252) {
    EXPECT_EQ(convert("J\xC3\xA9sus \xC5\x93uvre \xE2\x80\x99", {}), "J\xE9sus \x9Cuvre \x92");
    EXPECT_EQ(convert("", {}), "");
}

TEST(UnicodeInput, CharactersWithoutEquivalentAreNamed) {
    struct Bad {
        std::string typed;
        LegacyCodes codes;
        char32_t character;
        std::string code;
    };
    const std::vector<Bad> cases = {
        {"λόγοϝ", {GreekCode::Bwgrkn}, 0x03DD, "Bwgrkn"},
        {"ϡ", {GreekCode::SPIonic}, 0x03E1, "SPIonic"},
        {"גֵּרְשׁ׳", {GreekCode::Bwgrkn, HebrewCode::OLB}, 0x05F3, "OLB"},
        {"\xCC\x81" "a", {}, 0x0301, "Bwgrkn"},       // an accent with no letter
        {"\xD6\xB0", {}, 0x05B0, "Bwhebb"},           // a point with no letter
        {"λόγος жизнь", {}, 0x0436, ""},
        {"\xCE\xBB\xFF", {}, 0xFFFD, ""},            // not UTF-8
        {"\xC0\xAF", {}, 0xFFFD, ""},                // overlong
    };
    for (const Bad& b : cases) {
        const LegacyInput in = unicodeToLegacy(b.typed, b.codes);
        ASSERT_TRUE(in.unconvertible) << b.typed;
        EXPECT_EQ(*in.unconvertible, b.character) << b.typed;
        EXPECT_EQ(in.code, b.code) << b.typed;
    }
}

TEST(UnicodeInput, CodesOfTheFieldFont) {
    EXPECT_EQ(legacyCodesOfFont("SPIOnic").greek, GreekCode::SPIonic);
    EXPECT_EQ(legacyCodesOfFont("Grenet").greek, GreekCode::SPIonic);
    EXPECT_EQ(legacyCodesOfFont("Sgreek").greek, GreekCode::SPIonic);
    EXPECT_EQ(legacyCodesOfFont("Bwgrkn").greek, GreekCode::Bwgrkn);
    EXPECT_EQ(legacyCodesOfFont("OLBHEB").hebrew, HebrewCode::OLB);
    EXPECT_EQ(legacyCodesOfFont("Bwhebb").hebrew, HebrewCode::Bwhebb);
    const LegacyCodes plain = legacyCodesOfFont("Times New Roman");
    EXPECT_EQ(plain.greek, GreekCode::Bwgrkn);
    EXPECT_EQ(plain.hebrew, HebrewCode::Bwhebb);
}

}  // namespace
}  // namespace orvanel

namespace orvanel {
namespace {

TEST(LegacyToUnicode, TheLettersEachFontDraws) {
    struct Shown {
        std::string font, legacy, letters;
    };
    const std::vector<Shown> cases = {
        {"Bwgrkn", "lo,goj", "λόγος"},
        {"SPIonic", "lo/goj", "λόγος"},
        {"Bwgrkn", "avrch/|", "ἀρχῇ"},
        {"Bwgrkn", "VIhsou=j", "Ἰησοῦς"},
        {"SPIonic", ")Ihsou=j", "Ἰησοῦς"},
        {"Bwgrkn", "[Oti", "Ὅτι"},
        {"SPIonic", "(/Oti", "Ὅτι"},
        // ξ and χ are crossed between the codes; Sgreek is SPIonic, the font name's case is no matter
        {"Bwgrkn", "xu,lon cwri,j", "ξύλον χωρίς"},
        {"sgreek", "cu/lon xwri/j", "ξύλον χωρίς"},
        // a search's markers and digits stay as typed
        {"Bwgrkn", "lo?oj ^log 3", "λο?ος ^λογ 3"},
        // Hebrew in reading order, each letter's points in their canonical order
        {"Bwhebb", "tyviareB>", "\u05D1\u05B0\u05BC\u05E8\u05B5\u05D0\u05E9\u05B4\u05C1\u05D9\u05EA"},
        {"Bwhebb", "~yhil{a/", "\u05D0\u05B1\u05DC\u05B9\u05D4\u05B4\u05D9\u05DD"},
        {"OLBHEB", "tysarb", "\u05D1\u05E8\u05D0\u05E9\u05D9\u05EA"},
        // other fonts: the Windows-1252 text
        {"Times New Roman", "p\xE8re lo,goj", "père lo,goj"},
    };
    for (const Shown& c : cases) EXPECT_EQ(legacyToUnicode(c.legacy, c.font), c.letters) << c.font << " " << c.legacy;
}

// Shown and typed again, a word comes back as it was: the display is the typing's inverse.
TEST(LegacyToUnicode, TypingTheShownLettersGivesTheWordBack) {
    struct Word {
        std::string font, legacy;
        LegacyCodes codes;
    };
    const LegacyCodes bw{GreekCode::Bwgrkn, HebrewCode::Bwhebb};
    const LegacyCodes sp{GreekCode::SPIonic, HebrewCode::OLB};
    const std::vector<Word> words = {
        {"Bwgrkn", "VEn avrch/| h+n o` lo,goj", bw},
        {"Bwgrkn", "prwi< w_| r`h=ma", bw},
        {"SPIonic", "e)n a)rxh=| h)=n o( lo/goj", sp},
        {"SPIonic", "prwi/+ w(=| r(h=ma", sp},
        {"Bwhebb", "#r,a'h'w> ~yhil{a/ ar'B' tyviareB>", bw},
        {"Bwhebb", "\x83lK' fy[i", bw},
        {"OLBHEB", "Mwls Myhla", sp},
    };
    for (const Word& w : words) {
        const std::string shown = legacyToUnicode(w.legacy, w.font);
        EXPECT_EQ(convert(shown, w.codes), w.legacy) << w.font << " " << w.legacy << " shown as " << shown;
    }
}

}  // namespace
}  // namespace orvanel
