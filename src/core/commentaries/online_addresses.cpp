#include "core/commentaries/online_addresses.h"
#include "core/text/url.h"

#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "core/text/cp1252.h"

#include <array>

namespace orvanel {

namespace {

// Path prefixes of the Old Testament chapter pages, in canonical order.
constexpr std::array<std::string_view, 39> kAnnotatedOldTestament = {
    "/ba/ba_gen/gen", "/ba/ba_exo/exo", "/ba/ba_lev/lev", "/ba/ba_nom/nom", "/ba/ba_deu/deu",
    "/ba/ba_josue/josuegen", "/ba/ba_juges/juges", "/ba/ba_ruth/ruth", "/ba/ba_1samuel/1samuel",
    "/ba/ba_2samuel/2samuel", "/ba/ba_1rois/1rois", "/ba/ba_2rois/2rois", "/ba/ba_1chroniques/1chroniques",
    "/ba/ba_2chroniques/2chroniques", "/ba/ba_esdras/esdras", "/ba/ba_nehemie/nehemie", "/ba/ba_esther/esther",
    "/ba/ba_job/job", "/ba/ba_psaumes/psaumes", "/ba/ba_proverbes/proverbes",
    "/ba/ba_ecclesiaste/ecclesiaste", "/ba/ba_cantique/cantique", "/ba/ba_esaie/esaie",
    "/ba/ba_jeremie/jeremie", "/ba/ba_lamentations/lamentations", "/ba/ba_ezechiel/ezechiel",
    "/ba/ba_daniel/daniel", "/ba/ba_osee/osee", "/ba/ba_joel/joel", "/ba/ba_amos/amos", "/ba/ba_abdias/abdias",
    "/ba/ba_jonas/jonas", "/ba/ba_michee/michee", "/ba/ba_nahum/nahum", "/ba/ba_habakuk/habakuk",
    "/ba/ba_sophonie/sophonie", "/ba/ba_aggee/aggee", "/ba/ba_zacharie/zacharie", "/ba/ba_malachie/malachie",
};

// Folder names of the New Testament book pages, in canonical order.
constexpr std::array<std::string_view, 27> kAnnotatedNewTestament = {
    "Matthieu", "Marc", "Luc", "Jean", "Actes", "Romains", "1Corinthiens", "2Corinthiens", "Galates",
    "Ephesiens", "Philippiens", "Colossiens", "1Thessaloniciens", "2Thessaloniciens", "1Timothee",
    "2Timothee", "Tite", "Philemon", "Hebreux", "Jacques", "1Pierre", "2Pierre", "1Jean", "2Jean", "3Jean",
    "Jude", "Apocalypse",
};

constexpr BookColumn kBibleStudyCodes = {
    "Gen", "Exd", "Lev", "Num", "Deu", "Jos", "Jdg", "Rth", "1Sa", "2Sa", "1Ki", "2Ki", "1Ch", "2Ch",
    "Ezr", "Neh", "Est", "Job", "Psa", "Pro", "Ecc", "Sgs", "Isa", "Jer", "Lam", "Eze", "Dan", "Hsa",
    "Joe", "Amo", "Oba", "Jon", "Mic", "Nah", "Hab", "Zep", "Hag", "Zec", "Mal",
    "Mat", "Mar", "Luk", "Jhn", "Act", "Rom", "1Cr", "2Cr", "Gal", "Eph", "Phl", "Col", "1Th", "2Th",
    "1Ti", "2Ti", "Tts", "Phm", "Hbr", "Jam", "1Pe", "2Pe", "1Jo", "2Jo", "3Jo", "Jud", "Rev",
};

// The NET Bible site's own names, spelled as it is asked for them.
constexpr BookColumn kNetBibleNames = {
    "Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua", "Judges", "Ruth", "1 Samuel",
    "2 Samuel", "1 Kings", "2 Kings", "1 Chronicles", "2 Chronicles", "Ezra", "Nehemiah", "Esther", "Job",
    "Psalms", "Proverbs", "Ecclesiastes", "Song of Salomon", "Isaiah", "Jeremiah", "Lamentations", "Ezekiel",
    "Daniel", "Hosea", "Joel", "Amos", "Obadiah", "Jonah", "Micah", "Nahum", "Habakkuk", "Zephaniah",
    "Haggai", "Zechariah", "Malachi",
    "Matthew", "Mark", "Luke", "John", "Acts", "Romans", "1 Corinthians", "2 Corinthians", "Galatians",
    "Ephesians", "Phillippians", "Colossians", "1 Thessalonians", "2 Thessalonians", "1 Timothy", "2 Timothy",
    "Titus", "Philemon", "Hebrews", "James", "1 Peter", "2 Peter", "1 John", "2 John", "3 John", "Jude",
    "Revelation",
};

}  // namespace

std::string joinHost(std::string_view host, std::string_view path) {
    while (!host.empty() && host.back() == '/') host.remove_suffix(1);
    return std::string(host) + std::string(path);
}

std::string fctLireFrédéricGodet(std::string_view host, std::string_view book, std::string_view chapter) {
    const int i = bookIndex(book);
    if (i < 0) return {};
    if (!isNewTestament(i))
        return joinHost(host, std::string(kAnnotatedOldTestament[static_cast<std::size_t>(i)]) +
                                  percentEncodeText(chapter) + "_c.html");
    const std::string folder(kAnnotatedNewTestament[static_cast<std::size_t>(i - 39)]);
    return joinHost(host, "/nta/" + folder + "/" + folder + "_pl.html");
}

std::string fctBlueLetterInter(std::string_view host, std::string_view book, std::string_view chapter,
                               std::string_view verse) {
    const int i = bookIndex(book);
    if (i < 0) return {};
    return joinHost(host, "/cgi-bin/c.pl?book=" + std::string(kBibleStudyCodes[static_cast<std::size_t>(i)]) +
                              "&chapter=" + percentEncodeText(chapter) + "&verse=" + percentEncodeText(verse) +
                              "&version=KJV");
}

std::string fctNETBible(std::string_view host, std::string_view book, std::string_view chapter,
                        std::string_view verse) {
    const int i = bookIndex(book);
    if (i < 0) return {};
    return joinHost(host, "/verse.php?book=" + percentEncodeText(kNetBibleNames[static_cast<std::size_t>(i)]) +
                              "&chapter=" + percentEncodeText(chapter) + "&verse=" + percentEncodeText(verse) +
                              "&tab=commentaries");
}

std::string fctNSBCom(std::string_view book) {
    if (fctVerseGlossorFr(book) != "nt") return {};
    return "\\ref\\bibli\\NSB\\" + std::string(book) + ".pdf";
}

}  // namespace orvanel
