#include "core/catalogue/encodings.h"
#include "core/text/cp1252.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace orvanel {
namespace {

using test::W;

struct Case {
    std::string in;
    std::string out;
};

void expectCases(std::string (*f)(std::string_view), const std::vector<Case>& cases) {
    for (const auto& c : cases) EXPECT_EQ(f(c.in), c.out) << "input: " << c.in;
}

TEST(Encodings, EnleveAccentsNA27) {
    expectCases(fctEnleveAccentsNA27, {
        {"", ""},
        {"Lo,goj( e)n a)rch=|", "Logoj( e)n a)rch"},
        {"\xC5\xC8\xCE\xD0&|<;[]-~\\`/=.,", ""},
        // a book key loses its "v"; digits and ":" stay
        {"Lev 1:1 Rev 2:3", "Le 1:1 Re 2:3"},
        // the small letters of the marks are not marks
        {"\xE5\xE8\xEE\xF0", "\xE5\xE8\xEE\xF0"},
        {"!logoj<", "!logoj"},
        // the breathing with the circumflex goes too, capitals stay
        {"h+n( +Hn", "hn( Hn"},
        {"ou_toj ei_j", "outoj eij"},
    });
}

TEST(Encodings, EnleverAccentsNA7DeletesThenLowerCases) {
    expectCases(fctEnleverAccentsNA7, {
        {"", ""},
        {"VIhsou/j", "ihsouj"},
        {"\xC5(;\xC8\xD0\\\xCE&,:*\xE7-'vV~@#$%^)_][./`|=", ""},
        // ":" of the verse label goes too; blanks and digits stay
        {"Mat 1:1 Bi,bloj", "mat 11 bibloj"},
        // lower-casing comes last: a capital "Ç" survives as the "ç" deleted before
        {"\xC7" "A", "\xE7" "a"},
        // "<" stays; the breathing with the circumflex goes, so "h+n" and "+Hn" read "hn"
        {"a<+", "a<"},
        {"h+n +Hn", "hn hn"},
    });
}

TEST(Encodings, EnleveAccentsGreekNT) {
    expectCases(fctEnleveAccentsGreekNT, {
        {"", ""},
        {"*)Iwa/nnhj", "Iwannhj"},
        {"a(=\\_-b", "ab"},
        // the look-up key keeps its "<"; this is how the form key "LOGOS<" is built
        {"LOGOS<", "LOGOS<"},
        {"a|\xE9", "a|\xE9"},
    });
}

TEST(Encodings, SPtoBW) {
    expectCases(fctSPtoBW, {
        {"", ""},
        {"lo/goj", "logoj"},
        {")/Abra(a/m", "Abraam"},
        {"))//(==\\_", ""},
        {"a|b\xE9", "a|b\xE9"},
    });
}

TEST(Encodings, BWtoSPIonic) {
    expectCases(fctBWtoSPIonic, {
        {"", ""},
        // "v" becomes ")" before the later deletion of "v" can see it
        {"vavrch,", ")a)rxh/"},
        // "/" becomes "=" before "," becomes "/", so the two accents stay apart
        {"lo,goj/", "lo/gos="},
        // the backquote is the last step, after "~" became "("
        {"`o~", "(o("},
        {"\xC5_+\\", ""},
        {"Cc[.x", "xx(/x"},
        {"Vabra,am", ")abra/am"},
        {"\xE7", "\xE7"},
    });
}

TEST(Encodings, BWtoOLB) {
    expectCases(fctBWtoOLB, {
        {"", ""},
        {"~yhla", "Myhla"},
        // "s" becomes "o" before "f" becomes "s": samekh and sin stay apart
        {"fs", "so"},
        {"tyvarb", "tysarb"},
        {"c#@!", "uUPN"},
        {"$%^&", "KKKK"},
        {"[+.A", "ejw"},
        {"\xE9-", "\xE9-"},
    });
}

TEST(Encodings, WHMtoBW) {
    expectCases(fctWHMtoBW, {
        {"", ""},
        // the reversed transliteration of the first word of Genesis
        {"TYI$)\"R:.B", "tyvarb"},
        // a last letter takes its final form
        {"MYIHOLE:)", "~yhla"},
        {"  KEL\"EM  ", "$lm"},
        {"NFY.IB", "!yb"},
        {"CER)F", "#ra"},
        {"PO(", "@["},
        // a single letter keeps its plain form
        {"K", "k"},
        {"W:", "w"},
        // vowels go before ")" and "&" become alef "a" and sin "f"
        {"A:)", "a"},
        {"&FR", "fr"},
        // digits (accents) and separators go; the maqqef stays
        {"-L(A03", "-l["},
        {"+O/**B", "jb"},
        {"#X", "vx"},
    });
}

TEST(Encodings, ConvBHSLXX) {
    expectCases(fctConvBHSLXX, {
        {"", ""},
        {"   ", ""},
        {"TY$)R/B", "tyvarb"},
        {"MYHL) )RB TY$)R/B", "~yhla arb tyvarb"},
        // "#" becomes "x" before " c" becomes " #"
        {"CR) C( #", "#ra #[ x"},
        {"X M N K P", "x ~ ! k p"},
        // the first letter takes its final form even alone
        {"*K.=", "$"},
        {" M ", "~"},
        {"+&", "jf"},
    });
}

TEST(Encodings, EnleverCantillation) {
    std::string allMarks;
    for (int b = 0x80; b < 0x100; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            allMarks += static_cast<char>(b);
    expectCases(fctEnleverCantillation, {
        {"", ""},
        // "A" becomes "w" before lower-casing could make it an alef
        {"A", "w"},
        {"hr;\xDE" "AT", "hrwt"},
        {"B", "b"},
        {"%^&", "$$$"},
        {"\x83", "-"},
        {"<_=+.:;", ""},
        // capital-looking marks go as their small forms
        {"\xDE\xDB\x9F\xC8", ""},
        // every sign above 0x7F is a mark, except the maqqef
        {allMarks, "-"},
        // the vowel points, the meteg and the sof pasuq go; the maqqef stays
        {"a(`-b", "a-b"},
        {"'\",>eiuo{/?]}\\|EIUO", ""},
        {"`#r,a'h' taew> ~yim;V'h; tae ~yhil{a/ ar'B' tyviareB>", "#rah taw ~ymvh ta ~yhla arb tyvarb"},
        {"~yh\xE5la \xE4" "B", "~yhla b"},
    });
}

TEST(Encodings, AccentsHTML) {
    expectCases(fctAccentsHTML, {
        {"", ""},
        {W("Genèse"), "Gen&egrave;se"},
        {W("àâäÀéèëêÉÈÊîïôöüûùçÇ"),
         "&agrave;&acirc;&auml;&Agrave;&eacute;&egrave;&euml;&ecirc;&Eacute;&Egrave;&Ecirc;"
         "&icirc;&iuml;&ocirc;&ouml;&uuml;&ucirc;&ugrave;&ccedil;&Ccedil;"},
        {W("‹«»"), "\"\"\""},
        {W("l’ami"), "l&#8217;ami"},
        {"a~ b", "a, b"},
        // "--" is replaced without reading back what it wrote
        {"a---b", "a--b"},
        {"a~-b", "a,-b"},
        {W("Å"), ""},
        {W("ñËœÿ"), W("ñËœÿ")},
    });
}

// The compiled chains give the same text as running the tables step by step.
TEST(Encodings, CompiledChainsMatchTheirTables) {
    std::mt19937 rng(12345);
    std::string alphabet = "abcdefijkmnopsuvwxyzACVA ()/\\=_-+*:;.,`~|<>[]!@#$%^&'\"0123456789";
    for (int b = 0x80; b < 0x100; ++b) alphabet += static_cast<char>(b);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> len(0, 40);

    auto lower = [](std::string s) { return lowerCp1252(s); };
    struct Pair {
        const char* name;
        std::string (*f)(std::string_view);
        std::function<std::string(const std::string&)> reference;
    };
    const Pair pairs[] = {
        {"NA27", fctEnleveAccentsNA27, [](const std::string& s) { return applied(s, chains::kEnleveAccentsNA27); }},
        {"NA7", fctEnleverAccentsNA7, [&](const std::string& s) { return lower(applied(s, chains::kEnleverAccentsNA7)); }},
        {"GreekNT", fctEnleveAccentsGreekNT, [](const std::string& s) { return applied(s, chains::kEnleveAccentsGreekNT); }},
        {"SPtoBW", fctSPtoBW, [](const std::string& s) { return applied(s, chains::kSPtoBW); }},
        {"BWtoSPIonic", fctBWtoSPIonic, [](const std::string& s) { return applied(s, chains::kBWtoSPIonic); }},
        {"BWtoOLB", fctBWtoOLB, [](const std::string& s) { return applied(s, chains::kBWtoOLB); }},
        {"Cantillation", fctEnleverCantillation, [&](const std::string& s) {
             return applied(lower(applied(s, chains::kCantillationFirst)), chains::kCantillation);
         }},
        {"AccentsHTML", fctAccentsHTML, [](const std::string& s) { return applied(s, chains::kAccentsHTML); }},
    };
    for (int i = 0; i < 300; ++i) {
        std::string s(static_cast<std::size_t>(len(rng)), ' ');
        for (char& c : s) c = alphabet[pick(rng)];
        for (const auto& p : pairs) EXPECT_EQ(p.f(s), p.reference(s)) << p.name << " on " << s;
    }
}

}  // namespace
}  // namespace orvanel
