/*
 * Records every message and answers each one from the queued answers, falling back to
 * defaultAnswer once the queue is empty. A plain message goes through the detailed path with empty
 * details, so both kinds land in one list in the order they were shown.
 */
#include "ScriptedMessages.h"

namespace TestSupport {

int ScriptedMessages::showMessage(App::MessageKind kind, const std::string& text, int buttons) {
    return showDetailedMessage(kind, text, {}, buttons);
}

int ScriptedMessages::showDetailedMessage(App::MessageKind kind, const std::string& text,
                                          const std::string& details, int buttons) {
    messages.push_back({kind, text, buttons, details});
    // whileShown runs after the message is recorded but before an answer is taken, so it can
    // inspect earlier messages or change the queue, and that change decides this message's answer.
    if (whileShown)
        whileShown(messages.back());
    if (answers.empty())
        return defaultAnswer;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<std::string> ScriptedMessages::texts() const {
    std::vector<std::string> result;
    for (const RecordedMessage& message : messages)
        result.push_back(message.text);
    return result;
}

::testing::AssertionResult ScriptedMessages::onlyWriteFailureFor(const std::string& path) const {
    if (messages.size() != 1)
        return ::testing::AssertionFailure() << messages.size() << " messages instead of one";
    if (messages[0].kind != App::MessageKind::Error)
        return ::testing::AssertionFailure() << "not an error: " << messages[0].text;
    // Only the head of the text is checked: the path, indented four spaces and set off by blank
    // lines. The reason that follows may vary.
    if (!messages[0].text.starts_with("Unable to write file:\n\n    " + path + "\n\n"))
        return ::testing::AssertionFailure() << "another text: " << messages[0].text;
    return ::testing::AssertionSuccess();
}

} // namespace TestSupport
