#ifndef TALLYPORT_SIBLINGS_CORRIE_CORRIEPROJECTFILE_H
#define TALLYPORT_SIBLINGS_CORRIE_CORRIEPROJECTFILE_H

#include "App/ProjectParms.h"
#include "App/SiblingEntry.h"
#include "Siblings/Corrie/CorrieParms.h"
#include "Siblings/Corrie/CorrieProjectFileIniSettings.h"
#include "Utils/FileResult.h"

#include <array>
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

// Which key of the file comes from which field of the master project (a key made from several
// fields has a line for each).
inline constexpr std::array fileKeys = {
    App::SiblingFileKey{"PROJECT", "NAME", "PROJECT", "Name", App::KeySource::Derived},
    App::SiblingFileKey{"FILES", "S_Folder", "CORRIE", "SourceFolder", App::KeySource::AsIs},
    App::SiblingFileKey{"FILES", "R_Folder", "CORRIE", "ReceiverFolder", App::KeySource::AsIs},
    App::SiblingFileKey{"FILES", "X_Folder", "CORRIE", "RelationalFolder", App::KeySource::AsIs},
    App::SiblingFileKey{"FILES", "A_Folder", "CORRIE", "AuxiliaryFolder", App::KeySource::AsIs},
    App::SiblingFileKey{"SCAN", "Report_File", "CORRIE", "ScanReportFile", App::KeySource::AsIs},
};

} // namespace Siblings::Corrie

#endif
