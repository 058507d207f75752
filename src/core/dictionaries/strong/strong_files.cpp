#include "core/dictionaries/strong/strong_files.h"

#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/field_stream.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_map>

namespace orvanel {
namespace {

using ViewMap = std::unordered_map<std::string_view, std::string_view>;

// An index built once per version of a file: the file's cached bytes are kept alive with it
// and a new version (a new buffer from the cache) rebuilds it.
template <class Index>
class FileIndex {
public:
    using Builder = Index (*)(std::string_view);
    explicit FileIndex(Builder build) : build_(build) {}

    struct Handle {
        std::shared_ptr<const std::string> file;
        std::shared_ptr<const Index> index;
    };

    Handle get(const DataFolder& data, std::string_view path) {
        auto file = data.read(path);
        if (!file) return {};
        std::lock_guard lock(mutex_);
        if (file != file_) {
            index_ = std::make_shared<const Index>(build_(*file));
            file_ = file;
        }
        return {file_, index_};
    }

private:
    Builder build_;
    std::mutex mutex_;
    std::shared_ptr<const std::string> file_;
    std::shared_ptr<const Index> index_;
};

// number (no leading zeros) → text after the first ";", first line wins.
ViewMap buildNumberSemicolonIndex(std::string_view text) {
    ViewMap map;
    LineCursor cursor(text);
    std::string_view line;
    while (cursor.next(line)) {
        const auto split = splitAt(line, ';');
        if (!split.found) continue;
        const std::string_view field = trimView(split.head);
        if (!allDigits(field)) continue;
        const std::string_view number = withoutLeadingZeros(field);
        if (number.empty()) continue;
        map.try_emplace(number, split.rest);
    }
    return map;
}

// "{n}word" → n → word (trimmed).
ViewMap buildBracedIndex(std::string_view text) {
    ViewMap map;
    LineCursor cursor(text);
    std::string_view line;
    while (cursor.next(line)) {
        if (!startsWith(line, "{")) continue;
        const auto close = line.find('}');
        if (close == std::string_view::npos) continue;
        const std::string_view field = line.substr(1, close - 1);
        if (!allDigits(field)) continue;
        const std::string_view number = withoutLeadingZeros(field);
        if (number.empty()) continue;
        map.try_emplace(number, trimView(line.substr(close + 1)));
    }
    return map;
}

// The Hebrew entry list: "Word: <w> Pronunc: <p>" then "Strong: #H<n> ...".
ViewMap buildEntryListIndex(std::string_view text) {
    ViewMap map;
    LineCursor cursor(text);
    std::string_view line;
    std::string_view previous;
    bool havePrevious = false;
    while (cursor.next(line)) {
        const auto tag = line.find("#H");
        if (havePrevious && tag != std::string_view::npos && contains(line, "Strong:")) {
            std::size_t end = tag + 2;
            while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
            const std::string_view number = withoutLeadingZeros(line.substr(tag + 2, end - tag - 2));
            std::string_view head = previous.size() > 5 ? trimView(previous.substr(5)) : std::string_view();
            const auto pronunc = head.find("Pronunc");
            if (!number.empty() && pronunc != std::string_view::npos) {
                head = trimView(head.substr(0, pronunc));
                map.try_emplace(number, head);
            }
        }
        previous = line;
        havePrevious = true;
    }
    return map;
}

struct RecordSpan {
    std::string_view head;
    std::vector<std::string_view> body;
};
using RecordIndex = std::unordered_map<std::string_view, RecordSpan>;

RecordIndex buildRecordIndex(std::string_view text) {
    RecordIndex index;
    LineCursor cursor(text);
    std::string_view line;
    RecordSpan* current = nullptr;
    bool wantHead = false;
    while (cursor.next(line)) {
        if (isStrongKeyLine(line)) {
            auto [it, fresh] = index.try_emplace(line);
            current = fresh ? &it->second : nullptr;  // the first record of a key wins
            wantHead = true;
            continue;
        }
        if (!current) continue;
        if (wantHead) {
            current->head = line;
            wantHead = false;
        } else {
            current->body.push_back(line);
        }
    }
    return index;
}

// Normalised Greek lemma → number (first line wins).
using LemmaIndex = std::unordered_map<std::string, std::string_view>;

std::string normaliseLemma(std::string_view lemma) {
    std::string s = lowerCp1252(lemma);
    if (endsWith(s, "s")) s.back() = 'j';
    deleteChars(s, "/\\|()=_");
    std::replace(s.begin(), s.end(), 'c', 'x');
    return s;
}

LemmaIndex buildLemmaIndex(std::string_view text) {
    LemmaIndex index;
    LineCursor cursor(text);
    std::string_view line;
    while (cursor.next(line)) {
        const auto split = splitAt(line, ';');
        if (!split.found || !allDigits(trimView(split.head))) continue;
        index.try_emplace(normaliseLemma(trimView(split.rest)), trimView(split.head));
    }
    return index;
}

using ThayerIndex = std::unordered_map<std::string, std::string>;

ThayerIndex buildThayerIndex(std::string_view text) {
    ThayerIndex index;
    QuotedFieldCursor cursor(text);
    std::string_view field;
    std::string* entry = nullptr;
    while (cursor.next(field)) {
        if (startsWith(field, "O")) {
            auto [it, fresh] = index.try_emplace(std::string(field), std::string(field));
            entry = fresh ? &it->second : nullptr;
            continue;
        }
        if (!entry) continue;
        entry->append(" \r\n");
        entry->append(field);
    }
    return index;
}

FileIndex<ViewMap>& definitionIndex(StrongLexicon lexicon) {
    static FileIndex<ViewMap> greek(buildNumberSemicolonIndex);
    static FileIndex<ViewMap> hebrew(buildNumberSemicolonIndex);
    return lexicon == StrongLexicon::Greek ? greek : hebrew;
}

std::optional<std::string> lookUp(FileIndex<ViewMap>& index, const DataFolder& data, std::string_view path,
                                  std::string_view key) {
    const auto handle = index.get(data, path);
    if (!handle.index) return std::nullopt;
    const auto it = handle.index->find(key);
    if (it == handle.index->end()) return std::nullopt;
    return std::string(it->second);
}

}  // namespace

std::string strongMissingFileMessage(const DataFolder& data, std::string_view path) {
    return data.missingOrEmptyMessage(path);
}

bool strongFileMissing(const DataFolder& data, std::string_view path) {
    const auto file = data.read(path);
    return !file || file->empty();
}

std::optional<std::string> strongDefinitionLine(const DataFolder& data, StrongLexicon lexicon,
                                                std::string_view number) {
    const std::string_view path =
        lexicon == StrongLexicon::Greek ? kStrongGreekDefinitions : kStrongHebrewDefinitions;
    return lookUp(definitionIndex(lexicon), data, path, withoutLeadingZeros(number));
}

std::optional<std::string> greekHeadWord(const DataFolder& data, std::string_view number) {
    static FileIndex<ViewMap> index(buildNumberSemicolonIndex);
    return lookUp(index, data, kStrongGreekHeadWords, withoutLeadingZeros(number));
}

std::optional<std::string> greekNumberOfLemma(const DataFolder& data, std::string_view lemma) {
    static FileIndex<LemmaIndex> index(buildLemmaIndex);
    const auto handle = index.get(data, kStrongGreekHeadWords);
    if (!handle.index || lemma.empty()) return std::nullopt;
    const auto it = handle.index->find(normaliseLemma(lemma));
    if (it == handle.index->end()) return std::nullopt;
    return std::string(it->second);
}

std::optional<std::string> hebrewHeadWord(const DataFolder& data, std::string_view number) {
    static FileIndex<ViewMap> index(buildBracedIndex);
    return lookUp(index, data, kStrongHebrewHeadWords, withoutLeadingZeros(number));
}

std::optional<std::string> hebrewEntryListWord(const DataFolder& data, std::string_view number) {
    static FileIndex<ViewMap> index(buildEntryListIndex);
    return lookUp(index, data, kHebrewEntryList, withoutLeadingZeros(number));
}

std::optional<StrongRecord> strongRecord(const DataFolder& data, StrongLexicon lexicon, std::string_view key) {
    static FileIndex<RecordIndex> greek(buildRecordIndex);
    static FileIndex<RecordIndex> hebrew(buildRecordIndex);
    auto& index = lexicon == StrongLexicon::Greek ? greek : hebrew;
    const auto handle =
        index.get(data, lexicon == StrongLexicon::Greek ? kStrongGreekDictionary : kStrongHebrewDictionary);
    if (!handle.index) return std::nullopt;
    const auto it = handle.index->find(key);
    if (it == handle.index->end()) return std::nullopt;
    return StrongRecord{handle.file, it->second.head, it->second.body};
}

std::optional<std::string> thayerEntry(const DataFolder& data, std::string_view key) {
    if (key.empty()) return std::nullopt;
    static FileIndex<ThayerIndex> index(buildThayerIndex);
    const auto handle = index.get(data, kThayerLexicon);
    if (!handle.index) return std::nullopt;
    const auto it = handle.index->find(std::string(key));
    if (it == handle.index->end()) return std::nullopt;
    return it->second;
}

}  // namespace orvanel
