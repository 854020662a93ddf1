// Load, normalise and save costs of the INI store on large files, and how removals grow.
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYPORT_BUILD_BENCH=ON
//   cmake --build build/bench --target ini_settings_bench && build/bench/bench/ini_settings_bench

#include "Ini/IniSettings.h"
#include "Utils/Platform.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path benchFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "tallyport-bench";
    std::filesystem::create_directories(folder);
    return folder;
}

// 1,000 sections of 200 keys, about 10 MB, with the padding a hand-edited file has.
std::string generatedFile(const std::string& lineEnd) {
    std::string text;
    text.reserve(11'000'000);
    const std::string value(32, 'v');
    for (int s = 0; s < 1000; ++s) {
        text += "[Section" + std::to_string(s) + "]" + lineEnd;
        for (int k = 0; k < 200; ++k)
            text +=
                "  Key" + std::to_string(k) + " = " + value + std::to_string(k) + "  " + lineEnd;
        text += "; comment" + lineEnd + lineEnd;
    }
    return text;
}

// Lines end with CR LF, or (argument 1) with a lone CR, which must cost no more.
void LoadNormaliseSave10MB(benchmark::State& state) {
    const auto path = benchFolder() / "large.ini";
    const std::string content = generatedFile(state.range(0) == 0 ? "\r\n" : "\r");
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        state.ResumeTiming();
        Ini::IniSettings ini(Utils::Platform::fromPath(path));
        benchmark::DoNotOptimize(ini.readString("Section999", "Key199"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
}
BENCHMARK(LoadNormaliseSave10MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Writing n keys must cost time linear in n: compare the two sizes.
void WriteKeysAndSave(benchmark::State& state) {
    const auto path = benchFolder() / "keys.ini";
    const auto keys = state.range(0);
    for (auto _ : state) {
        std::filesystem::remove(path);
        Ini::IniSettings ini(Utils::Platform::fromPath(path));
        for (int k = 0; k < keys; ++k)
            ini.writeInteger("Big", "Key" + std::to_string(k), k);
        ini.updateFile();
    }
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(WriteKeysAndSave)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Removing the sections of a file one by one, as a writer that empties a file or drops old
// numbered sections does, must cost time linear in their number: compare the two sizes.
void RemoveEverySection(benchmark::State& state) {
    const auto sections = state.range(0);
    std::string text;
    for (int s = 0; s < sections; ++s)
        text += "[LINE_" + std::to_string(s) + "]\nSeq=" + std::to_string(s) + "\n";
    for (auto _ : state) {
        Ini::IniSettings ini(Ini::IniSettings::FileBytes{text});
        for (const std::string& name : ini.sectionNames())
            ini.eraseSection(name);
        benchmark::DoNotOptimize(ini.text());
    }
    state.SetItemsProcessed(state.iterations() * sections);
}
BENCHMARK(RemoveEverySection)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
