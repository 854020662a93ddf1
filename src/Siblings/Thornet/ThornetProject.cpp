/*
 * Writes Thornet's project record into an INI store and renders the Thornet file of the master
 * project from it. The render builds a default record, sets the two fields the master project
 * supplies, opens a store over the file's current text and runs writeThornetParms, which writes
 * every section in the record's order before the text is produced.
 */
#include "Siblings/Thornet/ThornetProject.h"

#include "Ini/IniSettings.h"
#include "Utils/FileUtils.h"

#include <algorithm>
#include <vector>

namespace Siblings::Thornet {

namespace {

// The fixed 8-bit texts as strings, each up to its first NUL.
template <std::size_t Length, std::size_t Count>
std::vector<std::string> toStrings(const std::array<std::array<char, Length>, Count>& texts) {
    // Reserves all Count strings at once; each text is copied up to its first NUL, or whole when
    // it has none, so a 32-char buffer with no NUL gives a 32-char string.
    std::vector<std::string> strings;
    strings.reserve(Count);
    for (const auto& text : texts)
        strings.emplace_back(text.begin(), std::find(text.begin(), text.end(), '\0'));
    return strings;
}

} // namespace

// Writes each field under a key spelled like the field, grouped by the record's section comments;
// arrays go out as single array keys and colours through writeInteger.
void writeThornetParms(Ini::IniSettings& ini, const thornet_parm_struct& parms) {

    ini.writeDouble("GENERAL", "Version", parms.Version, 2);

    ini.writeString("SETUP", "SegyFile", parms.SegyFile);
    ini.writeInteger("SETUP", "NumTraceHeader", parms.NumTraceHeader);
    ini.writeBool("SETUP", "BigEndian", parms.BigEndian);
    ini.writeBool("SETUP", "Cggv", parms.Cggv);
    ini.writeInteger("SETUP", "SampleFormat", parms.SampleFormat);
    ini.writeInteger("SETUP", "RecLenUsed", parms.RecLenUsed);
    ini.writeIntegerArray("SETUP", "AnnotationNdx", parms.AnnotationNdx);
    ini.writeIntegerArray("SETUP", "SortNdx", parms.SortNdx);
    ini.writeInteger("SETUP", "FillColour", parms.FillColour);
    ini.writeInteger("SETUP", "TraceColour", parms.TraceColour);
    ini.writeInteger("SETUP", "InternalPickColour", parms.InternalPickColour);
    ini.writeInteger("SETUP", "ExternalPickColour", parms.ExternalPickColour);
    ini.writeBool("SETUP", "TraceSorting", parms.TraceSorting);

    // PanelVisible is built from {true}, so only its first panel is true and the other nineteen
    // are written false.
    ini.writeBoolArray("PLOT", "PanelVisible", parms.PanelVisible);
    ini.writeBool("PLOT", "WiggleFill", parms.WiggleFill);
    ini.writeInteger("PLOT", "Polarity", parms.Polarity);
    ini.writeBool("PLOT", "TimeLines", parms.TimeLines);

    ini.writeDouble("PLOT_DISPLAY", "Gain", parms.Gain, 5);
    ini.writeDouble("PLOT_DISPLAY", "TracesPerCm", parms.TracesPerCm, 3);
    ini.writeInteger("PLOT_DISPLAY", "TracesPerPage", parms.TracesPerPage);
    ini.writeInteger("PLOT_DISPLAY", "RecLenPlot", parms.RecLenPlot);
    ini.writeBool("PLOT_DISPLAY", "InterTrace", parms.InterTrace);

    ini.writeBool("PLOT_AGC", "Agc", parms.Agc);
    ini.writeInteger("PLOT_AGC", "AgcGate", parms.AgcGate);
    ini.writeDouble("PLOT_AGC", "AgcLevel", parms.AgcLevel, 3);
    ini.writeDouble("PLOT_AGC", "AgcFactor", parms.AgcFactor, 3);

    ini.writeBool("PLOT_FILTER", "FilterOn", parms.FilterOn);
    ini.writeInteger("PLOT_FILTER", "FilterNumFilters", parms.FilterNumFilters);
    ini.writeDouble("PLOT_FILTER", "FilterLength", parms.FilterLength, 3);
    ini.writeInteger("PLOT_FILTER", "FilterMP", parms.FilterMP);
    ini.writeIntegerArray("PLOT_FILTER", "FilterType", parms.FilterType);
    ini.writeDoubleArray("PLOT_FILTER", "Filter", parms.Filter, 3);

    ini.writeBool("PLOT_FB_PICK", "OutputFbPicks", parms.OutputFbPicks);
    ini.writeBool("PLOT_FB_PICK", "NoiseWinFixed", parms.NoiseWinFixed);
    ini.writeInteger("PLOT_FB_PICK", "FbNoiseWin", parms.FbNoiseWin);
    ini.writeInteger("PLOT_FB_PICK", "FbSignalWin", parms.FbSignalWin);
    ini.writeDouble("PLOT_FB_PICK", "FbMinSnRatio", parms.FbMinSnRatio, 3);
    ini.writeInteger("PLOT_FB_PICK", "FbMinTime", parms.FbMinTime);
    ini.writeInteger("PLOT_FB_PICK", "FbMaxTime", parms.FbMaxTime);
    ini.writeBool("PLOT_FB_PICK", "FbConstrainVelocity", parms.FbConstrainVelocity);
    ini.writeInteger("PLOT_FB_PICK", "FbMinVelocity", parms.FbMinVelocity);
    ini.writeInteger("PLOT_FB_PICK", "FbMaxVelocity", parms.FbMaxVelocity);

    ini.writeDouble("PLOT_LMO", "NmoVelocity", parms.NmoVelocity, 3);
    ini.writeInteger("PLOT_LMO", "NmoOffset", parms.NmoOffset);

    ini.writeString("EXPORT", "ExportFile", parms.ExportFile);
    ini.writeInteger("EXPORT", "ExportFormat", parms.ExportFormat);
    ini.writeBool("EXPORT", "ExportHeaderRow", parms.ExportHeaderRow);
    ini.writeBool("EXPORT", "ExportAppend", parms.ExportAppend);
    ini.writeInteger("EXPORT", "ExportFromTrace", parms.ExportFromTrace);
    ini.writeInteger("EXPORT", "ExportToTrace", parms.ExportToTrace);
    ini.writeInteger("EXPORT", "NumOutputFields", parms.NumOutputFields);
    // The whole 100-slot array is written, not only the first NumOutputFields entries.
    ini.writeIntegerArray("EXPORT", "OutputField", parms.OutputField);
    ini.writeBool("EXPORT", "ExportSpsSource", parms.ExportSpsSource);
    ini.writeBool("EXPORT", "ExportSpsReceiver", parms.ExportSpsReceiver);
    ini.writeBool("EXPORT", "ExportSpsRelation", parms.ExportSpsRelation);
    ini.writeIntegerArray("EXPORT", "TraceHeaderSourceField", parms.TraceHeaderSourceField);
    ini.writeIntegerArray("EXPORT", "TraceHeaderReceiverField", parms.TraceHeaderReceiverField);
    ini.writeIntegerArray("EXPORT", "TraceHeaderRelationField", parms.TraceHeaderRelationField);
    // SpsXConstant is the only fixed text array, so it is turned into strings first and written as
    // a string list.
    ini.writeStringList("EXPORT", "SpsXConstant", toStrings(parms.SpsXConstant));

    ini.writeString("IMPORT", "ImportFile", parms.ImportFile);
    ini.writeDouble("IMPORT", "PickScale", parms.PickScale, 3);
    ini.writeInteger("IMPORT", "NumInputFields", parms.NumInputFields);
    ini.writeIntegerArray("IMPORT", "InputField", parms.InputField);

    ini.writeIntegerArray("SEARCH", "SrchNdx", parms.SrchNdx);
}

// Returns the store's result from rendering, with the file's text left in text.
Utils::FileResult renderThornetProject(const App::ProjectParms& project, std::string_view existing,
                                       std::string& text) {
    // A default-built record, so every key but the two set below is written with Thornet's default
    // value.
    thornet_parm_struct parms;
    // Thornet takes the SEG-Y folder in its file key, and the export file is named after the
    // project as the user typed it.
    parms.SegyFile = project.thornet.segyFolder;
    // For an output folder Out and project name North the key gets the two joined as one path,
    // North inside Out, with no extension added.
    parms.ExportFile = Utils::joinPath(project.thornet.outputFolder, project.details.name);

    // The store is built over the file's current text rather than empty, so the writes land on
    // what the file already holds.
    Ini::IniSettings ini(Ini::IniSettings::FileBytes{existing});
    writeThornetParms(ini, parms);
    // The text is produced only here, after all writes, from the store's final state.
    return ini.render(text);
}

} // namespace Siblings::Thornet
