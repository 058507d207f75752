#include "core/concordance/concordance.h"
#include "core/hebrew/strong_tools.h"
#include "core/query/filters.h"
#include "core/shell/result_list.h"
#include "core/text/counts.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

// The noun after a count agrees with it: singular for 0 and 1, plural from 2.
TEST(Counts, NounsAgreeWithTheirNumbers) {
    const struct {
        std::string written, expected;
    } cases[] = {
        {counted(0, "forme"), "0 forme"},
        {counted(1, "forme"), "1 forme"},
        {counted(2, "forme"), "2 formes"},
        {counted(1, W("verset trouvé"), W("versets trouvés")), W("1 verset trouvé")},
        {counted(12, W("verset trouvé"), W("versets trouvés")), W("12 versets trouvés")},
        {agreeing(1, "occurrence"), "occurrence"},
        {agreeing(3, "occurrence"), "occurrences"},
        // The program's own count lines.
        {formsCaption(1), " 1 forme"},
        {formsCaption(2), " 2 formes"},
        {lsgOccurrenceCaption(1), W("1 verset trouvé (LSG)")},
        {lsgOccurrenceCaption(0), W("0 verset trouvé (LSG)")},
        {query::versesText(1), "1 verset."},
        {concordance::countLabel(1, 1), " 1 occurrence dans  1 verset"},
        {concordance::countLabel(0, 0), " 0 occurrences dans  0 versets"},
        {concordance::countLabel(2, 1), " 2 occurrences dans  1 verset"},
        {concordance::countLabel(concordance::Wording::Plain, 1, 1), "1 occurrence dans 1 verset."},
        {concordance::countLabel(concordance::Wording::Comma, 3, 2), "3 occurrences, dans 2 versets."},
        {concordance::countLabel(concordance::Wording::Passages, 0, 1), W("1 passage trouvé.")},
        {resultListText("Dieu", {"Jean 1:1", 1, 1, {}}), W("Résultat pour \"Dieu\": 1 occurrence dans 1 verset : Jean 1:1.")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

}  // namespace
}  // namespace orvanel
