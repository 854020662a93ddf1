#ifndef TALLYPORT_SIBLINGS_QUAYLINE_QUAYLINEPROJECTFILE_H
#define TALLYPORT_SIBLINGS_QUAYLINE_QUAYLINEPROJECTFILE_H

#include "App/ProjectParms.h"
#include "Siblings/Quayline/QuaylineProject.h"

#include <string>

namespace App {

class IniSettings;
class ProjectManager;

// Writes Quayline project files into the Project folder of a Quayline installation.
class QuaylineProjectFile {
public:
    explicit QuaylineProjectFile(std::string folder);

    // <folder>/Project/<safe name>.qlproj, not made absolute.
    std::string fileNameFor(const std::string& projectName) const;
    // Names the project's file when it has none yet, then writes it.
    std::string save(QuaylineProject& project) const;
    // Writes the whole project over the file named by the project; keys and sections it does
    // not write keep their values. Returns the reason the file could not be written, or the
    // empty text.
    std::string write(const QuaylineProject& project) const;
    static void writeLine(IniSettings& ini, std::size_t index, const QuaylineProjectLine& line);

private:
    std::string folder_;
};

// The Quayline file of the master project; empty when the user declined to overwrite it.
std::string createQuaylineProject(ProjectManager& manager, ProjectParms& project,
                                  const std::string& programFolder);

} // namespace App

#endif
