#include "core/readers/chapter/versions.h"

#include <array>

namespace orvanel::chapter {
namespace {

constexpr std::string_view kTempPage = "\\tools\\temp.html";
constexpr std::string_view kTcPage = "\\modules\\TC\\temp.html";

constexpr LabelForm kVerseLabel{" ", ":", " "};     // "Gen 1:1 "
constexpr LabelForm kFrenchLabel{"-", "-", "-"};    // "Gen-1-1-"
constexpr LabelForm kDashedLabel{" ", "-", " "};    // "Gen 1-1 "
constexpr LabelForm kNoLabel{"", "", ""};

constexpr std::string_view kLatin = "Times New Roman";
constexpr unsigned kLatinText = kTildeToComma;

using enum Layout;
using enum BookScheme;
using enum Display;
using C = Continuation;

// A keyed verse-per-line page of a Latin-script text.
constexpr ChapterVersion latinLines(std::string_view code, std::string_view file, std::string_view caption,
                                    BookScheme scheme = BookKey, unsigned flags = 0) {
    return {code, "", file, "", KeyedLines, scheme, kVerseLabel, C::None, caption, kLatin, 12, false, Page,
            kTempPage, kLatinText | flags};
}

constexpr ChapterVersion delegated(std::string_view code, std::string_view procedure, std::string_view caption) {
    return {code, procedure, "", "", None, FrenchName, kNoLabel, C::None, caption, "", 0, false, Delegated, "", 0};
}

constexpr auto kTable = std::to_array<ChapterVersion>({
    // Named readers: chapter pages.
    {"NA27", "fctLireNA272008", "\\modules\\NA27\\na27.txt", "", KeyedLines, BookKey, kVerseLabel, C::None,
     "Nestle-Aland, 27 \xE9""d.", "Bwgrkn", 16, false, Page, kTempPage, kNewTestamentOnly | kCutRange},
    {"DRB", "fctLireDarby2008", "\\modules\\Darby\\darby.txt", "", KeyedFields, FrenchCode, kFrenchLabel, C::None,
     "Darby", kLatin, 12, false, Page, kTempPage, kLatinText},
    {"JER", "fctLireJER2008", "\\modules\\JER\\jer.txt", "", KeyedFields, BookKey, kDashedLabel, C::None,
     "Bible de J\xE9""rusalem", kLatin, 12, false, Page, kTempPage, kLatinText},
    {"VUL", "fctLireVUL2008", "\\modules\\Vg\\vulgate.txt", "", KeyedFields, FrenchCode, kFrenchLabel, C::None,
     "Vulgate", kLatin, 12, false, Page, kTempPage, kLatinText},
    {"BFC", "fctLireBFC2008", "\\modules\\BFC\\bfc.txt", "", KeyedFields, BookKey, kDashedLabel, C::None,
     "Bible en Fran\xE7""ais Courant", kLatin, 12, false, Page, kTempPage, kLatinText},
    {"TOB", "fctLireTOB2008", "\\modules\\TOB\\tob.txt", "", KeyedLines, BookKeyTob, kVerseLabel, C::None,
     "Traduction Oecum\xE9""nique de la Bible", kLatin, 12, false, Page, kTempPage, kLatinText | kCutRange},
    {"NET", "fctLireNET2008", "\\modules\\NET\\net.txt", "", KeyedLines, BookKey, kVerseLabel, C::None,
     "The NET Bible", kLatin, 12, false, Page, kTempPage, kLatinText | kCutRange},

    // Named readers: plain chapter texts.
    {"NA27*", "fctLireNA272008", "\\modules\\NA27\\na27.txt", "", KeyedLines, BookKey, kVerseLabel, C::None,
     "Nestle-Aland 27 / lemmatis\xE9", "Bwgrkn", 16, false, PlainText, "",
     kNewTestamentOnly | kCutRange | kEmptyLineBetween},
    {"TM*", "fctLireBHS2008", "\\modules\\bhs\\bhs.txt", "", KeyedFields, MasoreticCode, kFrenchLabel, C::None,
     "Texte Massor\xE9""tique / lemmatis\xE9", "OLBHEB", 14, true, PlainText, "", kMasoreticOrder},
    {"BHS*", "fctLireBHS2008H", "\\modules\\BHSv\\wtt.txt", "", KeyedLines, BookKey, kVerseLabel, C::None,
     "Biblia Hebraica Stuttgartensia with Westminster Morphology", "Bwhebb", 20, true, PlainText, "",
     kWritesBhsText},
    {"SG", "fctLireBHS2008H", "\\modules\\NTH\\sg.txt", "", KeyedLines, BookKey, kVerseLabel, C::None,
     "Salkinson-Ginsburg, Hebrew New Testament 1886/1999", "Bwhebb", 20, true, PlainText, "", kWritesBhsText},
    {"DLZ", "fctLireBHS2008H", "\\modules\\NTH\\dlz.txt", "", KeyedLines, BookKey, kVerseLabel, C::None,
     "Delitzsch Hebrew New Testament (XIXe)", "Bwhebb", 20, true, PlainText, "", kWritesBhsText},
    {"TR", "fctLireTrans2008", "\\modules\\TRANS\\trans.txt", "", KeyedLines, BookKey, kVerseLabel, C::None,
     "AT / NT Translit\xE9""r\xE9""s", "Bwtransh", 16, false, PlainText, "", kFontByTestament},
    // Reached from the chooser: captioned with the chooser's long name.
    {"TRANS", "fctLireTrans2008", "\\modules\\TRANS\\trans.txt", "", KeyedLines, BookKey, kVerseLabel, C::None,
     "AT/NT Translitt\xE9""r\xE9""s", "Bwtransh", 16, false, PlainText, "", kFontByTestament},

    // Generic chapter pages: Hebrew and Greek.
    {"BHS", "", "\\modules\\BHSv\\wtt.txt", "", KeyedLines, BookKey, kVerseLabel, C::None,
     "Biblia Hebraica Stuttgartensia", "Bwhebb", 20, true, Page, kTempPage, 0},
    {"TM", "", "\\modules\\bhs\\tm.txt", "", KeyedLines, BookKey, kVerseLabel, C::None,
     "Texte Massor\xE9""tique", "Bwhebb", 20, true, Page, kTcPage, 0},
    {"LXX", "", "\\modules\\LXX\\lxxt.txt", "", KeyedLines, LxxKey, kVerseLabel, C::None,
     "A. Ralf's Septuaginta (LXX)", "Bwgrkn", 16, false, Page, kTempPage, 0},
    {"GRK", "", "\\modules\\WHpars\\wh.txt", "", KeyedLines, BookKey, kVerseLabel, C::None,
     "Westcott-Hort", "Bwgrkn", 16, false, Page, kTempPage, 0},

    // Generic chapter pages: verse-per-line translations.
    latinLines("LSG", "\\modules\\lsg\\lsgfr.txt", "Louis Segond", BookKey, kSegondFixes),
    latinLines("JPS", "\\modules\\JPS\\jps.txt", "Jewish Pubication Society Old Testament"),
    latinLines("NIB", "\\modules\\NIV\\nib.txt", "The New International Version (UK)"),
    latinLines("NIV", "\\modules\\NIV\\niv.txt", "The New International Version (US)", AnyBookKey),
    latinLines("NASB", "\\modules\\NIV\\nasb.txt", "New American Standard Bible", AnyBookKey),
    latinLines("CSB", "\\modules\\NIV\\hol.txt", "Holman Christian Standard Bible", AnyBookKey),
    latinLines("ESV", "\\modules\\NIV\\esvsn.txt", "English Standard Version", AnyBookKey),
    latinLines("NKJ", "\\modules\\NIV\\nkj.txt", "New King James", AnyBookKey),
    latinLines("NRS", "\\modules\\NIV\\nrssn.txt", "New Revised Standard", AnyBookKey),
    latinLines("NJB", "\\modules\\NIV\\njb.txt", "New Jerusalem Bible", AnyBookKey),
    latinLines("NLT", "\\modules\\NIV\\nlt.txt", "New Living Translation", AnyBookKey),
    latinLines("TNIV", "\\modules\\NIV\\tnv.txt", "Today's New International Version", AnyBookKey),
    latinLines("NAB", "\\modules\\NIV\\nabsn.txt", "The New American Bible", AnyBookKey),
    latinLines("BRE", "\\modules\\LXX\\brenton.txt", "Brenton's LXX", AnyBookKey),
    latinLines("CJB", "\\modules\\CJB\\cjb.txt", "The Complete Jewish Bible", AnyBookKey),
    // The Strong-tagged NEG text: "Gen 1-1 Au commencement <07225>~ ...".
    {"NEG", "", "\\modules\\NEG\\neg.txt", "", KeyedLines, BookKey, kDashedLabel, C::None,
     "Nouvelle Edition de Gen\xE8""ve", kLatin, 12, false, Page, kTempPage, kLatinText},
    latinLines("PES", "\\modules\\PES\\pes.txt", "Peshitta"),
    latinLines("SEM", "\\modules\\SEM\\sem.txt", "Bible du Semeur"),

    // Generic chapter pages: other layouts.
    {"CLEM", "", "\\modules\\Vg\\clem.txt", "", KeyedLines, NumberedCode, kFrenchLabel, C::None,
     "Vulgata Clementina", kLatin, 12, false, Page, kTempPage, kLatinText},
    {"NOVA", "", "\\modules\\Vg\\nova.txt", "", KeyedLines, NumberedCode, kFrenchLabel, C::None,
     "Nova Vulgata", kLatin, 12, false, Page, kTempPage, kLatinText},
    {"FIL", "", "\\modules\\Fillion\\Fillion.txt", "", KeyedLines, FillionAbbr, {" ", ",", ". "}, C::None,
     "Fillion", kLatin, 12, false, Page, kTempPage, kLatinText},
    {"NS21", "", "\\modules\\NS21\\NS21.txt", "", KeyedLines, Ns21Abbr, {" ", ":", "*"}, C::UntilStopText,
     "Nouvelle Segond 21", kLatin, 12, false, Page, kTempPage, kLatinText},
    {"NBS", "", "\\modules\\NBS\\", "", KeyedLines, NbsFileName, {"", "-", " "}, C::UntilDashedStart,
     "Nouvelle Bible Segond", kLatin, 12, false, Page, kTempPage, kLatinText | kPerBookFile},
    {"TRES", "", "\\modules\\TRES\\Tresmontant.txt", "", KeyedLines, GospelAbbr, {" ", "-", "-"},
     C::UntilDigitDash, "Les Quatre Evangiles (Tresmontant)", kLatin, 12, false, Page, kTempPage, kLatinText},
    {"OST", "", "\\modules\\OST\\ost.txt", "", HeadedVerseText, FrenchName, kNoLabel, C::None, "Ostervald",
     kLatin, 12, false, Page, kTempPage, kLatinText},
    {"CRP", "", "\\modules\\CRP\\Crp.txt", "", HeadedVerseText, FrenchName, kNoLabel, C::None, "Crampon",
     kLatin, 12, false, Page, kTempPage, kLatinText},
    {"MRT", "", "\\modules\\MRT\\mrt.txt", "", HeadedVerseText, FrenchName, kNoLabel, C::None, "Martin",
     kLatin, 12, false, Page, kTempPage, kLatinText},
    {"ZK", "", "\\modules\\ZK\\ZK.txt", "", HeadedBlocks, ZkCode, kNoLabel, C::None, "Zadoc Kahn", kLatin, 12,
     false, Page, kTempPage, kLatinText},
    {"PC", "", "\\modules\\PC\\PC.txt", "", HeadedBlocks, ZkCode, kNoLabel, C::None, "Pirot - Clamer", kLatin,
     12, false, Page, kTempPage, kLatinText | kTrimmedHeadings},
    {"BA", "", "\\modules\\BA\\BA.txt", "", BracketedMarker, FrenchNameApocalypse, {"", "", " FreBBB) "},
     C::None, "La Bible de Neuch\xE2""tel (Bible Annot\xE9""e)", kLatin, 12, false, Page, kTempPage, kLatinText},
    {"BDL", "", "\\modules\\BDL\\bdl.txt", "", BracketedMarker, FrenchNameApocalypse, {"", "", " Liturgie) "},
     C::None, "La Bible de la Liturgie", kLatin, 12, false, Page, kTempPage, kLatinText},
    {"SACI", "", "\\modules\\SACI\\AT.txt", "\\modules\\SACI\\Saci.txt", SaciText, SaciOldTestament, kNoLabel,
     C::None, "La Bible de Port Royal (L. de Saci)", kLatin, 12, false, Page, kTempPage, kLatinText},
    {"CHOU", "", "\\modules\\CHOU\\chou.txt", "", ChouraquiText, ChouraquiName, kNoLabel, C::None, "Chouraqui",
     kLatin, 12, false, Page, kTempPage, kLatinText},
    {"TMN", "", "\\modules\\TMN\\TMN.txt", "", TmnText, FrenchName, kNoLabel, C::None,
     "Traduction du Monde Nouveau", kLatin, 12, false, Page, kTempPage, kLatinText},

    // Served by other areas: the apparatus page, the parallel window and the corpus readers.
    delegated("TC", "fctApparatNA27", "NA27/Apparat"),
    delegated("BHS/LXX", "frmBible.mnuBHSLXX_Click", "Parallel Aligned Hebrew-Aramaic & Greek Texts"),
    delegated("JOS", "fctLireJOS2008", "Flavius Jos\xE8""phe"),
    delegated("JOS-E", "fctLireJOS2008", "Flavius Jos\xE8""phe"),
    delegated("HH", "fctLireHH2008", ""),
    delegated("TAL", "fctLireTAL2008", "Le Talmud, trad. J. Barclay (1878)"),
});

}  // namespace

const std::span<const ChapterVersion> kChapterVersions{kTable};

const ChapterVersion* findChapterVersion(std::string_view code) {
    for (const auto& row : kTable)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace orvanel::chapter
