#ifndef TALLYPORT_FUZZ_FUZZFOLDER_H
#define TALLYPORT_FUZZ_FUZZFOLDER_H

// A private folder for the readers that take a file from the disk, made once per fuzzing run
// and removed when it ends. The program's folders point into it, so nothing real is touched.

#include "Utils/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace Fuzz {

class FuzzFolder {
public:
    FuzzFolder() {
        const Utils::FileResult made = Utils::Platform::createPrivateFolder(
            Utils::Platform::fromPath(std::filesystem::temp_directory_path()), "tallyport-fuzz");
        if (!made.ok())
            std::abort();
        path_ = made.path;
        Utils::Platform::setExecutablePathOverride(path_ + "/Tallyport");
        Utils::Platform::setRoamingAppDataOverride(path_ + "/AppData");
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline const std::string& folder() {
    static const FuzzFolder instance;
    return instance.path();
}

// Puts `bytes` into the file at `path`, whose folder exists.
inline void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream(Utils::Platform::toPath(path), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Puts `bytes` into the file `name` of the folder and returns its path.
inline std::string fileWith(const std::string& name, std::string_view bytes) {
    const std::string path = folder() + "/" + name;
    writeFile(path, bytes);
    return path;
}

} // namespace Fuzz

#endif
