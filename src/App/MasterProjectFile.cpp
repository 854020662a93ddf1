#include "App/MasterProjectFile.h"

#include "App/IniSettings.h"
#include "App/ProgramLocations.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace App {

namespace {

void writeSeqParms(IniSettings& ini, const std::string& section, const SeqParms& seq) {
    ini.writeInteger(section, "SEQ_START", seq.startColumn);
    ini.writeInteger(section, "SEQ_LEN", seq.length);
    ini.writeBool(section, "SEQ_FROM_RIGHT", seq.fromRight);
}

void readSeqParms(const IniSettings& ini, const std::string& section, SeqParms& seq) {
    seq.startColumn = ini.readInteger(section, "SEQ_START", 1);
    seq.length = ini.readInteger(section, "SEQ_LEN", 1);
    seq.fromRight = ini.readBool(section, "SEQ_FROM_RIGHT", true);
}

void writeMasterProjectKeys(IniSettings& ini, const ProjectParms& p) {
    ini.writeString("PROJECT", "Name", p.details.name);
    ini.writeInteger("PROJECT", "Type", p.details.type);
    ini.writeString("PROJECT", "Folder", p.details.folder);

    ini.writeBool("QUAYLINE", "Use", p.quayline.use);
    ini.writeString("QUAYLINE", "P2Folder", p.quayline.p2Folder);
    ini.writeString("QUAYLINE", "DatabaseFolder", p.quayline.databaseFolder);
    ini.writeString("QUAYLINE", "OutputFolder", p.quayline.outputFolder);
    ini.writeString("QUAYLINE", "ReportsFolder", p.quayline.reportsFolder);
    ini.writeString("QUAYLINE", "AcousticOutputFolder", p.quayline.acousticOutputFolder);
    ini.writeInteger("QUAYLINE", "SPSLineNumStart", p.quayline.spsLineNumStart);
    ini.writeInteger("QUAYLINE", "SPSLineNumLength", p.quayline.spsLineNumLength);

    ini.writeBool("HARROW", "Use", p.harrow.use);
    ini.writeString("HARROW", "ProjectFolder", p.harrow.projectFolder);
    writeSeqParms(ini, "HARROW", p.harrow.seq);

    ini.writeBool("TILLARD", "Use", p.tillard.use);
    ini.writeString("TILLARD", "ProjectFolder", p.tillard.projectFolder);
    writeSeqParms(ini, "TILLARD", p.tillard.seq);

    ini.writeBool("MERIDALE", "Use", p.meridale.use);
    ini.writeString("MERIDALE", "ProjectFolder", p.meridale.masterProjectFolder);

    ini.writeBool("CORRIE", "Use", p.corrie.use);
    ini.writeString("CORRIE", "SourceFolder", p.corrie.sourceFolder);
    ini.writeString("CORRIE", "ReceiverFolder", p.corrie.receiverFolder);
    ini.writeString("CORRIE", "RelationalFolder", p.corrie.relationalFolder);
    ini.writeString("CORRIE", "AuxiliaryFolder", p.corrie.auxiliaryFolder);
    ini.writeString("CORRIE", "ScanReportFile", p.corrie.scanReportFile);

    ini.writeBool("LARCHET", "Use", p.larchet.use);
    ini.writeString("LARCHET", "SourcePingerSPSFolder", p.larchet.sourcePingerSpsFolder);
    ini.writeString("LARCHET", "AcousticDataFileFolder", p.larchet.acousticDataFileFolder);
    ini.writeString("LARCHET", "SPSReceiverPreplotFolder", p.larchet.receiverPreplotSpsFolder);
    ini.writeString("LARCHET", "SPSReceiverPostplotFolder", p.larchet.receiverPostplotSpsFolder);

    ini.writeBool("THORNET", "Use", p.thornet.use);
    ini.writeString("THORNET", "SEGYFolder", p.thornet.segyFolder);
    ini.writeString("THORNET", "OutputFolder", p.thornet.outputFolder);

    ini.writeBool("WENDLE", "Use", p.wendle.use);
    ini.writeString("WENDLE", "WorkFolder", p.wendle.workFolder);
    ini.writeString("WENDLE", "StationFile", p.wendle.stationFile);
    ini.writeInteger("WENDLE", "CRSCode", p.wendle.crsCode);
}

} // namespace

std::string masterProjectFileName(const std::string& name) {
    return Utils::safeFileName(name, "_");
}

std::string masterProjectFilePath(const std::string& name) {
    return Utils::joinPath(Utils::joinPath(programDataFolder(), "Project"),
                           masterProjectFileName(name) + ".prj");
}

FileResult writeMasterProject(const ProjectParms& project) {
    const std::string path = masterProjectFilePath(project.details.name);
    IniSettings ini(path);
    if (!ini.isOk())
        return {path, ini.errorText()};
    writeMasterProjectKeys(ini, project);
    if (!ini.close())
        return {path, ini.errorText()};
    return {path, {}};
}

FileResult masterProjectText(const ProjectParms& project, std::string& text) {
    // Render over the current file's bytes, so that keys it already holds keep their places
    // exactly as a save would leave them.
    const std::string path = masterProjectFilePath(project.details.name);
    const std::filesystem::path file = Utils::Platform::toPath(path);
    std::string bytes;
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::ifstream stream(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        // A save could not read it either: what it would write is unknown.
        if (!Utils::fileExists(path) || !stream.is_open() || stream.bad())
            return {path, "Cannot read file \"" + path + "\"."};
    }
    IniSettings ini(IniSettings::FileBytes{bytes});
    writeMasterProjectKeys(ini, project);
    text = ini.text();
    return {path, {}};
}

FileResult readMasterProject(const std::string& path, ProjectParms& p) {
    IniSettings ini(path);
    if (!ini.isOk())
        return {path, ini.errorText()};

    p.details.name = ini.readString("PROJECT", "Name");
    p.details.type = ini.readInteger("PROJECT", "Type", 0);
    p.details.folder = ini.readString("PROJECT", "Folder");

    p.quayline.use = ini.readBool("QUAYLINE", "Use", true);
    p.quayline.p2Folder = ini.readString("QUAYLINE", "P2Folder");
    p.quayline.databaseFolder = ini.readString("QUAYLINE", "DatabaseFolder");
    p.quayline.outputFolder = ini.readString("QUAYLINE", "OutputFolder");
    p.quayline.reportsFolder = ini.readString("QUAYLINE", "ReportsFolder");
    p.quayline.acousticOutputFolder = ini.readString("QUAYLINE", "AcousticOutputFolder");
    p.quayline.spsLineNumStart = ini.readInteger("QUAYLINE", "SPSLineNumStart", 1);
    p.quayline.spsLineNumLength = ini.readInteger("QUAYLINE", "SPSLineNumLength", 10);

    p.harrow.use = ini.readBool("HARROW", "Use", true);
    p.harrow.projectFolder = ini.readString("HARROW", "ProjectFolder");
    readSeqParms(ini, "HARROW", p.harrow.seq);

    p.tillard.use = ini.readBool("TILLARD", "Use", true);
    p.tillard.projectFolder = ini.readString("TILLARD", "ProjectFolder");
    readSeqParms(ini, "TILLARD", p.tillard.seq);

    p.meridale.use = ini.readBool("MERIDALE", "Use", true);
    p.meridale.masterProjectFolder = ini.readString("MERIDALE", "ProjectFolder");

    p.corrie.use = ini.readBool("CORRIE", "Use", true);
    p.corrie.sourceFolder = ini.readString("CORRIE", "SourceFolder");
    p.corrie.receiverFolder = ini.readString("CORRIE", "ReceiverFolder");
    p.corrie.relationalFolder = ini.readString("CORRIE", "RelationalFolder");
    p.corrie.auxiliaryFolder = ini.readString("CORRIE", "AuxiliaryFolder");
    p.corrie.scanReportFile = ini.readString("CORRIE", "ScanReportFile");

    p.larchet.use = ini.readBool("LARCHET", "Use", false);
    if (p.larchet.use) {
        p.larchet.sourcePingerSpsFolder = ini.readString("LARCHET", "SourcePingerSPSFolder");
        p.larchet.acousticDataFileFolder = ini.readString("LARCHET", "AcousticDataFileFolder");
        p.larchet.receiverPreplotSpsFolder = ini.readString("LARCHET", "SPSReceiverPreplotFolder");
        p.larchet.receiverPostplotSpsFolder =
            ini.readString("LARCHET", "SPSReceiverPostplotFolder");
    }

    p.thornet.use = ini.readBool("THORNET", "Use", true);
    p.thornet.segyFolder = ini.readString("THORNET", "SEGYFolder");
    p.thornet.outputFolder = ini.readString("THORNET", "OutputFolder");

    p.wendle.use = ini.readBool("WENDLE", "Use", true);
    p.wendle.workFolder = ini.readString("WENDLE", "WorkFolder");
    p.wendle.stationFile = ini.readString("WENDLE", "StationFile");
    p.wendle.crsCode = ini.readInteger("WENDLE", "CRSCode", 0);
    // What was read stands even when the file cannot be rewritten in its normal form: a read
    // needs no write access, and the next save reports its own failure.
    return {path, {}};
}

} // namespace App
