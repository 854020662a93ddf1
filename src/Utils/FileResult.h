#ifndef TALLYPORT_UTILS_FILERESULT_H
#define TALLYPORT_UTILS_FILERESULT_H

#include <string>

namespace Utils {

// The outcome of reading, rendering or writing a file: its path, and the reason when it failed.
// Every layer reports a file's failure in this one shape; none throws.
struct FileResult {
    std::string path;
    std::string error; // empty on success

    bool ok() const { return error.empty(); }
};

} // namespace Utils

#endif
