#include "core/analysis/menu_commands.h"

#include "core/analysis/passage.h"
#include "core/catalogue/books.h"
#include "core/catalogue/encodings.h"
#include "core/text/cp1252.h"

#include <algorithm>

namespace orvanel {

std::vector<std::string> hebrewDefinitionTries(std::string_view selection) {
    std::string first = fctBWtoOLB(fctEnleverCantillation(trim(selection)));
    std::string second = first;
    std::replace(second.begin(), second.end(), 'a', 'w');
    return {std::move(first), std::move(second)};
}

std::string hebrewWordWithoutMarks(std::string_view selection) { return fctEnleverCantillation(trim(selection)); }

std::string contextEndVerse(std::string_view verse) { return std::to_string(leadingNumber(verse) + 10); }

std::string_view otherGreekText(std::string_view version) { return version == "NA27" ? "LXX" : "NA27"; }

std::optional<CommandRefusal> morphGlossorRefusal(std::string_view version, std::string_view book,
                                                  std::string_view selection) {
    const std::string title = "Morph Glossor";
    if (version != "NA27" || fctVerseGlossorFr(book) != "nt")
        return CommandRefusal{"Morph Glossor n'est disponible que pour le Nouveau Testament Grec (NA27)", title};
    if (selection.empty()) return CommandRefusal{"Aucun terme n'est s\xE9lectionn\xE9", title};
    return std::nullopt;
}

std::optional<CommandRefusal> frenchConcordanceRefusal(std::string_view selection) {
    if (trimView(selection).empty()) return CommandRefusal{"Vous n'avez saisi aucune recherche !", {}};
    return std::nullopt;
}

FrenchConcordance frenchConcordanceFor(std::string_view version) {
    if (version == "LSG") return FrenchConcordance::ConcordanceLsg;
    if (version == "Darby") return FrenchConcordance::FormSearchDarby;
    return FrenchConcordance::None;
}

std::string hebrewNtDictionaryKey(std::string_view word) {
    std::string w(word);
    std::replace(w.begin(), w.end(), 'A', 'w');
    return fctBWtoOLB(fctEnleverCantillation(w));
}

}  // namespace orvanel
