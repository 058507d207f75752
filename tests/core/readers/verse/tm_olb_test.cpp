#include "core/readers/verse/tm_olb.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

TEST(TmVerseForDisplay, ReversesThenMapsLettersAndFinalForms) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"", ":"},
        {"br`syt", ":tysarb"},
        // Genesis 1:1: final mem and final tsade where a word ended; the closing "." becomes the sof
        // pasuq, on the left of the line in display order.
        {"br`syt br` `lhym `t hsmym v`t h`r&.", ":Urah taw Mymsh ta Myhla arb tysarb"},
        // "&" after a blank (a word's last letter) is "U", elsewhere "u".
        {"x& &y", ":yu Ux"},
        // The verse's last word comes first (after the sof pasuq) and has no blank before it: no final form.
        {"a m", ":m a"},
        {"a k", ":k a"},
        {"a p", ":p a"},
        {"a n", ":n a"},
        {"a &", ":u a"},
        {"m a", ":a M"},
        {"k a", ":a K"},
        {"p a", ":a P"},
        {"n a", ":a N"},
        // A letter before a former "." is a last letter too.
        {"m.x", ":x M"},
        // Letter case is ignored: "J" and "V" are mapped like "j" and "v".
        {"j", ":e"},
        {"J", ":e"},
        {"vV", ":ww"},
        {"a V", ":w a"},
        {"M k", ":k M"},
        // "+" ends as "j", not "e"; "$" is "o".
        {"+j$", ":oej"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tmVerseForDisplay(c.stored), c.shown) << c.stored;
    }
}

}  // namespace
}  // namespace orvanel
