#ifndef TALLYPORT_SIBLINGS_SHARED_WINFROGPARMS_H
#define TALLYPORT_SIBLINGS_SHARED_WINFROGPARMS_H

#include "App/ProjectParms.h"

#include <string>
#include <vector>

namespace Siblings::Shared {

struct WinFrogRecordSetup {
    std::string recordName;
    char recordType = '\0';
};

// Export of P1 data to WinFrog files.
struct WinFrogParms {
    std::string headerFilePath;
    bool outputSingleFile = false;
    bool lineNameFromFileName = false;
    std::string text; // not stored in the project file
    App::SeqParms lineNameNumbering;
    std::vector<WinFrogRecordSetup> recordSetups;
};

} // namespace Siblings::Shared

#endif
