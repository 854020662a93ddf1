#ifndef TALLYPORT_TESTS_SCRIPTEDMESSAGES_H
#define TALLYPORT_TESTS_SCRIPTEDMESSAGES_H

// A message service for tests: records every message and answers from a queue.

#include "App/MessageService.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace TestSupport {

struct RecordedMessage {
    App::MessageKind kind;
    std::string text;
    int buttons;
    std::string details = {};
};

class ScriptedMessages : public App::MessageService {
public:
    int showMessage(App::MessageKind kind, const std::string& text, int buttons) override;
    int showDetailedMessage(App::MessageKind kind, const std::string& text,
                            const std::string& details, int buttons) override;

    // Answers given in turn; when the queue is empty every question gets `defaultAnswer`.
    std::deque<int> answers;
    int defaultAnswer = App::MessageResult::ok;
    std::vector<RecordedMessage> messages;
    // Runs as each message is shown, before it is answered: what happens while it is open.
    std::function<void(const RecordedMessage&)> whileShown;

    std::vector<std::string> texts() const;
    // Success when the only message is the error that `path` could not be written.
    ::testing::AssertionResult onlyWriteFailureFor(const std::string& path) const;
};

} // namespace TestSupport

#endif
