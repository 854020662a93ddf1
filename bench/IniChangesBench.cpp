// What a preview of an overwrite costs on a large file: the key changes and the unified diff of
// a 10 MB file against a rewrite of it with a value changed in every tenth section, a section
// dropped and one added.
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYPORT_BUILD_BENCH=ON
//   cmake --build build/bench --target ini_changes_bench && build/bench/bench/ini_changes_bench

#include "Ini/IniChanges.h"
#include "Utils/UnifiedDiff.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// 1,000 sections of 200 keys, about 10 MB.
std::string generatedFile(bool rewritten) {
    std::string text;
    text.reserve(11'000'000);
    const std::string value(32, 'v');
    for (int s = 0; s < 1000; ++s) {
        if (rewritten && s == 500)
            continue;
        text += "[Section" + std::to_string(s) + "]\n";
        for (int k = 0; k < 200; ++k) {
            const bool changed = rewritten && s % 10 == 0 && k == 100;
            text += "Key" + std::to_string(k) + "=" + (changed ? "changed" : value) +
                    std::to_string(k) + "\n";
        }
        text += "\n";
    }
    if (rewritten)
        text += "[Added]\nKey=1\n\n";
    return text;
}

void IniChanges10MB(benchmark::State& state) {
    const std::string before = generatedFile(false);
    const std::string after = generatedFile(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(Ini::iniChanges(before, after));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * before.size()));
}
BENCHMARK(IniChanges10MB)->Unit(benchmark::kMillisecond);

void UnifiedDiff10MB(benchmark::State& state) {
    const std::string before = generatedFile(false);
    const std::string after = generatedFile(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(Utils::unifiedDiff(before, after, "a", "b"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * before.size()));
}
BENCHMARK(UnifiedDiff10MB)->Unit(benchmark::kMillisecond);

} // namespace
