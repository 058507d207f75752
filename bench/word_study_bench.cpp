// The Greek word studies on full-size generated files, each beside grep -F -c of its key on the
// same file: a form absent from a parsed NT of 7,957 verses, the "!" page of a form near the
// end of a 20,000-line NT parsing list, and a root search over a 100,000-line short LSJ lexicon.
#include "bench_data.h"
#include "beside_grep.h"
#include "core/wordstudy/form_analysis.h"
#include "core/wordstudy/form_page.h"
#include "core/wordstudy/root_finder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using namespace orvanel;

std::string word(int n, const char* ending) {
    std::string w;
    for (int k = n; k > 0; k /= 20) w += static_cast<char>('a' + k % 20);
    return w + ending;
}

struct Files {
    bench::BenchFolder folder{"word-study"};
    DataFolder data;
    std::filesystem::path parsed, list, lsj;
    Files() {
        std::string na27, greeknt, whpar = "Jean\r\n", lsjs, listNa27;
        for (int v = 0; v < 7957; ++v)
            na27 += "Joh " + std::to_string(v / 40 + 1) + ":" + std::to_string(v % 40 + 1) +
                    "  VEn evn (pd) avrch/| avrch, (ndfsc) h+n eivmi, (viia3s) o` o` (dnms) lo,goj lo,goj (nnmsc) "
                    "kai. kai, (cc) o` o` (dnms) lo,goj lo,goj (nnmsc) h+n eivmi, (viia3s) pro.j pro,j (pa) to.n o` "
                    "(dams) qeo,n qeo,j (namsc) kai. kai, (cc) qeo.j qeo,j (nnmsc)\r\n";
        for (int n = 1; n <= 20000; ++n) {
            std::string form = formSearchKey("!" + word(n, "oj"));
            form.pop_back();
            greeknt += form + "<N NSM>" + form + "\r\n";
        }
        for (int v = 0; v < 7957; ++v)
            whpar += std::to_string(v / 40 + 1) + ":" + std::to_string(v % 40 + 1) +
                     " en 1722 {PREP} arch 746 {N-DSF} hn 2258 5713 {V-IXI-3S} o 3588 {T-NSM} logov 3056 {N-NSM}\r\n";
        whpar += "9:9 o 3588 {T-NSM} " + whStrongKey(formSearchKey("!" + word(19990, "oj"))).substr(2) +
                 " 3056 {N-NSM}\r\n";
        for (int n = 1; n <= 100000; ++n) lsjs += word(n, "o/j") + ";a short gloss, of some words\r\n";
        for (int n = 1; n <= 20000; ++n) listNa27 += word(n, "oj") + " " + std::to_string(n % 50 + 1) + "\r\n";
        parsed = folder.write("modules/NA27/na27p.txt", na27);
        list = folder.write("tools/greeknt.txt", greeknt);
        folder.write("modules/WHpars/whpar.txt", whpar);
        lsj = folder.write("lex/lsjs.csv", lsjs);
        folder.write("tools/list_NA27.txt", listNa27);
        data = folder.data();
    }
};

Files& files() {
    static Files all;
    return all;
}

void BM_AnalyseAbsentForm(benchmark::State& state) {
    Files& f = files();
    bench::timeBesideGrep(state, {}, "zzzoj ", f.parsed, [&] { benchmark::DoNotOptimize(fctAnalyseGrec(f.data, "zzzoj")); });
}

void BM_FormPageNearTheEnd(benchmark::State& state) {
    Files& f = files();
    std::string typed = "!" + word(19990, "oj");
    const std::string key = formSearchKey(typed);
    bench::timeBesideGrep(state, {}, key, f.list, [&] { benchmark::DoNotOptimize(fctMorphoGrec(f.data, typed, {"a", "b", "c"})); });
}

void BM_RootSearchWithLsj(benchmark::State& state) {
    Files& f = files();
    bench::timeBesideGrep(state, {}, "bcd", f.lsj, [&] { benchmark::DoNotOptimize(fctRootGrec(f.data, "bcd", RootMode::Contains, true)); });
}

BENCHMARK(BM_AnalyseAbsentForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormPageNearTheEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RootSearchWithLsj)->Unit(benchmark::kMillisecond);

}  // namespace
