#ifndef TALLYPORT_TESTS_GUI_QT_TEMPORARYINSTALLATION_H
#define TALLYPORT_TESTS_GUI_QT_TEMPORARYINSTALLATION_H

// A temporary application folder whose program settings place every sibling below it, so that
// nothing a window does reaches the real installation or the user's settings.

#include "App/SiblingNumber.h"
#include "TestFiles.h"

#include <string>

namespace TestSupport {

class TemporaryInstallation {
public:
    TemporaryInstallation();

    const std::string& path() const { return folder_.path(); }
    std::string operator/(const std::string& name) const { return folder_ / name; }
    std::string settingsFile() const { return folder_ / "Tallyport.ini"; }
    std::string programFolder(App::SiblingNumber sibling) const;
    // Puts an empty executable where the sibling's program is looked for.
    void install(App::SiblingNumber sibling) const;

private:
    TempFolder folder_;
    ApplicationFolderOverride app_{folder_.path()};
};

} // namespace TestSupport

#endif
