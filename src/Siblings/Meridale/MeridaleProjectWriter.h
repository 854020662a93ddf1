#ifndef TALLYPORT_SIBLINGS_MERIDALE_MERIDALEPROJECTWRITER_H
#define TALLYPORT_SIBLINGS_MERIDALE_MERIDALEPROJECTWRITER_H

#include "App/ProjectParms.h"
#include "Siblings/Meridale/MeridaleProject.h"
#include "Utils/FileResult.h"

#include <string>
#include <string_view>

namespace Ini {
class IniSettings;
}

namespace Siblings::Meridale {

// Writes the project over the keys of the file's current text.
void writeMeridaleProject(Ini::IniSettings& ini, const MeridaleProject& project);

// A default Meridale project over the file's current text. Only the master project's name and
// Meridale folder place the file; its keys are Meridale's defaults.
Utils::FileResult renderMeridaleProject(const App::ProjectParms& project, std::string_view existing,
                                        std::string& text);

} // namespace Siblings::Meridale

#endif
