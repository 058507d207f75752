#include "core/concordance/parallel_reading.h"

#include "core/analysis/dispatch.h"
#include "core/library/verse_addresses.h"
#include "core/morphology/greek/analytic_lxx.h"
#include "core/readers/verse/headed.h"
#include "core/views/aligned.h"
#include "core/views/glossed.h"
#include "core/views/glossed_hebrew.h"
#include "core/views/glossed_latin.h"
#include "core/views/glossed_strong.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>

namespace orvanel::concordance {

OnlineBibleAddresses onlineBibleAddresses(const ParallelSettings& s, std::string_view book,
                                          std::string_view chapter, std::string_view verse) {
    const std::string_view site = s.englishBibleSite;
    OnlineBibleAddresses a;
    // The library's own book name stays in its own link: the book is passed by value.
    a.sefarim = fctSefarim(s.jewishLibrarySite, book, chapter, verse).address;
    a.hcsb = fctHCSB(site, book, chapter, verse);
    a.theMessage = fctTheMessage(site, book, chapter, verse);
    a.amplified = fctAmplified(site, book, chapter, verse);
    a.esv = fctESV(site, book, chapter, verse);
    a.niv = fctNIV(site, book, chapter, verse);
    a.nasb = fctNASB(site, book, chapter, verse);
    a.cev = fctCEV(site, book, chapter, verse);
    a.nlv = fctNLV(site, book, chapter, verse);
    return a;
}

DisplayParallelReader::DisplayParallelReader(const DataFolder& data, std::string_view book, std::string_view chapter,
                                             std::string_view verse, std::string whmLineKey)
    : data_(data), book_(book), chapter_(chapter), verse_(verse), whmLineKey_(std::move(whmLineKey)) {}

void DisplayParallelReader::note(const std::string& message) {
    if (!message.empty() && std::find(messages_.begin(), messages_.end(), message) == messages_.end())
        messages_.push_back(message);
}

// One display of the analysis window's show operation; it also leaves the version's working
// files (the word lists the Strong-tagged builders read).
std::string DisplayParallelReader::shown(std::string_view version) {
    const VerseDisplay d = showVerse(data_, Passage{std::string(version), book_, chapter_, verse_});
    lastVersion_ = version;
    if (d.verse.status == ReadStatus::FileMissing)
        note(d.verse.message);
    return d.shown ? d.verse.text : std::string();
}

namespace {

// Whether a glossed row's HTML shows any word: its style block and tags alone show none (the
// glossed Septuagint of a verse the text lacks is a style block and nothing else).
bool showsWords(std::string_view html) {
    std::size_t p = 0;
    while (p < html.size()) {
        if (html.compare(p, 6, "<style") == 0) {
            const std::size_t end = html.find("</style>", p);
            if (end == std::string_view::npos) return false;
            p = end + 8;
        } else if (html[p] == '<') {
            const std::size_t end = html.find('>', p);
            if (end == std::string_view::npos) return false;
            p = end + 1;
        } else if (html[p] == ' ' || html[p] == '\r' || html[p] == '\n' || html[p] == '\t') {
            ++p;
        } else {
            return true;
        }
    }
    return false;
}

// The glossed pages the study group's tags link to. A reading that shows nothing puts back
// what the user layer held before it, so that the page still shown keeps its pages.
class GlossedPagesKept {
public:
    explicit GlossedPagesKept(const DataFolder& data) : data_(data) {
        for (std::size_t i = 0; i < kPages.size(); ++i) {
            std::error_code ec;
            const std::filesystem::path path = data.userPath(kPages[i]);
            if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) continue;
            std::ifstream in(path, std::ios::binary);
            std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (in.bad()) continue;
            before_[i] = std::move(bytes);
        }
    }

    void restore() const {
        for (std::size_t i = 0; i < kPages.size(); ++i) {
            if (before_[i]) {
                data_.writeWhole(kPages[i], *before_[i]);
                continue;
            }
            std::error_code ec;
            const std::filesystem::path path = data_.userPath(kPages[i]);
            if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
                std::filesystem::remove(path, ec);
        }
    }

private:
    static constexpr std::array<std::string_view, 5> kPages = {kHebrewGlossedPage, kStrongGlossedPage,
                                                               kBhsLxxGlossedPage, kLxxGlossedPage, kNa27GlossedPage};
    const DataFolder& data_;
    std::array<std::optional<std::string>, kPages.size()> before_;
};

}  // namespace

std::string DisplayParallelReader::verse(VerseSource source, std::string_view code) {
    std::string text = read(source, code);
    if (source == VerseSource::Glossed ? showsWords(text) : !text.empty()) anyVerseText_ = true;
    return text;
}

std::string DisplayParallelReader::read(VerseSource source, std::string_view code) {
    switch (source) {
    case VerseSource::None:
        return {};
    case VerseSource::Go:
        return shown(code);
    case VerseSource::Fillion: {
        const VerseResult r = fctLireFillion(data_, book_, chapter_, verse_);
        note(r.message);
        return r.text;
    }
    case VerseSource::TM: {
        const VerseResult r = fctLireWTT(data_, book_, chapter_, verse_);
        note(r.message);
        return r.text;
    }
    case VerseSource::Glossed:
        break;
    }
    const auto take = [this](const std::vector<std::string>& messages) {
        for (const std::string& m : messages) note(m);
    };
    if (code == "BHS+") {
        shown("BHS+");
        StrongGlossLinks links = fctLemmatiserBHSP(data_, book_, chapter_, verse_);
        take(links.messages);
        return links.links;
    }
    if (code == "WH") {
        shown("W/H & Strong");
        StrongGlossLinks links = fctLemmatiserWHP(data_, book_, chapter_, verse_);
        take(links.messages);
        return links.links;
    }
    if (code == "LXX+") {
        const VersetAnalytique items = fctAnalyticLXX(data_, book_, chapter_, verse_);
        if (!items.fichierLu) note("Le fichier \\modules\\LXX\\lxxm.dat est introuvable ou vide.");
        StrongGlossLinks links = fctLemmatiserLXX2(data_, items.resultat);
        take(links.messages);
        return links.links;
    }
    if (code == "BHS/LXX") {
        GlossedPage page = fctLemmatiserBHSLXX(data_, book_, chapter_, verse_);
        take(page.messages);
        return page.page;
    }
    if (code == "Vulgate") {
        const std::string text = shown("Vulgate");
        LatinGlossLinks links = fctLemmatiserVulgate(data_, text);
        take(links.messages);
        return links.links;
    }
    return {};
}

void DisplayParallelReader::writeGlossedPage(std::string_view code) {
    GlossedPage page;
    if (code == "BHS") page = fctLemmatiserBHS(data_, book_, chapter_, verse_, whmLineKey_);
    else if (code == "LXX") page = fctLemmatiserLXX(data_, book_, chapter_, verse_);
    else if (code == "NA27") page = fctLemmatiserNA27(data_, book_, chapter_, verse_);
    for (const std::string& m : page.messages) note(m);
}

ParallelReading readParallel(const DataFolder& data, ReadingGroup group, std::string_view book,
                             std::string_view chapter, std::string_view verse, const ParallelSettings& settings) {
    ParallelReading r;
    r.problem = parallelReferenceProblem(book, chapter, verse);
    if (!r.ok()) return r;
    const GlossedPagesKept kept(data);
    try {
        DisplayParallelReader reader(data, book, chapter, verse, settings.whmLineKey);
        OnlineBibleAddresses addresses;
        if (group == ReadingGroup::French || group == ReadingGroup::English)
            addresses = onlineBibleAddresses(settings, book, chapter, verse);
        const std::string page = composeParallelPage(group, book, chapter, verse, reader, addresses);
        // A verse no text of the group holds is said, as the other passage windows say it,
        // rather than a page of empty rows under its reference.
        if (!reader.anyVerseText()) {
            r.problem = verseNotFoundMessage(book, chapter, verse);
            for (const std::string& m : reader.messages()) r.problem += "\n" + m;  // a missing text, for one
            kept.restore();
            return r;
        }
        r.problem = writeParallelPage(data, page);
        if (!r.ok()) {
            kept.restore();
            return r;
        }
        r.messages = reader.messages();
        r.lastVersion = reader.lastVersion();
        r.caption = parallelCaption(book, chapter, verse);
    } catch (const std::exception&) {
        kept.restore();
        r.problem = "La lecture parall\xE8le n'a pas pu \xEAtre construite.";
    }
    return r;
}

}  // namespace orvanel::concordance
