#ifndef TALLYPORT_SIBLINGS_CORRIE_CORRIEPROJECTFILE_H
#define TALLYPORT_SIBLINGS_CORRIE_CORRIEPROJECTFILE_H

#include "App/ProjectManager.h"
#include "Siblings/Corrie/CorrieParms.h"

#include <string>

namespace Siblings {

// Writes a whole Corrie project file. The file is emptied first, so nothing of an older file
// survives in it.
class CorrieProjectFile {
public:
    explicit CorrieProjectFile(std::string path);

    // Returns the reason the file could not be written, or the empty text.
    std::string write(const proj_parms_struct& parms) const;

private:
    std::string path_;
};

// The Corrie writer of "Create Project Files". Returns the file's path, or the empty text when
// the user declined to overwrite it.
std::string createCorrieProject(App::ProjectManager& manager, App::ProjectParms& project,
                                const std::string& programFolder);

} // namespace Siblings

#endif
