#ifndef TALLYPORT_SIBLINGS_MERIDALE_MERIDALEOUTPUTWRITERS_H
#define TALLYPORT_SIBLINGS_MERIDALE_MERIDALEOUTPUTWRITERS_H

// Writers of the output and display sections of a Meridale project file (Survey Offset to
// PlotEdit, and PLOT_LAYER). Each writes into the section it is given.

#include "Siblings/Meridale/MeridaleOutputRecords.h"

#include <string>

namespace Ini {
class IniSettings;
}

namespace Siblings::Meridale {

void writeSurveyOffsetSection(Ini::IniSettings& ini, const std::string& section,
                              const SurveyOffsetParms& parms);
void writeLineNameSection(Ini::IniSettings& ini, const std::string& section,
                          const LineNameParms& parms);
// The info header, then the client comments.
void writePxHeaderSection(Ini::IniSettings& ini, const std::string& section,
                          const InfoParms& parms);
// The info entries.
void writeGeneralInfoSection(Ini::IniSettings& ini, const std::string& section,
                             const InfoParms& parms);
void writeImportSection(Ini::IniSettings& ini, const std::string& section,
                        const GraphicsParms& parms);
void writeOutputSection(Ini::IniSettings& ini, const std::string& section,
                        const OutputParms& parms);
void writeMapSection(Ini::IniSettings& ini, const std::string& section, const MapParms& parms);
void writePlotEditSection(Ini::IniSettings& ini, const std::string& section,
                          const PlotEditParms& parms);
void writePlotLayerSection(Ini::IniSettings& ini, const std::string& section,
                           const PlotLayerParms& parms);

} // namespace Siblings::Meridale

#endif
