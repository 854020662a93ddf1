// One sibling's writer over any existing file, built once per sibling: the file is planned as
// "Create Project Files" plans it, and the text planned renders again to the same keys and
// values, so that a second run changes none. Lines may still move: a list written again over
// itself moves its entries to the end of their section, as the store's list writers do.
//
// A file whose sections repeat a key is planned but not checked further: a list written again
// removes only the first of a repeated entry, so a stale entry that the file repeats survives
// the first rewrite and goes at the next.

#include "App/MessageService.h"
#include "App/ProjectEditing.h"
#include "App/ProjectManager.h"
#include "FuzzFolder.h"
#include "Ini/IniChanges.h"
#include "Ini/IniSettings.h"
#include "Siblings/SiblingTable.h"
#include "Utils/FileUtils.h"
#include "Utils/StringUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>

namespace {

// Planning reads and asks nothing: any message is a fault.
class NoMessages : public App::MessageService {
public:
    int showMessage(App::MessageKind, const std::string&, int) override { std::abort(); }
};

bool repeatsAKey(std::string_view text) {
    const Ini::IniSettings ini(Ini::IniSettings::FileBytes{text});
    for (const std::string& section : ini.sectionNames()) {
        std::unordered_set<std::string> seen;
        for (const std::string& key : ini.keyNames(section)) {
            if (!seen.insert(Utils::lowerCase(key)).second)
                return true;
        }
    }
    return false;
}

App::ProjectParms fuzzedProject() {
    App::ProjectParms project;
    App::setProjectDetails(project, "Fuzzed", 7, Fuzz::folder() + "/survey");
    project.meridale.masterProjectFolder = Fuzz::folder() + "/meridale";
    return project;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static NoMessages messages;
    static const App::ProjectManager manager(messages, Siblings::siblingTable());
    static const App::SiblingEntry& sibling =
        *Siblings::siblingEntry(App::SiblingNumber::TALLYPORT_FUZZED_SIBLING);
    static const App::ProjectParms project = fuzzedProject();
    static const std::string programFolder = Fuzz::folder() + "/program";
    static const std::string path = App::projectFilePath(sibling, project, programFolder);
    static const bool folderMade = Utils::forceFolders(Utils::directoryOf(path));
    if (!folderMade)
        std::abort();
    Fuzz::writeFile(path, std::string_view(reinterpret_cast<const char*>(data), size));

    const App::PlannedFile planned = manager.planProjectFile(sibling, project, programFolder);
    if (!planned.result.ok() || repeatsAKey(planned.text))
        return 0;
    std::string again;
    if (!sibling.render(project, planned.text, again).ok() ||
        !Ini::iniChanges(planned.text, again).empty())
        std::abort();
    return 0;
}
