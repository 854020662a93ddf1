#ifndef TALLYPORT_UTILS_FILERESULT_H
#define TALLYPORT_UTILS_FILERESULT_H

#include <string>

namespace Utils {

// The outcome of work on a file or on a value: the file's path (or the value concerned), and
// the reason when it failed. Every layer reports a failure on a file or a value in this one
// shape; none throws.
struct [[nodiscard]] FileResult {
    std::string path;
    std::string error; // empty on success

    bool ok() const { return error.empty(); }
};

} // namespace Utils

#endif
