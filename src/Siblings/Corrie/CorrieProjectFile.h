#ifndef TALLYPORT_SIBLINGS_CORRIE_CORRIEPROJECTFILE_H
#define TALLYPORT_SIBLINGS_CORRIE_CORRIEPROJECTFILE_H

#include "App/ProjectParms.h"
#include "Siblings/Corrie/CorrieParms.h"
#include "Siblings/Corrie/CorrieProjectFileIniSettings.h"
#include "Utils/FileResult.h"

#include <string>
#include <string_view>
#include <vector>

namespace Siblings::Corrie {

// Writes a whole Corrie project file. The store is emptied first, so nothing of an older file
// survives in it.
void writeCorrieProject(CorrieProjectFileIniSettings& ini, const proj_parms_struct& parms);

// The Corrie file of the master project; nothing of the file's current text is kept.
Utils::FileResult renderCorrieProject(const App::ProjectParms& project, std::string_view existing,
                                      std::string& text);

} // namespace Siblings::Corrie

#endif
