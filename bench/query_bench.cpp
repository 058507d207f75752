// The morphological query over a full-size parsed New Testament (the King James New
// Testament's 7,957 verse labels, each verse made of parsed items of the sample), beside grep
// finding the same items on the same file (beside_grep.h: cold and warm ratios): the item of
// the lemma and code, `grep -c -F " kai, (cc)"`, and an item of the first lemma followed by an
// item of the second, `grep -c -E`; the statistics; the identification of a word absent from a
// parsed Septuagint of all 31,102 labels; and the file as one damaged line.
#include "beside_grep.h"
#include "bench_data.h"
#include "core/query/evaluation.h"
#include "core/query/filters.h"
#include "core/query/query_language.h"
#include "core/text/lines.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;

// Every label of kjv-vpl.txt (from Matthew on when `newTestament`), sample items repeated.
std::string parsedText(bool newTestament) {
    const auto sample = readFileBytes(fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv-vpl.txt");
    const std::string text = sample ? *sample : bench::generatedVersePerLineBible();
    const std::vector<std::string> items = {
        "VEn evn (pd)", "avrch/| avrch, (ndfsc)", "h+n eivmi, (viia3s)", "o` o` (dnms)", "lo,goj lo,goj (nnmsc)",
        "kai. kai, (cc)", "pro.j pro,j (pa)", "to.n o` (dams)", "qeo,n qeo,j (namsc)", "ou_toj ou_toj (rdnms)",
        "pa,nta pa=j (annpn)", "div dia, (pg)", "auvtou= auvto,j (rpgms)", "evge,neto gi,nomai (viam3s)"};
    std::string out;
    out.reserve(text.size() * 3);
    LineCursor lines(text);
    std::string_view line;
    std::size_t n = 0;
    bool inNew = !newTestament;
    while (lines.next(line)) {
        const Split2 book = splitAt(line, ' ');
        const Split2 ref = splitAt(book.rest, ' ');
        if (!book.found || !ref.found) continue;
        if (book.head == "Mat") inNew = true;
        if (!inNew) continue;
        out.append(book.head).append(" ").append(ref.head).append(" ");
        for (int i = 0; i < 16; ++i) out.append(" ").append(items[(n + static_cast<std::size_t>(i)) % items.size()]);
        out.append("\r\n");
        ++n;
    }
    return out;
}

struct Fixture {
    bench::BenchFolder folder{"query"};
    DataFolder data;
    fs::path file;
    fs::path damaged;
    Fixture() {
        const std::string nt = parsedText(true);
        file = folder.write("modules/NA27/na27p.txt", nt);
        folder.write("modules/LXX/lxx.txt", parsedText(false));
        std::string oneLine = nt;
        for (char& c : oneLine)
            if (c == '\r' || c == '\n') c = ' ';
        damaged = folder.write("damaged/modules/NA27/na27p.txt", oneLine);
        data = folder.data();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void queryBeside(benchmark::State& state, const std::string& text, const bench::GrepWork& peer, bool damaged = false) {
    Fixture& f = fixture();
    const DataFolder data = damaged ? DataFolder(f.file.parent_path().parent_path().parent_path() / "damaged", f.data.userDir())
                                    : f.data;
    const query::Query q = *query::parseQuery(text).query;
    bench::GrepWork grep = peer;
    grep.file = damaged ? f.damaged : f.file;
    bench::besideGrep(state, grep, grep.file, [&] { return query::runQuery(data, "NA27", q).references.size(); });
}

const bench::GrepWork kKaiCc{{"-c", "-F"}, " kai, (cc)", {}};
const bench::GrepWork kOThenLogoj{{"-c", "-E"}, " o` \\([^)]*\\) [^ ]+ lo,goj \\(", {}};
void BM_Query_kai_cc(benchmark::State& s) { queryBeside(s, "kai@cc", kKaiCc); }
void BM_Query_o_logoj(benchmark::State& s) { queryBeside(s, "o@*>logoj@*", kOThenLogoj); }
void BM_Query_kai_cc_OneDamagedLine(benchmark::State& s) { queryBeside(s, "kai@cc", kKaiCc, true); }
BENCHMARK(BM_Query_kai_cc)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_Query_o_logoj)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_Query_kai_cc_OneDamagedLine)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_QueryStatistics(benchmark::State& state) {
    const DataFolder& data = fixture().data;
    for (auto _ : state) {
        auto s = query::queryStatistics(data, "NA27", "o@*>logoj@*");
        state.counters["total"] = static_cast<double>(s.total);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_QueryStatistics)->Unit(benchmark::kMillisecond);

void BM_IdentifyAbsentWordInSeptuagint(benchmark::State& state) {
    const DataFolder& data = fixture().data;
    for (auto _ : state) {
        auto id = query::fctCQuoiCeMot(data, "LXX", "xyzzy");
        benchmark::DoNotOptimize(id);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.read("\\modules\\LXX\\lxx.txt")->size()));
}
BENCHMARK(BM_IdentifyAbsentWordInSeptuagint)->Unit(benchmark::kMillisecond);

}  // namespace
