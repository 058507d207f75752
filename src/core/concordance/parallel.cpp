#include "core/concordance/parallel.h"

#include "core/catalogue/books.h"
#include "core/concordance/concordance_pages.h"
#include "core/text/html.h"
#include "core/text/url.h"

#include <array>

namespace orvanel::concordance {
namespace {

constexpr std::string_view kScript =
    "<script language='javascript' type='text/javascript' src='scriptureLookUp.js'></script>";
constexpr std::string_view kStyle =
    "<STYLE><!--"
    "a:link {color: black; text-decoration: none}"
    "a:visited {color: black; text-decoration: none}"
    "a:hover {color: red; text-decoration: none}"
    "--></STYLE>";
constexpr std::string_view kArial = "<font face = 'Arial' size='2'>";
constexpr std::string_view kNetTag = "<font face = 'Arial' size='2'><strong>[NET]</strong> </font>";

using enum Testament;
using enum VerseSource;

constexpr FontOpening kNoFont{};

const ParallelRow kFrenchRows[] = {
    {Both, "<br><strong>[LSG] </strong>", kNoFont, Go, "LSG"},
    {Both, "<br><strong>[Fillion] </strong>", kNoFont, Fillion, "Fillion"},
    {Both, "<br><strong>[Darby] </strong>", kNoFont, Go, "Darby"},
    {Both,
     "<br><strong><a title='Bible Annot\xE9" "e, ou Bible de Neuch\xE2tel (1900, dir. F. Godet)'>[BA]</a> </strong>",
     kNoFont, Go, "BA"},
    {Both, "<br><strong>[Ostervald] </strong>", kNoFont, Go, "Ostervald"},
    {Both, "<br><strong>[Crampon] </strong>", kNoFont, Go, "Crampon"},
    {Both, "<br><strong>[Martin] </strong>", kNoFont, Go, "Martin"},
};

// The NET row has no tag here: its tag is the first thing of the page.
const ParallelRow kEnglishRows[] = {
    {Both, "", kNoFont, Go, "NET"},
    {Both, "<br><strong>[ASV]</strong> ", kNoFont, Go, "ASV"},
    {Both, "<br><strong>[JPS]</strong> ", kNoFont, Go, "JPS", "", "", "", "<i>Ancien Testament uniquement.</i>"},
    {Both, "<br><strong>[KJV]</strong> ", kNoFont, Go, "KJV"},
};

constexpr std::string_view kTMTag = "<p align='right'>[<a title='Texte massor\xE9tique' href='#'>TM</a>]</font> ";
constexpr std::string_view kWHTag =
    "[<a href='#' title='Westcott-Hort, 1881. Avec num\xE9ros Strong.'>WH</a>]</font> ";
constexpr std::string_view kVulgateTag = "<br>[<a title='Vulgate'>Vulgate</a>]</font> ";
constexpr std::string_view kLSGTag = "<br><br>[<a title='Louis Segond'>LSG</a>]</font> ";

const ParallelRow kAncientRows[] = {
    {Old, "<p align='right'>[<a title='Biblia Hebraica Stuttgartensia avec N\xB0Strong'>BHS+</a>]</font> ",
     {4, "OLBHEB"}, Glossed, "BHS+", "</font></p>"},
    {Old, kTMTag, {5, "Bwhebb"}, TM, "TM", "</font></p>"},
    {Old, "[LXX+] ", {3, "Bwgrkn"}, Glossed, "LXX+", "</font><br></a>"},
    {Old, "<br>[LXX] ", {4, "Bwgrkn"}, Go, "LXX", "</font><br>"},
    {New, "[<a title='Nestle-Aland, 27e \xE9" "d.'>NA27</a>]</font> ", {4, "Bwgrkn", true}, Go, "NA27",
     "</font><br>"},
    {Both, "<br>", kNoFont, None, ""},
    {New, kWHTag, {4, "OLBGRK", true}, Glossed, "WH", "</font><br>"},
    {Both, kVulgateTag, kNoFont, Go, "Vulgate"},
    {Both, kLSGTag, kNoFont, Go, "LSG"},
    {Both, "</font>", kNoFont, None, ""},
};

const ParallelRow kStudyRows[] = {
    {Old, "<p align='right'>[<a title='Biblia Hebraica Stuttgartensia' href='txt.htm'>BHS</a>]</font> ",
     {5, "Bwhebb"}, Go, "BHS", "</font></p>", "BHS"},
    {Old,
     "<p align='right'>[<a title='Biblia Hebraica Stuttgartensia avec N\xB0Strong' href='bhsp.htm'>BHS+</a>]</font> ",
     {4, "OLBHEB"}, Glossed, "BHS+", "</font></p>"},
    {Old, kTMTag, {5, "Bwhebb"}, TM, "TM", "</font></p>"},
    {Old, "<p align='right'>[<a title='BHS / LXX. Survolez un mot' href='bhslxx.htm'>BHS/LXX</a>]", kNoFont,
     Glossed, "BHS/LXX", "</p>"},
    {Old, "[<a title='LXX' href='lxx.htm'>LXX</a>] ", {4, "Bwgrkn"}, Go, "LXX", "</font>", "LXX", "<br>"},
    {New, "[<a href='na27.htm' title='Nestle-Aland, 27e \xE9" "d.'>NA27</a>]</font> ", {4, "Bwgrkn", true}, Go,
     "NA27", "", "NA27", "</font><br>"},
    {Both, "</font><br>", kNoFont, None, ""},
    {New, kWHTag, {4, "OLBGRK", true}, Glossed, "WH", "</font><br>"},
    {Both, kVulgateTag, kNoFont, Glossed, "Vulgate", "", "", "", "", true},
    {Both, kLSGTag, kNoFont, Go, "LSG"},
};

// The fixed addresses of the online links and the French Bible site's base.
struct FixedAddresses {
    std::string_view liturgy, newWorldFr, searchEngine, bfcNotes, crampon1904, kingJamesFr, maredsous;
    std::string_view nab, tniv, companion, translationList;
    std::string_view frenchSiteBase;
    std::string_view newWorldSearch;
};
constexpr FixedAddresses kFixed{
    "https://www.aelf.org/bible",
    "https://www.jw.org/fr/biblioth%C3%A8que/bible/",
    "https://www.levangile.com/",
    "https://www.bibli-ressources.com/",
    "https://gallica.bnf.fr/services/engine/search/sru?query=%28gallica%20all%20%22Crampon%201904%22%29",
    "https://www.bibleenligne.com/",
    "https://www.aelf.org/",
    "https://bible.usccb.org/bible",
    "https://www.biblestudytools.com/tniv/",
    "https://www.companionbiblecondensed.com/",
    "https://www.biblegateway.com/versions/",
    "https://lire.la-bible.net/",
    "https://www.jw.org/en/search/?q=",
};

std::string fontOpening(const FontOpening& f) {
    std::string s = "<font size='";
    s += static_cast<char>('0' + f.size);
    s += "' face=\"";
    s.append(f.face);
    s += f.black ? "\"color='black'>" : "\">";
    return s;
}

std::string link(std::string_view address, std::string_view title, std::string_view text) {
    std::string s = "<a href=\"";
    s += escapeHtmlAttribute(address.empty() ? std::string_view("#") : address);
    s += "\"";
    if (!title.empty()) s.append(" title='").append(title).append("'");
    s += ">";
    s.append(text);
    s += "</a>";
    return s;
}

std::string reference(std::string_view book, std::string_view chapter, std::string_view verse) {
    std::string r(book);
    r.append(" ").append(chapter).append(":").append(verse);
    return r;
}

std::string frenchLinks(std::string_view book, std::string_view chapter, std::string_view verse,
                        const OnlineBibleAddresses& a) {
    std::string s = "<hr><br><b>D'autres en ligne : </b>";
    s += link(kFixed.liturgy, "", "Bible de la Liturgie") + " - ";
    s += link(kFixed.newWorldFr, "Traduction du Monde Nouveau", "TMN") + " - ";
    s += link(frenchBibleSiteAddress(book, chapter, verse), "", "PDV, BFC, Colombe, NBS, TOB") + " -";
    s += link(kFixed.searchEngine, "", " JER, TOB et BDL") + " - ";
    s += link(a.sefarim, "", "Samuel Cahen") + " - ";
    s += link(kFixed.bfcNotes, "", "BFC & Notes") + " - ";
    s += link(kFixed.crampon1904, "", "Crampon 1904") + " - ";
    s += link(kFixed.kingJamesFr, "", "King James Fran\xE7" "aise") + " - ";
    s += link(kFixed.maredsous, "Bible Pastorale, traduite par les moines de Maredsous", "Maredsous") + " ";
    return s;
}

std::string englishLinks(std::string_view book, std::string_view chapter, std::string_view verse,
                         const OnlineBibleAddresses& a) {
    // The New World Translation's search page for the reference, written as an address rather
    // than a script call: the page's scripts may not leave the program, its written links may.
    const std::string newWorld = std::string(kFixed.newWorldSearch) + percentEncodeText(reference(book, chapter, verse));
    const std::array<std::string, 13> links{
        link(newWorld, "New World Translation", "NWT"),
        link(a.nasb, "New American Standard Bible", "NASB"),
        link(a.cev, "Contemporary English Version", "CEV"),
        link(kFixed.nab, "New American Bible", "NAB"),
        link(a.niv, "New International Version", "NIV"),
        link(kFixed.tniv, "Today's New International Version", "TNIV"),
        link(a.hcsb, "Holman Christian Standard Bible", "HCSB"),
        link(a.esv, "English Standard Version", "ESV"),
        link(a.theMessage, "", "The Message"),
        link(a.amplified, "", "Amplified Bible"),
        link(a.nlv, "New Life Version", "NLV"),
        link(kFixed.companion, "", "The Companion Bible"),
        link(kFixed.translationList, "", "Liste compl\xE8te"),
    };
    std::string s = "<hr><br><b>D'autres en ligne :</b> ";
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (i > 0) s += " - ";
        s += links[i];
    }
    return s + "<br>";
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

bool readingGroupFor(std::string_view text, ReadingGroup& group) {
    if (text == "Fran\xE7" "ais") group = ReadingGroup::French;
    else if (text == "Anglais") group = ReadingGroup::English;
    else if (text == "Langues anciennes") group = ReadingGroup::Ancient;
    else if (text == "Etude") group = ReadingGroup::Study;
    else return false;
    return true;
}

std::span<const ParallelRow> parallelRows(ReadingGroup group) {
    switch (group) {
        case ReadingGroup::French: return kFrenchRows;
        case ReadingGroup::English: return kEnglishRows;
        case ReadingGroup::Ancient: return kAncientRows;
        case ReadingGroup::Study: return kStudyRows;
    }
    return {};
}

std::string frenchBibleSiteAddress(std::string_view book, std::string_view chapter, std::string_view verse) {
    std::string s(kFixed.frenchSiteBase);
    s += "index.php?reference=";
    s += percentEncodeText(book) + "%20" + percentEncodeText(chapter) + "%3A" + percentEncodeText(verse);
    s += "&versions%5B%5D=BFC&versions%5B%5D=PDV&versions%5B%5D=Colombe&versions%5B%5D=NBS&versions%5B%5D=TOB";
    return s;
}

std::string parallelReferenceProblem(std::string_view book, std::string_view chapter, std::string_view verse) {
    // The reading shows one verse: a range ("1-3") is no verse of any text, said as such.
    if (const auto dash = verse.find('-'); !book.empty() && allDigits(chapter) && dash != std::string_view::npos &&
                                           allDigits(verse.substr(0, dash)) && allDigits(verse.substr(dash + 1)))
        return "La lecture parall\xE8le montre un seul verset \xE0 la fois : tapez un num\xE9ro de verset (" +
               std::string(verse.substr(0, dash)) + ", pas " + std::string(verse) + ").";
    if (book.empty() || !allDigits(chapter) || !allDigits(verse))
        return "Veuillez indiquer un livre, un num\xE9ro de chapitre et un num\xE9ro de verset.";
    return {};
}

std::string composeParallelPage(ReadingGroup group, std::string_view book, std::string_view chapter,
                                std::string_view verse, ParallelReader& reader,
                                const OnlineBibleAddresses& addresses) {
    std::string page;
    if (group == ReadingGroup::English) page += kNetTag;
    if (group == ReadingGroup::French) page += "<html>";
    page += kScript;
    page += kStyle;
    if (group != ReadingGroup::Study) page += kArial;

    // The testament of the reading's own book, taken once.
    const bool newTestament = fctVerseGlossorFr(book) == "nt";
    for (const ParallelRow& row : parallelRows(group)) {
        if ((row.testament == Old && newTestament) || (row.testament == New && !newTestament)) continue;
        std::string text;
        if (row.source != None) {
            text = reader.verse(row.source, row.code);
            if (row.source != Glossed) text = escapeHtml(text);
        }
        if (row.closeFontInFront) page.insert(0, "</font>");
        page += row.tag;
        if (row.font.size != 0) page += fontOpening(row.font);
        page += text.empty() && !row.whenEmpty.empty() ? std::string(row.whenEmpty) : text;
        page += row.after;
        if (!row.page.empty()) reader.writeGlossedPage(row.page);
        page += row.afterPage;
    }

    if (group == ReadingGroup::French) page += frenchLinks(book, chapter, verse, addresses) + "</font></html>";
    if (group == ReadingGroup::English) page += englishLinks(book, chapter, verse, addresses) + "</font>";
    return page;
}

std::string fctConcordFr(std::string_view book, std::string_view chapter, std::string_view verse,
                         ParallelReader& reader, const OnlineBibleAddresses& addresses) {
    return composeParallelPage(ReadingGroup::French, book, chapter, verse, reader, addresses);
}
std::string fctConcordEn(std::string_view book, std::string_view chapter, std::string_view verse,
                         ParallelReader& reader, const OnlineBibleAddresses& addresses) {
    return composeParallelPage(ReadingGroup::English, book, chapter, verse, reader, addresses);
}
std::string fctConcordLanguesAnciennes(std::string_view book, std::string_view chapter, std::string_view verse,
                                       ParallelReader& reader) {
    return composeParallelPage(ReadingGroup::Ancient, book, chapter, verse, reader);
}
std::string fctConcordEtude(std::string_view book, std::string_view chapter, std::string_view verse,
                            ParallelReader& reader) {
    return composeParallelPage(ReadingGroup::Study, book, chapter, verse, reader);
}

std::string writeParallelPage(const DataFolder& data, std::string_view html) {
    std::string bytes(html);
    bytes += "\r\n";
    if (!data.writeWhole(kScratchPage, bytes))
        return "La page " + std::string(kScratchPage) + " n'a pas pu \xEAtre \xE9" "crite.";
    return {};
}

std::string parallelCaption(std::string_view book, std::string_view chapter, std::string_view verse) {
    return reference(book, chapter, verse);
}

VerseResult readMasoreticVerse(std::string_view file, std::string_view book, std::string_view chapter,
                               std::string_view verse) {
    VerseResult r;
    r.font = "Bwhebb";
    r.fontSize = 14;
    r.heading = reference(book, chapter, verse);
    const std::string key = canonBookKey(book);
    if (key.empty()) return r;
    const std::string search = reference(key, chapter, verse) + " ";
    // Every occurrence of the key at the start of a line (after any blanks); the last wins.
    for (std::size_t at = file.find(search); at != std::string_view::npos; at = file.find(search, at + 1)) {
        std::size_t before = at;
        while (before > 0 && (file[before - 1] == ' ' || file[before - 1] == '\t')) --before;
        if (before > 0 && file[before - 1] != '\n') continue;
        const std::size_t start = at + search.size();
        std::size_t end = file.find('\n', start);
        if (end == std::string_view::npos) end = file.size();
        std::string_view rest = file.substr(start, end - start);
        if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
        r.text.assign(rest);
        r.status = ReadStatus::Found;
    }
    return r;
}

VerseResult fctLireWTT(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    const auto file = data.read(kMasoreticText);
    if (!file || file->empty()) {
        VerseResult r = readMasoreticVerse({}, book, chapter, verse);
        r.status = ReadStatus::FileMissing;
        r.message = "Le texte massor\xE9tique (" + std::string(kMasoreticText) + ") est introuvable ou vide.";
        return r;
    }
    return readMasoreticVerse(*file, book, chapter, verse);
}

}  // namespace orvanel::concordance
