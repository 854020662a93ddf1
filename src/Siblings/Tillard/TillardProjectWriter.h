#ifndef TALLYPORT_SIBLINGS_TILLARD_TILLARDPROJECTWRITER_H
#define TALLYPORT_SIBLINGS_TILLARD_TILLARDPROJECTWRITER_H

// Tillard's project file: Tillard's defaults with the project folder and the sequence numbering
// of the master project.

#include "App/ProjectParms.h"
#include "Ini/IniSettings.h"
#include "Siblings/Tillard/TillardProject.h"
#include "Utils/FileResult.h"

#include <string>
#include <string_view>

namespace Siblings::Tillard {

// Writes the model over the file's current text: every key this writer neither writes nor
// erases keeps its value.
void writeTillardProject(Ini::IniSettings& ini, const TillardProject& project);

// The Tillard file of the master project, over the file's current text.
Utils::FileResult renderTillardProject(const App::ProjectParms& project, std::string_view existing,
                                       std::string& text);

} // namespace Siblings::Tillard

#endif
