#include "core/catalogue/encodings.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanel {
namespace {

using test::W;

struct Case {
    std::string in;
    std::string out;
};

TEST(Encodings, EnleveAccentsNA27) {
    const Case cases[] = {
        {"", ""},
        {"lo,goj", "logoj"},
        {"Lo,goj( e)n a)rch=|", "Logoj( e)n a)rch"},
        {"\xC5\xC8\xCE\xD0&|<;[]-~\\`/=.,", ""},
        {"Lev 1:1 Rev 2:3", "Le 1:1 Re 2:3"},
        {"\xE5\xE8\xF0", "\xE5\xE8\xF0"},  // small letters of the marks stay
    };
    for (const auto& c : cases) EXPECT_EQ(fctEnleveAccentsNA27(c.in), c.out) << c.in;
}

TEST(Encodings, BWtoSPIonic) {
    const Case cases[] = {
        {"", ""},
        // "v" becomes ")" before the later deletion of "v" can see it
        {"vavrch,", ")a)rxh/"},
        // "/" becomes "=" before "," becomes "/", so the two accents stay apart
        {"lo,goj/", "lo/gos="},
        // the backquote is the last step: the rough breathing "(" it yields is final
        {"`o~", "(o("},
        {"\xC5_+\\", ""},
        {"Cc[.", "xx(/"},
        {"\xE7", "\xE7"},
    };
    for (const auto& c : cases) EXPECT_EQ(fctBWtoSPIonic(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace orvanel
