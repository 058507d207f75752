#include "core/query/query_language.h"

#include "core/text/cp1252.h"

#include <algorithm>

namespace orvanel::query {

const std::string_view kNothingToSearch = "Il n'y pas de recherche \xE0 effectuer.";

namespace {

ParsedQuery failure(std::string message) {
    ParsedQuery parsed;
    parsed.error = std::move(message);
    return parsed;
}

bool hasBlank(std::string_view s) { return s.find(' ') != std::string_view::npos || s.find('\t') != std::string_view::npos; }

// One term: word ["@" code]. Nullopt with the message set when it is malformed.
std::optional<Term> parseTerm(std::string_view text, std::string& error) {
    const std::string_view term = trimView(text);
    Term parsed;
    const std::size_t at = term.find('@');
    if (at == std::string_view::npos) {
        parsed.word = std::string(term);
        parsed.code = "*";
    } else {
        parsed.word = std::string(trimView(term.substr(0, at)));
        std::string code(term.substr(at + 1));
        code.erase(std::remove(code.begin(), code.end(), '@'), code.end());
        parsed.code = trim(code);
    }
    if (parsed.word.empty()) {
        error = "Il manque le mot avant \"@\" : \xE9""crire un mot, ou * pour tout mot.";
        return std::nullopt;
    }
    if (hasBlank(parsed.word) || hasBlank(parsed.code)) {
        error = "Un mot ou un code de la requ\xEA""te ne doit pas contenir d'espace : \"" + std::string(term) + "\".";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

ParsedQuery parseQuery(std::string_view text) {
    Query query;
    std::string_view body = text;
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        body = text.substr(0, slash);
        query.suffix = std::string(text.substr(slash + 1));
    }
    body = trimView(body);
    if (body.empty()) return failure(std::string(kNothingToSearch));

    const std::size_t arrow = body.find('>');
    if (arrow != std::string_view::npos && body.find('>', arrow + 1) != std::string_view::npos)
        return failure("Un seul \">\" par requ\xEA""te : deux mots au plus, le second suivant le premier.");

    std::string_view terms = body;
    if (const std::size_t dash = body.find('-'); dash != std::string_view::npos) {
        const std::size_t lastTerm = arrow == std::string_view::npos ? 0 : arrow + 1;
        const std::size_t at = body.find('@', lastTerm);
        if (dash < lastTerm || at == std::string_view::npos || dash < at)
            return failure("L'exclusion se place apr\xE8""s le code : mot@code-mot exclu.");
        const std::string_view excluded = body.substr(dash + 1);
        if (trimView(excluded).empty())
            return failure("Rien \xE0 exclure apr\xE8""s \"-\" : \xE9""crire le texte \xE0 exclure.");
        query.exclusion = std::string(excluded);
        terms = body.substr(0, dash);
    }

    std::vector<std::string_view> parts;
    if (arrow == std::string_view::npos) {
        parts.push_back(terms);
    } else {
        parts.push_back(terms.substr(0, arrow));
        parts.push_back(terms.substr(arrow + 1));
        if (trimView(parts[0]).empty() || trimView(parts[1]).empty())
            return failure("Il manque un mot de part et d'autre de \">\" : mot@code>mot@code.");
    }
    std::string error;
    for (const std::string_view part : parts) {
        std::optional<Term> term = parseTerm(part, error);
        if (!term) return failure(error);
        query.terms.push_back(std::move(*term));
    }
    ParsedQuery parsed;
    parsed.query = std::move(query);
    return parsed;
}

}  // namespace orvanel::query
