#ifndef TALLYPORT_APP_MESSAGESERVICE_H
#define TALLYPORT_APP_MESSAGESERVICE_H

// The message boxes through which the core talks to the user. The window, the CLI and the
// tests each supply their own implementation.

#include <string>

namespace App {

enum class MessageKind { Information, Warning, Error };

// Button sets, by code; any other code shows OK alone.
namespace MessageButtons {
inline constexpr int ok = 0;
inline constexpr int okCancel = 1;
inline constexpr int yesNoCancel = 3;
inline constexpr int yesNo = 4;
inline constexpr int retryCancel = 5;
// Yes, Yes to All, No and Cancel: one question of a series, whose Yes to All answers the rest.
inline constexpr int yesYesToAllNoCancel = 7;
// A sibling's own edit of its file: Yes takes the file's values, No overwrites the file, Ignore
// leaves it as it is (the default, which loses nothing), Cancel stops.
inline constexpr int takeOverwriteKeepCancel = 8;
// Or'ed into a set that has No: No is the default answer, the one that loses nothing (a question
// about overwriting someone else's edit).
inline constexpr int defaultNo = 0x100;
// The set of a code, without its default.
constexpr int setOf(int buttons) {
    return buttons & ~defaultNo;
}
} // namespace MessageButtons

// Results, the Windows message box codes; any other outcome counts as ok.
namespace MessageResult {
inline constexpr int ok = 1;
inline constexpr int cancel = 2;
inline constexpr int abort = 3;
inline constexpr int retry = 4;
inline constexpr int ignore = 5;
inline constexpr int yes = 6;
inline constexpr int no = 7;
inline constexpr int yesToAll = 10;
} // namespace MessageResult

class MessageService {
public:
    virtual ~MessageService() = default;

    // Shows the text as a modal message of the kind with the button set; returns the result.
    virtual int showMessage(MessageKind kind, const std::string& text, int buttons) = 0;
    // The same message with details the user may unfold; a screen that cannot fold text away
    // shows the message alone.
    virtual int showDetailedMessage(MessageKind kind, const std::string& text,
                                    const std::string& /*details*/, int buttons) {
        return showMessage(kind, text, buttons);
    }

    int showInformation(const std::string& text, int buttons = MessageButtons::ok) {
        return showMessage(MessageKind::Information, text, buttons);
    }
    int showWarning(const std::string& text, int buttons = MessageButtons::ok) {
        return showMessage(MessageKind::Warning, text, buttons);
    }
    int showError(const std::string& text, int buttons = MessageButtons::ok) {
        return showMessage(MessageKind::Error, text, buttons);
    }
};

} // namespace App

#endif
