#include "core/views/verse_glossor.h"

#include "core/analysis/dispatch.h"
#include "core/catalogue/books.h"
#include "core/morphology/greek/analytic_lxx.h"
#include "core/views/aligned.h"
#include "core/views/glossed_latin.h"
#include "core/views/glossed_strong.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

namespace orvanel {

namespace {

// The text a row glosses, as the messages name it.
std::string_view glossedVersion(GlossorRow row) {
    switch (row) {
    case GlossorRow::Vulgate: return "Vulgate";
    case GlossorRow::HebrewGreek: return "BHS/LXX";
    case GlossorRow::Lxx: return "LXX";
    case GlossorRow::GreekStrong: return "W/H & Strong";
    case GlossorRow::HebrewStrong: return "BHS+";
    }
    return {};
}

// What is said of a verse the glossed text lacks, in the terms of the version the user chose.
// The Strong-tagged rows gloss a text of their own: a verse the chosen version lacks too is
// said missing from that version; one it holds is said to be missing from the glossed text,
// named as what the Verse Glossor reads rather than as a version the user picked.
std::string missingVerseMessage(const DataFolder& data, GlossorRow row, std::string_view version,
                                std::string_view book, std::string_view chapter, std::string_view verse) {
    const std::string_view glossed = glossedVersion(row);
    const bool ownText = row == GlossorRow::GreekStrong || row == GlossorRow::HebrewStrong;
    if (!ownText || version == glossed) return verseNotFoundMessage(book, chapter, verse, glossed);
    const VerseDisplay chosen =
        readVerse(data, Passage{std::string(version), std::string(book), std::string(chapter), std::string(verse)});
    if (chosen.row && chosen.verse.status == ReadStatus::NotFound && trimView(chosen.verse.text).empty())
        return verseNotFoundMessage(book, chapter, verse, version);
    const bool greek = row == GlossorRow::GreekStrong;
    return "Le Verse Glossor n'a pas de mots glos\xE9s pour " + verseHeading(book, chapter, verse) + " : il glose " +
           (greek ? "le Nouveau Testament dans le texte grec" : "l'Ancien Testament dans le texte h\xE9" "breu") +
           " \xE0 num\xE9ros Strong (\xAB " + std::string(glossed) + " \xBB), qui n'a pas ce verset.";
}

}  // namespace

GlossorRow glossorRow(std::string_view version, std::string_view testament) {
    if (version == "Vulgate") return GlossorRow::Vulgate;
    if (version == "BHS/LXX") return GlossorRow::HebrewGreek;
    if (version == "LXX") return GlossorRow::Lxx;
    return testament == "nt" ? GlossorRow::GreekStrong : GlossorRow::HebrewStrong;
}

std::string_view glossorPreparedVersion(GlossorRow row) {
    switch (row) {
    case GlossorRow::GreekStrong: return "W/H & Strong";
    case GlossorRow::HebrewStrong: return "BHS+";
    default: return {};
    }
}

VerseGlossorPage buildVerseGlossorPage(const DataFolder& data, std::string_view version, std::string_view book,
                                       std::string_view chapter, std::string_view verse, std::string_view verseText) {
    VerseGlossorPage r;
    r.row = glossorRow(version, fctVerseGlossorFr(book));
    const auto take = [&r](std::vector<std::string>&& messages) {
        for (std::string& m : messages) r.messages.push_back(std::move(m));
    };
    switch (r.row) {
    case GlossorRow::Vulgate: {
        LatinGlossLinks links = fctLemmatiserVulgate(data, verseText);
        r.page = std::string(kLinkStyleBlock) + links.links;
        take(std::move(links.messages));
        break;
    }
    case GlossorRow::HebrewGreek: {
        // The page file keeps its own layout; the window reads the verse in its order.
        GlossedPage built = fctLemmatiserBHSLXX(data, book, chapter, verse);
        const AlignedVerse aligned = readAlignedVerse(data, book, chapter, verse);
        r.page = std::string(kLinkStyleBlock) + bhsLxxReadingPage(aligned.hebrew, aligned.greek);
        take(std::move(built.messages));
        break;
    }
    case GlossorRow::Lxx: {
        const VersetAnalytique items = fctAnalyticLXX(data, book, chapter, verse);
        StrongGlossLinks links = fctLemmatiserLXX2(data, items.resultat);
        if (!items.fichierLu) r.messages.push_back("Le fichier \\modules\\LXX\\lxxm.dat est introuvable ou vide.");
        r.page = links.links + std::string(kLinkStyleBlock);
        take(std::move(links.messages));
        break;
    }
    case GlossorRow::GreekStrong: {
        StrongGlossLinks links = fctLemmatiserWHP(data, book, chapter, verse);
        r.page = std::string(kLinkStyleBlock) + "<p align='left'>" + links.links + "</p>";
        take(std::move(links.messages));
        break;
    }
    case GlossorRow::HebrewStrong: {
        StrongGlossLinks links = fctLemmatiserBHSP(data, book, chapter, verse);
        r.page = std::string(kLinkStyleBlock) + "<p align='right'>" + links.links + "</p>";
        take(std::move(links.messages));
        break;
    }
    }
    // Every glossed word is a link; the link style block names none. A text that gives no word
    // for the verse (it lacks it) is said, rather than an empty page; a file that could not be
    // read has already been named.
    r.showsWords = r.page.find("<a ") != std::string::npos;
    if (!r.showsWords && r.messages.empty())
        r.messages.push_back(missingVerseMessage(data, r.row, version, book, chapter, verse));
    return r;
}

std::string verseGlossorSideView(std::string_view glossorPage, const std::array<std::string, 6>& verseTexts) {
    static constexpr std::array<std::string_view, 6> kEndings{
        "'>NBS -</a></font>", "'> Darby -</a></font>", "'> TMN -</a></font>",
        "'> BFC -</a></font>", "'> TOB -</a></font>", "'> JER</a></font>"};
    std::string out;
    LineCursor lines(glossorPage);
    for (std::string_view line; lines.next(line);) out += " " + std::string(line);
    for (std::size_t i = 0; i < kEndings.size(); ++i)
        out += "<font face='Arial' size = '2'><a href='#' title='" +
               escapeHtmlAttribute(replaced(verseTexts[i], "'", " ")) + std::string(kEndings[i]);
    return out;
}

}  // namespace orvanel
