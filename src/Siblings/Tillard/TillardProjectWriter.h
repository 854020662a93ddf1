#ifndef TALLYPORT_SIBLINGS_TILLARD_TILLARDPROJECTWRITER_H
#define TALLYPORT_SIBLINGS_TILLARD_TILLARDPROJECTWRITER_H

// Tillard's project file: Tillard's defaults with the project folder and the sequence numbering
// of the master project.

#include "App/ProjectParms.h"
#include "App/SiblingEntry.h"
#include "Ini/IniSettings.h"
#include "Siblings/Tillard/TillardProject.h"
#include "Utils/FileResult.h"

#include <array>
#include <string>
#include <string_view>

namespace Siblings::Tillard {

// Writes the model over the file's current text: every key this writer neither writes nor
// erases keeps its value.
void writeTillardProject(Ini::IniSettings& ini, const TillardProject& project);

// The Tillard file of the master project, over the file's current text.
Utils::FileResult renderTillardProject(const App::ProjectParms& project, std::string_view existing,
                                       std::string& text);

// Which key of the file comes from which field of the master project (a key made from several
// fields has a line for each).
inline constexpr std::array fileKeys = {
    App::SiblingFileKey{"GENERAL", "SeqStart", "TILLARD", "SEQ_START", App::KeySource::AsIs},
    App::SiblingFileKey{"GENERAL", "SeqFromRight", "TILLARD", "SEQ_FROM_RIGHT",
                        App::KeySource::AsIs},
    App::SiblingFileKey{"GENERAL", "SeqLen", "TILLARD", "SEQ_LEN", App::KeySource::AsIs},
    App::SiblingFileKey{"PATHS", "ProjectPath", "TILLARD", "ProjectFolder", App::KeySource::AsIs},
};

} // namespace Siblings::Tillard

#endif
