#include "core/query/evaluation.h"

#include "core/search/scan_text.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace orvanel::query {

const std::array<Corpus, 5> kCorpora = {{
    {"NA27", "\\modules\\NA27\\na27p.txt", '('},
    {"LXX", "\\modules\\LXX\\lxx.txt", '('},
    {"APF-G", "\\modules\\APF\\apm.txt", '@'},
    {"JOS", "\\modules\\JOS\\jom.txt", '@'},
    {"PHIL", "\\modules\\PHIL\\phm.txt", '@'},
}};

const Corpus* corpusByName(std::string_view name) {
    for (const Corpus& corpus : kCorpora)
        if (corpus.name == name) return &corpus;
    return nullptr;
}

namespace {

// The signs of the Bwgrkn code, then its combined breathing and circumflex signs "+" and "_"
// and the sign "'": a word is compared by its letters only ("h+n" and "ou_toj" are found as "hn"
// and "outoj", as the other Greek searches find them).
constexpr std::string_view kSigns = ",/`=.\xC5\xC8\xCE\xD0&|V<;\\[]-~+_'";

// The bytes both normalisations delete outright.
constexpr std::array<bool, 256> makeSignTable() {
    std::array<bool, 256> table{};
    for (const char c : kSigns) table[static_cast<unsigned char>(c)] = true;
    return table;
}
constexpr std::array<bool, 256> kIsSign = makeSignTable();

// The sign a code beginning "nv", "av" or "dv" takes in a search line; 0 for another pair.
char codeSign(char a, char b) {
    if (b != 'v') return 0;
    switch (a) {
    case 'n': return '\xB2';
    case 'a': return '+';
    case 'd': return '{';
    default: return 0;
    }
}

}  // namespace

namespace {

// What a search line makes of each byte: 0 deleted (the signs, and "v" but after a marker), 1
// kept, 2 a marker ("(" or "@"), which may take the code's sign.
constexpr std::array<unsigned char, 256> makeSearchKinds() {
    std::array<unsigned char, 256> kinds{};
    for (int c = 0; c < 256; ++c) kinds[static_cast<std::size_t>(c)] = kIsSign[static_cast<std::size_t>(c)] ? 0 : 1;
    kinds['v'] = 0;
    kinds['('] = kinds['@'] = 2;
    return kinds;
}
constexpr std::array<unsigned char, 256> kSearchKinds = makeSearchKinds();

// The search line of `line` written at `out`, which has room for the line: it is never longer.
// Returns its length. Every byte is written and the place moved on by whether it is kept, so
// that the frequent signs cost no branch.
std::size_t writeSearchLine(std::string_view line, char* out) {
    const std::size_t n = line.size();
    char* const start = out;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = line[i];
        const unsigned char kind = kSearchKinds[static_cast<unsigned char>(c)];
        if (kind != 2) {
            *out = c;
            out += kind;
            continue;
        }
        *out++ = c;
        if (i + 2 < n) {
            if (const char sign = codeSign(line[i + 1], line[i + 2])) {
                *out++ = sign;
                i += 2;
                continue;
            }
        }
        // A "v" just after a marker is kept.
        if (i + 1 < n && line[i + 1] == 'v') {
            *out++ = 'v';
            ++i;
        }
    }
    return static_cast<std::size_t>(out - start);
}

}  // namespace

void appendSearchLine(std::string_view line, std::string& out) {
    const std::size_t at = out.size();
    out.resize(at + line.size());
    out.resize(at + writeSearchLine(line, out.data() + at));
}

void fctEnleveAccentsNA27Spe2(std::string& line) {
    std::string out;
    out.reserve(line.size());
    appendSearchLine(line, out);
    line.swap(out);
}

namespace {

void appendIdentificationLine(std::string_view line, std::string& out) {
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = line[i];
        if (c == '(') {
            if (i + 1 < n && line[i + 1] == 'v') out += c;
            continue;
        }
        if (kIsSign[static_cast<unsigned char>(c)]) continue;
        if (c == 'v' && (i == 0 || line[i - 1] != '(')) continue;
        out += c;
    }
}

void eraseAll(std::string& text, std::string_view part) {
    if (part.empty()) return;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(part, from)) != std::string::npos; from = at + part.size())
        out.append(text, from, at - from);
    out.append(text, from, std::string::npos);
    text.swap(out);
}

// The reference a record's first line begins with ("Mat 1:1"): a key without blanks, one
// blank, the chapter digits, ":", the verse digits, then a blank or the line's end. A line
// without it continues the record before it.
std::optional<std::string_view> recordReference(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank == 0 || blank == std::string_view::npos) return std::nullopt;
    std::size_t i = blank + 1;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
        return i > start;
    };
    if (!digits() || i >= line.size() || line[i] != ':') return std::nullopt;
    ++i;
    if (!digits()) return std::nullopt;
    if (i < line.size() && line[i] != ' ') return std::nullopt;
    return line.substr(0, i);
}

// Where an identification line's text begins: after the blank that follows the verse of its
// reference (its book key may have lost a "v" or "V"; the chapter and verse are kept as read).
std::size_t afterReference(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return 0;
    const std::size_t blank = line.find(' ', colon);
    return blank == std::string_view::npos ? line.size() : blank;
}

// The lemma and part-of-speech letter of the first item of an identification line's text whose
// form or lemma is the word. An item is its words (form, then lemma) and its code, the word that
// ends with ")"; a verb's code keeps its "(" ("(viia3s)"), another code has lost it ("nnmsc)").
// Read from the item itself, an elided form gets its lemma ("di" of "dia") and "h+n" that of
// "eivmi," whatever letters the form and the lemma share.
struct ItemMatch {
    std::string lemma;
    std::string letter;
};

std::optional<ItemMatch> itemHolding(std::string_view text, std::string_view word) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view token = text.substr(start, end - start);
        at = end;
        if (!token.ends_with(')')) {
            words.push_back(token);
            continue;
        }
        if (std::find(words.begin(), words.end(), word) != words.end()) {
            const std::string_view code = token.substr(token.starts_with('(') ? 1 : 0);
            return ItemMatch{std::string(words.size() >= 2 ? words.back() : word),
                             std::string(code.substr(0, code.starts_with(')') ? 0 : 1))};
        }
        words.clear();
    }
    return std::nullopt;
}

// The search lines of a corpus file, prepared once and kept while the file stays the same: for
// each record its reference (as read) and its normalised text, the blank after the reference
// first and the continuation lines joined to it by a blank, the records one after another each
// followed by a line break. Lines before the first record are left out; the reference itself is
// never searched.
class SearchLines : public search::PreparedForm {
public:
    explicit SearchLines(std::shared_ptr<const BigBuffer> raw) : raw_(std::move(raw)), lines_(raw_->size() + 1) {
        // At most a record a line.
        const std::string_view all = raw_->view();
        records_.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1);
        LineCursor cursor(all);
        std::string_view line;
        bool open = false;
        while (cursor.next(line)) {
            if (const auto ref = recordReference(line)) {
                if (open) close();
                const auto start = static_cast<std::uint32_t>(ref->data() - raw_->data());
                records_.push_back({start, static_cast<std::uint32_t>(ref->size()), static_cast<std::uint32_t>(size_), 0});
                open = true;
                append(line.substr(ref->size()));
            } else if (open) {
                lines_.data()[size_++] = ' ';
                append(line);
            }
        }
        if (open) close();
    }

    std::size_t bytes() const override {
        return raw_->capacity() + lines_.capacity() + records_.capacity() * sizeof(Record);
    }
    std::size_t size() const { return records_.size(); }
    std::string_view raw() const override { return raw_->view(); }
    std::string_view reference(std::size_t i) const {
        return raw_->view().substr(records_[i].reference, records_[i].referenceSize);
    }
    std::string_view line(std::size_t i) const {
        return all().substr(records_[i].begin, records_[i].end - records_[i].begin);
    }
    std::string_view all() const { return {lines_.data(), size_}; }
    // The record whose line holds offset `at` of all(), walking forward from record `from`.
    std::size_t recordAt(std::size_t at, std::size_t from) const {
        return search::lastStartingBy(from, records_.size(), at,
                                      [this](std::size_t i) { return std::size_t{records_[i].begin}; });
    }
    std::size_t lineStart(std::size_t i) const { return records_[i].begin; }

private:
    struct Record {
        std::uint32_t reference, referenceSize;  // in the bytes as read
        std::uint32_t begin, end;                // in lines_
    };
    void close() {
        records_.back().end = static_cast<std::uint32_t>(size_);
        lines_.data()[size_++] = '\n';
    }
    // A line normalised at the end of lines_: it never grows a line, and a record's line and
    // its continuations are as long as their lines with their line breaks.
    void append(std::string_view line) { size_ += writeSearchLine(line, lines_.data() + size_); }

    std::shared_ptr<const BigBuffer> raw_;
    BigBuffer lines_;
    std::size_t size_ = 0;
    std::vector<Record> records_;
};

// The records whose search line holds `finder`'s pattern, in file order, each once.
std::vector<std::size_t> recordsHolding(const SearchLines& lines, const search::Finder& finder) {
    std::vector<std::size_t> found;
    if (lines.size() == 0) return found;  // no labelled line: an empty word would find "record 0"
    const std::string_view all = lines.all();
    std::size_t record = 0;
    for (std::size_t at = finder.find(all); at != std::string_view::npos;) {
        record = lines.recordAt(at, record);
        const std::string_view line = lines.line(record);
        if (at + finder.size() <= lines.lineStart(record) + line.size()) {
            found.push_back(record);
            if (record + 1 >= lines.size()) break;
            at = finder.find(all, lines.lineStart(record + 1));
        } else {
            at = finder.find(all, at + 1);
        }
    }
    return found;
}

// The search lines of a corpus file, kept between queries as the other searches keep their
// copies; nullptr for a file missing or empty.
std::shared_ptr<const SearchLines> searchLinesOf(const DataFolder& data, std::string_view file) {
    return std::static_pointer_cast<const SearchLines>(search::preparedForm(
        data, file, "query search lines",
        [](std::shared_ptr<const BigBuffer> raw) -> std::shared_ptr<const search::PreparedForm> {
            if (raw->size() == 0 || raw->size() >= 0xFFFFFFFFu) return nullptr;
            return std::make_shared<SearchLines>(std::move(raw));
        }));
}

std::string unknownCorpus(std::string_view name) {
    return "Corpus inconnu : \"" + std::string(name) + "\". Choisir NA27, LXX, APF-G, JOS ou PHIL.";
}

// The search pattern of one term, or a message that ends the search.
struct Pattern {
    std::string text;
    std::string message;
};

Pattern termPattern(const DataFolder& data, const Corpus& corpus, const Term& term) {
    Pattern pattern;
    std::string code = preparedCode(term.code);
    std::string lemma;
    if (term.word != "*") {
        std::string word = term.word;
        eraseAll(word, "*");
        if (!word.empty()) {
            WordIdentity identity = fctCQuoiCeMot(data, corpus.name, word);
            if (!identity.found) {
                pattern.message = std::move(identity.message);
                return pattern;
            }
            lemma = std::move(identity.lemma);
            if (code.empty()) code = identity.letter;
        }
    }
    const std::string mark(1, corpus.marker);
    if (!term.anyWord())
        pattern.text = " " + lemma + " " + mark + (term.anyCode() ? std::string() : code + ")");
    else
        pattern.text = " " + mark + code + (term.anyCode() ? std::string() : ")");
    return pattern;
}

// The item after an occurrence: from after the first ")" at or past `from` up to and
// including the next ")" (the end of the line when there is none); npos start when no ")".
std::pair<std::size_t, std::size_t> nextItem(std::string_view line, std::size_t from) {
    const std::size_t close = line.find(')', from);
    if (close == std::string_view::npos) return {std::string_view::npos, std::string_view::npos};
    const std::size_t end = line.find(')', close + 1);
    return {close + 1, end == std::string_view::npos ? line.size() : end + 1};
}

// What both searches check first: the corpus, its file and each term's pattern.
struct Prepared {
    const Corpus* corpus = nullptr;
    std::shared_ptr<const SearchLines> lines;
    std::vector<std::string> patterns;
    std::string message;
};

Prepared prepare(const DataFolder& data, std::string_view corpusName, const Query& query) {
    Prepared prepared;
    prepared.corpus = corpusByName(corpusName);
    if (!prepared.corpus) {
        prepared.message = unknownCorpus(corpusName);
        return prepared;
    }
    prepared.lines = searchLinesOf(data, prepared.corpus->file);
    if (!prepared.lines) {
        prepared.message = data.missingOrEmptyMessage(prepared.corpus->file);
        return prepared;
    }
    for (const Term& term : query.terms) {
        Pattern pattern = termPattern(data, *prepared.corpus, term);
        if (!pattern.message.empty()) {
            prepared.message = std::move(pattern.message);
            return prepared;
        }
        prepared.patterns.push_back(std::move(pattern.text));
    }
    return prepared;
}

SearchResult stoppedWith(std::string message, bool twoTerms) {
    SearchResult result;
    result.stopped = true;
    result.twoTerms = twoTerms;
    result.message = std::move(message);
    return result;
}

}  // namespace

void fctEnleveAccentsNA27Spe(std::string& line) {
    std::string out;
    out.reserve(line.size());
    appendIdentificationLine(line, out);
    line.swap(out);
}

std::string_view partOfSpeechName(std::string_view letter) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kNames = {{
        {"n", "nom"},
        {"r", "pronom"},
        {"d", "article"},
        {"v", "verbe"},
        {"a", "adjectif"},
        {"b", "adverbe"},
        {"c", "conjonction"},
        {"p", "pr\xE9position"},
        {"q", "conjonction ou particule conjonctive"},
        {"x", "particule"},
        {"t", "ind\xE9""clinable"},
        {"i", "interjection"},
    }};
    for (const auto& [key, name] : kNames)
        if (key == letter) return name;
    return {};
}

WordIdentity fctCQuoiCeMot(const DataFolder& data, std::string_view corpusName, std::string_view typed) {
    WordIdentity identity;
    // Typed with its accents and breathings or without, the word is sought as the lines are read.
    std::string word;
    appendIdentificationLine(typed.substr(0, typed.find('@')), word);
    if (word == "*" || word.empty() || !corpusByName(corpusName)) return identity;
    const bool newTestament = corpusName == "NA27";
    const std::string_view file = newTestament ? "\\modules\\NA27\\na27p.txt" : "\\modules\\LXX\\lxx.txt";
    // The file as read, from its prepared search lines (both files are corpora of the queries).
    const auto lines = searchLinesOf(data, file);
    if (!lines) {
        identity.message = data.missingOrEmptyMessage(file);
        return identity;
    }
    const std::string_view text = lines->raw();
    const std::string needle = " " + word + " ";
    std::string line;
    std::string_view raw;
    LineCursor cursor(text);
    std::optional<ItemMatch> match;
    while (!match && cursor.next(raw)) {
        line.clear();
        appendIdentificationLine(raw, line);
        if (line.find(needle) == std::string::npos) continue;
        // The reference is not a word of the text.
        match = itemHolding(recordReference(raw) ? std::string_view(line).substr(afterReference(line)) : line, word);
    }
    if (!match) {
        // The corpora without an identification of their own look their words up in the
        // Septuagint: said, so that the message does not seem to name another corpus than the one chosen.
        identity.message = newTestament           ? "Ce mot ne figure pas dans le Nouveau Testament"
                           : corpusName == "LXX" ? "Ce mot ne figure pas dans la Septante"
                                                 : "Ce mot ne figure pas dans la Septante, o\xF9 sont identifi\xE9s les mots du corpus " +
                                                       std::string(corpusName);
        return identity;
    }
    identity.lemma = std::move(match->lemma);
    identity.letter = std::move(match->letter);
    identity.kind = std::string(partOfSpeechName(identity.letter));
    identity.found = true;
    return identity;
}

std::string preparedCode(std::string_view code) {
    std::string marked = "(";
    for (const char c : code)
        if (c != '*') marked += c;
    fctEnleveAccentsNA27Spe2(marked);
    return marked.substr(1);
}

SearchResult fctRechercheUnMot(const DataFolder& data, std::string_view corpusName, const Query& query) {
    Prepared prepared = prepare(data, corpusName, query);
    if (!prepared.message.empty()) return stoppedWith(std::move(prepared.message), false);
    SearchResult result;
    const SearchLines& lines = *prepared.lines;
    const search::Finder pattern(prepared.patterns.at(0));
    const std::optional<search::Finder> exclusion =
        query.exclusion ? std::optional<search::Finder>(std::in_place, *query.exclusion) : std::nullopt;
    const std::vector<std::size_t> hits = recordsHolding(lines, pattern);
    result.references.reserve(hits.size());
    for (const std::size_t i : hits)
        if (!(exclusion && exclusion->in(lines.line(i)))) result.references.emplace_back(lines.reference(i));
    return result;
}

SearchResult fctRechercheDeuxMots(const DataFolder& data, std::string_view corpusName, const Query& query) {
    Prepared prepared = prepare(data, corpusName, query);
    if (!prepared.message.empty()) return stoppedWith(std::move(prepared.message), true);
    SearchResult result;
    result.twoTerms = true;
    const SearchLines& lines = *prepared.lines;
    const search::Finder first(prepared.patterns.at(0));
    const search::Finder second(prepared.patterns.at(1));
    const std::optional<search::Finder> exclusion =
        query.exclusion ? std::optional<search::Finder>(std::in_place, *query.exclusion) : std::nullopt;
    std::string_view lastAdded;
    bool added = false;
    const std::vector<std::size_t> hits = recordsHolding(lines, first);
    result.references.reserve(hits.size());
    for (const std::size_t i : hits) {
        const std::string_view line = lines.line(i);
        if (exclusion && exclusion->in(line)) continue;
        std::size_t occurrence = first.find(line);
        bool hit = false;
        // The first three occurrences of the first term, each looked for after the item
        // that followed the one before.
        for (int check = 0; check < 3 && occurrence != std::string_view::npos; ++check) {
            const auto [start, end] = nextItem(line, occurrence);
            if (start == std::string_view::npos) break;
            const std::string_view item = line.substr(start, end - start);
            if (second.in(item)) {
                result.scratch += item;
                hit = true;
            }
            occurrence = first.find(line, end);
        }
        const std::string_view reference = lines.reference(i);
        if (hit && (!added || reference != lastAdded)) {
            result.references.emplace_back(reference);
            lastAdded = reference;
            added = true;
        }
    }
    return result;
}

SearchResult runQuery(const DataFolder& data, std::string_view corpusName, const Query& query) {
    if (query.terms.size() < 2) return fctRechercheUnMot(data, corpusName, query);
    SearchResult result = fctRechercheDeuxMots(data, corpusName, query);
    if (!result.stopped) {
        result.scratch += "\r\n";
        data.writeWhole("\\tools\\temp.txt", result.scratch);
        result.scratch.resize(result.scratch.size() - 2);
    }
    return result;
}

}  // namespace orvanel::query
