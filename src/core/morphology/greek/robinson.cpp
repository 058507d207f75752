#include "core/morphology/greek/robinson.h"

#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace orvanel {

namespace {

// Longer phrases come before the single words they contain; blanks are part of the texts.
constexpr std::array<ChainStep, 66> kRobinson{{
    {"conjunctive particle", "particule conjonctive"},
    {"proper noun", "nom propre"},
    {"personal pronoun", "pronom personnel"},
    {"relative pronoun", "pronom relatif"},
    {"demonstrative pronoun", "pronom d\xE9monstratif"},
    {"reflexive pronoun", "pronom r\xE9""fl\xE9""chi"},
    {"personal adjective", "adjectif personnel"},
    {"relative adjective", "adjectif relatif"},
    {"demonstrative adjective", "adjectif d\xE9monstratif"},
    {"reflexive adjective", "adjectif r\xE9""fl\xE9""chi"},
    {"indefinite article", "article ind\xE9""fini"},
    {"definite article", "article d\xE9""fini"},
    {"adjective", "adjectif"},
    {"noun", "nom"},
    {"verb", "verbe"},
    {"preposition", "pr\xE9position"},
    {"participle", "participe"},
    {"nominative", "nominatif"},
    {"accusative", "accusatif"},
    {"dative", "datif"},
    {"genitive", "genitif"},
    {"vocative", "vocatif"},
    {"masculine", "masculin"},
    {"feminine", "feminin"},
    {"neuter", "neutre"},
    {"singular", "singulier"},
    {"plural", "pluriel"},
    {"middle or passive", "moyen ou passif"},
    {"active", "actif"},
    {"passive", "passif"},
    {"middle", "moyen"},
    {"deponent", "d\xE9ponent"},
    {"relative", "relatif"},
    {"demonstrative", "demonstratif"},
    {"reflexive", "r\xE9""fl\xE9""chi"},
    {"personal", "personnel"},
    {"interrogative", "interrogatif"},
    {"first person", "1\xE8re pers."},
    {"second person", "2\xE8me pers."},
    {"third person", "3\xE8me pers."},
    {"present", "pr\xE9sent"},
    {"aorist", "aoriste"},
    {"future", "futur"},
    {"pluperfect", "p-q-p"},
    {"perfect", "parfait"},
    {"indicative", "indicatif"},
    {"imperative", "imperatif"},
    // The English spelling, and the misspelt one that a description file may hold.
    {"subjunctive", "subjonctif"},
    {"subjonctive", "subjonctif"},
    {"infinitive", "infinitif"},
    {"comparative", "comparatif"},
    {"superlative", "superlatif"},
    {"particle", "particule"},
    {"conjunction", "conjonction "},
    {"indefinite", "ind\xE9""fini"},
    {"attic form", "(forme attique)"},
    {"contracted", "contracte"},
    {"inpure", "impropre"},
    {"irregular", "irr\xE9guli\xE8re"},
    {" or ", " ou "},
    {"form", "forme"},
    {"negative", "n\xE9gatif"},
    {"indeclinable", "ind\xE9""clinable"},
    {"definite", "d\xE9""fini"},
    {"combined", "combin\xE9"},
    {"and", "et"},
}};

constexpr std::string_view kFichierRobinson = "\\lex\\robinson.dat";

// "form" inside the "(forme attique)" written just before must not become "formee".
void remplacerForm(std::string& text) {
    constexpr std::string_view kAttique = "(forme attique)";
    constexpr std::string_view kForm = "form";
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, kAttique.size(), kAttique) == 0) {
            out.append(kAttique);
            i += kAttique.size();
        } else if (text.compare(i, kForm.size(), kForm) == 0) {
            out.append("forme");
            i += kForm.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    text.swap(out);
}

// For each distinct line of the description file, the line after its first occurrence
// (nullopt when that occurrence is the last line). Every line counts, descriptions
// included, as a top-to-bottom scan would see them; built once per version of the file.
struct IndexDescriptions {
    std::shared_ptr<const std::string> file;
    std::unordered_map<std::string_view, std::optional<std::string_view>> lines;
};

std::shared_ptr<const IndexDescriptions> indexDescriptions(
    const std::shared_ptr<const std::string>& file) {
    static std::mutex mutex;
    static std::shared_ptr<const IndexDescriptions> cache;
    std::lock_guard lock(mutex);
    if (cache && cache->file == file) return cache;

    auto index = std::make_shared<IndexDescriptions>();
    index->file = file;
    const std::vector<std::string_view> lines = splitLines(*file);
    index->lines.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<std::string_view> next;
        if (i + 1 < lines.size()) next = lines[i + 1];
        index->lines.try_emplace(lines[i], next);
    }
    cache = index;
    return cache;
}

}  // namespace

std::string traduireDescriptionRobinson(std::string_view englishLowerCase) {
    // Runs the table in order; the "form" step skips the "(forme attique)" already written.
    std::string s(englishLowerCase);
    for (const auto& step : kRobinson) {
        if (step.from == "form")
            remplacerForm(s);
        else
            replaceAll(s, step.from, step.to);
    }
    return s;
}

ComplementResult fctLireComplement(const DataFolder& data, std::string_view code) {
    ComplementResult r;
    r.code = trim(code);
    deleteChars(r.code, "{}");

    const auto file = data.read(kFichierRobinson);
    if (!file || file->empty()) return r;

    const auto index = indexDescriptions(file);
    const auto it = index->lines.find(r.code);
    r.ok = true;
    if (it == index->lines.end()) return r;  // not described
    if (!it->second) {                        // the code is the last line
        r.ok = false;
        return r;
    }
    r.description = traduireDescriptionRobinson(lowerCp1252(*it->second));
    return r;
}

}  // namespace orvanel
