#include "App/ProjectEditing.h"

#include "App/MasterProjectFields.h"
#include "Utils/FileUtils.h"

namespace App {

namespace {

// A folder below `folder`; none below a folder that is not set, so that clearing the project
// folder never makes folders at the root of the file system.
std::string below(const std::string& folder, const std::string& name) {
    return folder.empty() ? std::string() : Utils::joinPath(folder, name);
}

} // namespace

namespace {

// The rules, each given the project as it was before the block's values were stored.
void deriveFromDetails(const ProjectParms& before, ProjectParms& p) {
    const bool folderChanged = p.details.folder != before.details.folder;
    const bool typeChanged = p.details.type != before.details.type;
    // The type decides Larchet's use when it changes; a name or folder edit leaves the user's
    // own choice alone.
    if (typeChanged)
        p.larchet.use = isObsReceiverType(p.details.type);

    const std::string& f = p.details.folder;
    if (folderChanged) {
        p.quayline.p2Folder = below(f, "P2");
        p.quayline.databaseFolder = below(f, "Quayline Database");
        p.quayline.reportsFolder = below(f, "Reports");
        p.corrie.receiverFolder = below(f, "SPS Receiver Postplot");
        p.corrie.relationalFolder = below(f, "SPS Relation");
        p.corrie.auxiliaryFolder = below(f, "SPS Auxiliary");
        p.corrie.scanReportFile = below(below(f, "Scan Reports"), "scan_report.txt");
        p.thornet.segyFolder = below(f, "SEGY");
        p.thornet.outputFolder = below(f, "FBPicks");
        p.wendle.workFolder = below(f, "Wendle");
        p.wendle.stationFile = below(p.wendle.workFolder, "stations.stn");
    }
    if (!folderChanged && !typeChanged)
        return;

    const ProjectType type = p.details.type;
    const char* output = isObsSourceType(type)     ? "SPS Source"
                         : isObsReceiverType(type) ? "SPS Pinger Positions"
                                                   : "P1";
    p.quayline.outputFolder = below(f, output);
    p.harrow.projectFolder = p.quayline.outputFolder;
    p.tillard.projectFolder = p.quayline.outputFolder;
    p.corrie.sourceFolder = p.quayline.outputFolder;

    if (isObsReceiverType(type)) {
        p.quayline.acousticOutputFolder = below(f, "Acoustic Data");
        p.larchet.sourcePingerSpsFolder = p.corrie.sourceFolder;
        p.larchet.receiverPreplotSpsFolder = below(f, "SPS Receiver Preplot");
        p.larchet.receiverPostplotSpsFolder = below(f, "SPS Receiver Postplot");
        p.larchet.acousticDataFileFolder = below(f, "Acoustic Data");
    }
}

// Quayline's output is where Harrow, Tillard and Corrie read, and Larchet's pingers come from.
void deriveFromQuayline(const ProjectParms& before, ProjectParms& p) {
    const std::string& output = p.quayline.outputFolder;
    if (output != before.quayline.outputFolder) {
        p.harrow.projectFolder = output;
        p.tillard.projectFolder = output;
        p.corrie.sourceFolder = output;
        p.larchet.sourcePingerSpsFolder = output;
    }
    if (p.quayline.acousticOutputFolder != before.quayline.acousticOutputFolder)
        p.larchet.acousticDataFileFolder = p.quayline.acousticOutputFolder;
}

void deriveFromLarchet(const ProjectParms& before, ProjectParms& p) {
    if (p.larchet.receiverPostplotSpsFolder != before.larchet.receiverPostplotSpsFolder)
        p.corrie.receiverFolder = p.larchet.receiverPostplotSpsFolder;
}

// Wendle's project carries the master project's name, which its block does not store.
void deriveFromWendle(const ProjectParms&, ProjectParms& p) {
    p.wendle.projectName = p.details.name;
}

struct BlockRule {
    int block;
    void (*derive)(const ProjectParms& before, ProjectParms& project);
};

constexpr BlockRule blockRules[] = {
    {0, &deriveFromDetails},
    {static_cast<int>(SiblingNumber::Quayline), &deriveFromQuayline},
    {static_cast<int>(SiblingNumber::Larchet), &deriveFromLarchet},
    {static_cast<int>(SiblingNumber::Wendle), &deriveFromWendle},
};

} // namespace

void setProjectBlock(ProjectParms& p, int block, const ProjectParms& edited) {
    const ProjectParms before = p;
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.block == block)
            field.copy(edited, p);
    }
    for (const BlockRule& rule : blockRules) {
        if (rule.block == block)
            rule.derive(before, p);
    }
}

std::string_view blockSection(int block) {
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.block == block)
            return field.section;
    }
    return {};
}

void setProjectDetails(ProjectParms& p, const std::string& name, ProjectType type,
                       const std::string& folder) {
    ProjectParms edited = p;
    edited.details = {name, type, folder};
    setProjectBlock(p, 0, edited);
}

namespace {

// The Use field of a sibling's block; null for a sibling without a block.
const MasterProjectField* useFieldOf(SiblingNumber sibling) {
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.kind == FieldKind::Use && field.block == static_cast<int>(sibling))
            return &field;
    }
    return nullptr;
}

} // namespace

bool isSiblingActive(const ProjectParms& p, SiblingNumber sibling) {
    const MasterProjectField* use = useFieldOf(sibling);
    return use && use->flag(p);
}

ProjectParms keepBothEdits(const ProjectParms& base, const ProjectParms& mine,
                           const ProjectParms& theirs) {
    ProjectParms kept = theirs;
    for (const MasterProjectField& field : masterProjectFields()) {
        if (!field.same(mine, base))
            field.copy(mine, kept);
    }
    return kept;
}

void setSiblingActive(ProjectParms& p, SiblingNumber sibling, bool use) {
    if (const MasterProjectField* field = useFieldOf(sibling))
        field->flag(p) = use;
}

} // namespace App
