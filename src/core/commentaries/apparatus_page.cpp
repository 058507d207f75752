#include "core/commentaries/apparatus_page.h"
#include "core/text/url.h"

#include "core/commentaries/nt_books.h"
#include "core/commentaries/ubs4_entries.h"
#include "core/readers/chapter/page.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace orvanel {

namespace {

constexpr std::string_view CRLF = "\r\n";

// A file of the program folder as a page link: the folder, then the legacy path with slashes.
std::string inFolder(std::string_view folder, std::string_view legacyPath) {
    std::string out(folder);
    for (char c : legacyPath) out += c == '\\' ? '/' : c;
    return escapeHtmlAttribute(out);
}

std::string reference(std::string_view book, std::string_view chapter, std::string_view verse) {
    std::string r(book);
    r.append(" ").append(chapter).append(":").append(verse);
    return r;
}

constexpr std::array<std::string_view, 4> kCommentaryLinks{
    "preface.htm'>[Pr\xE9" "face]</a>",
    "introduction.htm'>[Introduction]</a>",
    "abreviations.htm'>[Abr\xE9viations]</a>",
    "manuscrits.htm'>[Manuscrits]</a>",
};

constexpr std::array<std::string_view, 5> kUbs4Links{
    "#abreviations'>[Abr\xE9viations]</a>", "#papyri'>[Papyri]</a>", "#onciaux'>[Onciaux]</a>",
    "#minuscules'>[Minuscules]</a>", "#lectionnaires'>[Lectionnaires]</a>",
};

constexpr std::string_view kReferenceWorks =
    "<br><hr><br><br><font face = 'Arial' color = 'red' size = '3'><a href = '../ref/grk/Tischendorf.chm'>"
    "<strong>&#8226; Tischendorf, <i>Textual Apparatus</i></strong><a/>"
    "<br><a href = '../ref/djvu/Merk.djvu'><strong>&#8226; Merk, <i>Novum Testamentum Graece et Latine</i>"
    "</strong></a>"
    "<br><a href = '../ref/grk/TC.djvu'><strong>&#8226; Metzger, <i>A Textual Commentary on the Greek New "
    "Testament</i></strong></a>"
    "<br><a href = '../ref/grk/atextualcommentary.chm'><strong>&#8226; Willker, <i>An Online Textual "
    "Commentary on the Greek Gospels</i></strong></a>"
    "<br><a href = '../ref/sup/Bibli/vonsoden.chm'><strong>&#8226; von Soden, <i>Die Schriften des Neuen "
    "Testaments, vol. 2: Text mit Apparat</i></strong></a>";

// The commentary's heading line of chapter.verse.
bool isCommentaryHeading(std::string_view line, std::string_view cv) {
    const std::string bracketed = ">" + std::string(cv) + "<";
    return startsWith(line, "</FONT><P>" + std::string(cv) + "</B>") ||
           contains(line, "<B><P>" + std::string(cv) + "</B>") ||
           (contains(line, bracketed) && contains(line, "#000080")) ||
           (contains(line, bracketed) && contains(line, "<p style"));
}

bool isCommentaryStop(std::string_view line) {
    return contains(line, "<b><span lang=EN-US>") ||
           (contains(line, "<B>") && contains(line, "</B>") && contains(line, "#000080")) ||
           line.substr(0, 6) == "<B><P>";
}

// The NA27 entry: from the first "<p" line after the verse anchor to before the next anchor.
std::string na27Entry(std::string_view fileText, std::string_view anchor) {
    LineCursor lines(fileText);
    std::string_view line;
    while (lines.next(line))
        if (contains(line, anchor)) break;
    if (!contains(line, anchor)) return {};
    std::string entry;
    while (lines.next(line)) {
        if (line.substr(0, 2) == "<p") {
            entry.assign(line);
            break;
        }
    }
    if (entry.empty()) return entry;
    while (lines.next(line)) {
        if (contains(line, "javascript:BwRef")) break;
        entry.append(CRLF).append(line);
    }
    return entry;
}

}  // namespace

std::optional<Na27File> fctFichierChercher(std::string_view book) {
    const NtBook* row = findNtBook(book);
    if (!row) return std::nullopt;
    return Na27File{row->na27File, row->anchor};
}

std::string programFolderText(const DataFolder& data) {
    // Absolute, as the page's links are read from the user layer's folder.
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::absolute(data.dataDir(), ec);
    std::string folder = utf8ToCp1252((ec ? data.dataDir() : dir).lexically_normal().string());
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string fctConsultNA27(const DataFolder& data, std::string_view folder, std::string_view book,
                           std::string_view chapter, std::string_view verse) {
    std::string entry;
    if (const auto file = fctFichierChercher(book)) {
        const std::string anchor =
            "javascript:BwRef('" + std::string(file->anchor) + " " + std::string(chapter) + ":" + std::string(verse) + "'";
        if (const auto text = data.read("\\modules\\na27app\\" + std::string(file->file)))
            entry = na27Entry(*text, anchor);
    }
    if (entry.empty())
        entry = "<font face = 'Arial' size='1'>Pas de r\xE9sultat pour <strong> " +
                escapeHtml(reference(book, chapter, verse)) + ".</strong></font><br>";
    // What follows the last ">" is dropped.
    const std::size_t last = entry.rfind('>');
    entry.resize(last == std::string::npos ? 0 : last + 1);

    std::string section =
        "<font color = 'red' face = 'Arial' size='1'><strong>NA27 : Apparatum Criticum </strong></font><br><br>";
    section += chapter::readPageHeader(data).value_or(std::string());
    section += entry;
    section += "<font face = 'Arial' size='1'><a href='" + inFolder(folder, "\\modules\\na27app\\Introduction.htm") +
               "#signes'>[Signes critiques]</a>-<a href='" +
               inFolder(folder, "\\modules\\na27app\\Introduction.htm") + "#versions'>[Versions anciennes]</a></font>";
    return section;
}

std::string fctMetzgerTC(const DataFolder& data, std::string_view folder, std::string_view book,
                         std::string_view chapter, std::string_view verse) {
    std::string fileName(book);
    std::erase(fileName, ' ');
    const std::string cv = std::string(chapter) + "." + std::string(verse);
    std::string entry;
    if (const auto text = data.read("\\ref\\grk\\TC\\" + fileName + ".htm")) {
        LineCursor lines(*text);
        std::string_view line;
        bool found = false;
        while (lines.next(line)) {
            if (isCommentaryHeading(line, cv)) {
                found = true;
                break;
            }
        }
        if (found) {
            entry.assign(line);
            while (lines.next(line)) {
                if (isCommentaryStop(line)) break;
                entry.append(CRLF).append(line);
            }
            replaceAll(entry, "<DIR>", "");
            replaceAll(entry, "</DIR>", "");
        }
    }
    if (entry.empty())
        entry = "<br></strong><font face = 'Arial' size = '1'>Pas de r\xE9sultat pour <strong>" +
                escapeHtml(reference(book, chapter, verse)) +
                "</strong> dans le <i>Textual Commentary</i> de Metzger.";
    entry += "<br><font face = 'Arial' size='1'>";
    for (std::size_t i = 0; i < kCommentaryLinks.size(); ++i) {
        if (i) entry += " - ";
        entry += "<a href='" + inFolder(folder, "\\ref\\grk\\TC\\") + std::string(kCommentaryLinks[i]);
    }
    entry += "</font>";
    return entry;
}

std::string ubs4PageText(std::string_view entry) {
    if (const std::size_t gt = entry.find('>'); gt != std::string_view::npos) entry.remove_prefix(gt + 1);
    if (const std::size_t lt = entry.rfind('<'); lt != std::string_view::npos) entry = entry.substr(0, lt);
    return std::string(entry);
}

std::string fctUBS4(const DataFolder& data, std::string_view book, std::string_view chapter,
                    std::string_view verse) {
    std::string section =
        "<br><br><hr></font><strong><font color = 'red' face = 'Arial' size='1'>UBS4 : Apparatum Criticum</font>"
        "<br></strong>";
    const Ubs4LookUp found = lookUpUbs4(data, book, trimView(chapter), trimView(verse));
    if (!found.entry.empty()) section += ubs4PageText(found.entry);
    return section;
}

std::string fctMunster(std::string_view host, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    const int number = ntBookNumber(findNtBook(book));
    std::string address(host);
    while (!address.empty() && address.back() == '/') address.pop_back();
    address += "/AnaServer?NTtranscripts+0+wordcoll.anv+book=";
    if (number) address += std::to_string(number);
    address += "&chapter=" + percentEncodeBytes(trimView(chapter)) + "&verse=" + percentEncodeBytes(trimView(verse));
    return address;
}

std::string threeDigitChapter(std::string_view chapter) {
    std::string c(chapter);
    if (c.size() == 2) c = "0" + c;
    if (c.size() == 1) c = "00" + c;
    return c;
}

namespace {
std::string englishName(std::string_view book) {
    const NtBook* row = findNtBook(book);
    return std::string(row ? row->english : book);
}
}  // namespace

std::string fctLaParola(std::string_view folder, std::string_view book, std::string_view chapter) {
    std::string address = "mk:@MSITStore:" + std::string(folder) + "/modules/TC/mantext2.chm::/";
    // Percent-encoded as UTF-8, as the help reader decodes page names: a name outside the
    // New Testament keeps its letters.
    address += percentEncodeText(englishName(book)) + "%20" + percentEncodeText(threeDigitChapter(chapter)) + ".htm";
    return address;
}

std::string apparatusPage(const DataFolder& data, const ApparatusHosts& hosts, std::string_view book,
                          std::string_view chapter, std::string_view verse) {
    // The page lies in \tools: its links reach the program folder from there, and the compiled
    // help from the program folder's root, so that the page's scheme serves every one of them.
    const std::string folder = "..";
    std::string page = fctConsultNA27(data, folder, book, chapter, verse);
    page += "<br><br><hr></font><strong><font color = 'red' face = 'Arial' size='1'>Metzger : TC</font><br>"
            "</strong>";
    page += fctMetzgerTC(data, folder, book, chapter, verse);
    page += fctUBS4(data, book, chapter, verse);

    const std::string ubs4 = inFolder(folder, "\\modules\\TC\\introubs4.htm");
    page += "<br><font face = 'Arial' size = '1'><a href='" + ubs4 + "#intro'>[Introduction]</a>";
    for (std::string_view link : kUbs4Links) page += " - <a href='" + ubs4 + std::string(link);
    page += " - <a href='" + ubs4 + "#peres'>[P\xE8res]</a></font>";

    page += kReferenceWorks;

    page += "<br><a href = '" + escapeHtmlAttribute(fctMunster(hosts.transcriptions, book, chapter, verse)) +
            "'><strong>&#8226; University of M\xFCnster, Institute for New Testament Textual Research, "
            "<i>Digital Nestle-Aland</i></strong></a>";

    const std::string english = englishName(book);
    page += "<br><a href = '" + inFolder(folder, "\\modules\\TC\\mantext2.chm") +
            "'><strong>&#8226; Direzev Rodeza, <i>New Testament Manuscripts : </i></strong></a><a href='" +
            escapeHtmlAttribute(fctLaParola("", book, chapter)) + "'>" +
            escapeHtml(reference(book, chapter, verse)) + "</a>";

    std::string papyri(hosts.papyri);
    while (!papyri.empty() && papyri.back() == '/') papyri.pop_back();
    papyri += "/ldpd/app/apis/search?mode=search&allNoTrans=" + percentEncodeBytes(english) +
              "&sort=date&resPerPage=25&action=search&p=1";
    page += "<br><a href = '" + escapeHtmlAttribute(papyri) +
            "'><strong>&#8226; APIS : Advanced Payrological Information System : <i>" + escapeHtml(english) +
            "</i></strong></a><br><hr>";

    page += "<br><a href = '" + inFolder(folder, "\\ref\\sup\\Bibli\\vaticanus_NT.djvu") +
            "'><strong>&#8226; Graecus Codex Vaticanus : <i>Novum Testamentum </i></strong></a>";
    page += "<br></a><strong><font color = 'black'>&#8226; Codex Bezae Cantabrigensis : <a href='" +
            inFolder(folder, "\\ref\\sup\\Bibli\\bezaegreek.chm") + "'>Grec </a> - <a href='" +
            inFolder(folder, "\\ref\\sup\\Bibli\\bezaelatin.chm") + "'>Latin</a></strong></a>";
    page += "<br></a><strong><font color = 'black'>&#8226; <a href = '" +
            inFolder(folder, "\\ref\\sup\\Bibli\\alexandrinus.chm") +
            "'>Codex Codex Alexandrinus</a></strong>";
    page += CRLF;
    return page;
}

ApparatusResult fctApparatNA27(const DataFolder& data, const ApparatusHosts& hosts, std::string_view book,
                               std::string_view chapter, std::string_view verse) {
    ApparatusResult out;
    if (!findNtBook(book)) {
        out.message = kNewTestamentOnlyMessage;
        return out;
    }
    if (!data.writeWhole(kApparatusPage, apparatusPage(data, hosts, book, chapter, verse))) {
        out.message = "La page de l'apparat critique " + data.placesLookedIn(kApparatusPage) +
                      " n'a pas pu \xEAtre \xE9" "crite.";
        return out;
    }
    out.path = data.fullPath(kApparatusPage);
    return out;
}

}  // namespace orvanel
