/*
 * Builds a throwaway installation: the constructor points each sibling's program folder, in
 * programFolderOrder, at Programs plus the path delimiter plus the sibling's name under the
 * temporary folder and saves that through App::Settings; install then creates one sibling's folder
 * and an empty executable in it.
 */
#include "TemporaryInstallation.h"

#include "App/Settings.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

namespace TestSupport {

TemporaryInstallation::TemporaryInstallation() {
    App::ProgramFolders folders;
    for (App::SiblingNumber sibling : App::programFolderOrder)
        folders.set(sibling, programFolder(sibling));
    App::Settings settings;
    settings.writeProgramFolders(folders);
}

std::string TemporaryInstallation::programFolder(App::SiblingNumber sibling) const {
    return folder_ /
           ("Programs" + std::string(1, Utils::pathDelimiter) + App::siblingName(sibling));
}

void TemporaryInstallation::install(App::SiblingNumber sibling) const {
    Utils::forceFolders(programFolder(sibling));
    writeFile(App::siblingExecutablePath(programFolder(sibling), sibling), "");
}

} // namespace TestSupport
