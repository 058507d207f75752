#include "core/morphology/greek/word_analysis.h"

#include "core/morphology/greek/lookup_keys.h"
#include "core/text/datafolder.h"

namespace orvanel {

std::string definitionParDefaut(std::string_view) { return std::string(kPasDeDefinition); }

std::optional<AnalyseMotGrec> analyserMotGrec(const DataFolder& data, std::string_view word, RouteAnalyse route,
                                              const DefinitionGrec& definir) {
    ItemMorph item;
    switch (route) {
        case RouteAnalyse::NA27: item = fctMorphNA27Plus(data, word); break;
        case RouteAnalyse::LXX: item = fctMorphLXX(data, word); break;
        case RouteAnalyse::Contextuelle: item = fctMorphContextuelle(data, word); break;
    }
    if (item.status == ItemMorph::Status::Failed) return std::nullopt;
    const bool trouve = item.status == ItemMorph::Status::Found;
    if (!trouve && route == RouteAnalyse::NA27) return std::nullopt;

    AnalyseMotGrec a;
    a.trouve = trouve;
    a.lblMot = std::string(word);
    a.lblVientde = item.lemma;
    a.lblanalyse2 = item.code;
    a.lblDefinition = definir ? definir(item.lemmaKey) : definitionParDefaut(item.lemmaKey);
    a.decodage = fctLireCodeMorph(item.code);
    a.lblAnalyse = a.decodage.analyse;

    if (route == RouteAnalyse::NA27) data.writeWhole("\\tools\\temp.txt", lignesTempNA27(a));
    return a;
}

std::string lignesTempNA27(const AnalyseMotGrec& a) {
    return a.lblMot + "\r\n" + a.lblVientde + "\r\n" + a.lblanalyse2 + "\r\n" + a.lblDefinition + "\r\n";
}

}  // namespace orvanel
