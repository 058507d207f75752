// The word commands of the analysis and plain-text windows: the double-click's word and tool,
// the word menus' mouse-down for any version, book and selection, the words the menu commands
// hand on, and the look-ups in the word lists the readers write (the input is each list).
#include "core/analysis/dispatch.h"
#include "core/analysis/double_click.h"
#include "core/analysis/menu_commands.h"
#include "core/analysis/word_menus.h"
#include "core/display/plain_text_word.h"
#include "core/morphology/greek/lookup_keys.h"
#include "core/readers/verse/wh_strong.h"
#include "dispatch_codes.h"
#include "fuzz_support.h"

#include <vector>

using namespace orvanel;

// Input: byte choosing what runs, byte choosing the version, lines version (for the last
// choice), book, chapter, verse, selection, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const unsigned char choice = fields.byte();
    const std::size_t code = fields.byte() % (fuzz::dispatchCodes().size() + 1);
    std::string_view version = fields.line();
    if (code < fuzz::dispatchCodes().size()) version = fuzz::dispatchCodes()[code];
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view selection = fields.line();
    const std::string_view text = fields.rest();

    switch (choice % 4) {
    case 0: {
        (void)takeDoubleClickWord(version, selection, text);
        const DoubleClickAction action = fctDoubleClick(version, selection, text);
        (void)action;
        (void)fctDoubleCliqueMP(version, std::string(selection));
        (void)plainTextToolFor(version);
        break;
    }
    case 1: {
        WordMenuState state;
        VerseMouseDown in;
        in.rightButton = (choice & 0x80) != 0;
        in.version = version;
        in.book = book;
        in.chapter = chapter;
        in.verse = verse;
        in.selection = selection;
        in.citationCaption = text;
        (void)txtPassageMouseDown(state, in);
        // A second click keeps what the first left.
        in.rightButton = !in.rightButton;
        (void)txtPassageMouseDown(state, in);
        const std::string reference = std::string(book) + " " + std::string(chapter) + ":" + std::string(verse);
        fctContextuelNA27(state, selection, reference);
        fctContextuelLXX(state, reference);
        (void)morphGlossorRefusal(version, book, selection);
        (void)frenchConcordanceRefusal(selection);
        (void)frenchConcordanceFor(version);
        (void)otherGreekText(version);
        (void)escapeMnemonics(text);
        break;
    }
    case 2: {
        const std::size_t position = text.empty() ? 0 : (static_cast<std::size_t>(choice) * 131 + selection.size()) % (text.size() + 2);
        (void)verseNumberOfLine(text, position);
        (void)wordLookUpKeys(text);
        (void)hebrewDefinitionTries(text);
        (void)hebrewWordWithoutMarks(text);
        (void)contextEndVerse(verse);
        (void)hebrewNtDictionaryKey(text);
        break;
    }
    default: {
        // The word lists: the W/H list, the BHS chapter lines and the parsed-verse scratch file.
        fuzz::Folder& folder = fuzz::Folder::instance();
        folder.clear();
        folder.put(kWhWordListFile, text);
        folder.put(kBhsChapterLinesFile, text);
        folder.put("\\modules\\WHpars\\morphwh.txt", text);
        const WordKeys keys = wordLookUpKeys(selection);
        (void)strongNumberFromWhList(folder.data(), keys);
        (void)bhsVerseOfWord(folder.data(), selection);
        (void)fctAnalyseWHStrong(folder.data(), selection);
        const GreekWordAnalysis analysis = greekWordAnalysis(folder.data(), selection, (choice & 0x80) != 0);
        const std::string clip = analysisClipboardText(analysis, true);
        fuzz::check(analysis.found || clip.empty());
        break;
    }
    }
    return 0;
}
