#ifndef TALLYPORT_APP_PROJECTPARMS_H
#define TALLYPORT_APP_PROJECTPARMS_H

// The master project: its details and one block per sibling with a project file. Member
// initializers are the defaults of a new record (reading a file has defaults of its own).
// Folders are absolute paths without a trailing delimiter; an empty text means "not set".

#include "App/ProjectType.h"

#include <cstdint>
#include <string>

namespace App {

// How a sequence number is cut out of a line name.
struct SeqParms {
    std::int32_t startColumn = 3;
    std::int32_t length = 3;
    bool fromRight = true; // columns counted from the end of the line name
    bool seqFromTime = false;
    std::string startDate;

    bool operator==(const SeqParms&) const = default;
};

struct ProjectDetails {
    std::string name = "default";
    ProjectType type = 0;
    std::string folder;

    bool operator==(const ProjectDetails&) const = default;
};

struct ProjectQuayline {
    bool use = true;
    std::string p2Folder;
    std::string databaseFolder;
    std::string outputFolder;
    std::string reportsFolder;
    std::string acousticOutputFolder;
    std::int32_t spsLineNumStart = 1;
    std::int32_t spsLineNumLength = 10;

    bool operator==(const ProjectQuayline&) const = default;
};

struct ProjectHarrow {
    bool use = true;
    std::string projectFolder;
    SeqParms seq;

    bool operator==(const ProjectHarrow&) const = default;
};

struct ProjectTillard {
    bool use = false;
    std::string projectFolder;
    SeqParms seq;

    bool operator==(const ProjectTillard&) const = default;
};

struct ProjectMeridale {
    bool use = false;
    std::string masterProjectFolder; // where the planning tool keeps its projects

    bool operator==(const ProjectMeridale&) const = default;
};

struct ProjectCorrie {
    bool use = true;
    std::string sourceFolder;
    std::string receiverFolder;
    std::string relationalFolder;
    std::string auxiliaryFolder;
    std::string scanReportFile;

    bool operator==(const ProjectCorrie&) const = default;
};

struct ProjectLarchet {
    bool use = false;
    std::string sourcePingerSpsFolder;
    std::string acousticDataFileFolder;
    std::string receiverPreplotSpsFolder;
    std::string receiverPostplotSpsFolder;

    bool operator==(const ProjectLarchet&) const = default;
};

struct ProjectThornet {
    bool use = false;
    std::string segyFolder;
    std::string outputFolder;

    bool operator==(const ProjectThornet&) const = default;
};

struct ProjectWendle {
    bool use = false;
    std::string workFolder;
    std::string stationFile;
    std::int32_t crsCode = 4326; // EPSG code

    bool operator==(const ProjectWendle&) const = default;
};

struct ProjectParms {
    ProjectDetails details;
    ProjectQuayline quayline;
    ProjectHarrow harrow;
    ProjectTillard tillard;
    ProjectMeridale meridale;
    ProjectCorrie corrie;
    ProjectLarchet larchet;
    ProjectThornet thornet;
    ProjectWendle wendle;

    bool operator==(const ProjectParms&) const = default;
};

} // namespace App

#endif
