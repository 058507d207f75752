// The passage builder on a full Bible (the KJV relabelled "Rev 22:10 " as the LSG file is),
// Révélation 22:10-21 at the file's very end, beside grep -c of the same file; and the Greek
// analysis of a word found only on the last line of a full-size parsed W/H text.
#include "core/studytools/passage_print.h"
#include "core/text/datafolder.h"
#include "beside_grep.h"
#include "bench_data.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace orvanel;

// The KJV's "Gen-1-1-text" lines as "Gen 1:1 text" in a folder of their own, removed at the end.
const bench::BenchFolder* lsgFolder() {
    static const bench::BenchFolder folder("passage");
    static const bool written = [] {
        const auto kjv = readFileBytes(std::filesystem::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv.txt");
        if (!kjv) return false;
        std::string out;
        std::size_t pos = 0;
        while (pos < kjv->size()) {
            std::size_t end = kjv->find('\n', pos);
            if (end == std::string::npos) end = kjv->size();
            std::string line = kjv->substr(pos, end - pos);
            for (int dash = 0, i = 0; i < static_cast<int>(line.size()) && dash < 3; ++i)
                if (line[i] == '-') line[i] = ++dash == 1 ? ' ' : dash == 2 ? ':' : ' ';
            out += line + "\n";
            pos = end + 1;
        }
        folder.write("modules/lsg/lsgfr.txt", out);
        return true;
    }();
    return written ? &folder : nullptr;
}

void BM_PassageLsgLastVerses(benchmark::State& state) {
    if (!lsgFolder()) {
        state.SkipWithError("data/modules/KJV/kjv.txt is missing (made by set-up)");
        return;
    }
    const DataFolder data = lsgFolder()->data();
    const PassageRange range{"R\xE9v\xE9lation", "22", "10", "22", "21"};
    std::size_t size = 0;
    for (auto _ : state) {
        const PassageText t = fctPassageLSG(data, range);
        size = t.text.size();
        benchmark::DoNotOptimize(t.text.data());
    }
    state.counters["text_bytes"] = static_cast<double>(size);
    const bench::GrepRun grep = bench::grepCount({}, "Rev 22:", lsgFolder()->data().dataDir() / "modules/lsg/lsgfr.txt");
    state.counters["grep_ms"] = grep.ms;
}
BENCHMARK(BM_PassageLsgLastVerses)->Unit(benchmark::kMillisecond);

// The sample's parsed lines repeated to the New Testament's size (about 8,000 verses), then one
// line holding the word sought, in a user layer over the sample data (for the Strong and
// parsing-code files), removed at the end.
const bench::BenchFolder* whparFolder() {
    static const bench::BenchFolder folder("print-na27");
    static const bool written = [] {
        const auto sample =
            readFileBytes(std::filesystem::path(ORVANEL_SOURCE_DATA_DIR) / "modules/WHpars/whpar.txt");
        if (!sample || sample->empty()) return false;
        std::string out;
        while (out.size() < 4'000'000) out += *sample;
        out += "\r\n22:21 h 3588 {T-NSF} cariv 5485 {N-NSF} zzlatew 2962 {N-GSM}\r\n";
        folder.writeUser("modules/WHpars/whpar.txt", out);
        return true;
    }();
    return written ? &folder : nullptr;
}

void BM_PrintNA27LateWord(benchmark::State& state) {
    if (!whparFolder()) {
        state.SkipWithError("data/modules/WHpars/whpar.txt is missing (made by set-up)");
        return;
    }
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, whparFolder()->userDir());
    bench::timeBesideGrep(state, {}, " zzlatew ", whparFolder()->userDir() / "modules/WHpars/whpar.txt",
                          [&] { benchmark::DoNotOptimize(fctPrintNA27(data, "zzlatej")); });
}
BENCHMARK(BM_PrintNA27LateWord)->Unit(benchmark::kMillisecond);

}  // namespace
