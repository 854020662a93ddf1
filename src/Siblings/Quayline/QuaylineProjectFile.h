#ifndef TALLYPORT_SIBLINGS_QUAYLINE_QUAYLINEPROJECTFILE_H
#define TALLYPORT_SIBLINGS_QUAYLINE_QUAYLINEPROJECTFILE_H

// Quayline's project file: the keys of a project, and the file of the master project.

#include "App/ProjectParms.h"
#include "Siblings/Quayline/QuaylineProject.h"
#include "Utils/FileResult.h"

#include <string>
#include <string_view>

namespace Ini {
class IniSettings;
}

namespace Siblings::Quayline {

// Writes the whole project; keys and sections it does not write keep their values, line
// sections beyond the project's lines that the old count covered are erased.
void writeQuaylineProject(Ini::IniSettings& ini, const QuaylineProject& project);
void writeQuaylineLine(Ini::IniSettings& ini, std::size_t index, const QuaylineProjectLine& line);

// The Quayline file of the master project, over the file's current text.
Utils::FileResult renderQuaylineProject(const App::ProjectParms& project, std::string_view existing,
                                        std::string& text);

} // namespace Siblings::Quayline

#endif
