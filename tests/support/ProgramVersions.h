#ifndef TALLYPORT_TESTS_PROGRAMVERSIONS_H
#define TALLYPORT_TESTS_PROGRAMVERSIONS_H

// The version this build runs as, and versions an update server could offer around it, all
// derived from the program's own version so that raising it breaks no test.

#include <string>

namespace TestSupport {

struct VersionNumbers {
    int major = 0;
    int minor = 0;
};

VersionNumbers runningVersionNumbers();
// "major.minor" with two minor digits, as the program names its versions.
std::string versionText(VersionNumbers version);
// As the program states it.
std::string runningVersion();
// The next minor version, and the one before, as the update server would name them.
std::string newerVersion();
std::string olderVersion();

} // namespace TestSupport

#endif
