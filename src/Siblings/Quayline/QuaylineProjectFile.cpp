/*
 * Writes a QuaylineProject into IniSettings as fixed sections plus one LINE_n section per line,
 * and renders an App project into Quayline project text. renderQuaylineProject fills a default
 * Quayline model from the App parameters, loads the existing file bytes, calls
 * writeQuaylineProject and renders the result. writeQuaylineProject writes the fixed sections and
 * calls writeQuaylineLine once per line. It then erases line sections left over from a longer
 * earlier project, so the old NumLines must be read before it is overwritten.
 */
#include "Siblings/Quayline/QuaylineProjectFile.h"

#include "Ini/IniSettings.h"
#include "Utils/FileUtils.h"
#include "Utils/StringUtils.h"

#include <cstdint>
#include <optional>

namespace Siblings::Quayline {

void writeQuaylineProject(Ini::IniSettings& ini, const QuaylineProject& q) {
    // This is read before NumLines is rewritten below. A missing key gives 0, and in that case no
    // line section is erased at the end.
    const std::int32_t oldLineCount = ini.readInteger("PROJECT_DETAILS", "NumLines", 0);

    const std::string details = "PROJECT_DETAILS";
    ini.writeString(details, "Name", q.name);
    ini.writeInteger(details, "AcquisitionSystem", q.acquisitionSystem);
    // The new count is the list size narrowed to 32 bits. writeQuaylineLine numbers the lines from
    // 0 to NumLines - 1.
    ini.writeInteger(details, "NumLines", static_cast<std::int32_t>(q.lines.size()));
    ini.writeString(details, "Version", q.version);
    ini.writeInteger(details, "MaxObsPerAcousticReceiver", q.maxObsPerAcousticReceiver);
    ini.writeInteger(details, "MinAcousticNodeSeparation", q.minAcousticNodeSeparation);
    ini.writeDouble(details, "FanModeTailWidth", q.fanModeTailWidth, 2);
    ini.writeDouble(details, "VirtualShotInterval", q.virtualShotInterval, 2);
    ini.writeInteger(details, "DefaultSurveyCRSCode", q.defaultSurveyCrsCode);

    const std::string paths = "PROJECT_PATHS";
    ini.writeString(paths, "ImportPath", q.importPath);
    ini.writeString(paths, "DataPath", q.dataPath);
    ini.writeString(paths, "ExportPath", q.exportPath);
    ini.writeString(paths, "FBPath", q.fbPath);
    ini.writeString(paths, "ReportsPath", q.reportsPath);

    ini.writeInteger("SPS", "SPSLinenumCol", q.spsLinenumCol);
    ini.writeInteger("SPS", "SPSLinenumLen", q.spsLinenumLen);

    const std::string misc = "MISC";
    // Booleans are written as stored. RGPSRangeSD and the streamer TP offsets use precision 2,
    // like the doubles in PROJECT_DETAILS.
    ini.writeBool(misc, "AlwaysLoadAllDefaults", q.alwaysLoadAllDefaults);
    ini.writeBool(misc, "Create2dNodes", q.create2dNodes);
    ini.writeBool(misc, "CreateGpsNodes", q.createGpsNodes);
    ini.writeBool(misc, "CreateSubarrayNodes", q.createSubarrayNodes);
    ini.writeBool(misc, "CreateFBPObs", q.createFbpObs);
    ini.writeBool(misc, "CreateFBPNodes", q.createFbpNodes);
    ini.writeBool(misc, "AssignGundepthIDs", q.assignGundepthIds);
    ini.writeBool(misc, "AssignRGPSSDs", q.assignRgpsSds);
    ini.writeDouble(misc, "RGPSRangeSD", q.rgpsRangeSd, 2);
    ini.writeBool(misc, "AssignNFHNodeTypes", q.assignNfhNodeTypes);
    ini.writeString(misc, "NFHNodeName", q.nfhNodeName);
    ini.writeBool(misc, "AdjustAllShots", q.adjustAllShots);
    ini.writeBool(misc, "CircleLine", q.circleLine);
    ini.writeBool(misc, "IgnoreDuplicateShots", q.ignoreDuplicateShots);
    ini.writeInteger(misc, "GunNameSource", q.gunNameSource);
    ini.writeDouble(misc, "StreamerTPX", q.streamerTpX, 2);
    ini.writeDouble(misc, "StreamerTPY", q.streamerTpY, 2);
    // The active parameter sets are written as one string-list key.
    ini.writeStringList(misc, "ActiveParameterSets", q.activeParameterSets);

    const std::string report = "REPORT";
    ini.writeBool(report, "FileNameIncludeSeq", q.fileNameIncludeSeq);
    ini.writeBool(report, "FileNameAddPrefix", q.fileNameAddPrefix);
    ini.writeString(report, "FileNamePrefix", q.fileNamePrefix);
    ini.writeBool(report, "ExcludeObsNotUsed", q.excludeObsNotUsed);
    ini.writeBool(report, "ExcludeNodesNotUsed", q.excludeNodesNotUsed);
    ini.writeBool(report, "IncludeShotTimeExceptions", q.includeShotTimeExceptions);

    const std::string fbp = "FBP_IMPORT";
    ini.writeInteger(fbp, "CreateNodesFirstN", q.fbpImport.createNodesFirstN);
    ini.writeInteger(fbp, "CreateNodesStart", q.fbpImport.createNodesStart);
    ini.writeInteger(fbp, "CreateNodesInc", q.fbpImport.createNodesInc);
    ini.writeInteger(fbp, "unitcode", q.fbpImport.unitCode);
    ini.writeString(fbp, "sys_description", q.fbpImport.sysDescription);
    ini.writeDouble(fbp, "speed", q.fbpImport.speed, 6);
    ini.writeDouble(fbp, "scale", q.fbpImport.scale, 6);
    ini.writeDouble(fbp, "fixed_co", q.fbpImport.fixedCorrection, 6);
    ini.writeDouble(fbp, "sd", q.fbpImport.sd, 6);

    // This single value has a section of its own.
    ini.writeDouble("ORCA_pcable", "cc_tp_to_streamer", q.ccTpToStreamer, 3);

    const std::string scn = "SCN";
    ini.writeBool(scn, "scn_processing_active", q.scn.processingActive);
    ini.writeBool(scn, "scn_local_computer", q.scn.localComputer);
    ini.writeString(scn, "scn_root_dir", q.scn.rootDir);
    ini.writeString(scn, "scn_database_dir", q.scn.databaseDir);
    ini.writeString(scn, "scn_reports_dir", q.scn.reportsDir);
    ini.writeBool(scn, "scn_auto_processing_active", q.scn.autoProcessingActive);
    ini.writeInteger(scn, "scn_auto_processing_time_secs", q.scn.autoProcessingTimeSecs);

    for (std::size_t i = 0; i < q.lines.size(); ++i)
        writeQuaylineLine(ini, i, q.lines[i]);
    // Line sections beyond the new count belonged to the old project. The stored count may be
    // huge, so the file's own sections are looked at rather than every number up to it.
    for (const std::string& name : ini.sectionNames()) {
        // A section counts only if indexAfterPrefix yields an index after LINE_, and every other
        // section is left alone.
        const std::optional<std::int64_t> index = Utils::indexAfterPrefix(name, "LINE_");
        // Only indices from the new count up to, but not including, the old count are erased. With
        // 5 old lines and 3 new, LINE_3 and LINE_4 go, LINE_0 to LINE_2 were just rewritten, and a
        // LINE_7 outside the old count stays.
        if (index && *index >= static_cast<std::int64_t>(q.lines.size()) && *index < oldLineCount)
            ini.eraseSection(name);
    }
}

void writeQuaylineLine(Ini::IniSettings& ini, std::size_t index, const QuaylineProjectLine& line) {
    // Sections are named by zero-based position in the lines list, not by seq.
    const std::string section = "LINE_" + std::to_string(index);
    // reserved1 and reserved2 are not written, and the keys follow their own order rather than the
    // struct's.
    ini.writeInteger(section, "Seq", line.seq);
    ini.writeInteger(section, "Status", line.status);
    ini.writeInteger(section, "FSP", line.fsp);
    ini.writeInteger(section, "LSP", line.lsp);
    ini.writeInteger(section, "FGSP", line.fgsp);
    ini.writeInteger(section, "LGSP", line.lgsp);
    ini.writeString(section, "DataPath", line.dataPath);
    ini.writeString(section, "P2File", line.p2File);
    ini.writeString(section, "P2ArchiveFile", line.p2ArchiveFile);
    ini.writeString(section, "P1File", line.p1File);
    ini.writeString(section, "Name", line.name);
    ini.writeString(section, "PreplotName", line.preplotName);
    ini.writeBool(section, "HasVirtualShots", line.hasVirtualShots);
    ini.writeBool(section, "HasCompasses", line.hasCompasses);
    ini.writeInteger(section, "InputFormat", line.inputFormat);
    ini.writeBool(section, "ModsDone", line.modsDone);
    ini.writeInteger(section, "SurveyCRSCode", line.surveyCrsCode);
}

Utils::FileResult renderQuaylineProject(const App::ProjectParms& project, std::string_view existing,
                                        std::string& text) {
    QuaylineProject quayline;
    // The model starts from Quayline's defaults. Only the name, the acquisition system, five
    // folders and the two SPS line-number settings come from the App project, and the lines stay
    // empty.
    quayline.resetToDefaults();
    quayline.name = project.details.name;
    quayline.acquisitionSystem = project.details.type;
    quayline.importPath = project.quayline.p2Folder;
    quayline.dataPath = project.quayline.databaseFolder;
    quayline.exportPath = project.quayline.outputFolder;
    quayline.reportsPath = project.quayline.reportsFolder;
    quayline.fbPath = project.quayline.acousticOutputFolder;
    quayline.spsLinenumCol = project.quayline.spsLineNumStart;
    quayline.spsLinenumLen = project.quayline.spsLineNumLength;

    // Parsing the existing text first keeps the sections and keys that writeQuaylineProject does
    // not touch.
    Ini::IniSettings ini(Ini::IniSettings::FileBytes{existing});
    // With no lines, NumLines becomes 0, and each LINE_n section with an index below the old count
    // is erased.
    writeQuaylineProject(ini, quayline);
    // The result of render is passed back to the caller as the file result.
    return ini.render(text);
}

} // namespace Siblings::Quayline
