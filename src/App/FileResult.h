#ifndef TALLYPORT_APP_FILERESULT_H
#define TALLYPORT_APP_FILERESULT_H

#include <string>

namespace App {

// The outcome of reading, rendering or writing a file: its path, and the reason when it failed.
// Every layer reports a file's failure in this one shape; none throws.
struct FileResult {
    std::string path;
    std::string error; // empty on success

    bool ok() const { return error.empty(); }
};

} // namespace App

#endif
