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

void setProjectDetails(ProjectParms& p, const std::string& name, ProjectType type,
                       const std::string& folder) {
    const bool folderChanged = folder != p.details.folder;
    const bool typeChanged = type != p.details.type;
    p.details.name = name;
    p.details.folder = folder;
    p.details.type = type;
    // The type decides Larchet's use when it changes; a name or folder edit leaves the user's
    // own choice alone.
    if (typeChanged)
        p.larchet.use = isObsReceiverType(type);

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

void setQuaylineParms(ProjectParms& p, const ProjectQuayline& block) {
    const bool outputChanged = block.outputFolder != p.quayline.outputFolder;
    const bool acousticChanged = block.acousticOutputFolder != p.quayline.acousticOutputFolder;
    p.quayline = block;
    if (outputChanged) {
        p.harrow.projectFolder = block.outputFolder;
        p.tillard.projectFolder = block.outputFolder;
        p.corrie.sourceFolder = block.outputFolder;
        p.larchet.sourcePingerSpsFolder = block.outputFolder;
    }
    if (acousticChanged)
        p.larchet.acousticDataFileFolder = block.acousticOutputFolder;
}

void setHarrowParms(ProjectParms& p, const ProjectHarrow& block) {
    p.harrow = block;
}

void setTillardParms(ProjectParms& p, const ProjectTillard& block) {
    p.tillard = block;
}

void setMeridaleParms(ProjectParms& p, const ProjectMeridale& block) {
    p.meridale = block;
}

void setLarchetParms(ProjectParms& p, const ProjectLarchet& block) {
    const bool postplotChanged =
        block.receiverPostplotSpsFolder != p.larchet.receiverPostplotSpsFolder;
    p.larchet = block;
    if (postplotChanged)
        p.corrie.receiverFolder = block.receiverPostplotSpsFolder;
}

void setCorrieParms(ProjectParms& p, const ProjectCorrie& block) {
    p.corrie = block;
}

void setThornetParms(ProjectParms& p, const ProjectThornet& block) {
    p.thornet = block;
}

void setWendleParms(ProjectParms& p, const ProjectWendle& block) {
    p.wendle.workFolder = block.workFolder;
    p.wendle.stationFile = block.stationFile;
    p.wendle.use = block.use;
    p.wendle.crsCode = block.crsCode;
    p.wendle.projectName = p.details.name;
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
        if (field.isText()) {
            if (field.text(mine) != field.text(base))
                field.text(kept) = field.text(mine);
        } else if (field.isFlag()) {
            if (field.flag(mine) != field.flag(base))
                field.flag(kept) = field.flag(mine);
        } else if (field.number(mine) != field.number(base)) {
            field.number(kept) = field.number(mine);
        }
    }
    return kept;
}

void setSiblingActive(ProjectParms& p, SiblingNumber sibling, bool use) {
    if (const MasterProjectField* field = useFieldOf(sibling))
        field->flag(p) = use;
}

} // namespace App
