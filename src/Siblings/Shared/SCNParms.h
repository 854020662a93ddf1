#ifndef TALLYPORT_SIBLINGS_SHARED_SCNPARMS_H
#define TALLYPORT_SIBLINGS_SHARED_SCNPARMS_H

#include "Utils/DateTime.h"

#include <string>

namespace Siblings::Shared {

// Cloud QC: where results are published and who gets the status report.
struct SCNParms {
    bool apply = false;
    bool localComputer = false;
    std::string cloudRootFolder = "D:\\QARN";
    std::string projectTitle;
    std::string projectName;
    bool statusReportActive = false;
    // Recipients separated by ";". A new project names nobody: the user enters the list.
    std::string statusReportEmailList;
    Utils::DateTime statusReportLastSent = 0.0; // never sent
};

} // namespace Siblings::Shared

#endif
