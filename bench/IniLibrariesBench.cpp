// The INI store against the INI libraries a user could pick instead, on one generated file of
// 1,000 sections of 200 keys with Windows paths as values (about 11.5 MB).
//
// Without arguments: times each tool in this one process (median of 5 runs, each on a fresh
// copy of the file) and prints the ratios, then the cost of writing 10,000 and 100,000 keys.
// The store and SimpleIni each make one round trip: open the file, change one value, save.
// With a mode, runs exactly one job, so that a whole process can be timed and its peak memory
// taken (bench/compare-processes.sh does that):
//   ini_libraries_bench generate FILE    write the generated file
//   ini_libraries_bench tallyport FILE   open the file with the store, change a value, close
//   ini_libraries_bench simpleini FILE   load it with SimpleIni, change a value, save
//   ini_libraries_bench inih FILE        parse it with inih

#include "Ini/IniSettings.h"
#include "Utils/Platform.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ini.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int runs = 5;

std::string generatedFile() {
    std::string text;
    text.reserve(12'000'000);
    char line[128];
    for (int s = 0; s < 1000; ++s) {
        text += "[Sequence " + std::to_string(s) + "]";
        text += Utils::lineEnding;
        for (int k = 0; k < 200; ++k) {
            std::snprintf(line, sizeof line,
                          "Key%d=D:\\Surveys\\North Sea 2026\\Seq%04d\\Line%04d_v2.p190", k, s, k);
            text += line;
            text += Utils::lineEnding;
        }
        text += Utils::lineEnding;
    }
    return text;
}

void writeBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The value the round trips change, in the middle of the file.
constexpr const char* changedSection = "Sequence 500";
constexpr const char* changedKey = "Key100";
constexpr const char* changedValue = "D:\\Surveys\\Changed.p190";

bool runTallyport(const std::string& path) {
    Ini::IniSettings ini(path);
    ini.writeString(changedSection, changedKey, changedValue);
    return ini.result().ok() && ini.close();
}

bool runSimpleIni(const std::string& path) {
    CSimpleIniA ini;
    ini.SetUnicode(true);
    return ini.LoadFile(path.c_str()) >= 0 &&
           ini.SetValue(changedSection, changedKey, changedValue) >= 0 &&
           ini.SaveFile(path.c_str(), false) >= 0;
}

bool runInih(const std::string& path) {
    const auto ignore = [](void*, const char*, const char*, const char*) { return 1; };
    return ini_parse(path.c_str(), ignore, nullptr) == 0;
}

bool runCopy(const std::string& from, const std::string& to) {
    std::error_code error;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median wall time in seconds of `job`, each run on a fresh copy of `source` at `work`.
double medianSeconds(const fs::path& source, const fs::path& work,
                     const std::function<bool()>& job) {
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        fs::copy_file(source, work, fs::copy_options::overwrite_existing);
        const auto start = Clock::now();
        if (!job())
            std::fprintf(stderr, "a run failed\n");
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    return median(std::move(seconds));
}

double writeKeysSeconds(const fs::path& path, int keys) {
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        fs::remove(path);
        const auto start = Clock::now();
        {
            Ini::IniSettings ini(Utils::Platform::fromPath(path));
            for (int k = 0; k < keys; ++k)
                ini.writeInteger("Big", "Key" + std::to_string(k), k);
        }
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    return median(std::move(seconds));
}

int compareInProcess() {
    const fs::path folder = fs::temp_directory_path() / "tallyport-libraries-bench";
    fs::create_directories(folder);
    const fs::path source = folder / "generated.ini";
    const fs::path work = folder / "work.ini";
    const std::string text = generatedFile();
    writeBytes(source, text);
    const std::string sourceName = Utils::Platform::fromPath(source);
    const std::string workName = Utils::Platform::fromPath(work);

    struct Tool {
        const char* name;
        const char* job;
        std::function<bool()> run;
        double seconds = 0;
    };
    Tool tools[] = {
        {"copy", "copy the bytes", [&] { return runCopy(sourceName, workName + ".copy"); }},
        {"inih", "parse only", [&] { return runInih(workName); }},
        {"SimpleIni", "load+set+save", [&] { return runSimpleIni(workName); }},
        {"Tallyport", "open+set+close", [&] { return runTallyport(workName); }},
    };
    for (Tool& tool : tools)
        tool.seconds = medianSeconds(source, work, tool.run);

    std::printf("%.1f MB, median of %d runs in one process\n\n", text.size() / 1e6, runs);
    std::printf("%-10s %-15s %10s %8s\n", "tool", "job", "wall ms", "x copy");
    for (const Tool& tool : tools)
        std::printf("%-10s %-15s %10.1f %8.1f\n", tool.name, tool.job, tool.seconds * 1e3,
                    tool.seconds / tools[0].seconds);
    std::printf("\nTallyport / SimpleIni: %.2f\n", tools[3].seconds / tools[2].seconds);

    const double small = writeKeysSeconds(folder / "keys.ini", 10'000);
    const double large = writeKeysSeconds(folder / "keys.ini", 100'000);
    std::printf("writing keys: 10,000 %.1f ms, 100,000 %.1f ms, ratio %.2f\n", small * 1e3,
                large * 1e3, large / small);
    fs::remove_all(folder);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 1)
        return compareInProcess();
    const std::string mode = argv[1];
    if (argc == 3) {
        const std::string path = argv[2];
        if (mode == "generate") {
            writeBytes(path, generatedFile());
            return 0;
        }
        if (mode == "tallyport")
            return runTallyport(path) ? 0 : 1;
        if (mode == "simpleini")
            return runSimpleIni(path) ? 0 : 1;
        if (mode == "inih")
            return runInih(path) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: %s [generate|tallyport|simpleini|inih FILE]\n", argv[0]);
    return 2;
}
