#include "core/analysis/dispatch.h"

#include "core/corpora/antenicene.h"
#include "core/corpora/fathers.h"
#include "core/corpora/homer.h"
#include "core/corpora/josephus.h"
#include "core/corpora/philo.h"
#include "core/corpora/plato.h"
#include "core/dictionaries/scratch_buffers.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/hebrew/verse_pages.h"

#include "core/readers/chapter/versions.h"
#include "core/readers/verse/chapter_files.h"
#include "core/readers/verse/french_label.h"
#include "core/readers/verse/further_french.h"
#include "core/readers/verse/headed.h"
#include "core/readers/verse/hebrew.h"
#include "core/readers/verse/older_greek.h"
#include "core/readers/verse/parsed_greek.h"
#include "core/readers/verse/per_book.h"
#include "core/readers/verse/strong_tagged.h"
#include "core/readers/verse/tischendorf_diaglott.h"
#include "core/readers/verse/tmn.h"
#include "core/readers/verse/verse_per_line.h"
#include "core/readers/verse/wh_strong.h"
#include "core/text/cp1252.h"

#include <algorithm>

namespace orvanel {

namespace {

// Version codes of the rows, in the order of the rows.
constexpr std::string_view kTmStar[] = {"TM*"};
constexpr std::string_view kBhs[] = {"BHS", "SG", "DLZ"};
constexpr std::string_view kNova[] = {"NOV", "CLEM"};
constexpr std::string_view kWtt[] = {"WTT"};
constexpr std::string_view kZk[] = {"ZK"};
constexpr std::string_view kEnglish[] = {"ESV", "NIV", "NAB", "NJB", "NLT", "NRS", "NKJ", "TNIV", "CSB", "NASB"};
constexpr std::string_view kHomerHesiod[] = {"Hom\xE8re / H\xE9siode"};
constexpr std::string_view kCjb[] = {"CJB"};
constexpr std::string_view kBa[] = {"BA"};
constexpr std::string_view kSaci[] = {"Saci"};
constexpr std::string_view kBre[] = {"BRE"};
constexpr std::string_view kBdl[] = {"BDL"};
constexpr std::string_view kPc[] = {"PC"};
constexpr std::string_view kNs21[] = {"NS21"};
constexpr std::string_view kPlato[] = {"Platon", "Platon - En"};
constexpr std::string_view kPhilo[] = {"Philon - Gr"};
constexpr std::string_view kTmn[] = {"TMN"};
constexpr std::string_view kHebrewNt[] = {"NT h\xE9""breu"};
constexpr std::string_view kTm[] = {"TM"};
constexpr std::string_view kNet[] = {"NET", "JPS"};
constexpr std::string_view kLsgStrong[] = {"LSG & Strong"};
constexpr std::string_view kBhsLxx[] = {"BHS/LXX"};
constexpr std::string_view kWlc[] = {"WLC"};
constexpr std::string_view kAleppo[] = {"Aleppo"};
constexpr std::string_view kChouraqui[] = {"Chouraqui"};
constexpr std::string_view kTresmontant[] = {"Tresmontant"};
constexpr std::string_view kWhm[] = {"WHM"};
constexpr std::string_view kWhStrong[] = {"W/H & Strong", "Onciales"};
constexpr std::string_view kBhsPlus[] = {"BHS+"};
constexpr std::string_view kFillion[] = {"Fillion"};
constexpr std::string_view kApfG[] = {"APF-G"};
constexpr std::string_view kLightfoot[] = {"Lightfoot"};
constexpr std::string_view kHomer[] = {"Hom\xE8re"};
constexpr std::string_view kAnf[] = {"ANF"};
constexpr std::string_view kApfF[] = {"APF-F"};
constexpr std::string_view kApfE[] = {"APF-E"};
constexpr std::string_view kMartin[] = {"Martin"};
constexpr std::string_view kOstervald[] = {"Ostervald"};
constexpr std::string_view kTischendorf[] = {"Tischendorf+"};
constexpr std::string_view kWtm[] = {"WTM"};
constexpr std::string_view kNa27[] = {"NA27"};
constexpr std::string_view kWhPlus[] = {"WH+"};
constexpr std::string_view kLxx[] = {"LXX"};
constexpr std::string_view kStephanus[] = {"Stephanus"};
constexpr std::string_view kScrivener[] = {"Scrivener"};
constexpr std::string_view kNa26[] = {"NA26+"};
constexpr std::string_view kLsg[] = {"LSG"};
constexpr std::string_view kLsgPlus[] = {"LSG+"};
constexpr std::string_view kJer[] = {"JER"};
constexpr std::string_view kBfc[] = {"BFC"};
constexpr std::string_view kDarby[] = {"Darby"};
constexpr std::string_view kNbs[] = {"NBS"};
constexpr std::string_view kTob[] = {"TOB"};
constexpr std::string_view kDiaglott[] = {"DIAGLOTT"};
constexpr std::string_view kNtAnnote[] = {"NT Annot\xE9"};
constexpr std::string_view kVulgate[] = {"Vulgate"};
constexpr std::string_view kCrampon[] = {"Crampon"};
constexpr std::string_view kAsv[] = {"ASV"};
constexpr std::string_view kKjv[] = {"KJV"};
constexpr std::string_view kYlt[] = {"YLT"};
constexpr std::string_view kWeb[] = {"WEB"};
constexpr std::string_view kJosephus[] = {"Flavius Jos\xE8phe", "Flavius Jos\xE8phe - En"};
constexpr std::string_view kJosephusFr[] = {"Flavius Jos\xE8phe - Fr"};
constexpr std::string_view kBbe[] = {"BBE"};
constexpr std::string_view kDr[] = {"DR"};
constexpr std::string_view kWebster[] = {"WBST"};

// Working files that the readers of a row leave for the word commands.
constexpr std::string_view kHebrewWordList[] = {"\\tools\\temp.txt"};
constexpr std::string_view kStrongWordList[] = {"\\tools\\temp2.txt"};
constexpr std::string_view kBhsPlusFiles[] = {"\\tools\\temp2.txt", "\\tools\\bhsplus.txt"};
constexpr std::string_view kWhFiles[] = {"\\tools\\corrwh.txt", "\\tools\\temp.txt"};
constexpr std::string_view kParsedVerse[] = {"\\modules\\WHpars\\morphwh.txt"};
constexpr std::string_view kLsgPlusWordList[] = {"\\tools\\corrigerneg.txt"};

constexpr std::string_view kGenese = "Gen\xE8se";
constexpr BookSwap kMatthewToGenesis{"Matthieu", kGenese, true, true};
constexpr BookSwap kGenesisToMatthew{kGenese, "Matthieu", true, true};
constexpr BookSwap kGenesisToMatthewInBox{kGenese, "Matthieu", true, false};

VerseResult readNet(const DataFolder& d, const VerseQuery& q) {
    return fctLireNET(d, q.version, q.book, q.chapter, q.verse);
}
VerseResult readLsg(const DataFolder& d, const VerseQuery& q) { return fctLireLSG(d, q.book, q.chapter, q.verse); }
VerseResult readTob(const DataFolder& d, const VerseQuery& q) { return fctLireTOB(d, q.book, q.chapter, q.verse); }
VerseResult readAsv(const DataFolder& d, const VerseQuery& q) { return fctLireASV(d, q.book, q.chapter, q.verse); }
VerseResult readTmStar(const DataFolder& d, const VerseQuery& q) { return fctLireBHS(d, q.book, q.chapter, q.verse); }
VerseResult readBhsv(const DataFolder& d, const VerseQuery& q) {
    return fctLireBHSV(d, q.version, q.book, q.chapter, q.verse);
}
// "WHM": the verse box shows the BHS verse; the WHM window reads the tagged text itself.
VerseResult readWhmBhsVerse(const DataFolder& d, const VerseQuery& q) {
    return fctLireBHSV(d, "BHS", q.book, q.chapter, q.verse);
}
VerseResult readLsgStrong2(const DataFolder& d, const VerseQuery& q) {
    return fctLireLSGStrong2(d, q.book, q.chapter, q.verse);
}
VerseResult readWestcottHort(const DataFolder& d, const VerseQuery& q) {
    return fctLireWestcottHortParsed(d, q.version, q.book, q.chapter, q.verse);
}
VerseResult readBhsPlus(const DataFolder& d, const VerseQuery& q) {
    return fctLireBHSStrongs(d, q.book, q.chapter, q.verse);
}
VerseResult readNa27(const DataFolder& d, const VerseQuery& q) { return fctLireNA27(d, q.book, q.chapter, q.verse); }
VerseResult readWhPlus(const DataFolder& d, const VerseQuery& q) {
    return fctLireWHPlus(d, q.book, q.chapter, q.verse);
}
VerseResult readLxx(const DataFolder& d, const VerseQuery& q) { return fctLireLXX(d, q.book, q.chapter, q.verse); }
VerseResult readLsgPlus(const DataFolder& d, const VerseQuery& q) {
    return fctLireLSGStrong(d, q.book, q.chapter, q.verse);
}

VerseResult readFathersEn(const DataFolder& d, const VerseQuery& q) {
    return fctLirePeresEn(d, q.version, q.book, q.chapter, q.verse);
}
VerseResult readJosephus(const DataFolder& d, const VerseQuery& q) {
    return fctLireFlaviusJosephe(d, q.version, q.book, q.chapter, q.verse);
}
VerseResult readPlato(const DataFolder& d, const VerseQuery& q) {
    return fctLirePlaton(d, q.version, q.book, q.chapter, q.verse);
}

// A reader of the book, chapter and verse alone, called with the query's.
using BookReaderFn = VerseResult (*)(const DataFolder&, std::string_view, std::string_view, std::string_view);
template <BookReaderFn F>
VerseResult byBook(const DataFolder& d, const VerseQuery& q) {
    return F(d, q.book, q.chapter, q.verse);
}
VerseResult readEnglish(const DataFolder& d, const VerseQuery& q) {
    return fctVersionEn(d, q.version, q.book, q.chapter, q.verse);
}
VerseResult readNova(const DataFolder& d, const VerseQuery& q) {
    return fctLireNova(d, q.version, q.book, q.chapter, q.verse);
}
// The WTT reader only writes its verse lines page: the verse box stays empty.
VerseResult readWtt(const DataFolder& d, const VerseQuery& q) {
    fctLireWTT2(d, q.book, q.chapter, q.verse);
    return {};
}

using enum ReaderOutput;
using enum Companion;

// Each row names only what differs from the defaults of DispatchRow.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const DispatchRow kDispatch[] = {
    {.number = 1, .codes = kTmStar, .reader = "fctLireBHS", .read = readTmStar,
     .font = "OLBHEB", .fontStep = FontStep::Before,
     .rightAligned = true, .bookSwap = kMatthewToGenesis,
     .tip = "Double-cliquez sur un mot pour l'analyser ou le d\xE9""finir"},
    {.number = 2, .codes = kBhs, .reader = "fctLireBHSV", .read = readBhsv,
     .font = "Bwhebb", .fontStep = FontStep::Before,
     .rightAligned = true, .rightToLeft = true, .workingFiles = kHebrewWordList},
    {.number = 3, .codes = kNova, .reader = "fctLireNova", .read = readNova},
    // Its reader only writes a page that nothing reads: the verse box stays empty.
    {.number = 4, .codes = kWtt, .reader = "fctLireWTT2", .read = readWtt, .showsNothing = true},
    {.number = 5, .codes = kZk, .reader = "fctLireZK", .read = byBook<fctLireZK>},
    {.number = 6, .codes = kEnglish, .reader = "fctVersionEn", .read = readEnglish},
    {.number = 7, .codes = kHomerHesiod, .reader = "fctLireHH", .read = byBook<fctLireHH>},
    {.number = 8, .codes = kCjb, .reader = "fctLireCJB", .read = byBook<fctLireCJB>},
    {.number = 9, .codes = kBa, .reader = "fctLireBA", .read = byBook<fctLireBA>},
    {.number = 10, .codes = kSaci, .reader = "fctLireSaci", .read = byBook<fctLireSaci>,
     .output = Trimmed},
    {.number = 11, .codes = kBre, .reader = "fctLireBRE", .read = byBook<fctLireBRE>},
    {.number = 12, .codes = kBdl, .reader = "fctLireBDL", .read = byBook<fctLireBDL>},
    {.number = 13, .codes = kPc, .reader = "fctLirePC", .read = byBook<fctLirePC>},
    {.number = 14, .codes = kNs21, .reader = "fctLireNS21", .read = byBook<fctLireNS21>,
     .output = DropVerseLength},
    {.number = 15, .codes = kPlato, .reader = "fctLirePlaton", .read = readPlato},
    {.number = 16, .codes = kPhilo, .reader = "fctPhilonGr", .read = byBook<fctPhilonGr>},
    {.number = 17, .codes = kTmn, .reader = "fctLireTMNSimple", .read = byBook<fctLireTMNSimple>},
    {.number = 18, .codes = kHebrewNt, .showsNothing = true, .companion = HebrewTextWindow,
     .companionVersion = "Nouveau Testament H\xE9""breu", .companionGo = true},
    {.number = 19, .codes = kTm, .showsNothing = true, .companion = HebrewTextWindow,
     .companionVersion = "Texte Massor\xE9tique", .companionGo = true},
    {.number = 20, .codes = kNet, .reader = "fctLireNET", .read = readNet},
    {.number = 21, .codes = kLsgStrong, .reader = "fctLireLSGStrong2", .read = readLsgStrong2,
     .workingFiles = kStrongWordList},
    {.number = 22, .codes = kBhsLxx, .showsNothing = true, .companion = HebrewGreekWindow},
    {.number = 23, .codes = kWlc, .showsNothing = true, .companion = HebrewTextWindow,
     .companionVersion = "Westminster Leningrad Codex", .companionGo = true, .companionFocus = true},
    // The Hebrew text window shows the verse through its own verse box: no go button here.
    {.number = 24, .codes = kAleppo, .showsNothing = true, .companion = HebrewTextWindow,
     .companionVersion = "Aleppo Codex", .companionFocus = true},
    {.number = 25, .codes = kChouraqui, .reader = "fctLireChouraqui",
     .read = byBook<fctLireChouraqui>},
    {.number = 26, .codes = kTresmontant, .reader = "fctLireTresmontant",
     .read = byBook<fctLireTresmontant>},
    // fctLireWHM gets "Genèse" for "Matthieu"; fctLireBHSV then gets the book box unchanged.
    {.number = 27, .codes = kWhm, .reader = "fctLireWHM", .read = readWhmBhsVerse,
     .font = "Bwhebb", .fontStep = FontStep::Before, .rightAligned = true, .rightToLeft = true,
     .bookSwap = {"Matthieu", kGenese, false, true}, .companion = WhmWindow,
     .workingFiles = kHebrewWordList},
    {.number = 28, .codes = kWhStrong, .reader = "fctLireWestcottHortParsed", .read = readWestcottHort,
     .workingFiles = kWhFiles},
    // Its reader right-aligns the verse.
    {.number = 29, .codes = kBhsPlus, .reader = "fctLireBHSStrongs", .read = readBhsPlus,
     .rightAligned = true,
     .workingFiles = kBhsPlusFiles},
    {.number = 30, .codes = kFillion, .reader = "fctLireFillion", .read = byBook<fctLireFillion>},
    {.number = 31, .codes = kApfG, .reader = "fctLirePereGrecs", .read = byBook<fctLirePereGrecs>},
    {.number = 32, .codes = kLightfoot, .reader = "fctLirePeresEn", .read = readFathersEn},
    {.number = 33, .codes = kHomer, .reader = "fctLireHomere", .read = byBook<fctLireHomere>},
    {.number = 34, .codes = kAnf, .reader = "fctLireANF", .read = byBook<fctLireANF>},
    {.number = 35, .codes = kApfF, .reader = "fctLirePeresFr", .read = byBook<fctLirePeresFr>,
     .noMatchStepAfter = true},
    {.number = 36, .codes = kApfE, .reader = "fctLirePeresEn", .read = readFathersEn},
    {.number = 37, .codes = kMartin, .reader = "fctLireMRT", .read = byBook<fctLireMRT>},
    {.number = 38, .codes = kOstervald, .reader = "fctLireOST", .read = byBook<fctLireOST>},
    {.number = 39, .codes = kTischendorf, .reader = "fctLireTIS", .read = byBook<fctLireTIS>},
    {.number = 40, .codes = kWtm, .showsNothing = true},
    {.number = 41, .codes = kNa27, .reader = "fctLireNA27", .read = readNa27,
     .font = "Bwgrkn", .fontSize = 14, .fontStep = FontStep::After,
     .workingFiles = kParsedVerse},
    {.number = 42, .codes = kWhPlus, .reader = "fctLireWHPlus", .read = readWhPlus,
     .font = "Bwgrkn", .fontSize = 14,
     .fontStep = FontStep::After, .bookSwap = kGenesisToMatthew, .workingFiles = kParsedVerse},
    {.number = 43, .codes = kLxx, .reader = "fctLireLXX", .read = readLxx,
     .font = "Bwgrkn", .fontSize = 14, .fontStep = FontStep::Before,
     .workingFiles = kParsedVerse},
    {.number = 44, .codes = kStephanus, .reader = "fctLireStephanos", .read = byBook<fctLireStephanos>,
     .bookSwap = kGenesisToMatthewInBox},
    {.number = 45, .codes = kScrivener, .reader = "fctLireScrivener", .read = byBook<fctLireScrivener>,
     .bookSwap = kGenesisToMatthewInBox},
    {.number = 46, .codes = kNa26, .reader = "fctLireNA26", .read = byBook<fctLireNA26>,
     .bookSwap = kGenesisToMatthew},
    {.number = 47, .codes = kLsg, .reader = "fctLireLSG", .read = readLsg, .font = "Times",
     .fontSize = 12, .fontStep = FontStep::After},
    {.number = 48, .codes = kLsgPlus, .reader = "fctLireLSGStrong", .read = readLsgPlus,
     .workingFiles = kLsgPlusWordList},
    {.number = 49, .codes = kJer, .reader = "fctLireJerusalem", .read = byBook<fctLireJerusalem>},
    {.number = 50, .codes = kBfc, .reader = "fctLireBFC", .read = byBook<fctLireBFC>},
    {.number = 51, .codes = kDarby, .reader = "fctLireDarby", .read = byBook<fctLireDarby>},
    {.number = 52, .codes = kNbs, .reader = "fctVersetNBS", .read = byBook<fctVersetNBS>,
     .headingBefore = true},
    {.number = 53, .codes = kTob, .reader = "fctLireTOB", .read = readTob, .headingBefore = true},
    {.number = 54, .codes = kDiaglott, .reader = "fctDiaglott", .read = byBook<fctDiaglott>,
     .headingBefore = true},
    {.number = 55, .codes = kNtAnnote, .reader = "fctLireNTDF", .read = byBook<fctLireNTDF>,
     .headingBefore = true},
    {.number = 56, .codes = kVulgate, .reader = "fctLireVulgate", .read = byBook<fctLireVulgate>},
    {.number = 57, .codes = kCrampon, .reader = "fctLireCRP", .read = byBook<fctLireCRP>},
    {.number = 58, .codes = kAsv, .reader = "fctLireASV", .read = readAsv},
    {.number = 59, .codes = kKjv, .reader = "fctLireKJV", .read = byBook<fctLireKJV>},
    {.number = 60, .codes = kYlt, .reader = "fctLireYLT", .read = byBook<fctLireYLT>},
    {.number = 61, .codes = kWeb, .reader = "fctLireWEB", .read = byBook<fctLireWEB>},
    {.number = 62, .codes = kJosephus, .reader = "fctLireFlaviusJosephe", .read = readJosephus},
    {.number = 63, .codes = kJosephusFr, .showsNothing = true, .companion = JosephusPdf},
    {.number = 64, .codes = kBbe, .reader = "fctLireBBE", .read = byBook<fctLireBBE>},
    {.number = 65, .codes = kDr, .reader = "fctLireDR", .read = byBook<fctLireDR>},
    {.number = 66, .codes = kWebster, .reader = "fctLireWebster", .read = byBook<fctLireWebster>},
};
#pragma GCC diagnostic pop

struct TitlePage {
    std::string_view title;
    int page;
};
constexpr TitlePage kJosephusPages[] = {
    {"Antiquit\xE9s juda\xEFques", 603},
    {"Guerre des Juifs", 22},
    {"Contre Apion", 1318},
};

// The closing step when no row matched, also run after some readers.
void noMatchStep(VerseResult& v) {
    v.font = "Times New Roman";
    if (v.text.empty()) v.text = " ";
}

void writeWorkingFiles(const DataFolder& data, const DispatchRow& row, const VerseResult& v) {
    for (const WorkingFile& f : v.workingFiles) {
        data.writeWhole(f.path, f.content);
        if (f.path == kStrongWordListFile) lastStrongWordList() = f.content;
    }
    for (std::string_view path : row.workingFiles) {
        const bool given = std::any_of(v.workingFiles.begin(), v.workingFiles.end(),
                                       [&](const WorkingFile& f) { return f.path == path; });
        if (given) continue;
        data.writeWhole(path, "");
        if (path == kStrongWordListFile) lastStrongWordList().clear();
    }
}

}  // namespace

std::span<const DispatchRow> dispatchTable() { return kDispatch; }

const DispatchRow* dispatchRowFor(std::string_view version) {
    for (const DispatchRow& row : kDispatch)
        if (std::find(row.codes.begin(), row.codes.end(), version) != row.codes.end()) return &row;
    return nullptr;
}

int josephusPdfPage(std::string_view title) {
    for (const TitlePage& t : kJosephusPages)
        if (t.title == title) return t.page;
    return 0;
}

namespace {

VerseDisplay display(const DataFolder& data, const Passage& passage, bool writeFiles) {
    VerseDisplay d;
    d.passage = passage;
    d.passage.version = expandVersionShortcut(passage.version);
    d.caption = analysisCaption(d.passage.version);
    if (d.passage.verse.empty()) return d;
    d.shown = true;

    VerseResult& v = d.verse;
    d.row = dispatchRowFor(d.passage.version);
    if (!d.row) {
        // No reader: the heading names the passage asked for, never the verse shown before. A
        // code that no text of the program has (a mistyped one) names no passage: the caller
        // keeps the last heading.
        d.unknownVersion = chapter::findChapterVersion(d.passage.version) == nullptr;
        if (!d.unknownVersion) v.heading = verseHeading(d.passage.book, d.passage.chapter, d.passage.verse);
        noMatchStep(v);
        return d;
    }
    const DispatchRow& row = *d.row;
    d.readerBook = d.passage.book;
    v.alignment = row.rightAligned ? Alignment::Right : Alignment::Left;
    v.rightToLeft = row.rightToLeft;
    if (!row.bookSwap.from.empty() && d.passage.book == row.bookSwap.from) {
        if (row.bookSwap.inBox) d.passage.book = row.bookSwap.to;
        if (row.bookSwap.inCopy) d.readerBook = row.bookSwap.to;
    }
    if (row.headingBefore) v.heading = verseHeading(d.readerBook, d.passage.chapter, d.passage.verse);
    if (row.fontStep == FontStep::Before) {
        v.font = row.font;
        v.fontSize = row.fontSize;
    }

    if (row.read) {
        VerseResult r = row.read(data, {d.passage.version, d.readerBook, d.passage.chapter, d.passage.verse});
        v.status = r.status;
        switch (row.output) {
        case ReaderOutput::AsIs: v.text = std::move(r.text); break;
        case ReaderOutput::Trimmed: v.text = trim(r.text); break;
        case ReaderOutput::DropVerseLength:
            v.text = r.text.substr(std::min(r.text.size(), d.passage.verse.size()));
            break;
        }
        if (!r.font.empty()) v.font = std::move(r.font);
        if (r.fontSize) v.fontSize = r.fontSize;
        if (r.heading) v.heading = std::move(r.heading);
        if (!r.tip.empty()) v.tip = std::move(r.tip);
        v.hebrewLines = r.hebrewLines;
        v.textIsMessage = r.textIsMessage;
        v.message = std::move(r.message);
        v.messageTitle = std::move(r.messageTitle);
        v.messageIsWarning = r.messageIsWarning;
        v.workingFiles = std::move(r.workingFiles);
        if (r.bookBox) d.passage.book = std::move(*r.bookBox);
        if (r.caption) d.caption = std::move(*r.caption);
    }
    if (row.fontStep == FontStep::After) {
        v.font = row.font;
        v.fontSize = row.fontSize;
    }
    if (!row.tip.empty()) v.tip = row.tip;
    // Every other road names the passage asked for too (a refused book as well), so the heading
    // never stays on the verse shown before; a reader that stopped on a missing file leaves it.
    if (!v.heading && v.status != ReadStatus::FileMissing)
        v.heading = verseHeading(d.passage.book, d.passage.chapter, d.passage.verse);
    if (row.noMatchStepAfter) noMatchStep(v);
    if (writeFiles) writeWorkingFiles(data, row, v);
    return d;
}

}  // namespace

VerseDisplay showVerse(const DataFolder& data, const Passage& passage) { return display(data, passage, true); }

VerseDisplay readVerse(const DataFolder& data, const Passage& passage) {
    const LineListBuffer hebrew = lstHebreu();
    const TextBuffers text = scratchText();
    VerseDisplay d = display(data, passage, false);
    lstHebreu() = hebrew;
    scratchText() = text;
    return d;
}

std::string emptyVerseNotice(const VerseDisplay& d) {
    if (!d.shown) return {};
    const std::string& version = d.passage.version;
    // A version with no reader here (the blank of the no-match step): the main window's
    // chapter-only versions, a mistyped code. An empty code (no passage yet) says nothing.
    if (!d.row) {
        if (trimView(version).empty() || !trimView(d.verse.text).empty()) return {};
        return "La version \xAB " + version + " \xBB ne s'affiche pas dans le Mode Analyse.";
    }
    if (!d.verse.text.empty()) return {};
    if (d.verse.status == ReadStatus::FileMissing) return missingTextMessage(version);
    // A range is no verse of its own: the passage print window shows it, on request.
    if (printRange(version, d.passage.verse))
        return "Le passage " + verseHeading(d.readerBook.empty() ? d.passage.book : d.readerBook, d.passage.chapter,
                                            d.passage.verse) +
               " s'ouvre dans la fen\xEAtre d'impression par la touche Entr\xE9" "e.";
    // A window of its own shows no verse without a book: refused as any other version refuses it.
    if ((d.row->companion == Companion::HebrewTextWindow || d.row->companion == Companion::HebrewGreekWindow) &&
        trimView(d.passage.book).empty())
        return verseNotInTextMessage(version, d.passage.book, d.passage.chapter, d.passage.verse);
    if (d.row) {
        switch (d.row->companion) {
        case Companion::HebrewTextWindow:
            return "Le verset est affich\xE9 dans la fen\xEAtre du texte h\xE9" "breu.";
        case Companion::HebrewGreekWindow:
            // The aligned lists are read hidden; the window the user sees is the Verse Glossor.
            return "Le verset est affich\xE9 mot \xE0 mot, chaque mot h\xE9" "breu avec son grec, dans le Verse Glossor.";
        case Companion::JosephusPdf:
            return "Le texte est ouvert dans le lecteur de documents PDF.";
        case Companion::WhmWindow:
        case Companion::None:
            break;
        }
        if (d.row->showsNothing) return "La version \xAB " + version + " \xBB ne s'affiche pas dans le Mode Analyse.";
    }
    // Any other version reads one verse at a time: a range finds no verse of its own.
    if (isVerseRange(d.passage.verse)) {
        std::string said = oneVerseAtATimeMessage(version, d.passage.verse);
        std::replace(said.begin(), said.end(), '\xA0', ' ');
        return said;
    }
    return "Le verset " + verseHeading(d.readerBook.empty() ? d.passage.book : d.readerBook, d.passage.chapter,
                                       d.passage.verse) +
           " n'existe pas dans la version \xAB " + version + " \xBB.";
}

}  // namespace orvanel
