#ifndef TALLYPORT_CONTROLLERS_OPTIONSCONTROLLER_H
#define TALLYPORT_CONTROLLERS_OPTIONSCONTROLLER_H

// The logic behind the Options dialog: loads the program's own options and saves them after
// the user confirmed every folder that does not hold what it should.

#include "App/ApplicationSettings.h"
#include "App/ProgramFolders.h"
#include "Utils/Outcome.h"

#include <functional>
#include <optional>
#include <string>

namespace App {
class MessageService;
}

namespace Controllers {

struct ProgramOptions {
    std::string defaultProjectFolder;
    App::ProgramFolders programFolders;
    App::ApplicationSettings application;

    bool operator==(const ProgramOptions&) const = default;
};

class OptionsController {
public:
    explicit OptionsController(App::MessageService& messages) : messages_(messages) {}

    ProgramOptions loadOptions() const;
    // Folders go through the input rules first: a refused one is explained and nothing is
    // written. Then asks about a default project folder that is set but missing and each
    // program folder without its executable, in program order, of those the user changed since
    // the options were loaded; a No stops and nothing is written.
    Utils::Outcome saveOptions(const ProgramOptions& options);

private:
    Utils::Outcome tidyFolders(ProgramOptions& options);
    // `options` as tidied, `given` as the user left them.
    Utils::Outcome confirmFolders(const ProgramOptions& options, const ProgramOptions& given) const;

    // Whether the value `of` picks out of `options` differs from the options last loaded or
    // saved; everything does when none were.
    template <class Of> bool differsFromLoaded(const ProgramOptions& options, Of of) const {
        return !loaded_ || std::invoke(of, options) != std::invoke(of, *loaded_);
    }

    App::MessageService& messages_;
    // The options as last loaded or saved: a save writes only what differs from them.
    mutable std::optional<ProgramOptions> loaded_;
};

} // namespace Controllers

#endif
