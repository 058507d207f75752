#include "core/readers/chapter/bookschemes.h"

#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"

#include <array>
#include <span>

namespace orvanel::chapter {
namespace {

struct NamePart {
    std::string_view name;
    std::string_view part;
};

constexpr std::array<std::string_view, 39> kMasoreticCodes = {
    "Gen", "Exo", "Lev", "Nom", "Deu", "Jos", "Jug", "Rut", "Samun", "Samede", "UnRo", "DeRo",
    "UnCh", "DeCh", "Esd", "Neh", "Est", "Job", "Psa", "Pro", "Ecc", "Can", "Esa", "Jer",
    "Lam", "Eze", "Dan", "Ose", "Joe", "Amo", "Oba", "Jon", "Mic", "Nah", "Hab", "Sop",
    "Agg", "Zac", "Mal"};

constexpr std::array<std::string_view, 27> kNs21Abbr = {
    "Mt", "Mc", "Lc", "Jn", "Act", "Rom", "1.Cor", "2.Cor", "Gal", "Eph", "Ph", "Col", "1Thes",
    "2Thes", "1.Tim", "2.Tim", "Tite", "Phm", "Hbr", "Jq", "1.Pi", "2.Pi", "1Jn", "2Jn", "3Jn",
    "Jd", "Ap"};

constexpr NamePart kTobExtra[] = {
    {"Esther grec", "Esg"}, {"Judith", "Jdt"}, {"Tobit", "Tob"}, {"1 Maccab\xE9""es", "1Ma"},
    {"2 Maccab\xE9""es", "2Ma"}, {"Sagesse", "Wis"}, {"Siracide", "Sir"}, {"Baruch", "Bar"},
    {"Lettre de J\xE9""r\xE9""mie", "Epj"}, {"Daniel grec", "Dng"}};

constexpr NamePart kLxxExtra[] = {
    {"Isa\xEF""e", "Isa"}, {"Judith", "Jdt"}, {"Tobit", "Tob"}, {"1 Maccab\xE9""es", "1Ma"},
    {"2 Maccab\xE9""es", "2Ma"}, {"3 Maccab\xE9""es", "3Ma"}, {"4 Maccab\xE9""es", "4Ma"},
    {"Odes", "Ode"}, {"Chant de Salomon", "Sol"}, {"Siracide", "Sir"},
    {"Psaumes de Salomon", "Pss"}, {"Micah", "Mic"}, {"Nahum", "Nah"}, {"Habbacuc", "Hab"},
    {"Baruch", "Bar"}, {"Lettre de J\xE9""r\xE9""mie", "Epj"}, {"Susanna", "Sus"},
    {"Bel et Draco", "Bel"}, {"Sagesse", "Wis"}};

constexpr NamePart kFillion[] = {
    {"Gen\xE8""se", "Gn"}, {"Exode", "Ex"}, {"L\xE9""vitique", "Lv"}, {"Nombres", "Nb"},
    {"Deut\xE9""ronome", "Dt"}, {"Josu\xE9", "Jos"}, {"Juges", "Jg"}, {"Ruth", "Rt"},
    {"1 Samuel", "I S"}, {"2 Samuel", "II S"}, {"1 Rois", "I R"}, {"2 Rois", "II R"},
    {"1 Chroniques", "I Ch"}, {"2 Chroniques", "II Ch"}, {"Esdras", "Esd"},
    {"N\xE9""h\xE9""mie", "Ne"}, {"Tobit", "Tb"}, {"Judith", "Jdt"}, {"Esther", "Est"},
    {"1 Maccab\xE9""es", "I M"}, {"2 Maccab\xE9""es", "II M"}, {"Job", "Jb"}, {"Psaumes", "Ps"},
    {"Proverbes", "Pr"}, {"Eccl\xE9""siaste", "Qo"}, {"Cantique des cantiques", "Ct"},
    {"Sagesse", "Sg"}, {"Eccl\xE9""siastique", "Si"}, {"Isa\xEF""e", "Is"}, {"J\xE9""r\xE9""mie", "Jr"},
    {"Lamentations", "Lm"}, {"Baruch", "Ba"}, {"Ez\xE9""kiel", "Ez"}, {"Daniel", "Dn"},
    {"Os\xE9""e", "Os"}, {"Jo\xEB""l", "Jl"}, {"Amos", "Am"}, {"Abdias", "Ab"}, {"Jonas", "Jon"},
    {"Mich\xE9""e", "Mi"}, {"Nahum", "Na"}, {"Habbacuc", "Ha"}, {"Sophonie", "So"},
    {"Agg\xE9""e", "Ag"}, {"Zacharie", "Za"}, {"Malachie", "Ml"}, {"Matthieu", "Mt"},
    {"Marc", "Mc"}, {"Luc", "Lc"}, {"Jean", "Jn"}, {"Actes", "Act"}, {"Romains", "Rom"},
    {"1 Corinthiens", "I Cor"}, {"2 Corinthiens", "II Cor"}, {"Galates", "Gal"},
    {"Eph\xE9""siens", "Eph"}, {"Philippiens", "Phil"}, {"Colossiens", "Col"},
    {"1 Thessaloniciens", "I Thes"}, {"2 Thessaloniciens", "II Thes"},
    {"1 Timoth\xE9""e", "I Tim"}, {"2 Timoth\xE9""e", "II Tim"}, {"Tite", "Tite"},
    {"Phil\xE9""mon", "Philem"}, {"H\xE9""breux", "H\xE9""br"}, {"Jacques", "Jac"},
    {"1 Pierre", "I Pet"}, {"2 Pierre", "II Pet"}, {"1 Jean", "I Jn"}, {"2 Jean", "II Jn"},
    {"3 Jean", "III Jn"}, {"Jude", "Jud"}, {"R\xE9""v\xE9""lation", "Apoc"}};

constexpr NamePart kGospels[] = {
    {"Matthieu", "Mt"}, {"Marc", "Mc"}, {"Luc", "Lc"}, {"Jean", "Jn"}};

constexpr NamePart kChouraqui[] = {
    {"1 Thessaloniciens", "1 Thessalonic"}, {"2 Thessaloniciens", "2 Thessalonic"},
    {"R\xE9""v\xE9""lation", "Apocalypse"}};

constexpr NamePart kNbsFiles[] = {
    {"R\xE9""v\xE9""lation", "Apocalypse"}, {"Lamentations", "Lamentations de J\xE9""r\xE9""mie"},
    {"Nahoum", "Nahum"}, {"Habaquq", "Habakuk"}};

constexpr NamePart kApocalypse[] = {{"R\xE9""v\xE9""lation", "Apocalypse"}};

std::string lookUp(std::span<const NamePart> table, std::string_view name) {
    for (const auto& row : table)
        if (row.name == name) return std::string(row.part);
    return {};
}

std::string renamedOrSame(std::span<const NamePart> table, std::string_view name) {
    auto part = lookUp(table, name);
    return part.empty() ? std::string(name) : part;
}

constexpr ChainStep kSaciCapitals[] = {{"\xC9", "E"}, {"\xC8", "E"}, {"\xCB", "E"}, {"\xCF", "I"}};

}  // namespace

std::string bookPart(BookScheme scheme, std::string_view name) {
    const int index = bookIndex(name);
    switch (scheme) {
    case BookScheme::BookKey:
        return index >= 0 ? std::string(kBooks[index].key) : std::string();
    case BookScheme::BookKeyTob:
        return index >= 0 ? std::string(kBooks[index].key) : lookUp(kTobExtra, name);
    case BookScheme::LxxKey:
        return index >= 0 && index < 39 ? std::string(kBooks[index].key) : lookUp(kLxxExtra, name);
    case BookScheme::FrenchCode:
        return fctLivresFrCode(name);
    case BookScheme::MasoreticCode:
        return index >= 0 && index < 39 ? std::string(kMasoreticCodes[index]) : std::string();
    case BookScheme::AnyBookKey:
        return fctLivresBW(name);
    case BookScheme::NumberedCode:
        return fctLireUnbound(name);
    case BookScheme::ZkCode:
        return fctLivresZK(name);
    case BookScheme::FillionAbbr:
        return lookUp(kFillion, name);
    case BookScheme::Ns21Abbr:
        return isNewTestament(index) ? std::string(kNs21Abbr[index - 39]) : std::string();
    case BookScheme::GospelAbbr:
        return lookUp(kGospels, name);
    case BookScheme::FrenchName:
        return std::string(name);
    case BookScheme::FrenchNameApocalypse:
        return renamedOrSame(kApocalypse, name);
    case BookScheme::ChouraquiName:
        return renamedOrSame(kChouraqui, name);
    case BookScheme::NbsFileName:
        return renamedOrSame(kNbsFiles, name);
    case BookScheme::SaciOldTestament: {
        std::string upper = upperCp1252(name);
        applyChain(upper, kSaciCapitals);
        return upper;
    }
    }
    return {};
}

}  // namespace orvanel::chapter
