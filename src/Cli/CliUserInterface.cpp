#include "Cli/CliUserInterface.h"

#include "Utils/StringUtils.h"

#include <istream>
#include <ostream>

namespace Cli {

namespace MessageButtons = App::MessageButtons;
namespace MessageResult = App::MessageResult;

namespace {

const char* kindPrefix(App::MessageKind kind) {
    switch (kind) {
    case App::MessageKind::Information:
        return "Information: ";
    case App::MessageKind::Warning:
        return "Warning: ";
    case App::MessageKind::Error:
        break;
    }
    return "Error: ";
}

// The buttons a set offers, as answers in the order they are listed to the user.
struct ButtonSet {
    int yes;  // the answer to --yes
    int no;   // the answer to --no
    int safe; // the answer when nobody can be asked
    const char* choices;
};

ButtonSet buttonSet(int buttons) {
    switch (MessageButtons::setOf(buttons)) {
    case MessageButtons::okCancel:
        return {MessageResult::ok, MessageResult::cancel, MessageResult::cancel, "[o]k/[c]ancel"};
    case MessageButtons::yesNoCancel:
        return {MessageResult::yes, MessageResult::no, MessageResult::cancel,
                "[y]es/[n]o/[c]ancel"};
    case MessageButtons::yesNo:
        return {MessageResult::yes, MessageResult::no, MessageResult::no, "[y]es/[n]o"};
    // One of a series of overwrite questions: with nobody to ask, this file is kept and the
    // series goes on, as a script that ran before this set existed expects.
    case MessageButtons::yesYesToAllNoCancel:
        return {MessageResult::yes, MessageResult::no, MessageResult::no,
                "[y]es/yes to [a]ll/[n]o/[c]ancel"};
    case MessageButtons::retryCancel:
        return {MessageResult::retry, MessageResult::cancel, MessageResult::cancel,
                "[r]etry/[c]ancel"};
    // A sibling's own edit: --yes takes its values and --no starts the sibling with the file as
    // it is; neither overwrites it.
    case MessageButtons::takeOverwriteKeepCancel:
        return {MessageResult::yes, MessageResult::ignore, MessageResult::cancel,
                "[t]ake the file's values/[o]verwrite/[s]tart as it is/[c]ancel"};
    default:
        return {MessageResult::ok, MessageResult::ok, MessageResult::ok, nullptr};
    }
}

int answerOfLetter(char letter, int buttons) {
    const ButtonSet set = buttonSet(buttons);
    const std::string choices = set.choices;
    const std::string key = std::string("[") + letter + "]";
    if (choices.find(key) == std::string::npos)
        return 0;
    if (buttons == MessageButtons::takeOverwriteKeepCancel) {
        constexpr std::string_view letters = "tosc";
        constexpr int answers[] = {MessageResult::yes, MessageResult::no, MessageResult::ignore,
                                   MessageResult::cancel};
        return answers[letters.find(letter)];
    }
    switch (letter) {
    case 'y':
        return MessageResult::yes;
    case 'a':
        return MessageResult::yesToAll;
    case 'n':
        return MessageResult::no;
    case 'c':
        return MessageResult::cancel;
    case 'o':
        return MessageResult::ok;
    case 'r':
        return MessageResult::retry;
    default:
        return 0;
    }
}

} // namespace

CliUserInterface::CliUserInterface(AnswerMode mode, std::istream& in, std::ostream& out,
                                   std::ostream& err, bool interactive)
    : mode_(mode), in_(in), out_(out), err_(err), interactive_(interactive) {}

int CliUserInterface::showMessage(App::MessageKind kind, const std::string& text, int buttons) {
    (kind == App::MessageKind::Information ? out_ : err_) << kindPrefix(kind) << text << '\n';
    return ask(buttons);
}

int CliUserInterface::ask(int buttons) {
    const ButtonSet set = buttonSet(buttons);
    if (!set.choices)
        return MessageResult::ok;
    if (mode_ == AnswerMode::Yes)
        return set.yes;
    if (mode_ == AnswerMode::No)
        return set.no;
    if (!interactive_)
        return set.safe;
    for (;;) {
        out_ << std::flush;
        err_ << set.choices << "? " << std::flush;
        std::string line;
        if (!std::getline(in_, line))
            return set.safe;
        const std::string answer = Utils::lowerCase(Utils::trim(line));
        if (!answer.empty()) {
            if (const int result = answerOfLetter(answer.front(), buttons))
                return result;
        }
    }
}

void CliUserInterface::showOptions() {
    out_ << "Information: Use the program-folder and default-project-folder commands to change "
            "the options.\n";
}

void CliUserInterface::showAboutBox(const std::string& caption, const App::AboutInfo& info) {
    out_ << caption << '\n' << info.productName << '\n';
}

} // namespace Cli
