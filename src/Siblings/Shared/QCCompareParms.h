/*
 * Holds settings for comparing two P1 files: a default folder per file, a configuration name, CSV
 * output, line name parsing by column and length, and two run flags.
 */
#ifndef TALLYPORT_SIBLINGS_SHARED_QCCOMPAREPARMS_H
#define TALLYPORT_SIBLINGS_SHARED_QCCOMPAREPARMS_H

#include <cstdint>
#include <string>

namespace Siblings::Shared {

// Comparison of two P1 files.
struct QCCompareParms {
    std::string defaultFolder1;
    std::string defaultFolder2;
    std::string configName;
    std::string csvFile;
    bool autoCsvFile = true;
    bool parseLineName = false;
    std::int32_t lineNameColumn = 1;
    std::int32_t lineNameLength = 12;
    bool runStatTests = false;
    bool configIncludesReceivers = false;
};

} // namespace Siblings::Shared

#endif
