// The verse-record look-ups on full-size files: the last verse of Matthew Henry's commentary
// (the exported sample data; Revelation 22:21 has no record of its own, so the whole file is
// searched) and the last entry of a cross-reference file with one entry per verse of the KJV.
#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "core/commentaries/commentary_records.h"
#include "core/commentaries/cross_references.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"

#include <benchmark/benchmark.h>

#include <string>

namespace orvanel {
namespace {

const std::filesystem::path kData = ORVANEL_SOURCE_DATA_DIR;

const std::string& mhc() {
    static const std::string text = readFileBytes(kData / "modules/MHC/MHC.txt").value_or(std::string());
    return text;
}

// One entry per verse label of the KJV, in the sample's layout: the English heading, the line
// that is skipped, three entry lines, an empty line.
const std::string& fullSizeTsk() {
    static const std::string text = [] {
        std::string out;
        const auto kjv = readFileBytes(kData / "modules/KJV/kjv-vpl.txt");
        if (!kjv) return out;
        out.reserve(kjv->size() * 2);
        LineCursor lines(*kjv);
        std::string_view line;
        while (lines.next(line)) {
            const std::size_t blank = line.find(' ');
            const std::size_t second = line.find(' ', blank + 1);
            if (blank == std::string_view::npos || second == std::string_view::npos) continue;
            const std::string_view key = line.substr(0, blank);
            std::string_view english;
            for (std::size_t i = 0; i < kBooks.size(); ++i)
                if (kBooks[i].key == key) english = kEnglishNames[i];
            if (english.empty()) continue;
            out.append(english).append(" ").append(line.substr(blank + 1, second - blank - 1)).append("\r\n");
            out.append(line.substr(second + 1)).append("\r\n");
            out.append("the word -*Genesis 1:1 *John 1:1 *Hebrews 1:10\r\n");
            out.append("light -*Psalms 33:6 *Isaiah 40:26 *2 Corinthians 4:6\r\n");
            out.append("created:\r\n\r\n");
        }
        return out;
    }();
    return text;
}

void BM_MhcLastVerse(benchmark::State& state) {
    if (mhc().empty()) {
        state.SkipWithError("no exported commentary (scripts/make-sample-data)");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(commentaryRecord(mhc(), "Revelation 22:21"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mhc().size()));
}

void BM_TskLastEntry(benchmark::State& state) {
    if (fullSizeTsk().empty()) {
        state.SkipWithError("no exported KJV (scripts/make-sample-data)");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(readTskEntry(fullSizeTsk(), "Revelation 22:21"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fullSizeTsk().size()));
}

BENCHMARK(BM_MhcLastVerse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TskLastEntry)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanel
