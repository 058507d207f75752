#include "core/dictionaries/french/westphal.h"

#include <algorithm>
#include <vector>

#include "core/catalogue/encodings.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

#include <charconv>

namespace orvanel {

namespace {

constexpr std::string_view kCrLf = "\r\n";

struct LetterFile {
    std::string_view firstChars;  // lower-case first characters served by the file
    std::string_view file;
};

// x, y and z share one file; there is no file for w nor for ê, î, ç.
constexpr LetterFile kLetterFiles[] = {
    {"a\xE2", "a.txt"}, {"b", "b.txt"}, {"c", "c.txt"}, {"d", "d.txt"}, {"e\xE9\xE8", "e.txt"},
    {"f", "f.txt"},     {"g", "g.txt"}, {"h", "h.txt"}, {"i", "i.txt"}, {"j", "j.txt"},
    {"k", "k.txt"},     {"l", "l.txt"}, {"m", "m.txt"}, {"n", "n.txt"}, {"o\xF4", "o.txt"},
    {"p", "p.txt"},     {"q", "q.txt"}, {"r", "r.txt"}, {"s", "s.txt"}, {"t", "t.txt"},
    {"u", "u.txt"},     {"v", "v.txt"}, {"xyz", "xyz.txt"},
};

// The whole file, or nullptr when it is missing or empty.
std::shared_ptr<const std::string> readNonEmpty(const DataFolder& data, std::string_view legacyPath) {
    auto text = data.read(legacyPath);
    if (!text || text->empty()) return nullptr;
    return text;
}

// The licence text: each line after a line break, numbered paragraphs 1 to 11 on new lines.
WestphalLookUp licence(const DataFolder& data, std::string word) {
    WestphalLookUp r;
    r.word = std::move(word);
    const auto text = readNonEmpty(data, kWestphalLicence);
    if (!text) {
        r.error = data.missingOrEmptyMessage(kWestphalLicence);
        return r;
    }
    LineCursor lines(*text);
    for (std::string_view line; lines.next(line);) {
        r.article += kCrLf;
        r.article += line;
    }
    for (int n = 1; n <= 11; ++n) {
        const std::string number = std::to_string(n) + ". ";
        replaceAll(r.article, " " + number, std::string(kCrLf) + number);
    }
    return r;
}

}  // namespace

std::string_view westphalLetterFile(std::string_view lowerWord) {
    if (lowerWord.empty()) return {};
    for (const LetterFile& f : kLetterFiles)
        if (f.firstChars.find(lowerWord.front()) != std::string_view::npos) return f.file;
    return {};
}

WestphalLookUp fctRechercherWestphalNew(const DataFolder& data, std::string_view typed) {
    WestphalLookUp r;
    r.word.assign(typed);
    if (typed.empty()) return r;

    const std::string lower = lowerCp1252(typed);
    if (lower == "copyright") return licence(data, lower);
    const std::string_view letterFile = westphalLetterFile(lower);

    // The head-word list completes the word and gives the line that ends the article.
    r.word = upperCp1252(typed);
    const auto list = readNonEmpty(data, kWestphalList);
    if (!list) {
        r.error = data.missingOrEmptyMessage(kWestphalList);
        return r;
    }
    std::string endMarker;
    // The head words under the prefix: each opens an entry of its own in the article.
    std::vector<std::string> heads;
    {
        const std::string prefix = r.word;
        LineCursor lines(*list);
        std::string_view line;
        bool found = false;
        while (!found && lines.next(line)) found = startsWith(line, prefix);
        if (found) {
            r.word.assign(line);
            heads.emplace_back(line);
            while (lines.next(line)) {
                if (!startsWith(line, prefix)) {
                    endMarker.assign(line);
                    break;
                }
                heads.emplace_back(line);
            }
        }
    }

    if (!letterFile.empty()) {
        const std::string path = std::string(kWestphalFolder) + upperCp1252(letterFile);
        const auto text = readNonEmpty(data, path);
        if (!text) {
            r.error = data.missingOrEmptyMessage(path);
            return r;
        }
        LineCursor lines(*text);
        std::string_view line;
        bool started = false;
        while (lines.next(line)) {
            if (!started) {
                if (startsWith(line, r.word)) {
                    started = true;
                    r.article.assign(line);
                }
                continue;
            }
            if (line == endMarker) break;
            // A further entry begins after an empty line, not run on from the one before.
            const bool head = heads.size() > 1 && std::find(heads.begin() + 1, heads.end(), line) != heads.end();
            r.article += head ? std::string_view("\r\n\r\n") : std::string_view(" ");
            r.article += line;
        }
    }

    std::string page = r.article;
    replaceAll(page, kCrLf, "<br>");
    page = fctAccentsHTML(page);
    if (page.empty())
        page = "Pas de r\xE9sultat pour : <strong>" + escapeHtml(r.word) +
               "</strong>.<br>Reportez-vous \xE0 la liste des entr\xE9" "es.";
    r.page = std::move(page);
    r.writesPage = true;
    return r;
}

bool saveWestphalPage(const DataFolder& data, const WestphalLookUp& result) {
    if (!result.writesPage) return false;
    return data.writeWhole(kWestphalPagePath, result.page + std::string(kCrLf));
}

std::optional<std::vector<std::string>> westphalHeadWords(const DataFolder& data) {
    const auto list = readNonEmpty(data, kWestphalList);
    if (!list) return std::nullopt;
    std::vector<std::string> items;
    LineCursor lines(*list);
    for (std::string_view line; lines.next(line);) items.emplace_back(line);
    return items;
}

const std::array<std::string_view, 36> kWestphalAtlas = {
    "1. Grandes voies commerciales",
    "2. Itin\xE9raire d'Abraham",
    "3. La route de l'Exode ",
    "4. Le partage du pays entre les douze tribus d'Isra\xEBl",
    "5. Le royaume uni sous le roi David",
    "6. La Palestine au temps de J\xE9sus-Christ ",
    "7. L'Empire Assyrien ",
    "8. L'Empire Babylonien ",
    "9. La Perse 450 avant J\xE9sus-Christ ",
    "10. La Gr\xE8" "ce 323 avant J\xE9sus-Christ ",
    "11. L'Empire Romain au temps de J\xE9sus-Christ ",
    "12. Le Croissant des Civilisations primitives ",
    "13. Ancient Orient ",
    "14. Egypte Antique ",
    "15. Les Enceintes de J\xE9rusalem ",
    "16. Palestine au temps de J\xE9sus-Christ ",
    "17. Palestine au temps de Josu\xE9 et des Juges ",
    "18. Palestine sous la Royaut\xE9 ",
    "19. Palestine Moderne ",
    "20. Palestine Physique ",
    "21. Palestine \xE0 vol d'oiseau ",
    "22. Construtions de Salomon ",
    "23. Temple de Salomon ",
    "24. Temple d'H\xE9rode ",
    "25. Temple nouveau (Ez\xE9" "chiel)",
    "26. L'Empire Romain vers 70 apr\xE8s J\xE9sus-Christ",
    "27. Canaan divis\xE9 entre les tribus d'Isra\xEBl ",
    "28. Pays d'Isra\xEBl Physique ",
    "29. Environs de J\xE9rusalem aux temps de l'Ancien Testament",
    "30. Isra\xEBl au temps de J\xE9sus-Christ ",
    "31. Isra\xEBl au temps de N\xE9h\xE9mie",
    "32. L'Orient biblique au temps de Patriarches ",
    "33. L'Egypte-P\xE9ninsule du Sina\xEF-Pays de Canaan ",
    "34. Voyages de Paul (1)",
    "35. Voyages de Paul (2)",
    "36. Fa\xE7" "ade du Temple de Salomon ",
};

std::optional<std::string> westphalAtlasPicture(std::string_view caption) {
    const std::size_t dot = caption.find('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view digits = caption.substr(0, dot);
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (number < 1 || number > static_cast<int>(kWestphalAtlas.size())) return std::nullopt;
    return std::string(kWestphalFolder) + "Atlas\\" + std::to_string(number) + ".jpg";
}

}  // namespace orvanel

namespace orvanel {

std::string westphalPageOrMessage(const WestphalLookUp& result) {
    if (!result.error.empty()) return escapeHtml(result.error);
    return result.writesPage ? result.page : std::string();
}

}  // namespace orvanel
