/*
 * Builds Harrow project defaults. The constructor turns on the first QC kinds, setHarrowFolders
 * derives Harrow's folder set from one project folder, and initHarrowProject resets a project,
 * copies in the main parameters and fills default file and config names from their folders. The
 * folders in main must be set before initHarrowProject, because every derived path is read from
 * main.folders.
 */
#include "Siblings/Harrow/HarrowProject.h"

#include "Utils/FileUtils.h"
#include "Utils/StringUtils.h"

namespace Siblings::Harrow {

namespace {

// A QC kind's default file in a folder: its type name in lower case with the extension.
std::string qcFile(const std::string& folder, Siblings::Shared::QCType type,
                   const std::string& extension) {
    // The name is qcTypeName of the type's integer value in lower case, followed by the given
    // extension, joined under the folder.
    const std::string base =
        Utils::lowerCase(Siblings::Shared::qcTypeName(static_cast<std::int32_t>(type)));
    return Utils::joinPath(folder, base + extension);
}

} // namespace

HarrowProject::HarrowProject() {
    qc.integrity.enabled = true;
    qc.offsets.enabled = true;
    qc.nodes.enabled = true;
    qc.sortOptionsColumn = 3;
    qc.integrity.formatChecking = 2;
    qc.integrity.strictFormatCheck = false;
}

void setHarrowFolders(HarrowFolders& folders, const std::string& projectFolder) {
    folders.projectFolder = projectFolder;
    folders.databaseFolder = Utils::joinPath(projectFolder, "Harrow Database");
    folders.outputFolder = Utils::joinPath(projectFolder, "Harrow Output");
    folders.reportsFolder = Utils::joinPath(projectFolder, "Harrow Reports");
}

void initHarrowProject(const HarrowProjectMainParms& main, HarrowProject& project) {
    using Siblings::Shared::QCType;
    // Assigning a fresh project first drops every value of the previous one and restores the
    // constructor's enabled QC kinds before anything is derived.
    project = HarrowProject();
    project.main = main;

    const std::string& projectFolder = main.folders.projectFolder;
    const std::string& output = main.folders.outputFolder;
    Siblings::Shared::QCParms& qc = project.qc;
    // Only the integrity report goes under the reports folder; every CSV below goes under the
    // output folder.
    qc.integrity.txtFile = qcFile(main.folders.reportsFolder, QCType::Integrity, ".txt");
    qc.offsets.configName = "offsets config";
    qc.offsets.csvFile = qcFile(output, QCType::Offsets, ".csv");
    qc.nodes.configName = "nodes config";
    qc.nodes.csvFile = qcFile(output, QCType::Nodes, ".csv");
    qc.streamerDepths.csvFile = qcFile(output, QCType::StrmrDepth, ".csv");
    qc.receiverInterval.csvFile = qcFile(output, QCType::RcvrInt, ".csv");
    qc.feather.csvFile = qcFile(output, QCType::Feather, ".csv");

    project.compare.defaultFolder1 = projectFolder;
    project.compare.defaultFolder2 = projectFolder;
    project.compare.configName = "compare config";
    project.compare.csvFile = qcFile(output, QCType::Compare, ".csv");

    // These file fields start as the project folder itself rather than a file inside it.
    project.replay.p190ReplayFile1 = projectFolder;
    project.replay.p190ReplayFile2 = projectFolder;
    project.streamerShape.p190ShapeFile = projectFolder;

    project.extract.defaultFolder = projectFolder;
    project.extract.configName = "extract config";
    project.extract.outputFile = "$_extracted";

    project.coordConvert.convertFolder = projectFolder;
    project.postplotNodeConfigName = "postplot config";
}

} // namespace Siblings::Harrow
