// The planning tool's own settings file, which the program reads for the folder of its master
// projects, over any bytes: the folder reads without a crash.

#include "App/Settings.h"
#include "Controllers/ProjectSession.h"
#include "Controllers/UserInterface.h"
#include "FuzzFolder.h"
#include "Utils/FileUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Reading the folder asks nothing: any message is a fault.
class NoScreen : public Controllers::UserInterface {
public:
    int showMessage(App::MessageKind, const std::string&, int) override { std::abort(); }
    void showOptions() override { std::abort(); }
    void showAboutBox(const std::string&, const App::AboutInfo&) override { std::abort(); }
};

const std::string& programFolder() {
    static const std::string folder = Fuzz::folder() + "/Meridale";
    return folder;
}

// The planning tool installed in the fuzzing folder, and a session whose new project uses
// the tool's own folder.
Controllers::ProjectSession& controller() {
    static const bool installed = [] {
        App::Settings settings;
        settings.writeProgramFolder(App::SiblingNumber::Meridale, programFolder());
        return Utils::forceFolders(programFolder()) && settings.close();
    }();
    if (!installed)
        std::abort();
    static NoScreen screen;
    static Controllers::ProjectSession instance(screen);
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Controllers::ProjectSession& reader = controller();
    static const std::string file = Utils::changeExtension(
        App::siblingExecutablePath(programFolder(), App::SiblingNumber::Meridale), "ini");
    Fuzz::writeFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    reader.files().defaultOwnFileFolder(App::SiblingNumber::Meridale);
    return 0;
}
