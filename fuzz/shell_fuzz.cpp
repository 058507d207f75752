// The shell's readers of outside text: the update check's version page, the note files and
// the note references, the search box (its go button and its keys), the dictionary box's
// encyclopedia request and the result list's line.
#include "core/shell/dictionary_box.h"
#include "core/shell/notes.h"
#include "core/shell/result_list.h"
#include "core/shell/search_box.h"
#include "core/shell/update_check.h"
#include "core/text/cp1252.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: byte choosing what runs, lines a, b, c, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const unsigned char choice = fields.byte();
    const std::string_view a = fields.line();
    const std::string_view b = fields.line();
    const std::string_view c = fields.line();
    const std::string_view text = fields.rest();

    switch (choice % 5) {
    case 0: {
        const auto page = pageVersion(text);
        const auto result = checkUpdate(text, kProgramVersion);
        fuzz::check(page.has_value() == result.has_value());
        // The notice asks exactly when the check found a newer version.
        if (result) fuzz::check(updateNotice(result->text, kProgramVersion).ask == result->newer);
        if (const auto version = parseVersion(a)) {
            fuzz::check(!isNewer(*version, *version));
            // A version written out reads back the same.
            const auto again = parseVersion(versionText(*version));
            fuzz::check(again && !isNewer(*again, *version) && !isNewer(*version, *again));
        }
        break;
    }
    case 1: {
        const NoteFile file = noteFileName(a, b, c);
        fuzz::check(file.ok() || !file.message.empty());
        fuzz::check(file.path.find("..") == std::string::npos);
        (void)noteFromFile(text);
        (void)noteViewPage(text);
        // A note saved and read again is the editor's text with CR LF line breaks, less its
        // leading empty lines.
        std::string expected;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                expected += "\r\n";
            } else {
                expected += text[i];
            }
        }
        while (expected.starts_with("\r\n")) expected.erase(0, 2);
        fuzz::check(noteFromFile(noteFileContent(text)) == expected);
        (void)notePreviewPage(text);
        // Note bytes read into the editor and saved again are the same bytes.
        fuzz::check(noteBytesFromText(noteTextFromBytes(text)) == text);
        // Text typed in the editor (letters beyond the code page, references typed as text)
        // saved and read again is the same text.
        const std::string typed = noteTextFromBytes(a) + cp1252ToUtf8(text);
        fuzz::check(noteTextFromBytes(noteBytesFromText(typed)) == typed);
        break;
    }
    case 2: {
        const SearchDecision decision = searchDispatch({text, a, b});
        (void)decision;
        (void)clickFont(b);
        (void)statsChoice(c);
        break;
    }
    case 3: {
        const BoxState before{std::string(text), std::string(a), std::string(b)};
        const BoxKey key = static_cast<BoxKey>(choice / 5 % 4);
        (void)boxKeyUp(before, key, c);
        const EncyclopediaRequest request = encyclopediaRequest(text);
        fuzz::check(request.word.size() <= text.size());
        break;
    }
    default: {
        const FindResult found{std::string(text), static_cast<int>(b.size()), static_cast<int>(c.size()), {}};
        (void)resultListChoice(b);
        (void)resultListText(a, found);
        for (ResultForm form : {ResultForm::PlainText, ResultForm::GreekPage, ResultForm::HebrewPage, ResultForm::FinderPage})
            (void)resultListPage(a, form, found);
        break;
    }
    }
    return 0;
}
