#ifndef TALLYPORT_SIBLINGS_MERIDALE_MERIDALEPROJECT_H
#define TALLYPORT_SIBLINGS_MERIDALE_MERIDALEPROJECT_H

// A Meridale project as written to its ".mdprj" file. Member initializers are Meridale's
// defaults; nothing in it comes from the master project except the file's location.

#include "Siblings/Meridale/MeridaleOutputRecords.h"
#include "Siblings/Meridale/MeridaleSurveyRecords.h"
#include "Utils/DateTime.h"

#include <cstdint>
#include <string>

namespace Siblings::Meridale {

struct MeridaleProject {
    std::int32_t currentVersion = 1;
    std::int32_t maxVersion = 1;
    std::int32_t finalVersion = 1;
    Utils::DateTime versionDate = 0.0;
    std::string versionAuthor;
    std::string filePath;
    bool autoRefresh = false;
    bool multiuser = false;
    Utils::DateTime parmsChangedDate = 0.0;
    Utils::DateTime preplotLastRunDate = 0.0;
    GeneralParms general;
    GeodeticParms geodetic;
    VesselParms vessel;
    BinningGridParms binningGrid;
    GeometryParms geometry;
    OBNParms obn;
    ShotPointParms shotPoints;
    SurveyOffsetParms surveyOffset;
    LineNameParms lineName;
    InfoParms info;
    GraphicsParms graphics;
    OutputParms output;
    MapParms map;
    PlotLayerParms plotLayers;
    PlotEditParms plotEdit;
};

} // namespace Siblings::Meridale

#endif
