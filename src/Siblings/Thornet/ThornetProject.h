#ifndef TALLYPORT_SIBLINGS_THORNET_THORNETPROJECT_H
#define TALLYPORT_SIBLINGS_THORNET_THORNETPROJECT_H

// Thornet's project file: the keys of a record, and the file of the master project.

#include "App/ProjectParms.h"
#include "App/SiblingEntry.h"
#include "Ini/IniSettings.h"
#include "Siblings/Thornet/ThornetParms.h"
#include "Utils/FileResult.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Siblings::Thornet {

// Writes the record over the file's current text; keys it does not write keep their values.
void writeThornetParms(Ini::IniSettings& ini, const thornet_parm_struct& parms);

// The Thornet file of the master project, over the file's current text.
Utils::FileResult renderThornetProject(const App::ProjectParms& project, std::string_view existing,
                                       std::string& text);

// Which key of the file comes from which field of the master project (a key made from several
// fields has a line for each).
inline constexpr std::array fileKeys = {
    App::SiblingFileKey{"SETUP", "SegyFile", "THORNET", "SEGYFolder", App::KeySource::AsIs},
    App::SiblingFileKey{"EXPORT", "ExportFile", "THORNET", "OutputFolder", App::KeySource::Derived},
    App::SiblingFileKey{"EXPORT", "ExportFile", "PROJECT", "Name", App::KeySource::Derived},
};

} // namespace Siblings::Thornet

#endif
