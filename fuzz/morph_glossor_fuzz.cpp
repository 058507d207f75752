// The Morph Glossor over fuzzed parsed and plain texts: the lemma's items and forms, a form's
// code, the one-pass occurrences of all forms and the paradigm page.
#include "core/wordstudy/morph_glossor.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: the lemma line, then the parsed text; the plain text is the parsed text itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view lemma = fields.line();
    const std::string_view text = fields.rest();
    folder.put(kNa27Parsed, text);

    const LemmaSearch s = morphGlossorSearch(folder.data(), lemma);
    for (const auto& f : s.forms) fuzz::check(!f.empty() && formCode(s, f).has_value());
    const FormConcordance c = fctConcordanceNA272(text, s.forms);
    fuzz::check(c.perForm.size() == s.forms.size());
    std::vector<ParadigmForm> rows;
    for (std::size_t i = 0; i < s.forms.size(); ++i)
        rows.push_back({s.forms[i], std::string(lemma), formReferenceList(c.perForm[i].labels)});
    fuzz::check(paradigmPage(rows).ends_with("</table></body></html>"));
    for (const auto& p : c.perForm)
        for (const auto& l : p.labels) (void)versePlaceForLabel(l);
    return 0;
}
