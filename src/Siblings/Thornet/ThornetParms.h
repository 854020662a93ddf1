/*
 * Defines the record that holds every value of a Thornet project file, grouped in sections that
 * match those ThornetProject writes. Fixed-size arrays stand for Thornet's repeated keys and are
 * written whole, whatever the count fields beside them say. Arrays declared with {} start with
 * every element zero.
 */
#ifndef TALLYPORT_SIBLINGS_THORNET_THORNETPARMS_H
#define TALLYPORT_SIBLINGS_THORNET_THORNETPARMS_H

// Thornet's project record: every value of its project file, section by section, named after
// Thornet's own keys. Member initializers are Thornet's defaults.

#include "Utils/Colour.h"

#include <array>
#include <cstdint>
#include <string>

namespace Siblings::Thornet {

struct thornet_parm_struct {
    // GENERAL
    double Version = 0.0;

    // SETUP
    std::string SegyFile;
    std::int32_t NumTraceHeader = 0;
    bool BigEndian = true;
    bool Cggv = false;
    std::int32_t SampleFormat = 1;
    std::int32_t RecLenUsed = 0;
    // Six annotation and ten sort indexes, all zero until set, each array written as a single key.
    std::array<std::int32_t, 6> AnnotationNdx{};
    std::array<std::int32_t, 10> SortNdx{};
    // Each colour is written to the file through writeInteger, as one number per colour.
    Utils::Colour FillColour = Utils::makeColour(255, 255, 0);       // yellow
    Utils::Colour TraceColour = Utils::makeColour(192, 192, 192);    // silver grey
    Utils::Colour InternalPickColour = Utils::makeColour(255, 0, 0); // red
    Utils::Colour ExternalPickColour = Utils::makeColour(0, 0, 255); // blue
    bool TraceSorting = false;

    // PLOT
    std::array<bool, 20> PanelVisible{true};
    bool WiggleFill = true;
    std::int32_t Polarity = 1;
    bool TimeLines = false;

    // PLOT_DISPLAY
    double Gain = 0.0;
    double TracesPerCm = 5.0;
    std::int32_t TracesPerPage = 100;
    std::int32_t RecLenPlot = 5000;
    bool InterTrace = true;

    // PLOT_AGC
    bool Agc = false;
    std::int32_t AgcGate = 500;
    double AgcLevel = 1.0;
    double AgcFactor = 1.0;

    // PLOT_FILTER
    bool FilterOn = false;
    std::int32_t FilterNumFilters = 0;
    double FilterLength = 0.0;
    std::int32_t FilterMP = 0;
    std::array<std::int32_t, 3> FilterType{};
    std::array<double, 18> Filter{};

    // PLOT_FB_PICK
    bool OutputFbPicks = false;
    bool NoiseWinFixed = false;
    std::int32_t FbNoiseWin = 0;
    std::int32_t FbSignalWin = 10;
    double FbMinSnRatio = 10.0;
    std::int32_t FbMinTime = 50;
    std::int32_t FbMaxTime = 1000;
    bool FbConstrainVelocity = false;
    std::int32_t FbMinVelocity = 0;
    std::int32_t FbMaxVelocity = 0;

    // PLOT_LMO
    double NmoVelocity = 0.0;
    std::int32_t NmoOffset = 0;

    // EXPORT
    std::string ExportFile;
    std::int32_t ExportFormat = 0;
    bool ExportHeaderRow = false;
    bool ExportAppend = false;
    std::int32_t ExportFromTrace = 0;
    std::int32_t ExportToTrace = 0;
    std::int32_t NumOutputFields = 0;
    // All 100 slots are handed to the writer, not only the first NumOutputFields; the same holds
    // for InputField and NumInputFields.
    std::array<std::int32_t, 100> OutputField{};
    bool ExportSpsSource = false;
    bool ExportSpsReceiver = false;
    bool ExportSpsRelation = false;
    std::array<std::int32_t, 14> TraceHeaderSourceField{};
    std::array<std::int32_t, 14> TraceHeaderReceiverField{};
    std::array<std::int32_t, 14> TraceHeaderRelationField{};
    // Fourteen 32-char buffers that start all NUL, so each is written as an empty text until
    // filled; a buffer with no NUL is written as all 32 characters.
    std::array<std::array<char, 32>, 14> SpsXConstant{};

    // IMPORT
    std::string ImportFile;
    double PickScale = 1.0;
    std::int32_t NumInputFields = 0;
    std::array<std::int32_t, 100> InputField{};

    // SEARCH
    std::array<std::int32_t, 10> SrchNdx{};
};

} // namespace Siblings::Thornet

#endif
