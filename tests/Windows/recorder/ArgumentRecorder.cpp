// A stand-in for a sibling program. It records the arguments it was started with in the file
// beside itself named like it with the extension ".args": each argument as UTF-8 text followed
// by a NUL, so that blanks, quotes and line breaks inside an argument stay visible.

#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <string>

int wmain(int argc, wchar_t* argv[]) {
    std::string record;
    for (int i = 1; i < argc; ++i) {
        record += Utils::Platform::fromPath(argv[i]);
        record.push_back('\0');
    }
    const std::string target = Utils::changeExtension(Utils::applicationPath(), "args");
    return Utils::Platform::writeFileAtomically(target, record).ok() ? 0 : 1;
}
