// The concordance pages as the window builds them (the text read through the cache of prepared
// texts, the page written to the scratch page, nothing shown), beside grep printing the same
// verses with their occurrences marked (`grep -i -F --color=always`, -w for the whole Greek
// words) on the same file: cold and warm ratios, beside_grep.h.
//
// NA27: a full-size New Testament, the 7,957 New Testament labels of kjv-vpl.txt over the sample
// Greek verse texts repeated (its accents follow the letters, so they bound words for grep as
// well). LSG: kjv-vpl.txt written as lsgfr.txt. Damaged: the same text as one line without line
// breaks.
#include "beside_grep.h"
#include "bench_data.h"
#include "core/concordance/concordance_pages.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;

const fs::path kData = fs::path(ORVANEL_SOURCE_DATA_DIR);

bool isNewTestamentKey(std::string_view key) {
    for (std::size_t i = 39; i < kBooks.size(); ++i)
        if (kBooks[i].key == key) return true;
    return false;
}

struct Texts {
    bench::BenchFolder folder{"concordance-pages"};
    bench::BenchFolder damagedFolder{"concordance-pages-damaged"};
    fs::path lsgFile, greekFile, damagedFile;
    bool ok = false;

    Texts() {
        const auto kjv = readFileBytes(kData / "modules/KJV/kjv-vpl.txt");
        const auto na27 = readFileBytes(kData / "modules/NA27/na27.txt");
        if (!kjv || !na27) return;
        lsgFile = folder.write("modules/lsg/lsgfr.txt", *kjv);

        std::vector<std::string_view> verseTexts;
        LineCursor sample(*na27);
        for (std::string_view line; sample.next(line);)
            if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
                if (const std::size_t blank = line.find(' ', colon); blank != std::string_view::npos)
                    verseTexts.push_back(line.substr(blank + 1));
        if (verseTexts.empty()) return;
        std::string greek;
        LineCursor kjvLines(*kjv);
        std::size_t n = 0;
        for (std::string_view line; kjvLines.next(line);) {
            const std::size_t colon = line.find(':');
            const std::size_t blank = colon == std::string_view::npos ? colon : line.find(' ', colon);
            if (blank == std::string_view::npos || !isNewTestamentKey(line.substr(0, line.find(' ')))) continue;
            greek.append(line.substr(0, blank + 1)).append(verseTexts[n++ % verseTexts.size()]).append("\r\n");
        }
        greekFile = folder.write("modules/NA27/na27.txt", greek);

        std::string damaged = *kjv;
        for (char& c : damaged)
            if (c == '\r' || c == '\n') c = ' ';
        damagedFile = damagedFolder.write("modules/lsg/lsgfr.txt", damaged);
        ok = true;
    }
};

Texts& texts() {
    static Texts t;
    return t;
}

void pageBeside(benchmark::State& state, concordance::PageText text, const bench::BenchFolder& folder,
                const fs::path& file, const std::string& word, bool wholeWords) {
    Texts& t = texts();
    if (!t.ok) {
        state.SkipWithError("data/modules/KJV/kjv-vpl.txt or data/modules/NA27/na27.txt is missing (made by set-up)");
        return;
    }
    const DataFolder data = folder.data();
    std::vector<std::string> grep{"-i", "-F", "--color=always"};
    if (wholeWords) grep.emplace_back("-w");
    std::size_t pageBytes = 0;
    bench::besideGrep(state, {grep, word, file}, file, [&] {
        const concordance::ConcordancePage page = concordance::concordancePageFor(data, text, word, false);
        pageBytes = page.html.size();
        return page.verses;
    });
    state.counters["page_kb"] = static_cast<double>(pageBytes) / 1024.0;
}

void BM_pageNA27_kai(benchmark::State& s) {
    pageBeside(s, concordance::PageText::NA27, texts().folder, texts().greekFile, "kai", true);
}
void BM_pageLSG_LORD(benchmark::State& s) {
    pageBeside(s, concordance::PageText::LSG, texts().folder, texts().lsgFile, "LORD", false);
}
void BM_pageLSG_God(benchmark::State& s) {
    pageBeside(s, concordance::PageText::LSG, texts().folder, texts().lsgFile, "God", false);
}
void BM_pageLSG_God_oneDamagedLine(benchmark::State& s) {
    pageBeside(s, concordance::PageText::LSG, texts().damagedFolder, texts().damagedFile, "God", false);
}
BENCHMARK(BM_pageNA27_kai)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_pageLSG_LORD)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_pageLSG_God)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_pageLSG_God_oneDamagedLine)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
