/*
 * Turns a MeridaleProject into INI keys. writeMeridaleProject writes the version keys and a few
 * top-level flags directly, then passes each record to its section writer under a section name
 * built from the current version. renderMeridaleProject loads the existing file text, writes a
 * default-constructed project over it and renders the result.
 */
#include "Siblings/Meridale/MeridaleProjectWriter.h"

#include "Ini/IniSettings.h"
#include "Siblings/Meridale/MeridaleOutputWriters.h"
#include "Siblings/Meridale/MeridaleSurveyWriters.h"
#include "Siblings/Meridale/ProjectSection.h"
#include "Utils/StringUtils.h"

namespace Siblings::Meridale {

void writeMeridaleProject(Ini::IniSettings& ini, const MeridaleProject& project) {
    const std::int32_t version = project.currentVersion;
    // Captures project.currentVersion once, so every versioned section written by this call is
    // named for the same version.
    const auto name = [version](ProjectSection section) {
        return meridaleSectionName(version, section);
    };

    // VERSION and MULTIUSER are literal section names, not passed through name().
    ini.writeInteger("VERSION", "current_version", project.currentVersion);
    ini.writeInteger("VERSION", "max_version", project.maxVersion);
    ini.writeInteger("VERSION", "final_version", project.finalVersion);
    // The two date keys land in the versioned General section, which writeGeneralSection also
    // fills below.
    ini.writeDateTime(name(ProjectSection::General), "parms_changed_date",
                      project.parmsChangedDate);
    ini.writeDateTime(name(ProjectSection::General), "preplot_last_run_date",
                      project.preplotLastRunDate);
    ini.writeBool("MULTIUSER", "multiuser", project.multiuser);
    // Shared by every version of the project, so never prefixed.
    ini.writeBool(Utils::upperCase(projectSectionName(ProjectSection::General)), "auto_refresh",
                  project.autoRefresh);

    writeGeneralSection(ini, name(ProjectSection::General), project);
    writeGeodeticSection(ini, name(ProjectSection::Geodetic), project.geodetic);
    writeBinningGridSection(ini, name(ProjectSection::BinningGrid), project.binningGrid);
    writeVesselSection(ini, name(ProjectSection::Vessel), project.vessel);
    writeGeometrySection(ini, name(ProjectSection::Geometry), project.geometry);
    writeOBNSection(ini, name(ProjectSection::OBN), project.obn);
    writeShotPointsSection(ini, name(ProjectSection::ShotPoints), project.shotPoints);
    writeSurveyOffsetSection(ini, name(ProjectSection::SurveyOffset), project.surveyOffset);
    writeLineNameSection(ini, name(ProjectSection::LineName), project.lineName);
    writePxHeaderSection(ini, name(ProjectSection::PxHeader), project.info);
    writeGeneralInfoSection(ini, name(ProjectSection::GeneralInfo), project.info);
    writeImportSection(ini, name(ProjectSection::Import), project.graphics);
    writeOutputSection(ini, name(ProjectSection::Output), project.output);
    writeMapSection(ini, name(ProjectSection::Map), project.map);
    writePlotEditSection(ini, name(ProjectSection::PlotEdit), project.plotEdit);
    // PLOT_LAYER is a fixed name, not passed through name() like the sections above.
    writePlotLayerSection(ini, "PLOT_LAYER", project.plotLayers);
}

Utils::FileResult renderMeridaleProject(const App::ProjectParms&, std::string_view existing,
                                        std::string& text) {
    // The existing text is loaded before any write, so the project's keys are written over it. The
    // project is default-constructed, so no written value comes from the ProjectParms argument.
    Ini::IniSettings ini(Ini::IniSettings::FileBytes{existing});
    writeMeridaleProject(ini, MeridaleProject());
    return ini.render(text);
}

} // namespace Siblings::Meridale
