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

#include <array>

namespace Siblings {

namespace {

using App::LaunchArgument;
using App::ProjectParms;
using App::SiblingNumber;

// Harrow's own folders inside its project folder; none while that is not set, which would put
// them at the root of the file system.
std::vector<std::string> harrowFolders(const ProjectParms& p) {
    if (p.harrow.projectFolder.empty())
        return {};
    Harrow::HarrowFolders folders;
    Harrow::setHarrowFolders(folders, p.harrow.projectFolder);
    return {folders.databaseFolder, folders.outputFolder, folders.reportsFolder};
}

// Meridale's file lies in its master project folder, by default the planning tool's own.
constexpr App::OwnFileFolder meridaleFileFolder{
    [](ProjectParms& p) -> std::string& { return p.meridale.masterProjectFolder; },
    &Meridale::masterProjectsFolderOf};

// Thornet and Wendle end their summary entry with a blank.
constexpr std::string_view blankEnd = " \n\n";

constexpr std::array<App::SiblingEntry, App::siblingCount> table = {{
    {.number = SiblingNumber::Quayline,
     .extension = "qlproj",
     .render = &Quayline::renderQuaylineProject,
     .fileKeys = Quayline::fileKeys},
    // Harrow is handed its path as built, and reads its own ".bak" copy of an older file.
    {.number = SiblingNumber::Harrow,
     .extension = "prj",
     .pathAsBuilt = true,
     .foldersInside = &harrowFolders,
     .render = &Harrow::renderHarrowProject,
     .keepsOwnBackup = true,
     .fileKeys = Harrow::fileKeys},
    {.number = SiblingNumber::Tillard,
     .extension = "prj",
     .render = &Tillard::renderTillardProject,
     .fileKeys = Tillard::fileKeys},
    {.number = SiblingNumber::Meridale,
     .extension = "mdprj",
     .ownFileFolder = &meridaleFileFolder,
     .render = &Meridale::renderMeridaleProject},
    {.number = SiblingNumber::Corrie,
     .extension = "prj",
     .render = &Corrie::renderCorrieProject,
     .fileKeys = Corrie::fileKeys},
    {.number = SiblingNumber::Larchet,
     .extension = "lkp",
     .render = &Larchet::renderLarchetProject,
     .fileKeys = Larchet::fileKeys},
    {.number = SiblingNumber::Thornet,
     .extension = "tqp",
     .summaryEnd = blankEnd,
     .launchArgument = LaunchArgument::ProjectName,
     .render = &Thornet::renderThornetProject,
     .fileKeys = Thornet::fileKeys},
    {.number = SiblingNumber::Wendle,
     .extension = "prj",
     .summaryEnd = blankEnd,
     .launchArgument = LaunchArgument::ProjectName,
     .render = &Wendle::renderWendleProject,
     .fileKeys = Wendle::fileKeys},
    // Gorsey has no project file and no block of the master project: it is only started.
    {.number = SiblingNumber::Gorsey, .extension = "", .launchArgument = LaunchArgument::None},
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

std::span<const App::SiblingFileKey> siblingFileKeys(App::SiblingNumber sibling) {
    const App::SiblingEntry* entry = siblingEntry(sibling);
    return entry ? entry->fileKeys : std::span<const App::SiblingFileKey>();
}

} // namespace Siblings
