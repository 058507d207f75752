#include "core/commentaries/commentary_table.h"

#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "core/commentaries/commentary_list.h"
#include "core/commentaries/online_addresses.h"
#include "core/text/settings.h"

#include <array>

namespace orvanel {

namespace {

// A fixed target of a row: for one book, or for every book (book empty). A target holding
// "::/" is a page of a compiled-help file, one ending in ".chm" a file for the shell, any other
// a document for the web view.
struct Target {
    std::string_view name;
    std::string_view book;
    std::string_view target;
};

constexpr Target kTargets[] = {
    {"Barth", "Romains", "\\ref\\bibli\\Barth\\Romains.pdf"},
    {"New Interpreter's Bible", "Romains", "\\ref\\bibli\\NIB\\Romains.pdf"},
    {"Mayor", "Jacques", "\\ref\\sup\\Bibli\\Com\\Mayor_Jacques.djvu"},
    {"New Testament Commentary", "", "\\ref\\bibli\\NTC.chm"},
    {"Boise", "", "\\ref\\sup\\Bibli\\Boise.djvu"},
    {"Webster", "", "\\ref\\sup\\Bibli\\Webster_GT.pdf"},
    {"Paton", "", "\\ref\\sup\\Com\\Paton.djvu"},
    {"Milligan", "Jean", "\\ref\\sup\\Com\\Milligan\\Jean.djvu"},
    {"Milligan", "R\xE9v\xE9lation", "\\ref\\sup\\Com\\Milligan\\R\xE9v\xE9lation.djvu"},
    {"Jacquier", "Actes", "\\ref\\sup\\Jacquier_Actes.pdf"},
    {"Cullmann", "", "\\ref\\sup\\Cullmann.pdf"},
    {"Field", "", "\\ref\\sup\\Bibli\\Field_NoteTranslationNT.djvu"},
    {"Page", "Actes", "\\ref\\bibli\\Page\\Actes.pdf"},
    {"Marguerat", "", "\\ref\\sup\\Marguerat_NT.pdf"},
    {"R\xF6mer", "", "\\ref\\sup\\Romer_AT.pdf"},
    {"Allo", "1 Corinthiens", "\\ref\\sup\\Allo\\1 Corinthiens.pdf"},
    {"Allo", "2 Corinthiens", "\\ref\\sup\\Allo\\2 Corinthiens.pdf"},
    {"LA BIBLE COMMENTEE", "Eccl\xE9siaste", "\\ref\\sup\\BC\\BC_Qohelet.pdf"},
    {"LA BIBLE COMMENTEE", "Ruth", "\\ref\\sup\\BC\\BC_Ruth.pdf"},
    {"LA BIBLE COMMENTEE", "Esther", "\\ref\\sup\\BC\\BC_Esther.pdf"},
    {"LA BIBLE COMMENTEE", "Cantique des cantiques", "\\ref\\sup\\BC\\BC_Cantique.pdf"},
    {"Chaine", "Jacques", "\\ref\\sup\\Chaine\\Chaine_Jacques.pdf"},
    {"Chaine", "2 Pierre", "\\ref\\sup\\Chaine\\EC.pdf"},
    {"Chaine", "1 Jean", "\\ref\\sup\\Chaine\\EC.pdf"},
    {"Chaine", "2 Jean", "\\ref\\sup\\Chaine\\EC.pdf"},
    {"Chaine", "3 Jean", "\\ref\\sup\\Chaine\\EC.pdf"},
    {"Chaine", "Jude", "\\ref\\sup\\Chaine\\EC.pdf"},
    {"Dabourne", "Romains", "\\ref\\sup\\Com\\Dabourne.pdf"},
    {"Freed", "", "\\ref\\sup\\Com\\Freed.pdf"},
    {"Tucker", "", "\\ref\\sup\\Com\\Handbook_Jonah.pdf"},
    {"Casey", "Marc", "\\ref\\sup\\Com\\Casey.pdf"},
    {"Casey", "Matthieu", "\\ref\\sup\\Com\\Casey_MtLk.pdf"},
    {"Casey", "Luc", "\\ref\\sup\\Com\\Casey_MtLk.pdf"},
    {"Robertson", "1 Corinthiens", "\\ref\\sup\\Robertson_1Corinthiens.djvu"},
    {"Wright", "Ruth", "\\ref\\bibli\\Wright\\Ruth.pdf"},
    {"Rendall", "H\xE9" "breux", "\\ref\\bibli\\Rendall\\H\xE9" "breux.pdf"},
    {"Rendall", "Actes", "\\ref\\bibli\\Rendall\\Actes.pdf"},
    {"Ginsburg", "Cantique des cantiques", "\\ref\\heb\\Ginsburg\\Cantique des cantiques.djvu"},
    {"Ginsburg", "Eccl\xE9siaste", "\\ref\\heb\\Ginsburg\\Eccl\xE9siaste.djvu"},
    {"Bandstra", "Gen\xE8se", "\\ref\\heb\\Bandstra.pdf"},
    {"ICC", "Actes", "\\ref\\bibli\\ICC\\Actes.pdf"},
    {"ICC", "1 Jean", "\\ref\\sup\\ICC\\Brooke_JohnEpistles.djvu"},
    {"ICC", "2 Jean", "\\ref\\sup\\ICC\\Brooke_JohnEpistles.djvu"},
    {"ICC", "3 Jean", "\\ref\\sup\\ICC\\Brooke_JohnEpistles.djvu"},
    {"Calmes", "Jean", "\\ref\\sup\\Calmes.pdf"},
    {"Wiesinger", "1 Timoth\xE9" "e", "\\ref\\bibli\\Wiesinger\\1 Timoth\xE9" "e.pdf"},
    {"Wiesinger", "Tite", "\\ref\\bibli\\Wiesinger\\Tite.pdf"},
    {"Wiesinger", "Philippiens", "\\ref\\bibli\\Wiesinger\\Philippiens.pdf"},
    {"Evangelical Commentary", "", "\\ref\\bibli\\ECB.chm::/ECB.htm"},
    {"Hackett", "", "\\ref\\bibli\\Hackett\\Philemon.pdf"},
    {"Loisy", "Luc", "\\ref\\bibli\\Loisy\\Luc.pdf"},
    {"Sanday", "Romains", "\\ref\\bibli\\Sanday\\Romains.djvu"},
    {"Charles", "R\xE9v\xE9lation", "\\ref\\bibli\\Charles\\Revelation.pdf"},
    {"Gloag", "Actes", "\\ref\\bibli\\Gloag\\Actes.pdf"},
    {"Gray", "", "\\ref\\bibli\\Gray\\Gray_Nombres.pdf"},
    {"Murphy", "", "\\ref\\bibli\\Murphy\\Murphy_Gen\xE8se.pdf"},
    {"Jacobus", "Matthieu", "\\ref\\bibli\\Jacobus\\Matthew.pdf"},
    {"Jacobus", "Gen\xE8se", "\\ref\\bibli\\Jacobus\\Genesis.pdf"},
    {"Jacobus", "Actes", "\\ref\\bibli\\Jacobus\\Acts.pdf"},
    {"Jacobus", "Marc", "\\ref\\bibli\\Jacobus\\Mark.pdf"},
    {"Jacobus", "Luc", "\\ref\\bibli\\Jacobus\\Luke.pdf"},
    {"Carr", "Luc", "\\ref\\bibli\\Carr\\Carr_Luc.pdf"},
    {"Carr", "Matthieu", "\\ref\\bibli\\Carr\\Carr_Matthieu.pdf"},
    {"Maclear", "Marc", "\\ref\\bibli\\Maclear\\Maclear_Marc.pdf"},
    {"Simcox", "R\xE9v\xE9lation", "\\ref\\bibli\\Simcox\\Simcox_Revelation.pdf"},
    {"Farrar", "H\xE9" "breux", "\\ref\\bibli\\Farrar\\Farrar_Hebreux.pdf"},
    {"Turner", "Eph\xE9siens", "\\ref\\bibli\\Turner\\Ephesians.pdf"},
    {"Turner", "H\xE9" "breux", "\\ref\\bibli\\Turner\\Hebrews.pdf"},
    {"Heinfetter", "", "\\ref\\bibli\\Heinfetter.pdf"},
    {"Findlay", "1 Thessaloniciens", "\\ref\\bibli\\Findlay\\1Th.pdf"},
    {"Findlay", "2 Thessaloniciens", "\\ref\\bibli\\Findlay\\2Th.pdf"},
    {"Meyer", "Galates", "\\ref\\bibli\\Meyer\\Meyer_Galates.pdf"},
    {"Meyer", "Matthieu", "\\ref\\bibli\\Meyer\\Meyer_Matthew.pdf"},
    {"Meyer", "Jean", "\\ref\\bibli\\Meyer\\Meyer_John.pdf"},
    {"Meyer", "Actes", "\\ref\\bibli\\Meyer\\Meyer_Acts.pdf"},
    {"Meyer", "1 Corinthiens", "\\ref\\bibli\\Meyer\\Meyer_1Co.pdf"},
    {"Meyer", "2 Corinthiens", "\\ref\\bibli\\Meyer\\Meyer_2Co.pdf"},
    {"Meyer", "Luc", "\\ref\\bibli\\Meyer\\Meyer_Luc.pdf"},
    {"Moule", "Eph\xE9siens", "\\ref\\bibli\\Moule\\Moule_Ephesians.pdf"},
    {"Moule", "Romains", "\\ref\\bibli\\Moule\\Moule_Romans.pdf"},
    {"Owen", "Actes", "\\ref\\bibli\\Owen\\Owen_Actes.pdf"},
    {"Owen", "Matthieu", "\\ref\\bibli\\Owen\\Owen_Mt.pdf"},
    {"Owen", "Marc", "\\ref\\bibli\\Owen\\Owen_Mc.pdf"},
    {"Bigg", "1 Pierre", "\\ref\\bibli\\Bigg\\1Pi.pdf"},
    {"Bigg", "2 Pierre", "\\ref\\bibli\\Bigg\\2Pi.pdf"},
    {"Bigg", "Jude", "\\ref\\bibli\\Bigg\\Jude.pdf"},
    {"Plumptre", "1 Pierre", "\\ref\\bibli\\Plumptre\\1Pi.pdf"},
    {"Plumptre", "2 Pierre", "\\ref\\bibli\\Plumptre\\2Pi.pdf"},
    {"Plumptre", "Jude", "\\ref\\bibli\\Plumptre\\Jude.pdf"},
    {"Plumptre", "Jacques", "\\ref\\bibli\\Plumptre\\Jc.pdf"},
    {"Ratton", "R\xE9v\xE9lation", "\\ref\\bibli\\Ratton\\Revelation.djvu"},
    {"Allen", "Matthieu", "\\ref\\bibli\\Allen\\Allen_Matthew.pdf"},
    {"Ropes", "Jacques", "\\ref\\bibli\\Ropes\\Ropes_James.pdf"},
    {"Gould", "Marc", "\\ref\\bibli\\Gould\\Gould_Mark.pdf"},
    {"Lias", "1 Corinthiens", "\\ref\\bibli\\Lias\\Lias_1Co.pdf"},
    {"Lias", "2 Corinthiens", "\\ref\\bibli\\Lias\\Lias_2Co.pdf"},
    {"McNeile", "Exode", "\\ref\\bibli\\McNeile\\McNeile_Exode.pdf"},
    {"Lumby", "Actes", "\\ref\\bibli\\Lumby\\Lumby_Acts.pdf"},
    {"Lagrange", "Galates", "\\ref\\bibli\\Lagrange\\Galates.pdf"},
    {"Lagrange", "Romains", "\\ref\\bibli\\Lagrange\\Romains.pdf"},
    {"Lagrange", "Luc", "\\ref\\bibli\\Lagrange\\Luc.pdf"},
    {"Lagrange", "Jean", "\\ref\\sup\\Lagrange\\Jean.pdf"},
    {"Lagrange", "Matthieu", "\\ref\\sup\\Lagrange\\Matthieu.pdf"},
    {"Lagrange", "Marc", "\\ref\\sup\\Lagrange\\Marc.pdf"},
    {"Cellerier", "Jacques", "\\ref\\bibli\\Cellerier\\Cellerier_Jacques.pdf"},
    {"Monod", "Eph\xE9siens", "\\ref\\bibli\\Monod\\Ephesiens.pdf"},
    {"Hort", "Jacques", "\\ref\\bibli\\Hort\\Hort_Jacques.pdf"},
    {"Hort", "1 Pierre", "\\ref\\bibli\\Hort\\Hort_1Pi.pdf"},
    {"Hodge", "Eph\xE9siens", "\\ref\\bibli\\Hodge\\Hodge_Ephesians.pdf"},
    {"Hodge", "1 Corinthiens", "\\ref\\bibli\\Hodge\\Hodge_1Co.djvu"},
    {"Hodge", "2 Corinthiens", "\\ref\\bibli\\Hodge\\Hodge_2Co.djvu"},
    {"Hodge", "Romains", "\\ref\\bibli\\Hodge\\Hodge_Romans.pdf"},
    {"Watson", "", "\\ref\\bibli\\Watson.chm"},
    {"Plummer", "2 Corinthiens", "\\ref\\bibli\\Plummer\\2Co.pdf"},
    {"Plummer", "Luc", "\\ref\\bibli\\Plummer\\Lc.pdf"},
    {"Plummer", "Jean", "\\ref\\bibli\\Plummer\\Jn.pdf"},
    {"Plummer", "Matthieu", "\\ref\\bibli\\Plummer\\Mt.pdf"},
    {"Plummer", "1 Jean", "\\ref\\bibli\\Plummer\\Plummer_EpJohn.pdf"},
    {"Plummer", "2 Jean", "\\ref\\bibli\\Plummer\\Plummer_EpJohn.pdf"},
    {"Plummer", "3 Jean", "\\ref\\bibli\\Plummer\\Plummer_EpJohn.pdf"},
    {"Keil and Delitzsch", "", "\\ref\\grk\\Keil_and_Delitzsch.chm"},
    {"Word Biblical Commentary", "", "\\ref\\grk\\WBC_NT.chm"},
    {"Ellicott", "Galates", "\\ref\\bibli\\Ellicott\\Ellicott_Galates.pdf"},
    {"Ellicott", "1 Thessaloniciens", "\\ref\\bibli\\Ellicott\\Ellicott_1Th.pdf"},
    {"Ellicott", "2 Thessaloniciens", "\\ref\\bibli\\Ellicott\\Ellicott_2Th.pdf"},
    {"Ellicott", "Eph\xE9siens", "\\ref\\bibli\\Ellicott\\Ellicott_Ephesians.pdf"},
    {"Ellicott", "1 Timoth\xE9" "e", "\\ref\\bibli\\Ellicott\\Ellicott_1Ti.pdf"},
    {"Ellicott", "2 Timoth\xE9" "e", "\\ref\\bibli\\Ellicott\\Ellicott_2Ti.pdf"},
    {"Ellicott", "Tite", "\\ref\\bibli\\Ellicott\\Ellicott_Tite.pdf"},
    {"A Popular Commentary", "", "\\ref\\bibli\\PopularCommentary.chm"},
    {"Swete", "Marc", "\\ref\\bibli\\swete\\Marc.djvu"},
    {"Swete", "R\xE9v\xE9lation", "\\ref\\bibli\\swete\\rev.pdf"},
    {"Westcott", "1 Jean", "\\ref\\bibli\\Westcott\\EpJohn.pdf"},
    {"Westcott", "2 Jean", "\\ref\\bibli\\Westcott\\EpJohn.pdf"},
    {"Westcott", "3 Jean", "\\ref\\bibli\\Westcott\\EpJohn.pdf"},
    {"Westcott", "Jean", "\\ref\\bibli\\Westcott\\Westcott_John.pdf"},
    {"Westcott", "H\xE9" "breux", "\\ref\\bibli\\Westcott\\Westcott_Hebrews.pdf"},
    {"Westcott", "Eph\xE9siens", "\\ref\\bibli\\Westcott\\Ephesians.pdf"},
    {"Harris", "", "\\ref\\bibli\\Harris.chm"},
    {"Eadie", "Colossiens", "\\ref\\bibli\\Eadie\\Colossians.pdf"},
    {"Eadie", "Galates", "\\ref\\bibli\\Eadie\\Galates.djvu"},
    {"Eadie", "Philippiens", "\\ref\\bibli\\Eadie\\Philippians.pdf"},
    {"Eadie", "1 Thessaloniciens", "\\ref\\bibli\\Eadie\\Thessaloniciens.djvu"},
    {"Eadie", "2 Thessaloniciens", "\\ref\\bibli\\Eadie\\Thessaloniciens.djvu"},
    {"Eadie", "Eph\xE9siens", "\\ref\\bibli\\Eadie\\Ephesians.pdf"},
    {"Greenlee", "Philippiens", "\\ref\\bibli\\Greenlee\\Philippians.chm"},
    {"Expanded Biblical Comments", "", "\\ref\\bibli\\EBC.pdf"},
    {"Meggison's Notes from the Bible", "", "\\ref\\bibli\\meggison.pdf"},
    {"Burton", "Galates", "\\ref\\bibli\\Burton\\Galates.djvu"},
    {"Barde", "", "\\ref\\bibli\\Barde_Actes.chm::/barde_actes_1.html#htc82"},
    {"McGarvey", "", "\\ref\\bibli\\McGarvey.chm::/OCA00.HTM"},
    {"Ebrard", "", "\\ref\\bibli\\ebrard.djvu"},
    // Documents of rows that also go online or to a message.
    {"Abbott", "Eph\xE9siens", "\\ref\\bibli\\Abbott\\Ephesians.pdf"},
    {"Abbott", "Colossiens", "\\ref\\bibli\\Abbott\\Colossians.pdf"},
    {"Lightfoot", "Colossiens", "\\ref\\bibli\\Lightfoot\\Colossians.pdf"},
    {"Lightfoot", "Phil\xE9mon", "\\ref\\bibli\\Lightfoot\\Philemon.pdf"},
    {"Lightfoot", "Philippiens", "\\ref\\bibli\\Lightfoot\\Philippians.pdf"},
    {"Lightfoot", "Galates", "\\ref\\bibli\\Lightfoot\\Galatians.pdf"},
    {"Lightfoot", "Jean", "\\ref\\sup\\Bibli\\Lightfoot\\Jean.djvu"},
    {"Culy", "1 Jean", "\\ref\\grk\\Culy.pdf"},
    {"Culy", "2 Jean", "\\ref\\grk\\Culy.pdf"},
    {"Culy", "3 Jean", "\\ref\\grk\\Culy.pdf"},
    {"Cambridge Greek Testament", "2 Timoth\xE9" "e", "\\ref\\bibli\\cambridge\\2tim.pdf"},
    {"Cambridge Greek Testament", "Jacques", "\\ref\\bibli\\cambridge\\jam.pdf"},
    {"Cambridge Greek Testament", "Tite", "\\ref\\bibli\\cambridge\\titus.pdf"},
    {"Cambridge Greek Testament", "Galates", "\\ref\\bibli\\cambridge\\gal.pdf"},
    {"Cambridge Greek Testament", "Philippiens", "\\ref\\bibli\\cambridge\\phil.pdf"},
    {"Cambridge Greek Testament", "H\xE9" "breux", "\\ref\\bibli\\cambridge\\heb.pdf"},
    {"Cambridge Greek Testament", "Luc", "\\ref\\bibli\\cambridge\\luc.pdf"},
    {"Cambridge Greek Testament", "Jean", "\\ref\\bibli\\cambridge\\john.pdf"},
    {"Godet", "Luc", "\\ref\\bibli\\Godet\\godet_luc.pdf"},
    {"Godet", "Cantique des cantiques", "\\ref\\bibli\\Godet\\godet_cantique.pdf"},
    {"Godet", "R\xE9v\xE9lation", "\\ref\\bibli\\Godet\\godet_apocalypse.pdf"},
    {"Godet", "Matthieu", "\\ref\\bibli\\Godet\\godet_synoptiques.chm::/godet_synoptiques_8.html#htc28"},
    {"Godet", "Marc", "\\ref\\bibli\\Godet\\godet_synoptiques.chm::/godet_synoptiques_16.html#htc58"},
    {"Godet", "Jean", "\\ref\\bibli\\Godet\\Godet_Jean.chm::/godet_jean_ref.html"},
    {"Godet", "1 Corinthiens", "\\ref\\bibli\\Godet\\Godet_1corinthiens.pdf"},
};

// Rows whose document is a folder, then the book name, then ".pdf": a path is only made from
// one of the 66 names.
struct FolderRow {
    std::string_view name;
    std::string_view folder;
};
constexpr FolderRow kFolderRows[] = {
    {"Bengel", "\\ref\\grk\\Bengel\\"},
    {"Lange", "\\ref\\bibli\\Lange\\"},
    {"NIBC", "\\ref\\bibli\\NIBC\\"},
    {"Wuest", "\\ref\\bibli\\Wuest\\"},
};

// The online commentary site's rows: the commentary's code; "John Gill" also sends the verse.
struct OnlineRow {
    std::string_view name;
    std::string_view code;
};
constexpr OnlineRow kOnlineRows[] = {
    {"Adam Clarke", "acc"}, {"Coffman", "bcc"}, {"Barne", "bnn"},   {"Darby", "dsn"},
    {"John Gill", "geb"},   {"Geneva Bible", "gsb"}, {"David Guzik", "guz"}, {"JFB", "jfb"},
    {"Matthew Henry", "mhc-com"}, {"People", "pnt"}, {"Scofield", "srn"}, {"TSK", "tsk"},
    {"Wesley", "wen"},      {"Abbott", "ain"}, {"Lightfoot", "jlc"},
};

// The Pauline volume of "Godet": a book's first page.
struct BookPage {
    std::string_view book;
    int page;
};
constexpr BookPage kGodetPauline[] = {
    {"1 Thessaloniciens", 142}, {"2 Thessaloniciens", 170}, {"Galates", 194},    {"2 Corinthiens", 327},
    {"Romains", 362},           {"Colossiens", 440},        {"Phil\xE9mon", 480}, {"Eph\xE9siens", 491},
    {"Philippiens", 527},       {"1 Timoth\xE9" "e", 574},  {"Tite", 587},       {"2 Timoth\xE9" "e", 591},
};
constexpr std::string_view kGodetPaulineFile = "\\ref\\bibli\\Godet\\godet_epitres_paul.pdf";

// "The Pulpit Commentary": the folder and file stem of each New Testament book's index page.
constexpr std::array<std::array<std::string_view, 2>, 27> kPulpit = {{
    {"mat", "mat"}, {"mk", "mk"},     {"lk", "lk"},     {"jn", "jn"},     {"act", "acts"},  {"rom", "rom"},
    {"1cor", "1cor"}, {"2cor", "2cor"}, {"gal", "gal"}, {"eph", "eph"},   {"phil", "phil"}, {"col", "col"},
    {"1the", "1thes"}, {"2the", "2thes"}, {"1tim", "1tim"}, {"2tim", "2tim"}, {"tit", "titus"},
    {"phile", "phile"}, {"heb", "heb"}, {"jam", "jam"}, {"1pet", "1pet"}, {"2pet", "2pet"}, {"1jn", "1jn"},
    {"2jn", "2jn"}, {"3jn", "3jn"}, {"jud", "jude"}, {"rev", "rev"},
}};

constexpr std::array<std::string_view, 27> kVincentCodes = {
    "mat", "mar", "luk", "joh", "act", "rom", "1co", "2co", "gal", "eph", "phi", "col", "1the", "2the",
    "1tim", "2tim", "tit", "phil", "heb", "jam", "1pet", "2pet", "1joh", "2joh", "3joh", "jude", "rev",
};

// "Olshausen": the volume of each book.
constexpr BookPage kOlshausenVolumes[] = {
    {"Matthieu", 1}, {"Marc", 1}, {"Luc", 1}, {"Jean", 2}, {"Actes", 3}, {"Romains", 3},
    {"1 Corinthiens", 4}, {"2 Corinthiens", 4}, {"Galates", 4}, {"Eph\xE9siens", 5}, {"Ephesiens", 5},
    {"Colossiens", 5}, {"1 Thessaloniciens", 5}, {"2 Thessaloniciens", 5}, {"Philippiens", 5}, {"Tite", 5},
    {"1 Timoth\xE9" "e", 6}, {"2 Timoth\xE9" "e", 6}, {"Phil\xE9mon", 6}, {"H\xE9" "breux", 6},
};

CommentaryAction open(CommentaryOpen kind, std::string target) {
    CommentaryAction a;
    a.kind = kind;
    a.target = std::move(target);
    return a;
}

CommentaryAction message(std::string text, bool informationIcon = false) {
    CommentaryAction a;
    a.kind = CommentaryOpen::Message;
    a.message = std::move(text);
    a.informationIcon = informationIcon;
    return a;
}

// A fixed target as its action: a help page, a file for the shell or a document.
CommentaryAction targetAction(std::string_view target) {
    if (const auto sep = target.find("::/"); sep != std::string_view::npos) {
        CommentaryAction a = open(CommentaryOpen::HelpPage, std::string(target.substr(0, sep)));
        a.page = std::string(target.substr(sep + 3));
        return a;
    }
    if (target.ends_with(".chm")) return open(CommentaryOpen::Shell, std::string(target));
    return open(CommentaryOpen::Document, std::string(target));
}

// The row's fixed target for the book: its own, else the one for every book.
const Target* findTarget(std::string_view name, std::string_view book) {
    const Target* every = nullptr;
    for (const Target& t : kTargets) {
        if (t.name != name) continue;
        if (t.book == book) return &t;
        if (t.book.empty() && !every) every = &t;
    }
    return every;
}

// An address on a site of a setting; a site left empty, or one that is not a web address
// (a file: or javascript: address never reaches the view), answers that it is not available.
CommentaryAction online(const std::string& host, std::string_view key, const std::string& path) {
    if (!isWebAddress(host)) return message(noSiteMessage(key), true);
    return open(CommentaryOpen::Online, joinHost(host, path));
}

CommentaryAction onlineAddress(const std::string& host, std::string_view key, std::string address) {
    if (!isWebAddress(host)) return message(noSiteMessage(key), true);
    if (address.empty()) return {};
    return open(CommentaryOpen::Online, std::move(address));
}

CommentaryAction commentarySite(const OnlineRow& row, std::string_view book, std::string_view chapter,
                                std::string_view verse, const CommentaryHosts& hosts) {
    const StudySiteRef ref = fctConvStudyLight(book, chapter, verse);
    std::string path = "/com/" + std::string(row.code) + "/view.cgi?book=" + percentEncodeText(ref.book) +
                       "&chapter=" + percentEncodeText(ref.chapter);
    if (row.name == "John Gill") path += "&verse=" + percentEncodeText(ref.verse);
    return online(hosts.commentarySite, kCommentarySiteKey, path);
}

CommentaryAction folderDocument(const FolderRow& row, std::string_view book) {
    if (bookIndex(book) < 0) return {};
    std::string file(book);
    if (row.name == "NIBC" && (book == "1 Rois" || book == "2 Rois")) file = "Rois";
    if (row.name == "Wuest" && (book == "1 Pierre" || book == "2 Pierre")) file = "Pierre";
    return open(CommentaryOpen::Document, std::string(row.folder) + file + ".pdf");
}

CommentaryAction godet(std::string_view book) {
    for (const BookPage& p : kGodetPauline) {
        if (p.book != book) continue;
        CommentaryAction a = open(CommentaryOpen::PdfPage, std::string(kGodetPaulineFile));
        a.pdfPage = p.page;
        a.caption = "Godet";
        return a;
    }
    if (const Target* t = findTarget("Godet", book)) return targetAction(t->target);
    return {};
}

}  // namespace

CommentaryHosts commentaryHosts(const Settings& settings) {
    return {settings.webAddress(kCommentarySiteKey),     settings.webAddress(kWordStudiesSiteKey),
            settings.webAddress(kScriptureSearchSiteKey), settings.webAddress(kPassageSiteKey),
            settings.webAddress(kLecturerSiteKey),        settings.webAddress(kDigitalLibrarySiteKey),
            settings.webAddress(kAnnotatedBibleSiteKey),  settings.webAddress(kBibleStudySiteKey),
            settings.webAddress(kNetBibleSiteKey)};
}

CommentaryAction resolveCommentary(std::string_view name, std::string_view book, std::string_view chapter,
                                   std::string_view verse, const CommentaryHosts& hosts) {
    // Builders of the online pages and the study Bible.
    if (name == "Bible Annot\xE9" "e")
        return onlineAddress(hosts.annotatedBibleSite, kAnnotatedBibleSiteKey,
                             fctLireFrédéricGodet(hosts.annotatedBibleSite, book, chapter));
    if (name == "Blue Letter")
        return onlineAddress(hosts.bibleStudySite, kBibleStudySiteKey,
                             fctBlueLetterInter(hosts.bibleStudySite, book, chapter, verse));
    if (name == "NET Bible")
        return onlineAddress(hosts.netBibleSite, kNetBibleSiteKey,
                             fctNETBible(hosts.netBibleSite, book, chapter, verse));
    if (name == "Nelson Study Bible") {
        std::string file = fctNSBCom(book);
        if (file.empty()) return message(std::string(kNsbNewTestamentOnly), true);
        return open(CommentaryOpen::Document, std::move(file));
    }

    if (name == "Godet") return godet(book);
    if (name == "Culy") {
        if (const Target* t = findTarget(name, book)) return targetAction(t->target);
        return message("Seules les 3 \xE9p\xEEtres de Jean sont disponibles.", true);
    }
    if (name == "Cambridge Greek Testament") {
        if (const Target* t = findTarget(name, book)) return targetAction(t->target);
        return message("Ce livre n'est pas disponible.");
    }
    if (name == "Olshausen") {
        for (const BookPage& v : kOlshausenVolumes)
            if (v.book == book)
                return online(hosts.digitalLibrarySite, kDigitalLibrarySiteKey,
                              "/cgi/t/text/text-idx?c=moa;idno=AJG9281.000" + std::to_string(v.page) +
                                  ".001;rgn=full%20text;view=toc;cc=moa");
        return message(std::string(book) + " n'est pas disponible.");
    }
    if (name == "Marvin Vincent") {
        const int i = bookIndex(book);
        if (!isNewTestament(i)) return open(CommentaryOpen::NoResult, {});
        return online(hosts.wordStudiesSite, kWordStudiesSiteKey, "/library/vincent/vincent" +
                                                 std::string(kVincentCodes[static_cast<std::size_t>(i - 39)]) +
                                                 percentEncodeText(chapter) + ".htm");
    }
    if (name == "The Pulpit Commentary") {
        const int i = bookIndex(book);
        if (!isNewTestament(i)) return {};
        const auto& p = kPulpit[static_cast<std::size_t>(i - 39)];
        CommentaryAction a = open(CommentaryOpen::HelpPage, "\\ref\\bibli\\Pulpit.chm");
        a.page = std::string(p[0]) + "/" + std::string(p[1]) + "-Index.html";
        return a;
    }
    if (name == "Hildebrandt") {
        if (fctVerseGlossorFr(book) == "nt")
            return online(hosts.lecturerSite, kLecturerSiteKey, "/NTeSources/NTArticles/0-NTArticles-CanonOrder.htm");
        if (!isWebAddress(hosts.lecturerSite)) return message(noSiteMessage(kLecturerSiteKey), true);
        return open(CommentaryOpen::Online, hosts.lecturerSite);
    }
    if (name == "BiblicalStudies") {
        std::string address = fctBiblicalStudies(book);
        if (address.empty()) return {};
        return open(CommentaryOpen::Online, std::move(address));
    }
    if (name == kScriptureSearchSiteEntry)
        return online(hosts.scriptureSearchSite, kScriptureSearchSiteKey,
                      "/search?category=scripture&&resultsOnly&qu=" + percentEncodeText(fctVerseFRtoEN(book)) + "+" +
                          percentEncodeText(chapter) + ":" + percentEncodeText(verse));
    if (name == kPassageSiteEntry) {
        const std::string number = fctNETChiffre(book);
        if (number.empty()) return {};
        return online(hosts.passageSite, kPassageSiteKey, "/passage.php?passage_id=" + number);
    }

    // Documents and help files; "Abbott" and "Lightfoot" go online for the books they lack.
    if (const Target* t = findTarget(name, book)) return targetAction(t->target);
    for (const FolderRow& row : kFolderRows)
        if (row.name == name) return folderDocument(row, book);
    for (const OnlineRow& row : kOnlineRows) {
        if (row.name != name) continue;
        if (row.name == "Lightfoot" && book != "Matthieu" && book != "Marc" && book != "Luc") return {};
        return commentarySite(row, book, chapter, verse, hosts);
    }
    return {};
}

}  // namespace orvanel
