#include "core/commentaries/commentary_list.h"

#include "core/catalogue/books.h"
#include "core/display/selectors.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"

#include <algorithm>

namespace orvanel {

namespace {

constexpr std::array<std::string_view, 23> kEveryPassage = {
    "Bible Annot\xE9" "e", "NET Bible", kPassageSiteEntry, kScriptureSearchSiteEntry, "Blue Letter",
    "Marvin Vincent", "Abbott", "Adam Clarke", "Coffman", "Barne", "Darby", "John Gill", "Geneva Bible",
    "David Guzik", "JFB", "Matthew Henry", "People", "Scofield", "TSK", "Wesley", "Olshausen",
    "BiblicalStudies", "Hildebrandt",
};

constexpr std::array<std::string_view, 10> kNewTestamentRows = {
    "Nelson Study Bible", "Word Biblical Commentary", "New Testament Commentary", "The Pulpit Commentary",
    "Heinfetter", "Bengel", "Marguerat", "Cullmann", "Field", "Webster",
};

constexpr std::array<std::string_view, 3> kOldTestamentRows = {"Keil and Delitzsch", "NIBC", "R\xF6mer"};

constexpr std::array<std::string_view, 4> kBothTestamentRows = {
    "Evangelical Commentary", "Expanded Biblical Comments", "Meggison's Notes from the Bible",
    "A Popular Commentary",
};

// A book's own rows; an empty name ends the row list.
struct BookRows {
    std::string_view book;
    std::array<std::string_view, 13> rows;
};

constexpr BookRows kBookRows[] = {
    {"Gen\xE8se", {"Bandstra", "Jacobus", "Murphy"}},
    {"Exode", {"McNeile"}},
    {"Nombres", {"Gray"}},
    {"Ruth", {"LA BIBLE COMMENTEE", "Wright"}},
    {"Esther", {"LA BIBLE COMMENTEE"}},
    {"Eccl\xE9siaste", {"LA BIBLE COMMENTEE", "Ginsburg"}},
    {"Cantique des cantiques", {"LA BIBLE COMMENTEE", "Ginsburg", "Godet"}},
    {"Jonas", {"Tucker"}},
    {"Matthieu",
     {"Casey", "Lange", "Jacobus", "Carr", "Owen", "Meyer", "Allen", "Plummer", "Lagrange", "Watson", "Godet",
      "Lightfoot"}},
    {"Marc",
     {"Casey", "Maclear", "Lange", "Gould", "Jacobus", "Owen", "Gould", "Lagrange", "Watson", "Wuest", "Godet",
      "Swete", "Lightfoot"}},
    {"Luc",
     {"Casey", "Jacobus", "Loisy", "Carr", "Meyer", "Plummer", "Lagrange", "Watson", "Godet",
      "Cambridge Greek Testament", "Lightfoot"}},
    {"Jean",
     {"Milligan", "Lange", "Meyer", "Plummer", "Lagrange", "Godet", "Cambridge Greek Testament", "Westcott",
      "Lightfoot", "Harris", "Calmes"}},
    {"Actes",
     {"Jacquier", "ICC", "Page", "Paton", "Rendall", "Gloag", "Jacobus", "Lumby", "Owen", "Meyer", "McGarvey",
      "Barde"}},
    {"Romains",
     {"Freed", "Lange", "Sanday", "Barth", "Dabourne", "New Interpreter's Bible", "Moule", "Lagrange", "Hodge",
      "Watson", "Wuest", "Godet"}},
    {"1 Corinthiens", {"Allo", "Freed", "Robertson", "Lange", "Lias", "Meyer", "Hodge", "Godet"}},
    {"2 Corinthiens", {"Allo", "Freed", "Lias", "Meyer", "Plummer", "Hodge", "Godet"}},
    {"Galates",
     {"Freed", "Lange", "Ellicott", "Meyer", "Lagrange", "Burton", "Wuest", "Ellicott", "Godet",
      "Cambridge Greek Testament", "Lightfoot", "Eadie"}},
    {"Eph\xE9siens",
     {"Freed", "Boise", "Lange", "Ellicott", "Moule", "Abbott", "Monod", "Turner", "Hodge", "Ellicott", "Godet",
      "Westcott", "Eadie"}},
    {"Philippiens",
     {"Freed", "Boise", "Wiesinger", "Lange", "Wuest", "Godet", "Cambridge Greek Testament", "Lightfoot",
      "Greenlee", "Eadie"}},
    {"Colossiens", {"Freed", "Boise", "Lange", "Abbott", "Wuest", "Godet", "Lightfoot", "Eadie"}},
    {"1 Thessaloniciens", {"Freed", "Lange", "Ellicott", "Findlay", "Ellicott", "Godet", "Eadie"}},
    {"2 Thessaloniciens", {"Freed", "Ellicott", "Findlay", "Ellicott", "Godet", "Eadie"}},
    {"1 Timoth\xE9" "e", {"Freed", "Wiesinger", "Lange", "Godet"}},
    {"2 Timoth\xE9" "e", {"Freed", "Lange", "Godet", "Cambridge Greek Testament"}},
    {"Tite", {"Freed", "Wiesinger", "Lange", "Godet", "Cambridge Greek Testament"}},
    {"Phil\xE9mon", {"Freed", "Boise", "Lange", "Hackett", "Godet", "Lightfoot"}},
    {"H\xE9" "breux", {"Rendall", "Lange", "Farrar", "Turner", "Wuest", "Cambridge Greek Testament", "Westcott"}},
    {"Jacques",
     {"Lange", "Plumptre", "Hort", "Cellerier", "Mayor", "Ropes", "Mayor", "Chaine", "Cambridge Greek Testament"}},
    {"1 Pierre", {"Lange", "Plumptre", "Bigg", "Wuest"}},
    {"2 Pierre", {"Chaine", "Lange", "Plumptre", "Bigg", "Wuest"}},
    {"1 Jean", {"Chaine", "ICC", "Culy", "Lange", "Plummer", "Westcott", "Ebrard"}},
    {"2 Jean", {"Chaine", "ICC", "Culy", "Plummer", "Westcott", "Ebrard"}},
    {"3 Jean", {"Chaine", "ICC", "Culy", "Plummer", "Westcott", "Ebrard"}},
    {"Jude", {"Chaine", "Lange", "Plumptre", "Bigg"}},
    {"R\xE9v\xE9lation", {"Milligan", "Charles", "Simcox", "Ratton", "Godet", "Swete"}},
};

template <class Rows>
void addAll(std::vector<std::string>& list, const Rows& rows) {
    for (std::string_view row : rows)
        if (!row.empty()) list.emplace_back(row);
}

}  // namespace

std::string commentaryListBook(std::string_view bookBox, std::string_view mainWindowBook) {
    return std::string(bookBox == kCommentaryBookPlaceholder ? mainWindowBook : bookBox);
}

std::vector<std::string> commentaryList(std::string_view bookBox, std::string_view mainWindowBook) {
    const std::string book = commentaryListBook(bookBox, mainWindowBook);
    std::vector<std::string> list;
    addAll(list, kEveryPassage);
    list.emplace_back(kCommentarySeparator);
    if (fctVerseGlossorFr(book) == "nt") addAll(list, kNewTestamentRows);
    else addAll(list, kOldTestamentRows);
    addAll(list, kBothTestamentRows);
    for (const BookRows& b : kBookRows)
        if (b.book == book) addAll(list, b.rows);
    return list;
}

std::string commentaryCountCaption(std::size_t rowCount) {
    return " " + std::to_string(rowCount == 0 ? 0 : rowCount - 1) + " commentaires disponibles pour ce passage";
}

std::string commentaryPassageRefusal(std::string_view bookText, std::string_view chapterText,
                                    std::string_view verseText) {
    const std::string book = trim(bookText), chapter = trim(chapterText), verse = trim(verseText);
    if (book.empty()) return {};
    const auto number = [](const std::string& text) {
        if (text.empty() || text.size() > 4 ||
            !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return 0;
        return std::stoi(text);
    };
    bool there = bookIndex(book) >= 0;
    if (there && !chapter.empty()) {
        const int c = number(chapter);
        there = c >= 1 && c <= chapterCount(book);
        // A range of verses ("3-5") is checked by both its ends.
        const std::size_t dash = verse.find('-');
        for (const std::string& end : {verse.substr(0, dash), dash == std::string::npos ? verse : verse.substr(dash + 1)}) {
            if (!there || verse.empty()) break;
            const int v = number(end);
            there = v >= 1 && v <= verseCount(book, c);
        }
    }
    if (there) return {};
    std::string passage = book;
    if (!chapter.empty()) passage.append(" ").append(chapter);
    if (!verse.empty()) passage.append(":").append(verse);
    return "Le passage " + passage + " n'existe pas dans la Bible.";
}

std::string commentaryRefusalPage(std::string_view refusal) { return escapeHtml(refusal) + "\r\n"; }

std::string commentaryNoResultPage(std::string_view book, std::string_view chapter, std::string_view verse) {
    return "Pas de r\xE9sultat pour <strong>" + escapeHtml(book) + " " + escapeHtml(chapter) + ":" +
           escapeHtml(verse) + "</strong>.\r\n";
}

}  // namespace orvanel
