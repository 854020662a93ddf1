#include "Siblings/SiblingTable.h"

#include "App/ProjectParms.h"
#include "Siblings/Corrie/CorrieProjectFile.h"
#include "Siblings/Harrow/HarrowProject.h"
#include "Siblings/Harrow/HarrowProjectFile.h"
#include "Siblings/Larchet/LarchetProject.h"
#include "Siblings/Meridale/MeridaleProjectWriter.h"
#include "Siblings/Meridale/MeridaleSettings.h"
#include "Siblings/Quayline/QuaylineProjectFile.h"
#include "Siblings/Thornet/ThornetProject.h"
#include "Siblings/Tillard/TillardProjectWriter.h"
#include "Siblings/Wendle/WendleProjectFile.h"
#include "Utils/FileUtils.h"

#include <array>

namespace Siblings {

namespace {

using App::LaunchArgument;
using App::ProjectParms;
using App::SiblingNumber;

std::vector<std::string> noFolders(const ProjectParms&) {
    return {};
}

std::vector<std::string> quaylineFolders(const ProjectParms& p) {
    const App::ProjectQuayline& q = p.quayline;
    return {q.p2Folder, q.databaseFolder, q.outputFolder, q.acousticOutputFolder, q.reportsFolder};
}

// The Harrow project folder and Harrow's own folders below it.
std::vector<std::string> harrowFolders(const ProjectParms& p) {
    Harrow::HarrowFolders folders;
    Harrow::setHarrowFolders(folders, p.harrow.projectFolder);
    return {folders.projectFolder, folders.databaseFolder, folders.outputFolder,
            folders.reportsFolder};
}

std::vector<std::string> tillardFolders(const ProjectParms& p) {
    return {p.tillard.projectFolder};
}

std::vector<std::string> meridaleFolders(const ProjectParms& p) {
    return {p.meridale.masterProjectFolder};
}

std::vector<std::string> larchetFolders(const ProjectParms& p) {
    const App::ProjectLarchet& l = p.larchet;
    return {l.sourcePingerSpsFolder, l.acousticDataFileFolder, l.receiverPreplotSpsFolder,
            l.receiverPostplotSpsFolder};
}

// The folders of the Corrie block, and that of its scan report.
std::vector<std::string> corrieFolders(const ProjectParms& p) {
    const App::ProjectCorrie& c = p.corrie;
    return {c.sourceFolder, c.receiverFolder, c.relationalFolder, c.auxiliaryFolder,
            Utils::directoryOf(c.scanReportFile)};
}

std::vector<std::string> thornetFolders(const ProjectParms& p) {
    return {p.thornet.segyFolder, p.thornet.outputFolder};
}

std::vector<std::string> wendleFolders(const ProjectParms& p) {
    return {p.wendle.workFolder};
}

// Meridale's file lies in its master project folder, by default the planning tool's own.
constexpr App::OwnFileFolder meridaleFileFolder{
    [](ProjectParms& p) -> std::string& { return p.meridale.masterProjectFolder; },
    &Meridale::masterProjectsFolderOf};

// Thornet and Wendle end their summary entry with a blank.
constexpr std::string_view plainEnd = "\n\n";
constexpr std::string_view blankEnd = " \n\n";

constexpr std::array<App::SiblingEntry, App::siblingCount> table = {{
    {SiblingNumber::Quayline, "qlproj", nullptr, false, plainEnd, &quaylineFolders,
     LaunchArgument::ProjectFile, &Quayline::renderQuaylineProject, false},
    // Harrow is handed its path as built, and reads its own ".bak" copy of an older file.
    {SiblingNumber::Harrow, "prj", nullptr, true, plainEnd, &harrowFolders,
     LaunchArgument::ProjectFile, &Harrow::renderHarrowProject, true},
    {SiblingNumber::Tillard, "prj", nullptr, false, plainEnd, &tillardFolders,
     LaunchArgument::ProjectFile, &Tillard::renderTillardProject, false},
    {SiblingNumber::Meridale, "mdprj", &meridaleFileFolder, false, plainEnd, &meridaleFolders,
     LaunchArgument::ProjectFile, &Meridale::renderMeridaleProject, false},
    {SiblingNumber::Corrie, "prj", nullptr, false, plainEnd, &corrieFolders,
     LaunchArgument::ProjectFile, &Corrie::renderCorrieProject, false},
    {SiblingNumber::Larchet, "lkp", nullptr, false, plainEnd, &larchetFolders,
     LaunchArgument::ProjectFile, &Larchet::renderLarchetProject, false},
    {SiblingNumber::Thornet, "tqp", nullptr, false, blankEnd, &thornetFolders,
     LaunchArgument::ProjectName, &Thornet::renderThornetProject, false},
    {SiblingNumber::Wendle, "prj", nullptr, false, blankEnd, &wendleFolders,
     LaunchArgument::ProjectName, &Wendle::renderWendleProject, false},
    // Gorsey has no project file and no block of the master project: it is only started.
    {SiblingNumber::Gorsey, "", nullptr, false, plainEnd, &noFolders, LaunchArgument::None, nullptr,
     false},
}};

// One entry per sibling of the list, in its order (a missing entry has no number).
constexpr bool followsTheSiblingList() {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].number != App::programFolderOrder[i])
            return false;
    }
    return true;
}
static_assert(followsTheSiblingList(), "the sibling table must follow the sibling list");

} // namespace

std::span<const App::SiblingEntry> siblingTable() {
    return table;
}

const App::SiblingEntry* siblingEntry(SiblingNumber number) {
    for (const App::SiblingEntry& entry : table) {
        if (entry.number == number)
            return &entry;
    }
    return nullptr;
}

} // namespace Siblings
