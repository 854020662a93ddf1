#ifndef TALLYPORT_CLI_CLIUSERINTERFACE_H
#define TALLYPORT_CLI_CLIUSERINTERFACE_H

#include "Controllers/UserInterface.h"

#include <iosfwd>

namespace Cli {

// How questions are answered: from --yes or --no, by asking on a terminal, or, with nobody
// to ask, with the safe answer (Cancel where it is offered, otherwise No).
enum class AnswerMode { Ask, Yes, No };

// Prints each message as "Information: TEXT" on `out`, or "Warning: TEXT" or "Error: TEXT"
// on `err`, where questions are asked too: `out` carries only what a command produces.
class CliUserInterface : public Controllers::UserInterface {
public:
    CliUserInterface(AnswerMode mode, std::istream& in, std::ostream& out, std::ostream& err,
                     bool interactive);

    int showMessage(App::MessageKind kind, const std::string& text, int buttons) override;
    void showOptions() override;
    void showAboutBox(const std::string& caption, const App::AboutInfo& info) override;

private:
    int ask(int buttons);

    AnswerMode mode_;
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    bool interactive_;
};

} // namespace Cli

#endif
